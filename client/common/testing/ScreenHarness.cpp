#include "ScreenHarness.h"

#include <GLES/gl.h>
#include <stdlib.h>

#include <cxxabi.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <typeinfo>

#include <gtest/gtest.h>

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "CHttpTransfer.h"
#include "CMap.h"
#include "CaptionIndex.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "EditBoxPrompt.h"
#include "G_Texture.h"
#include "LMGameSystem.h"
#include "List.h"
#include "LoginMsg.h"
#include "LoginSelectScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RollText.h"
#include "StringItem.h"
#include "SceneManager.h"
#include "StandinServer.h"
#include "StudioManifest.h"
#include "StudioWriter.h"
#include "StudioWindow.h"
#include "SystemManager.h"
#include "Tips.h"
#include "Toast.h"
#include "app_file.h"
#include "app_gl.h"
#include "app_lifecycle.h"
#include "app_native.h"
#include "app_os.h"
#include "app_render.h"
#include "demo_project_fixture.h"
#include "display.h"
#include "gl_draw_tap.h"

namespace screentest {

namespace {

// XAPP() makes its root once per process.
bool g_started = false;

// Walks the tree below c, depth first, and lists each match before the matches beneath it. The
// component c itself is never tested. The child pointers are copied first, ordinary children ahead
// of pop-ups, so the child indices are not read again while match runs.
void collectFrom(tessel::Component* c, const std::function<bool(tessel::Component*)>& match,
                 std::vector<tessel::Component*>& out) {
    std::vector<tessel::Component*> below;
    for (int i = 0; i < c->getComponentsCount(); ++i) {
        below.push_back(c->getComponent(i));
    }
    for (int i = 0; i < c->getPopComponentsCount(); ++i) {
        below.push_back(c->getPopComponent(i));
    }
    for (tessel::Component* next : below) {
        if (next == nullptr) {
            continue;
        }
        if (match(next)) {
            out.push_back(next);
        }
        // The walk goes on below a component that matched as well, so a match nested in another
        // match is found too.
        collectFrom(next, match, out);
    }
}

std::vector<BakedCaption> harnessBakedOf(const std::vector<tessel::CaptionInk>& ink) {
    std::vector<BakedCaption> out;
    for (const tessel::CaptionInk& line : ink) {
        BakedCaption c;
        c.x = line.x, c.y = line.y, c.w = line.w, c.h = line.h;
        c.inkColumns.assign(line.columns.begin(), line.columns.end());
        c.text = gbkOf(line.utf8); // as the engine's texts are
        out.push_back(std::move(c));
    }
    return out;
}

// The caption indexes the build wrote beside its projects, read once a process;
// empty with why set when one cannot be read.
const BakedCaptions* harnessBuildCaptions(std::string* why) {
    // Held for the life of the process, since the caller gets a pointer to it; start() copies it
    // rather than editing it.
    static BakedCaptions table;
    static std::string failure;
    static bool read = false;
    if (!read) {
        // Set before the attempt, so a failed read is not tried again: later calls give the same
        // failure text and null.
        read = true;
        // The battle's effect project is written only for the programs that play fights.
        for (const char* project : {"Lumora.dtx", "XFightEffect.dtx"}) {
            // Lumora.dtx is exempt from the existence check below, so when it is missing the read
            // is still tried and can report that. A missing effect project is passed over in
            // silence.
            tessel::CaptionIndex::Table index;
            const std::string file = std::string(LUMORA_DEMO_RES "/") + project;
            std::error_code ec;
            if (project != std::string("Lumora.dtx") && !std::filesystem::exists(file, ec))
                continue;
            if (!tessel::CaptionIndex::read(tessel::CaptionIndex::pathFor(file), &index, &failure))
                break;
            // The table is keyed by picture file name across both projects; on a shared name the
            // project read later replaces the earlier entry.
            for (const auto& entry : index)
                table[entry.first] = harnessBakedOf(entry.second);
        }
    }
    *why = failure;
    return failure.empty() ? &table : nullptr;
}

// What the shell does before every tick: the whole backing goes black.
void clearBacking(int width, int height) {
    // glClear is confined to the scissor box while the scissor test is on, so the box is first
    // opened to the whole backing. Afterwards it goes back to globalScissorBox, so that GL and the
    // engine's own copy of the box agree again.
    glScissor(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glScissor(globalScissorBox[0], globalScissorBox[1], globalScissorBox[2], globalScissorBox[3]);
}

} // namespace

ScreenHarness::ScreenHarness() = default;

// Returns false so that a caller can record the reason and leave in one statement. Only the latest
// reason is kept.
bool ScreenHarness::fail(const std::string& why) {
    m_sError = why;
    // The reason is passed as an argument, not as the format, because it may hold paths or
    // messages with a percent sign.
    appLog("ScreenHarness: %s", why.c_str());
    return false;
}

bool ScreenHarness::start() {
    return start(Options());
}

// Builds everything in dependency order and stops at the first step that fails, with the reason in
// m_sError. What was set up by then is left for the destructor to take down. A failed start uses
// up the process as well, because g_started is set before the first step and never cleared.
bool ScreenHarness::start(const Options& options) {
    if (g_started) {
        return fail("a second harness in this process: XAPP() makes one root per process, so run each case in a "
                    "process of its own (ctest does)");
    }
    g_started = true;
    // Set only past the refusal above: it tells the destructor that the process-wide state is this
    // harness's to reset.
    m_bOwnsProcess = true;
    m_options = options;

    // mkdtemp() writes the chosen name over the six X characters in place, so the string has to be
    // writable and afterwards holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "screen_harness_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return fail("cannot make a temporary folder");
    }
    m_sTempDir = pattern;
    // Both roots lie under the temporary folder, so the destructor's one remove_all takes
    // everything the case wrote.
    m_sDataDir = m_sTempDir + "/data";
    m_sResDir = m_sTempDir + "/res";
    std::filesystem::create_directories(m_sDataDir);
    std::filesystem::create_directories(m_sResDir);
    appSetAppDataRoot(m_sDataDir);
    appSetResRoot(m_sResDir);
    m_pClock.reset(new lumora_test::FakeClock(options.startMs));

