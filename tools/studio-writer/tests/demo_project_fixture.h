// Writes the checked-in demo manifest with the studio writer into a folder of
// this process's own, as the build does for `make run`, so end-to-end tests
// read exactly what the game shell will read. The folder goes with the fixture.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "StudioManifest.h"
#include "StudioWriter.h"

class DemoProjectFolder {
public:
    DemoProjectFolder() {
        m_dir = std::filesystem::temp_directory_path() / ("studio_demo_e2e_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        std::string name;
        tessel::StudioProject project = tessel::StudioManifest::load(STUDIO_WRITER_DEMO_MANIFEST, &name);
        m_path = (m_dir / name).string();
        tessel::StudioWriter(project).writeFile(m_path);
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
