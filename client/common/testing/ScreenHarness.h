// ScreenHarness: runs the real game client headless for screen tests. It
// starts the root that XAPP() makes, the way the shell does, on an EGL pbuffer
// (APP_DISPLAY=egl, APP_AUDIO=null), with a temporary data root, the generated
// "Lumora.dtx" under a temporary resource root and the test clock, optionally
// against an in-process stand-in server. Tests show a scene by index through
// the scene manager, or a test scene of their own; push touches and keys into
// the platform's input queue exactly as the display drivers do; run ticks
// (appRender, one input event each, the request queue pumped last); find
// components; and read the screen back or write it as a PNG.
//
// XAPP() makes its root once per process, so one harness may start per
// process: CTest runs every case in a process of its own. Time moves only by
// ticks (each lasts one frame of the root's rate) and by advance(). Main thread only.
//
// A tool may open the harness in a window instead (Options::display "sdl2"):
// the same root and clock, the mouse as finger 0 through the display driver,
// each tick presented and paced to one frame of real time so a person can watch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Component.h"
#include "SceneIndex.h"
#include "Readability.h"
#include "ShotCheck.h"
#include "fake_clock.h"

struct DisplayDriver;

namespace standin {
class StandinServer;
struct RecordedRequest;
} // namespace standin

namespace tessel {
class StringItem;
class CCEditBox;
class CProject;
class CSprite;
class LMGameSystem;
class StudioWindow;
struct StudioProject;
} // namespace tessel

namespace screentest {

class ScreenHarness {
public:
    // The pbuffer and the logical view, in pixels (zoom 1).
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 480;

    struct Options {
        bool standin = false; // start a stand-in server on port 0 and point both gates at it
        uint64_t startMs = 1000000;
        // Changes "Lumora.dtx": the case then writes its own from the manifest over the
        // copy, at the cost of a project write (for tests of missing art).
        std::function<void(tessel::StudioProject&)> editDemoProject;
        // The display driver by name: "egl" (the headless pbuffer) or "sdl2" (a window).
        std::string display = "egl";
    };

    ScreenHarness();
    // Finishes the root as the shell does, stops the server, closes the display
    // and removes the temporary roots.
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    // False with error() saying why (a second harness in the process, no EGL,
    // a server that cannot listen, a project that cannot be written).
    bool start();
    bool start(const Options& options);
    const std::string& error() const { return m_sError; }

    tessel::LMGameSystem* root() const { return m_pRoot; }
    standin::StandinServer* server() const { return m_pServer.get(); }
    // The temporary folders: the test's own, the data root and the resource root.
    const std::string& tempDir() const { return m_sTempDir; }
    const std::string& dataDir() const { return m_sDataDir; }
    const std::string& resDir() const { return m_sResDir; }
    // The folder the scene manager loads projects from (where "Lumora.dtx" is).
    // Its res/ is the build's image folder, shared by every case, until the
    // harness writes a project there: write projects only through addProject,
    // writeProject or Options::editDemoProject, never into res/ directly.
    std::string projectDir() const;

    // "Lumora.dtx", loaded through the scene manager.
    tessel::CProject* mainProject();
    // Writes a test project beside "Lumora.dtx" and loads it through the scene
    // manager; null with error() set when it cannot be written.
    tessel::CProject* addProject(const std::string& name, const tessel::StudioProject& project);
    // Writes a project beside "Lumora.dtx" without loading it (for code that loads
    // its own projects); false with error() set when it cannot be written.
    bool writeProject(const std::string& name, const tessel::StudioProject& project);

    void showScene(tessel::ESceneIndex index, const tessel::TScenePara* para = nullptr, bool push = true);
    // Makes a test scene the root's screen; the harness deletes it at the end.
    // The logo, if still live, is dropped, as when the login screen follows it.
    void show(tessel::Component* scene);
    // The screen now (child 0 of the root).
    tessel::Component* current() const;
    // The screen now when it is the scene manager's live scene of that index, else null.
    tessel::Component* currentScene(tessel::ESceneIndex index) const;
    template <class T> T* currentScene(tessel::ESceneIndex index) const {
        return dynamic_cast<T*>(currentScene(index));
    }