    const DisplayDriver* driver = findDisplayDriver(options.display);
    if (driver == nullptr) {
        return fail("no display driver \"" + options.display + "\" (egl or sdl2)");
    }
    if (!driver->open(kWidth, kHeight)) {
        return fail(std::string("the ") + driver->name + " display could not be opened");
    }
    // Assigned only after open() succeeded, so the destructor closes no display that was never
    // opened.
    m_pDriver = driver;
    // Every primitive of every frame is recorded from the first, so the pictures
    // and texts the screens upload carry what the readability check reads.
    appSetDrawTapForTesting(&m_vDrawn);
    {
        std::string why;
        const BakedCaptions* build = harnessBuildCaptions(&why);
        if (build == nullptr)
            return fail("the captions of the build's pictures could not be read (" + why +
                        "; target lumora_demo_project writes them)");
        // Two copies with different duties: m_buildCaptions stays as the build wrote it, to be
        // looked up when a picture goes back to the build's, while m_captions follows the pictures
        // now in use. The platform is given the address of m_captions, which the destructor
        // withdraws.
        m_buildCaptions = *build;
        m_captions = *build;
        appSetBakedCaptionsForTesting(&m_captions);
    }
    // Every driver but the EGL one counts as a window: its ticks wait for real time, draw with
    // pixels whatever m_bPixels says, and present the frame.
    m_bWindowed = driver != &kEglDisplayDriver;
    // Covers pictures loaded before the first tick; tick() sets the deferral anew for each frame.
    appSetPictureDeferral(!(m_bPixels || m_bWindowed));

    // The cast gives null both for no root and for a root of another class. The other methods take
    // a null m_pRoot to mean that the client is not up.
    m_pRoot = dynamic_cast<tessel::LMGameSystem*>(XAPP());
    if (m_pRoot == nullptr) {
        return fail("XAPP() made no game root");
    }
    // The demo project the build wrote, where the scene manager looks for it; its
    // images stay the build's until the case writes a project (see ownImages).
    {
        std::error_code ec;
        // Comes after the root is made, because projectDir() asks the root for its resource path.
        setUpDemoProject(projectDir(), ec);
        if (ec)
            return fail(std::string("the demo project could not be set up from " LUMORA_DEMO_RES ": ") + ec.message());
        // Checked apart from the error code, since a copy can succeed from a folder that holds no
        // project file, and this message names the target to build.
        if (!std::filesystem::exists(projectDir() + "/Lumora.dtx"))
            return fail("no Lumora.dtx in " LUMORA_DEMO_RES " (target lumora_demo_project writes it)");
    }
    // A case that edits the demo project writes its own over the copy.
    if (options.editDemoProject) {
        try {
            std::string name;
            const tessel::StudioProject base = tessel::StudioManifest::load(STUDIO_WRITER_DEMO_MANIFEST, &name);
            // The unedited project is kept beside the edited one so that writeProjectFiles() can
            // compare them picture by picture and encode only what changed.
            tessel::StudioProject demo = base;
            options.editDemoProject(demo);
            // No fail() here: writeProjectFiles() has already recorded its own reason, which a
            // second call would replace.
            if (!writeProjectFiles(name, demo, &base))
                return false;
        } catch (const std::exception& e) {
            // Reached when loading the manifest or the case's own edit throws; writeProjectFiles()
            // catches the exceptions of its writing itself.
            return fail(std::string("the edited demo project could not be written: ") + e.what());
        }
    }
    if (options.standin) {
        m_pServer.reset(new standin::StandinServer());
        std::string why;
        if (!m_pServer->start(0, why)) {
            return fail("the stand-in server could not start: " + why);
        }
        // Both addresses use the port the server reports, so they can be set only after it has
        // started, and before appShellStart() sets the client going.
        m_pRoot->setURL(std::string("http://127.0.0.1") + standin::StandinServer::kGatePath, m_pServer->port());
        m_pRoot->setPlatformURL(std::string("http://127.0.0.1") + standin::StandinServer::kPlatformGatePath,
                                m_pServer->port());
    }
    // The logical size serves as the starting value, and the driver may put a larger or smaller
    // real backing in its place.
    int backingW = kWidth, backingH = kHeight;
    m_pDriver->backingSize(&backingW, &backingH);
    appShellStart(m_pRoot, kWidth, kHeight, backingW, backingH);
    return true;
}

// Takes down in the reverse sense of start(): client first, then server, display, platform hooks
// and files. The client ends while its server still runs, and the hooks go before m_vDrawn and
// m_captions, which they point to, are destroyed.
ScreenHarness::~ScreenHarness() {
    // A harness refused at start touched nothing of the process's.
    if (!m_bOwnsProcess) {
        return;
    }
    // The root is ended only while it is still the application's instance, which also covers a
    // start that failed before the root was made.
    if (m_pRoot != nullptr && getAppInstance() == m_pRoot) {
        // The screen on show goes with the root's exit; the others the harness showed go here.
        tessel::Component* screen = current();
        for (tessel::Component* scene : m_vOwnedScenes) {
            if (scene != screen) {
                tessel::SystemManager::deleteGC(scene);
            }
        }
        // A closed window ends the root as the shell's close does.
        if (m_bClosed) {
            appShellClose();
        } else {
            appFinish();
        }
    }
    if (m_pServer) {
        m_pServer->stop();
    }
    if (m_pDriver != nullptr) {
        m_pDriver->close();
    }
    appResetPlatformForTesting();
    appSetFileFallbackForTesting(std::string(), std::string());
    appSetDrawTapForTesting(nullptr);
    appSetBakedCaptionsForTesting(nullptr);
    appSetPicturePixels(true);
    appSetPictureDeferral(false);
    if (!m_sTempDir.empty()) {
        // The error-code overload keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_sTempDir, ignored);
    }
}

// Joins the root's resource path to the case's res folder without a trailing slash, so callers add
// their own. With m_sResDir "/tmp/a/res" and a resource path of "/game/" it gives
// "/tmp/a/res/game"; with no root it gives m_sResDir alone.
std::string ScreenHarness::projectDir() const {
    std::string folder = m_pRoot != nullptr ? m_pRoot->getResPath() : std::string();
    while (!folder.empty() && folder.back() == '/') {
        folder.pop_back();
    }
    return m_sResDir + folder;
}

tessel::CProject* ScreenHarness::mainProject() {
    return tessel::SceneManager::getInstance()->getResPrj(tessel::SceneManager::kMainProject);
}

// The project has to be on disk before the scene manager is asked for it. When the write fails the
// result is null and m_sError holds the reason.
tessel::CProject* ScreenHarness::addProject(const std::string& name, const tessel::StudioProject& project) {
    if (!writeProject(name, project)) {
        return nullptr;
    }
    return tessel::SceneManager::getInstance()->getResPrj(name);
}

bool ScreenHarness::ownImages() {
    // The writer puts a project's images into res/ under names the demo's use too:
    // they go into a folder of the case's own, never into the build's folder other
    // cases read. The case's folder holds only the pictures it changed; the
    // others are read from the build's (the platform's file fallback), so none
    // of its tens of thousands of files is linked or copied.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path res = fs::path(projectDir()) / "res";
    // The link itself marks that the images are still the build's. The first call puts a real
    // folder in its place, so later calls return here and keep the pictures already written.
    if (!fs::is_symlink(res, ec))
        return true;
    // The target is read before the link is removed, as nothing else here remembers it. Removing a
    // symbolic link leaves the folder it points to alone. Each step runs only if the one before it
    // left no error.
    const fs::path build = fs::read_symlink(res, ec);
    if (!ec)
        fs::remove(res, ec);
    if (!ec)
        fs::create_directory(res, ec);
    if (ec)
        return fail(std::string("the demo images could not be set up from " LUMORA_DEMO_RES ": ") + ec.message());
    m_sBuildImages = build.string();
    appSetFileFallbackForTesting(res.string(), m_sBuildImages);
    return true;
}

namespace {

// A picture found equal is not written but read from the build's file. A field of StudioPicture
// that is not compared here would therefore let an edit to it go unseen.
bool samePicture(const tessel::StudioPicture& a, const tessel::StudioPicture& b) {
    return a.width == b.width && a.height == b.height && a.colour == b.colour && a.label == b.label &&
           a.caption == b.caption && a.sign == b.sign && a.symmetric == b.symmetric && a.bytes == b.bytes &&
           a.fileName == b.fileName;
}

// Whether the file holds exactly these bytes.
bool fileHolds(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    // The size is compared first, so a picture of another length is turned down without being
    // read. A file that does not exist sets the error code and counts as different.
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size != bytes.size())
        return false;
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr)
        return false;
    std::vector<uint8_t> held(bytes.size());
    const bool read = std::fread(held.data(), 1, held.size(), f) == held.size();
    std::fclose(f);
    return read && held == bytes;
}

