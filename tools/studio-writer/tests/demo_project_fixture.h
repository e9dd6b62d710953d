// The demo project as the build wrote it with the studio writer (target
// lumora_demo_project), copied into a folder of this process's own, so
// end-to-end tests read exactly what the game shell will read and may add files
// beside it. The folder goes with the fixture.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class DemoProjectFolder {
public:
    DemoProjectFolder() {
        m_dir = std::filesystem::temp_directory_path() / ("studio_demo_e2e_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::filesystem::copy(LUMORA_DEMO_RES, m_dir,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        m_path = (m_dir / "Lumora.dtx").string();
        if (!std::filesystem::exists(m_path))
            throw std::runtime_error("no Lumora.dtx in " LUMORA_DEMO_RES " (target lumora_demo_project writes it)");
    }
    ~DemoProjectFolder() { std::filesystem::remove_all(m_dir); }
    // The written Lumora.dtx; its images are in "res" beside it.
    const std::string& path() const { return m_path; }

private:
    std::filesystem::path m_dir;
    std::string m_path;
};

// Placements of the demo screen (scene 0, layout layer 1), as the manifest gives them.
const int kButtonX = 320, kButtonY = 320, kButtonW = 160, kButtonH = 60;
const int kLampX = 340, kLampY = 120;
// Demo image ids.
const int kScreenImage = 0, kButtonUpImage = 1, kButtonDownImage = 2, kLampOffImage = 3, kLampOnImage = 4;
const int kWaitPanelImage = 5;