    // Input as the display drivers push it: screen pixels, finger 0. A move is
    // only queued after a tick has run since the last move, as on a device.
    void touchDown(int x, int y);
    void touchMove(int x, int y);
    void touchUp(int x, int y);
    // A key press (type 11) and its release (type 12); each takes a tick to dispatch.
    void pressKey(int code);
    void keyDown(int code);
    void keyUp(int code);
    // Down, tick, up, tick.
    void tap(int x, int y);
    // Taps the middle of a rectangle given in screen pixels.
    void tapRect(int x, int y, int w, int h) { tap(x + w / 2, y + h / 2); }
    // Taps a sprite of a window placed at (originX, originY) on the screen;
    // false when the window's scene has no such sprite.
    bool tapSprite(tessel::StudioWindow* window, int number, int originX = 0, int originY = 0);
    // Taps the middle of c, whose parent lies at (originX, originY) on the screen;
    // false, with no tap, when c is null.
    bool tapComponent(tessel::Component* c, int originX = 0, int originY = 0);
    // Taps the middle of base `index` of layout `layout` of a window shown at its own
    // place (a dialog's buttons); false, with no tap, when the layout has no such base.
    bool tapLayoutBase(tessel::StudioWindow* window, int layout, int index);
    // The sprite of that number in the window's scene, or null.
    static tessel::CSprite* spriteOf(tessel::StudioWindow* window, int number);
    // As a player types: a tap on the edit box (whose parent lies at (originX,
    // originY) on the screen) opens its input prompt, utf8 is typed through the
    // prompt's test interface and confirmed. False, with error() set, when no
    // prompt opened.
    bool typeInto(tessel::CCEditBox* box, const std::string& utf8, int originX = 0, int originY = 0);
    // As the window driver types: utf8 (then Return, when asked) goes into the
    // platform's text queue for whichever input prompt is open, and a tick takes it.
    void typeText(const std::string& utf8, bool thenReturn = false);

    // n frame ticks; each dispatches at most one queued input event and lasts
    // one frame of the root's rate on the test clock. Clears the frame first,
    // as the shell does. Each first takes the driver's pending events (a
    // window's mouse and keys, a stop signal); once the window is closed
    // (closed()), ticks do nothing.
    void tick(int n = 1);
    // True once the display was closed by its window or a stop signal.
    bool closed() const { return m_bClosed; }
    // True when the harness shows its frames in a window.
    bool windowed() const { return m_bWindowed; }
    // With pixels off, ticks still run every component's draw and set the GL state,
    // under an empty scissor box, but make no draw call, so the GL fills no pixel
    // (the software rasterizer costs most of a tick). Off by default, since few
    // frames are read: a case that shoots or reads the screen turns pixels on and
    // ticks first. A window always gets its pixels.
    void setPixels(bool on) { m_bPixels = on; }
    bool pixels() const { return m_bPixels; }
    // Off, pictures shown from then on are read for their size only, neither
    // decoded, stretched nor uploaded, and draw nothing: for runs that never read or
    // show a frame (the random walk), where pictures cost most of each screen change.
    // On by default, and again when the harness ends.
    void setPicturePixels(bool on);
    // Ticks until done holds, at most maxTicks, with a real millisecond after
    // each for the sockets to the stand-in server; whether done holds.
    bool tickUntil(const std::function<bool()>& done, int maxTicks = 3000);
    // Ticks until done holds, while the test clock moves on by at most ms. After
    // each tick a connect of the request queue still under way gets real time
    // (up to 2 s) to succeed or fail, so what a connect costs in ticks does not
    // depend on the machine's load. Whether done holds.
    bool tickWithin(uint64_t ms, const std::function<bool()>& done);
    // Moves the test clock without ticking.
    void advance(uint64_t ms);
    // Pumps the root's request queue, without ticking or moving the test clock,
    // until done() holds; false after 5 s of real time, which only the sockets
    // to the stand-in server spend.
    bool pumpRequestsUntil(const std::function<bool()>& done);
    // What the stand-in server received under that command, in order.
    std::vector<standin::RecordedRequest> requestsOf(uint32_t cmd) const;
    // Pumps the request queue until nothing is queued or in flight, then lists each
    // request the stand-in's scenario held no answer for ("cmd 207 (request 41)", one a
    // line): empty when the scenario answered every one; payment notices, which the
    // publisher's stand-in posts, are not the client's. A walk ends with it.
    std::string unansweredRequests();
    // The login road's last steps against a stand-in that answers them (as "play"
    // does): the login request (command 2) for the account, then the enter-game
    // screen's button, whose reply (command 4) shows the screen entering leads to
    // (the home), ticked once. False, with error() set, when a step did not come.
    bool enterGame(const std::string& account);
    uint64_t now() const;