void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        throw std::runtime_error("cannot write " + path.string());
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose() stands first in the condition so that the file is closed even after a short write.
    // Its result counts too, because buffered bytes may fail to reach the disk only then.
    if (std::fclose(f) != 0 || !ok)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

// Writes a project and keeps m_captions matching its pictures. A non-null base is the unedited
// demo, and pictures equal to the base's at the same index are not even encoded. Without a base
// every picture is encoded and compared with the bytes of the build's file. A failure partway
// leaves the pictures written up to then, but the project file comes last and so is not replaced.
bool ScreenHarness::writeProjectFiles(const std::string& name, const tessel::StudioProject& project,
                                      const tessel::StudioProject* base) {
    namespace fs = std::filesystem;
    if (!ownImages())
        return false;
    try {
        tessel::StudioWriter writer(project);
        // The name alone decides the format: one without ".dtx" anywhere in it is written as a
        // single file, and neither the pictures in res nor the caption table are touched.
        if (name.find(".dtx") == std::string::npos) {
            writer.writeFile(projectDir() + "/" + name); // chunked projects carry their pictures
            return true;
        }
        const std::vector<uint8_t> bytes = writer.dtxBytes(); // first: an invalid project writes nothing
        const fs::path res = fs::path(projectDir()) / "res";
        // basePicture: the unedited demo's picture at this place, when the case edits the demo.
        // A picture's captions follow its file: the build's, or those of the one written.
        auto captionsOf = [&](const std::string& fileName, const std::vector<tessel::CaptionInk>* written) {
            // A null written list means that the build's picture is the one shown, so its captions
            // return. A filled list replaces the entry. In the remaining cases the entry is
            // erased, or words of an earlier picture of the same name would be checked against a
            // picture that does not show them.
            const auto build = m_buildCaptions.find(fileName);
            if (written != nullptr && !written->empty())
                m_captions[fileName] = harnessBakedOf(*written);
            else if (written == nullptr && build != m_buildCaptions.end())
                m_captions[fileName] = build->second;
            else
                m_captions.erase(fileName);
        };
        // Settles for one picture whether the build's file can stand or a new one is written. The
        // cheap test comes first: comparing fields with the base avoids encoding at all, and only
        // without a base are the encoded bytes compared.
        auto put = [&](const tessel::StudioPicture& picture, const tessel::StudioPicture* basePicture, size_t id,
                       bool particle) {
            const std::string fileName = tessel::StudioWriter::imageFileName(picture, static_cast<int>(id), particle);
            const fs::path file = res / fileName;
            // Has to come before both early returns: they rely on the fallback to the build's
            // folder, and a file left here would be found first. Removing a name that does not
            // exist is no error.
            fs::remove(file); // an earlier project's picture of that name goes
            if (basePicture != nullptr && samePicture(*basePicture, picture))
                return captionsOf(fileName, nullptr); // the build wrote this very picture under this name
            std::vector<tessel::CaptionInk> ink;
            // Encoding also fills ink with the caption lines it drew, so the captions recorded
            // below belong to exactly these bytes.
            const std::vector<uint8_t> picBytes = tessel::StudioWriter::pictureBytes(picture, &ink);
            // The build's file, read through the fallback, shows these very bytes.
            if (base == nullptr && fileHolds(fs::path(m_sBuildImages) / fileName, picBytes))
                return captionsOf(fileName, nullptr);
            writeBytes(file, picBytes);
            captionsOf(fileName, &ink);
        };
        // An image past the end of the base has no counterpart. If the base has 100 images and the
        // project 101, the one at index 100 gets a null basePicture and is encoded and written.
        for (size_t i = 0; i < project.images.size(); ++i)
            put(project.images[i].picture,
                base != nullptr && i < base->images.size() ? &base->images[i].picture : nullptr, i, false);
        // Particles are numbered from 0 again, so the flag passed to imageFileName() is what tells
        // them from images of the same index.
        for (size_t i = 0; i < project.particles.size(); ++i)
            put(project.particles[i].picture,
                base != nullptr && i < base->particles.size() ? &base->particles[i].picture : nullptr, i, true);
        // Written after its pictures, so a new project file appears only once all the pictures it
        // needs are in place.
        writeBytes(fs::path(projectDir()) / name, bytes);
    } catch (const std::exception& e) {
        return fail("the project " + name + " could not be written: " + e.what());
    }
    return true;
}

bool ScreenHarness::writeProject(const std::string& name, const tessel::StudioProject& project) {
    return writeProjectFiles(name, project);
}

// ---- screens ----

void ScreenHarness::showScene(tessel::ESceneIndex index, const tessel::TScenePara* para, bool push) {
    tessel::SceneManager::getInstance()->showScene(index, para, push);
}

// Shows a scene the test made itself and takes over its deletion: the destructor deletes every
// scene shown this way but the current one, which the root's exit takes. The caller must not
// delete it.
void ScreenHarness::show(tessel::Component* scene) {
    tessel::SystemManager::show(scene);
    // The shell's first screen, the logo, would go on loading the configuration
    // behind the test screen and hand it its replies; it goes as it does when the
    // login screen takes its place.
    tessel::SceneManager::getInstance()->clearScene(tessel::SCENE_LOGO);
    // A scene shown again is not listed twice, since the destructor would then delete it twice.
    for (tessel::Component* owned : m_vOwnedScenes) {
        if (owned == scene) {
            return;
        }
    }
    m_vOwnedScenes.push_back(scene);
}

// The shown screen is the root's component 0; the result is null before the root exists.
tessel::Component* ScreenHarness::current() const {
    return m_pRoot != nullptr ? m_pRoot->getComponent(0) : nullptr;
}

