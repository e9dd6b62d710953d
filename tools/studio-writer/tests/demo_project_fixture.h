// The demo project as the build wrote it with the studio writer (target
// lumora_demo_project), set up in a folder of this process's own, so end-to-end
// tests read exactly what the game shell will read and may add projects beside
// it. The folder goes with the fixture.
//
// Its project files are copies; its res/ is a link to the build's image folder
// (thousands of files: copying them cost a sanitized case most of a second), so
// res/ is read-only to tests: one that writes images calls linkedDemoImagesToCopy
// first, or every other case reading the build's folder would see them.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// Sets up the demo project in dir (made if missing): its project files copied,
// res/ linked to the build's image folder. ec says why it failed.
inline void setUpDemoProject(const std::filesystem::path& dir, std::error_code& ec) {
    namespace fs = std::filesystem;
    fs::create_directories(dir, ec);
    for (fs::directory_iterator it(LUMORA_DEMO_RES, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec))
            fs::copy_file(it->path(), dir / it->path().filename(), fs::copy_options::overwrite_existing, ec);
    }
    if (!ec)
        fs::create_directory_symlink(fs::path(LUMORA_DEMO_RES) / "res", dir / "res", ec);
}

// Replaces dir/res, when it is the link setUpDemoProject made, by a copy of the
// build's images that the caller may write into.
inline void linkedDemoImagesToCopy(const std::filesystem::path& dir, std::error_code& ec) {
    namespace fs = std::filesystem;
    const fs::path res = dir / "res";
    if (!fs::is_symlink(res, ec))
        return;
    fs::remove(res, ec);
    if (!ec)
        fs::copy(fs::path(LUMORA_DEMO_RES) / "res", res, fs::copy_options::recursive, ec);
}

class DemoProjectFolder {
public:
    DemoProjectFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "studio_demo_e2e_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder for the demo project");
        m_dir = pattern;
        std::error_code ec;
        setUpDemoProject(m_dir, ec);
        if (ec)
            throw std::runtime_error("the demo project could not be set up from " LUMORA_DEMO_RES ": " + ec.message());
        m_path = (m_dir / "Lumora.dtx").string();
        if (!std::filesystem::exists(m_path))
            throw std::runtime_error("no Lumora.dtx in " LUMORA_DEMO_RES " (target lumora_demo_project writes it)");
    }
    ~DemoProjectFolder() {
        // remove_all takes the link to the build's images, not the images.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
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