    // Components of the tree below from (the root when null), children and
    // pop-ups, depth first.
    std::vector<tessel::Component*> findAll(const std::function<bool(tessel::Component*)>& match,
                                            tessel::Component* from = nullptr) const;
    // The strings of every label at or below `from`, joined in tree order
    // (a dialog's whole text); empty for null.
    std::string joinedTexts(tessel::Component* from) const;
    // A label's text; a rich one's (which keeps no string of its own) its runs joined,
    // markup included. Empty for none.
    static std::string labelText(tessel::StringItem* label);
    // What a label draws, run by run (the label itself when its text made no runs):
    // its lines joined as drawn, its font size, its colour and its count of lines.
    struct TextRun {
        std::string text;
        int size = 0;
        uint32_t colour = 0;
        int lines = 0;
        bool operator==(const TextRun& o) const {
            return text == o.text && size == o.size && colour == o.colour && lines == o.lines;
        }
        // For test messages: the text in UTF-8, then size, colour and lines.
        friend void PrintTo(const TextRun& run, std::ostream* os);
    };
    static std::vector<TextRun> textRuns(tessel::StringItem* label);
    // Names and texts as players type them, each with what a label shows of it (GBK):
    // a size and colour tag, a typed backslash-n, a real line break and a control byte.
    // The rows of the tables of screens that show other players' texts.
    struct TypedText {
        const char* what;
        std::string typed;
        std::string shown;
    };
    static const std::vector<TypedText>& typedTexts();
    // The runs a label draws when it shows such a text as typed in one run of its size and
    // colour: the characters shown, on one line (as wrappedAsDrawn has it).
    static std::vector<TextRun> typedRuns(tessel::StringItem* label, const TypedText& t, int size, uint32_t colour);
    // want, save that a run whose text is wider than the label (a long tag) takes the lines of
    // the run the label draws in its place: such a text wraps as any text does.
    static std::vector<TextRun> wrappedAsDrawn(tessel::StringItem* label, std::vector<TextRun> want);
    template <class T> std::vector<T*> findAll(tessel::Component* from = nullptr) const {
        std::vector<T*> out;
        for (tessel::Component* c : findAll([](tessel::Component* c) { return dynamic_cast<T*>(c) != nullptr; }, from))
            out.push_back(dynamic_cast<T*>(c));
        return out;
    }
    template <class T> T* find(tessel::Component* from = nullptr) const {
        std::vector<T*> all = findAll<T>(from);
        return all.empty() ? nullptr : all.front();
    }

    // The last frame drawn, RGBA rows from the top.
    std::vector<uint8_t> readScreen() const;
    // Writes the last frame as an RGB PNG; false with a log line on failure. Tests
    // keep their pictures with shoot() instead.
    bool screenshot(const std::string& path) const;

    // A screenshot kept for a look, and what the test reads back from it. The
    // test must read whether it passed (ok(), or its problem in any way): a shot
    // whose last copy goes unread fails the test, naming where it was taken.
    class Shot {
    public:
        // Why the picture is not a painted, readable screen; empty when it is. Used
        // as the string it holds; each use reads the shot.
        class Problem {
        public:
            operator const std::string&() const { return read(); }
            const std::string& str() const { return read(); }
            bool empty() const { return read().empty(); }
            size_t find(const std::string& what, size_t from = 0) const { return read().find(what, from); }
            const char* c_str() const { return read().c_str(); }
            friend std::ostream& operator<<(std::ostream& out, const Problem& p) { return out << p.read(); }

        private:
            friend class ScreenHarness;
            friend class Shot;
            const std::string& read() const;
            std::string m_text;
            std::shared_ptr<bool> m_read = std::make_shared<bool>(false);
        };

        Shot() = default;
        Shot(const Shot&) = default;
        Shot(Shot&&) = default;
        Shot& operator=(const Shot& other);
        Shot& operator=(Shot&& other);
        ~Shot();

        std::string path;
        std::vector<uint8_t> rgba; // the file read back, RGBA rows from the top; empty when unreadable
        Problem problem;
        bool ok() const { return problem.empty(); }
        uint32_t rgbAt(int x, int y) const { return ScreenHarness::rgbAt(rgba, kWidth, x, y); }
        // Pixels of the rectangle whose channels are all at least floor: light text
        // such as the captions and labels of the generated art.
        int lightIn(int x, int y, int w, int h, int floor = 200) const;

    private:
        friend class ScreenHarness;
        // An unread shot's report: the test's failure where it was taken.
        void reportUnread() const;
        std::string m_sTakenAt; // "file:line"
    };
    // Writes the last frame drawn as <screenshotRoot()>/<folder>/<name>.png (the
    // folder, such as a feature's name, is the test program's name when empty),
    // prints "screenshot: PATH", reads it back and checks that it is painted:
    // more than kMinColours distinct colours and more than 5 % of its pixels off
    // the clear colour (black). A picture that is not painted is kept too.
    // A painted frame is then checked for what a person can read (Readability.h):
    // each fault is a line of the problem, naming both parties and their boxes.
    // takenIn and takenAt (file and line) say where the test took it, for an
    // unread shot's report.
    [[nodiscard]] Shot shoot(const std::string& name, const std::string& folder = std::string(),
                             const char* takenIn = __builtin_FILE(), int takenAt = __builtin_LINE()) const;
    // What the screen under test does on purpose, each with the reason in a
    // comment where it is said, for the next shot only: two texts (GBK, as
    // drawn; a caption baked into a picture as its words) over each other, a
    // text under a picture or seen through a pop-up, a text its clip cuts.
    void allowOverlap(const std::string& first, const std::string& second);
    void allowCovered(const std::string& text);
    void allowCut(const std::string& text);
    // The readability faults of the last frame drawn; empty when there are none.
    std::vector<std::string> readabilityProblems() const;
    // What the last frame drew, primitive by primitive (the platform's draw tap).
    const std::vector<DrawnItem>& drawnFrame() const { return m_vDrawn; }
    // The texts of the last frame drawn (GBK; a caption baked into a picture as its
    // words) whose ink's middle lies in the rectangle, in draw order.
    std::vector<std::string> drawnTextsIn(int x, int y, int w, int h) const;