// Gives the manager's scene of that index only while it is the one on show. A scene that is still
// alive in the map but has another in front of it gives null.
tessel::Component* ScreenHarness::currentScene(tessel::ESceneIndex index) const {
    const auto& live = tessel::SceneManager::getInstance()->m_mapScene;
    const auto it = live.find(index);
    tessel::Component* now = current();
    return it != live.end() && now != nullptr && it->second == now ? now : nullptr;
}

// ---- input and time ----

void ScreenHarness::touchDown(int x, int y) {
    appOnTouchDown(x, y, 0);
}

void ScreenHarness::touchMove(int x, int y) {
    appOnTouchMove(x, y, 0);
}

void ScreenHarness::touchUp(int x, int y) {
    appOnTouchUp(x, y, 0);
}

void ScreenHarness::keyDown(int code) {
    appOnKeyEvent(INPUT_KEY_PRESS, code);
}

void ScreenHarness::keyUp(int code) {
    appOnKeyEvent(INPUT_KEY_RELEASE, code);
}

void ScreenHarness::pressKey(int code) {
    keyDown(code);
    keyUp(code);
}

// A frame runs after the press and another after the release, so the client sees them in separate
// frames, as with a finger. The test clock therefore moves on by at least two frame slots.
void ScreenHarness::tap(int x, int y) {
    touchDown(x, y);
    tick();
    touchUp(x, y);
    tick();
}

void ScreenHarness::waitForFrameSlot() {
    // The frame time is in milliseconds and the steady clock is read in microseconds, hence the
    // factor of 1000.
    const int64_t period = appGetTimePerFrame() * 1000;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // Behind by more than a frame: the slots start again from now.
    if (m_nNextFrameUs == 0 || now > m_nNextFrameUs + period) {
        m_nNextFrameUs = now;
    } else if (now < m_nNextFrameUs) {
        std::this_thread::sleep_for(std::chrono::microseconds(m_nNextFrameUs - now));
    }
    m_nNextFrameUs += period;
}

// Runs up to n frames and moves the test clock by at least one frame slot for each. Once the
// window is closed it does nothing, so loops that wait on ticks need a limit of their own.
void ScreenHarness::tick(int n) {
    for (int i = 0; i < n && !m_bClosed; ++i) {
        // A false result means the window was closed. The flag stops later ticks and makes the
        // destructor end the client through appShellClose().
        if (m_pDriver != nullptr && !m_pDriver->pumpEvents()) {
            m_bClosed = true;
            return;
        }
        // Game time stays the test clock's; only the window waits for real time.
        if (m_bWindowed) {
            waitForFrameSlot();
        }
        // The shell's frame clock keeps one slot per frame; the tick's own pacing
        // sleep leaves a few milliseconds of it, which are made up here.
        const uint64_t begin = lumora_test::FakeClock::now();
        // The record restarts with each frame; without this, texts of earlier frames would count
        // as drawn on this one.
        m_vDrawn.clear();
        bool drew = false;
        // Noted per frame because m_bPixels can change after it: shoot() must know how the frame
        // now in the framebuffer was drawn, not how the next one will be.
        m_bLastFramePixels = m_bPixels || m_bWindowed;
        // Pictures first shown in frames without pixels are decoded when a frame shows them.
        appSetPictureDeferral(!m_bLastFramePixels);
        if (m_bLastFramePixels) {
            int backingW = kWidth, backingH = kHeight;
            if (m_pDriver != nullptr) {
                m_pDriver->backingSize(&backingW, &backingH);
            }
            clearBacking(backingW, backingH);
            drew = appRender();
        } else {
            // Every scissor the frame sets is narrowed from this box, so it stays empty.
            int saved[4];
            // The frame still runs in full, with its logic and its drawing record, but inside an
            // empty box. The box is saved because it must return unchanged for the next frame that
            // does show pixels.
            std::memcpy(saved, globalScissorBox, sizeof saved);
            std::memset(globalScissorBox, 0, sizeof globalScissorBox);
            glScissor(0, 0, 0, 0);
            // Nothing of this frame can show, so the rasterizer is not asked either.
            appSetDrawCallsForTesting(false);
            drew = appRender();
            appSetDrawCallsForTesting(true);
            // The engine's copy and GL's own state are both restored; with only one of them back,
            // later drawing could stay clipped to nothing.
            std::memcpy(globalScissorBox, saved, sizeof saved);
            glScissor(saved[0], saved[1], saved[2], saved[3]);
        }
        if (m_bWindowed && drew) {
            m_pDriver->present();
        }
        // Fills the slot up to its full length. With a slot of 33, a frame begun at 1000 whose own
        // sleep took the clock to 1029 ends at 1033. If the frame took it to 1040 already, it
        // stays there, as the clock is never set back.
        const uint64_t end = begin + static_cast<uint64_t>(appGetTimePerFrame());
        if (lumora_test::FakeClock::now() < end) {
            lumora_test::FakeClock::set(end);
        }
    }
}

void ScreenHarness::setPicturePixels(bool on) {
    appSetPicturePixels(on);
}

// The condition is asked before the first tick and once more at the end, so it must bear being
// called repeatedly, and one already true costs no frame. The short real sleep lets the server and
// network threads work, since the test clock alone gives them no time.
bool ScreenHarness::tickUntil(const std::function<bool()>& done, int maxTicks) {
    for (int i = 0; i < maxTicks && !done(); ++i) {
        tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The limit is in test time, measured from the call. Between ticks it waits in real time for a
// running transfer, so that a reply's real delay is not counted as many frames of game time.
bool ScreenHarness::tickWithin(uint64_t ms, const std::function<bool()>& done) {
    const uint64_t start = now();
    while (!done() && now() - start < ms && !m_bClosed) {
        tick();
        tessel::ProtocolTransfer* queue = m_pRoot != nullptr ? m_pRoot->m_pProtocolTransfer : nullptr;
        tessel::CHttpTransfer* http = queue != nullptr ? queue->m_pHttpTransfer : nullptr;
        // At most two real seconds per tick: a transfer that hangs slows the loop but cannot stop
        // it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (http != nullptr && !http->isConnected() && !http->isNotConnect() &&
               std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return done();
}

// Moves only the clock. What depends on the new time happens at the next tick.
void ScreenHarness::advance(uint64_t ms) {
    lumora_test::FakeClock::advance(ms);
}

// Drives the request queue by itself, without drawing frames, for at most five real seconds. The
// condition is asked before the root is checked, so it must cope with a client that is not up.
// False means the time ran out or there is no queue.
bool ScreenHarness::pumpRequestsUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (m_pRoot == nullptr || m_pRoot->m_pProtocolTransfer == nullptr || std::chrono::steady_clock::now() > end) {
            return false;
        }
        m_pRoot->m_pProtocolTransfer->handle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Null stands for every way of not finding it: no window, a window without a scene, or a number
// whose entry is missing or not a CSprite.
tessel::CSprite* ScreenHarness::spriteOf(tessel::StudioWindow* window, int number) {
    tessel::CScene* scene = window != nullptr ? window->getScene() : nullptr;
    return scene != nullptr ? dynamic_cast<tessel::CSprite*>(scene->GetSprite(number)) : nullptr;
}

// A sprite's position is relative to its window, and the window's own position is not added here:
// the caller passes it as the origin. True means the tap was sent, not that anything answered it.
// False leaves m_sError as it was.
bool ScreenHarness::tapSprite(tessel::StudioWindow* window, int number, int originX, int originY) {
    tessel::CSprite* sprite = spriteOf(window, number);
    if (sprite == nullptr)
        return false;
    tapRect(originX + sprite->getX(), originY + sprite->getY(), sprite->getWidth(), sprite->getHeight());
    return true;
}

bool ScreenHarness::tapComponent(tessel::Component* c, int originX, int originY) {
    if (c == nullptr)
        return false;
    tapRect(originX + c->getX(), originY + c->getY(), c->getWidth(), c->getHeight());
    return true;
}

// Unlike tapSprite(), this adds the window's own position, which is the place on the screen only
// if the window's parent sits at (0, 0).
bool ScreenHarness::tapLayoutBase(tessel::StudioWindow* window, int layout, int index) {
    tessel::CABase* base = window != nullptr ? window->getBaseInLayout(layout, index) : nullptr;
    if (base == nullptr)
        return false;
    tapRect(window->getX() + base->getX(), window->getY() + base->getY(), base->getWidth(), base->getHeight());
    return true;
}

// Lists the matching requests in the server's order. Without a server the list is empty, just as
// if nothing had been sent.
std::vector<standin::RecordedRequest> ScreenHarness::requestsOf(uint32_t cmd) const {
    std::vector<standin::RecordedRequest> out;
    if (m_pServer == nullptr)
        return out;
    for (const standin::RecordedRequest& r : m_pServer->requests()) {
        if (r.cmd() == cmd)
            out.push_back(r);
    }
    return out;
}

// An empty result is the good one. A missing server gives a text instead, so that a test expecting
// an empty string does not pass by accident.
std::string ScreenHarness::unansweredRequests() {
    if (m_pServer == nullptr || m_pRoot == nullptr)
        return "no stand-in server";
    tessel::ProtocolTransfer* queue = m_pRoot->m_pProtocolTransfer;
    std::string out;
    // The queue is emptied first, or a request still waiting to go out would be missing from the
    // list below.
    if (!pumpRequestsUntil([&] { return !queue->isBusy() && queue->queuedCount() == 0; }))
        out = "the request queue did not empty\n";
    for (const standin::RecordedRequest& r : m_pServer->requests()) {
        // A payment notice comes from the publisher's stand-in, not from the client.
        if (r.path == standin::StandinServer::kPaymentNoticePath)
            continue;
        if (!r.scenarioAnswered)
            out += "cmd " + std::to_string(r.cmd()) + " (request " + std::to_string(r.frame.requestId) + ")\n";
    }
    return out;
}

// Logs in and goes through the enter-game screen, waiting for each answer. True says that both
// requests were answered and handled, not that the server accepted them.
bool ScreenHarness::enterGame(const std::string& account) {
    if (m_pServer == nullptr || m_pRoot == nullptr)
        return fail("entering the game needs the stand-in server");
    tessel::ProtocolTransfer* queue = m_pRoot->m_pProtocolTransfer;
    // Needs both conditions: the count rises as soon as the server has the request, while the
    // queue turns idle only when the reply is back. The earlier count keeps an old request of the
    // same kind from being taken for this one.
    auto answered = [&](uint32_t cmd, size_t before) {
        return pumpRequestsUntil([&] { return requestsOf(cmd).size() > before && !queue->isBusy(); });
    };
    ORVL::TLoginParamIn in;
    in.account = account;
    in.passwordMd5 = "e9a5b934db6905019371cfe0d9a9ede8";
    in.clientMaxVer = 2201;
    const size_t logins = requestsOf(tessel::CMD_LOGIN).size();
    queue->addTask(m_pRoot->m_pCommData->m_pProtocolData->genRequestString(tessel::CMD_LOGIN, in), tessel::CMD_LOGIN,
                   false, false);
    if (!answered(tessel::CMD_LOGIN, logins))
        return fail("the login request was not answered");
    showScene(tessel::SCENE_LOGIN_SELECT);
    tick();
    auto* select = dynamic_cast<tessel::LoginSelectScene*>(current());
    if (select == nullptr)
        return fail("the enter-game screen did not come up");
    const size_t entries = requestsOf(tessel::CMD_ENTER_GAME).size();
    if (!tapSprite(select, 2))
        return fail("the enter-game screen has no button (sprite 2)");
    if (!answered(tessel::CMD_ENTER_GAME, entries))
        return fail("the enter-game request was not answered");
    tick();
    return true;
}

// Taps the middle of the box first, because the prompt exists only once the box has been opened.
// It fails when no prompt came up, for instance because something else took the tap.
bool ScreenHarness::typeInto(tessel::CCEditBox* box, const std::string& utf8, int originX, int originY) {
    tap(originX + box->getX() + box->getWidth() / 2, originY + box->getY() + box->getHeight() / 2);
    tessel::EditBoxPrompt* prompt = box->getImpl()->getPrompt();
    if (prompt == nullptr) {
        return fail("the edit box opened no input prompt");
    }
    prompt->typeText(utf8);
    prompt->confirm();
    tick();
    return true;
}

// The text and the return key are separate events, pushed in that order ahead of the one tick.
void ScreenHarness::typeText(const std::string& utf8, bool thenReturn) {
    AppTextEvent text;
    text.utf8 = utf8;
    appPushTextInput(text);
    if (thenReturn) {
        AppTextEvent key;
        key.key = APP_TEXT_KEY_RETURN;
        appPushTextInput(key);
    }
    tick();
}

uint64_t ScreenHarness::now() const {
    return lumora_test::FakeClock::now();
}

// ---- finding ----

std::string ScreenHarness::labelText(tessel::StringItem* label) {
    if (label == nullptr)
        return "";
    // A label with a string of its own, even an empty one, answers with it. Only a null string
    // leads to the child runs below, which are joined in component order.
    if (label->getString() != nullptr)
        return label->getString();
    std::string joined;
    for (int i = 0; i < label->getComponentsCount(); ++i)
        if (auto* run = dynamic_cast<tessel::StringItem*>(label->getComponent(i)))
            joined += run->getString() != nullptr ? run->getString() : "";
    return joined;
}

// GoogleTest finds this by name and uses it to print a run when an assertion fails. The text is
// turned into UTF-8 to be legible, and the colour always takes eight hex digits, so 0xFF00 prints
// as 0000FF00.
void PrintTo(const ScreenHarness::TextRun& run, std::ostream* os) {
    char colour[16];
    std::snprintf(colour, sizeof colour, "%08X", static_cast<unsigned>(run.colour));
    *os << "{\"" << utf8Of(run.text) << "\", size " << run.size << ", colour " << colour << ", " << run.lines
        << " line(s)}";
}

// A rich text gives one entry for each child run, a plain label one entry for itself. The runs
// carry what was laid out, so wrapping shows up only in the line count.
std::vector<ScreenHarness::TextRun> ScreenHarness::textRuns(tessel::StringItem* label) {
    std::vector<TextRun> runs;
    if (label == nullptr)
        return runs;
    std::vector<tessel::StringItem*> labels;
    for (int i = 0; i < label->getComponentsCount(); ++i)
        if (auto* run = dynamic_cast<tessel::StringItem*>(label->getComponent(i)))
            labels.push_back(run);
    if (labels.empty())
        labels.push_back(label);
    for (tessel::StringItem* run : labels) {
        TextRun r;
        // The lines are joined without a separator, so the text compares equal wherever it was
        // wrapped. A label without lines gives an empty text.
        if (const std::vector<std::string>* lines = run->getLines())
            for (const std::string& line : *lines)
                r.text += line;
        r.size = run->getFontHeight();
        r.colour = run->getFrontColor();
        r.lines = run->getLineCount();
        runs.push_back(r);
    }
    return runs;
}

// Inputs that a label must show as plain text: the tag and the typed backslash with its n stay as
// typed, the real line break turns into a space and the control byte disappears.
const std::vector<ScreenHarness::TypedText>& ScreenHarness::typedTexts() {
    static const std::vector<TypedText> texts{
        {"a size and colour tag", "[meta fontSize=\"40\" fontColor=\"-65536\" /]大",
         "[meta fontSize=\"40\" fontColor=\"-65536\" /]大"},
        {"a typed backslash-n", "上\\n下", "上\\n下"},
        {"a real line break", "上\n下", "上 下"},
        {"a control byte", "王\001五", "王五"},
    };
    return texts;
}

std::vector<ScreenHarness::TextRun> ScreenHarness::typedRuns(tessel::StringItem* label, const TypedText& t, int size,
                                                             uint32_t colour) {
    // Expects a single line, which wrappedAsDrawn() corrects when the text is too wide for the
    // label.
    return wrappedAsDrawn(label, {{t.shown, size, colour, 1}});
}

std::vector<ScreenHarness::TextRun> ScreenHarness::wrappedAsDrawn(tessel::StringItem* label,
                                                                  std::vector<TextRun> want) {
    if (label == nullptr)
        return want;
    const std::vector<TextRun> drawn = textRuns(label);
    for (size_t i = 0; i < want.size() && i < drawn.size(); ++i) {
        TextRun& run = want[i];
        // Only a run too wide for the label takes over the drawn line count. In a label 200 wide,
        // a run of 260 drawn on two lines is expected with 2, while a run of 150 keeps the
        // caller's count, so a needless wrap still shows as a difference. Runs are paired by index
        // and surplus ones stay unchanged.
        if (label->getGBKStringWidth(run.text.c_str(), static_cast<unsigned>(run.size)) > label->getWidth())
            run.lines = drawn[i].lines;
    }
    return want;
}

std::string ScreenHarness::joinedTexts(tessel::Component* from) const {
    std::string all;
    if (from == nullptr)
        return all;
    for (tessel::StringItem* label : findAll<tessel::StringItem>(from))
        if (label->getString() != nullptr)
            all += label->getString();
    return all;
}

// Searches below the given component, or below the root when it is null; the starting component is
// not itself a candidate. Hidden components are listed too, so a caller that cares has to check
// visibility.
std::vector<tessel::Component*> ScreenHarness::findAll(const std::function<bool(tessel::Component*)>& match,
                                                       tessel::Component* from) const {
    std::vector<tessel::Component*> out;
    tessel::Component* top = from != nullptr ? from : m_pRoot;
    if (top != nullptr) {
        collectFrom(top, match, out);
    }
    return out;
}

// ---- pictures ----

std::vector<uint8_t> ScreenHarness::readScreen() const {
    return readFramebufferRgba(kWidth, kHeight);
}

// Saves whatever the framebuffer holds and does not ask whether the last frame drew pixels;
// shoot() makes that check before calling it.
bool ScreenHarness::screenshot(const std::string& path) const {
    return writePngRgba(path, kWidth, kHeight, readScreen());
}

std::string ScreenHarness::screenshotRoot() {
    return LUMORA_SCREENSHOT_ROOT;
}

std::string ScreenHarness::paintedProblem(const std::vector<uint8_t>& rgba, int width, int height) {
    return shotcheck::paintedProblem(rgba, width, height);
}

// Copies of a shot share one flag, so reading the problem of any copy counts for all of them.
const std::string& ScreenHarness::Shot::Problem::read() const {
    if (m_read)
        *m_read = true;
    return m_text;
}

// The old shot is about to vanish, so it is reported first if nobody read it. Without the
// self-assignment check a shot assigned to itself would be reported although it lives on.
ScreenHarness::Shot& ScreenHarness::Shot::operator=(const Shot& other) {
    if (this != &other) {
        reportUnread();
        path = other.path;
        rgba = other.rgba;
        problem = other.problem;
        m_sTakenAt = other.m_sTakenAt;
    }
    return *this;
}

ScreenHarness::Shot& ScreenHarness::Shot::operator=(Shot&& other) {
    if (this != &other) {
        reportUnread();
        path = std::move(other.path);
        rgba = std::move(other.rgba);
        problem = std::move(other.problem);
        m_sTakenAt = std::move(other.m_sTakenAt);
    }
    return *this;
}

ScreenHarness::Shot::~Shot() {
    reportUnread();
}

void ScreenHarness::Shot::reportUnread() const {
    // Only the last copy reports, and only a shot the harness took.
    const std::shared_ptr<bool>& read = problem.m_read;
    // Silent in four cases: the shot was not taken by shoot(), it has no flag, another copy still
    // holds the flag and may yet be read, or the problem was read.
    if (m_sTakenAt.empty() || read == nullptr || read.use_count() != 1 || *read)
        return;
    *read = true;
    const size_t colon = m_sTakenAt.rfind(':');
    ADD_FAILURE_AT(m_sTakenAt.substr(0, colon).c_str(), std::atoi(m_sTakenAt.c_str() + colon + 1))
        << "the shot " << path << " was never checked: read its ok() or its problem";
}

// Saves the last frame and judges it in stages: drawn with pixels, written, right size, painted,
// readable. The first stage that fails fills the shot's problem and ends the work, so a blank
// picture is not also reported as unreadable.
ScreenHarness::Shot ScreenHarness::shoot(const std::string& name, const std::string& folder, const char* takenIn,
                                         int takenAt) const {
    // An allowance is said for one shot, so it cannot hide a later screen's faults.
    struct ClearAllowances {
        // A destructor does the clearing so that it happens on every return below, the early ones
        // included, and only after readabilityProblems() has used the allowances.
        std::vector<ReadabilityAllowance>& allowed;
        ~ClearAllowances() { allowed.clear(); }
    } clear{m_vAllowed};
    Shot shot;
    shot.m_sTakenAt = std::string(takenIn != nullptr ? takenIn : "?") + ":" + std::to_string(takenAt);
    const std::string dir = screenshotRoot() + "/" + (folder.empty() ? program_invocation_short_name : folder);
    shot.path = dir + "/" + name + ".png";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        shot.problem.m_text = dir + ": " + ec.message();
        return shot;
    }
    if (!m_bLastFramePixels) {
        shot.problem.m_text = shot.path + ": the last frame was drawn with pixels off (setPixels(true), then tick)";
        return shot;
    }
    if (!screenshot(shot.path)) {
        shot.problem.m_text = "cannot write " + shot.path;
        return shot;
    }
    std::printf("screenshot: %s\n", shot.path.c_str());
    std::fflush(stdout);
    int w = 0, h = 0;
    // The checks run on the file as read back, so they judge what was really saved and not the
    // pixels in memory.
    shot.rgba = readPng(shot.path, &w, &h);
    if (w != kWidth || h != kHeight) {
        shot.problem.m_text = shot.path + " reads back as " + std::to_string(w) + " x " + std::to_string(h);
        return shot;
    }
    const std::string why = paintedProblem(shot.rgba, w, h);
    if (!why.empty()) {
        shot.problem.m_text = shot.path + " is not painted: " + why;
        return shot;
    }
    const std::vector<std::string> unreadable = readabilityProblems();
    if (!unreadable.empty()) {
        shot.problem.m_text = shot.path + " is not readable:";
        for (const std::string& line : unreadable)
            shot.problem.m_text += "\n  " + line;
    }
    return shot;
}

// Both strings are compared whole with the text as drawn, in GBK, and their order does not matter.
// The allowance lasts until the next shoot(), so it is given again for each shot.
void ScreenHarness::allowOverlap(const std::string& first, const std::string& second) {
    m_vAllowed.push_back(ReadabilityAllowance{ReadabilityAllowance::Overlap, first, second});
}

// Lets this text lie under a picture, and also lets it show through a pop-up, since both rules
// look for the same kind.
void ScreenHarness::allowCovered(const std::string& text) {
    m_vAllowed.push_back(ReadabilityAllowance{ReadabilityAllowance::Covered, text, std::string()});
}

void ScreenHarness::allowCut(const std::string& text) {
    m_vAllowed.push_back(ReadabilityAllowance{ReadabilityAllowance::PastEdge, text, std::string()});
}

namespace {

// The screen areas of the shown tickers: their lines scroll in and out through
// the edges, so a shot taken mid-move cuts one, as a player sees it move.
void harnessRollingAreas(tessel::Component* c, int ox, int oy, std::vector<ReadabilityAllowance>& out) {
    for (int i = 0; i < c->getComponentsCount(); ++i) {
        tessel::Component* child = c->getComponent(i);
        if (child == nullptr || !child->isVisible())
            continue;
        // Positions are relative to the parent, so the offsets add up on the way down: a child at
        // 20 in a parent at 10 lies at 30 on the screen.
        const int x = ox + child->getX(), y = oy + child->getY();
        if (dynamic_cast<tessel::RollText*>(child) != nullptr) {
            ReadabilityAllowance area;
            area.kind = ReadabilityAllowance::Rolling;
            area.x = x;
            area.y = y;
            area.w = child->getWidth();
            area.h = child->getHeight();
            out.push_back(area);
            // The ticker's whole area is listed, so its inner lines need no walk.
            continue;
        }
        harnessRollingAreas(child, x, y, out);
    }
    for (int i = 0; i < c->getPopComponentsCount(); ++i)
        if (tessel::Component* pop = c->getPopComponent(i))
            harnessRollingAreas(pop, ox + pop->getX(), oy + pop->getY(), out);
}

} // namespace

std::vector<std::string> ScreenHarness::readabilityProblems() const {
    std::vector<ReadabilityControl> controls;
    // Every component is focusable; a control is one that answers a tap.
    for (const Target& t : tapTargets())
        if (t.reacts)
            controls.push_back(ReadabilityControl{t.x, t.y, t.w, t.h, t.what});
    // A copy, so that the ticker areas found now serve this call only and do not pile up among the
    // allowances the test gave.
    std::vector<ReadabilityAllowance> allowed = m_vAllowed;
    if (m_pRoot != nullptr)
        harnessRollingAreas(m_pRoot, 0, 0, allowed);
    // The namespace has to be written out, because the member of the same name hides the free
    // function here.
    return screentest::readabilityProblems(m_vDrawn, controls, kWidth, kHeight, allowed);
}

std::vector<std::string> ScreenHarness::drawnTextsIn(int x, int y, int w, int h) const {
    std::vector<std::string> texts;
    for (const DrawnItem& item : m_vDrawn) {
        if (item.kind != DrawnItem::Text || item.ink[2] == 0)
            continue;
        // A text belongs to the area that holds the middle of its ink, with the right and bottom
        // edges excluded. Ink at x 10 and 20 wide has its middle at 20: it falls outside an area
        // from 0 to 20 and inside one starting at 20, so two neighbouring areas never both count
        // it.
        const int midX = item.ink[0] + item.ink[2] / 2, midY = item.ink[1] + item.ink[3] / 2;
        if (midX >= x && midX < x + w && midY >= y && midY < y + h)
            texts.push_back(item.text);
    }
    return texts;
}

// Counts the pixels whose red, green and blue all reach the floor. With a floor of 200, (210, 205,
// 199) does not count, so a strong single colour is not taken for light.
int ScreenHarness::Shot::lightIn(int x, int y, int w, int h, int floor) const {
    int light = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            const uint32_t rgb = rgbAt(col, row);
            light += static_cast<int>(rgb >> 16 & 0xFF) >= floor && static_cast<int>(rgb >> 8 & 0xFF) >= floor &&
                             static_cast<int>(rgb & 0xFF) >= floor
                         ? 1
                         : 0;
        }
    }
    return light;
}