    // A rectangle a tap may aim at, in screen pixels, and what it is.
    struct Target {
        int x = 0, y = 0, w = 0, h = 0;
        std::string what;
        bool reacts = true; // a clickable sprite, a list row, or a leaf that is clickable or has a listener
    };
    // The visible controls a touch reaches now, in tree order: the top pop-up's
    // when one is up, else the focusable leaves, list rows and clickable studio
    // sprites; only those whose middle lies on the screen.
    std::vector<Target> tapTargets() const;
    // A component's class without its namespace, for messages.
    static std::string className(const tessel::Component* c);
    // Toasts, tips and the roll message: overlays that leave the screen as it is.
    static bool isTransient(tessel::Component* c);
    static constexpr int kMinColours = shotcheck::kMinColours;
    // build/<preset>/screenshots: kept after the tests, for a person to look at.
    static std::string screenshotRoot();
    // Empty when the RGBA picture counts as painted, else why not.
    static std::string paintedProblem(const std::vector<uint8_t>& rgba, int width, int height);
    // A PNG file read back as RGBA rows from the top; empty when it cannot be read.
    static std::vector<uint8_t> readPng(const std::string& path, int* width, int* height);
    // The pixel (x, y) of RGBA rows width pixels wide, as 0xRRGGBB.
    static uint32_t rgbAt(const std::vector<uint8_t>& rgba, int width, int x, int y);
    // Each channel within tolerance: textures may come back a few steps off
    // the placeholder art's colours.
    static bool nearRgb(uint32_t got, uint32_t want, int tolerance = 4);
    // How many pixels of the rectangle (x, y, w, h) are not black.
    static int paintedIn(const std::vector<uint8_t>& rgba, int width, int x, int y, int w, int h);

private:
    bool fail(const std::string& why);
    // Replaces the link to the build's image folder by a folder of this case's
    // own, empty, whose missing files the platform reads from the build's.
    bool ownImages();
    // Writes a project beside "Lumora.dtx": the project file, and of its pictures
    // only those the build's demo images do not already hold under their names
    // (re-encoding thousands of placeholders cost an edited case most of a minute).
    // With base, the unedited demo, a picture equal to base's at its place is the
    // build's; without, a picture is the build's when its bytes are the file's.
    // A changed picture goes into the case's folder, never into the build's.
    bool writeProjectFiles(const std::string& name, const tessel::StudioProject& project,
                           const tessel::StudioProject* base = nullptr);
    // Sleeps until the window's next frame slot, as the shell's frame clock does.
    void waitForFrameSlot();

    Options m_options;
    std::string m_sError;
    std::string m_sTempDir, m_sDataDir, m_sResDir;
    std::string m_sBuildImages; // the build's image folder, once the case owns its images
    std::unique_ptr<lumora_test::FakeClock> m_pClock;
    std::unique_ptr<standin::StandinServer> m_pServer;
    tessel::LMGameSystem* m_pRoot = nullptr;
    bool m_bOwnsProcess = false;              // this harness passed the once-per-process check
    const DisplayDriver* m_pDriver = nullptr; // open while set
    bool m_bWindowed = false;
    bool m_bClosed = false;
    int64_t m_nNextFrameUs = 0; // the window's next frame slot, in real microseconds
    bool m_bPixels = false;
    bool m_bLastFramePixels = false; // whether the last tick drew its pixels
    std::vector<tessel::Component*> m_vOwnedScenes;
    std::vector<DrawnItem> m_vDrawn;                      // the last frame's drawing
    mutable std::vector<ReadabilityAllowance> m_vAllowed; // what the screen under test does on purpose
    // The captions baked into the pictures of the build's projects (read once a
    // process), and those the draw tap reads: the build's, with the pictures of
    // projects this case wrote in place of theirs.
    BakedCaptions m_buildCaptions, m_captions;
};

} // namespace screentest