std::vector<uint8_t> ScreenHarness::readPng(const std::string& path, int* width, int* height) {
    return shotcheck::readPngRgba(path, width, height);
}

uint32_t ScreenHarness::rgbAt(const std::vector<uint8_t>& rgba, int width, int x, int y) {
    // Four bytes a pixel, row by row: at width 100, pixel (3, 2) starts at (2 * 100 + 3) * 4 =
    // 812. Negative coordinates wrap to a meaningless offset here, which the next check rejects
    // before it is used.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // The width needs a check of its own, as an x past the edge would otherwise read from the next
    // row. The bottom is caught by the buffer's size. A place outside gives 0, the same as black.
    if (x < 0 || y < 0 || x >= width || at + 3 >= rgba.size()) {
        return 0;
    }
    // Packed as red, green, blue with the alpha left out: (255, 128, 0) gives 0xFF8000.
    return static_cast<uint32_t>(rgba[at]) << 16 | static_cast<uint32_t>(rgba[at + 1]) << 8 | rgba[at + 2];
}

// Painted means not pure black, the colour the backing is cleared to. Places outside the picture
// read as black and are not counted.
int ScreenHarness::paintedIn(const std::vector<uint8_t>& rgba, int width, int x, int y, int w, int h) {
    int painted = 0;
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            painted += rgbAt(rgba, width, col, row) != 0 ? 1 : 0;
        }
    }
    return painted;
}

// Each channel has to lie within the tolerance by itself; the differences are not added up. With a
// tolerance of 8, 0x102030 is near 0x182838, while 0x192030 is not, its red being 9 away.
bool ScreenHarness::nearRgb(uint32_t got, uint32_t want, int tolerance) {
    for (int shift = 0; shift <= 16; shift += 8) {
        const int a = static_cast<int>(got >> shift & 0xFF);
        const int b = static_cast<int>(want >> shift & 0xFF);
        if (a - b > tolerance || b - a > tolerance) {
            return false;
        }
    }
    return true;
}

// ---- what a touch reaches ----

std::string ScreenHarness::className(const tessel::Component* c) {
    if (c == nullptr)
        return "none";
    const char* mangled = typeid(*c).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Falls back to the raw type name when demangling fails. The demangled buffer comes from
    // malloc, hence the free below, which also accepts null.
    std::string out = status == 0 && plain != nullptr ? plain : mangled;
    std::free(plain);
    // Drops the namespaces, so "tessel::List" becomes "List".
    const size_t colon = out.rfind("::");
    return colon == std::string::npos ? out : out.substr(colon + 2);
}

// Toasts, tips and tickers lie over a screen without belonging to its controls, so the target
// search neither lists them nor lets them hide that their parent is a leaf.
bool ScreenHarness::isTransient(tessel::Component* c) {
    return dynamic_cast<tessel::Toast*>(c) != nullptr || dynamic_cast<tessel::Tips*>(c) != nullptr ||
           dynamic_cast<tessel::RollText*>(c) != nullptr;
}

namespace {

// The clickable sprites of a studio window's touch layout, placed on the screen.
void harnessSpriteTargets(tessel::StudioWindow* window, int ox, int oy, std::vector<ScreenHarness::Target>& out) {
    tessel::CScene* scene = window->getScene();
    // A negative index means that the window has no touch layout, and so no sprite targets.
    tessel::CMap* map = scene != nullptr && window->m_nTouchLayoutIndex >= 0
                            ? scene->GetLayoutMap(window->m_nTouchLayoutIndex)
                            : nullptr;
    if (map == nullptr || map->m_bTileMode)
        return;
    for (size_t i = 0; i < map->m_vPlaced.size(); ++i) {
        auto* sprite = dynamic_cast<tessel::CSprite*>(map->m_vPlaced[i]);
        if (sprite == nullptr || !sprite->isVisible() || !sprite->isFocusable() || !sprite->m_bClickable)
            continue;
        ScreenHarness::Target t;
        t.x = ox + sprite->getX();
        t.y = oy + sprite->getY();
        t.w = sprite->getWidth();
        t.h = sprite->getHeight();
        // The number is the sprite's place in the touch layout's list, counted with the entries
        // that were skipped.
        t.what = "sprite " + std::to_string(i) + " of " + ScreenHarness::className(window);
        out.push_back(t);
    }
}

// The touch's road from c at (ox, oy): only the top pop-up when one is up; else
// the children a touch may select (visible, focusable) and the window's sprites.
void harnessCollectTargets(tessel::Component* c, int ox, int oy, std::vector<ScreenHarness::Target>& out) {
    if (tessel::Component* top = c->getPopComponent()) {
        if (!ScreenHarness::isTransient(top))
            harnessCollectTargets(top, ox + top->getX(), oy + top->getY(), out);
        // Returns for a transient pop-up as well: while any pop-up is up, nothing beneath it is
        // listed.
        return;
    }
    if (auto* list = dynamic_cast<tessel::List*>(c)) {
        for (tessel::Component* item : list->m_vItems) {
            if (item == nullptr || !item->isFocusable() || !item->isVisible())
                continue;
            // Rows move with the list's scroll, and those wholly outside the list are left out.
            // For a list at 100 scrolled by -50, a row at 0 of height 40 spans 50 to 90 and is
            // skipped, while one at 40 of height 60 spans 90 to 150 and is kept with its full
            // rectangle.
            const int y = oy + list->m_nViewPortY + item->getY();
            if (y + item->getHeight() <= oy || y >= oy + list->getHeight())
                continue;
            out.push_back(ScreenHarness::Target{ox + item->getX(), y, item->getWidth(), item->getHeight(),
                                                "row of " + ScreenHarness::className(c)});
        }
        return;
    }
    bool leaf = true;
    for (int i = 0; i < c->getComponentsCount(); ++i) {
        tessel::Component* child = c->getComponent(i);
        if (child == nullptr || !child->isVisible() || !child->isFocusable() || ScreenHarness::isTransient(child))
            continue;
        // One child open to touch is enough to keep c from being a target itself, even when that
        // child yields none.
        leaf = false;
        harnessCollectTargets(child, ox + child->getX(), oy + child->getY(), out);
    }
    if (auto* window = dynamic_cast<tessel::StudioWindow*>(c)) {
        const size_t before = out.size();
        harnessSpriteTargets(window, ox, oy, out);
        // A window with a scene is never listed as a whole, even without clickable sprites: it is
        // touched through its sprites, not its bare area.
        leaf = leaf && out.size() == before && window->getScene() == nullptr;
    }
    // What is left is the end of a touch's road. The last value, whether it is clickable or has a
    // listener, is what the readability check uses to tell a control from mere decoration.
    if (leaf && c->getWidth() > 0 && c->getHeight() > 0)
        out.push_back(ScreenHarness::Target{ox, oy, c->getWidth(), c->getHeight(), ScreenHarness::className(c),
                                            c->m_bClickable || c->getActionListener() != nullptr});
}

} // namespace

std::vector<ScreenHarness::Target> ScreenHarness::tapTargets() const {
    std::vector<Target> out;
    if (m_pRoot == nullptr)
        return out;
    harnessCollectTargets(m_pRoot, 0, 0, out);
    // Only what lies on the screen can be touched.
    std::vector<Target> on;
    for (Target& t : out) {
        // The middle decides whether a target is on the screen. One at x -30 and 50 wide has its
        // middle at -5 and is dropped, although its right part still shows.
        const int cx = t.x + t.w / 2, cy = t.y + t.h / 2;
        if (cx >= 0 && cy >= 0 && cx < kWidth && cy < kHeight)
            on.push_back(std::move(t));
    }
    return on;
}

} // namespace screentest
