// Real headless rendering through the EGL driver, read back with glReadPixels;
// the whole shell road (options, driver, first layout, ticks, screenshot); and
// the SDL2 event translation, which needs no window.
#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "EventFace.h"
#include "app_gl.h"
#include "app_os.h"
#include "app_render.h"
#include "app_shell.h"
#include "display.h"
#include "fake_clock.h"
#include "tests/egl_test_context.h"

namespace {

using lumora_test::FakeClock;

// A colour with its channels from 0 to 255, held as int so that they print as numbers and can be
// used in EXPECT_NEAR.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// GoogleTest finds this operator through the type's namespace and uses it in failure messages,
// which would otherwise show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

// Expects tightly packed rows, top row first, and ignores a fourth channel. At width 800, point
// (10, 10) with four channels starts at (10 * 800 + 10) * 4 = 32040. Nothing is range-checked, so
// the buffer must be known to cover the point.
Rgb pixelAt(const std::vector<uint8_t>& rgba, int width, int x, int y, int channels = 4) {
    const size_t i = ((size_t)y * (size_t)width + (size_t)x) * (size_t)channels;
    return Rgb{rgba[i], rgba[i + 1], rgba[i + 2]};
}

// Reads a PNG as RGB rows, top down; false when it cannot be read.
bool readPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb) {
    // libpng's simplified interface requires a zeroed structure with the version filled in before
    // the first call.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // The format has to be set between the two read calls: it selects the conversion to three
    // bytes per pixel, and PNG_IMAGE_SIZE depends on it. The zero stride passed below asks for
    // rows without padding.
    image.format = PNG_FORMAT_RGB;
    rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = (int)image.width;
    height = (int)image.height;
    return true;
}

// The process id keeps test runs that share a temporary directory from overwriting each other's
// files. An empty TMPDIR counts as unset.
std::string tempPath(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr && dir[0] != 0 ? dir : "/tmp") + "/lumora_display_" +
           std::to_string((long)getpid()) + "_" + name;
}

// A GL context on a pbuffer, the logical canvas 800 x 480 mapped onto it.
class EglTest : public ::testing::Test {
protected:
    // The order matters: the platform state is reset first, the driver then supplies the context,
    // and only after that are sizes and GL state set. With equal logical and backing sizes the
    // scale is 1, so tests can use logical coordinates as pixel positions.
    void SetUp() override {
        appResetPlatformForTesting();
        driver = findDisplayDriver("egl");
        ASSERT_NE(driver, nullptr);
        ASSERT_TRUE(driver->open(800, 480));
        setViewWidth(800);
        setViewHeight(480);
        appOnSizeChanged(800, 480);
        appGlLoadIdentity();
    }
    void TearDown() override {
        // The reset comes before the close so that it still runs with the context in place.
        appResetPlatformForTesting();
        // TearDown also runs when an assertion in SetUp failed, so the driver may be null here. A
        // test that closes the driver itself sets the pointer to null for the same check.
        if (driver != nullptr) {
            driver->close();
        }
    }
    std::vector<uint8_t> readBack() { return readFramebufferRgba(800, 480); }

    FakeClock testClock{1000000};
    const DisplayDriver* driver = nullptr;
};

const Rgb kBlue{0, 0, 255};

TEST_F(EglTest, AFillAtTheLogicalTopLeftLandsAtTheTopLeftOfTheReadBack) {
    // The colour is written as alpha, red, green, blue, so 0xFF0000FF is opaque blue. A width of
    // 10 from x = 0 covers columns 0 to 9, which is why (9, 9) is inside and (10, 10) outside.
    fillRect(0, 0, 10, 10, 0xFF0000FFu, 0);
    const std::vector<uint8_t> px = readBack();
    ASSERT_EQ(px.size(), 800u * 480u * 4u);
    EXPECT_EQ(pixelAt(px, 800, 0, 0), kBlue);
    EXPECT_EQ(pixelAt(px, 800, 9, 9), kBlue);
    EXPECT_NE(pixelAt(px, 800, 10, 10), kBlue);
    EXPECT_NE(pixelAt(px, 800, 0, 479), kBlue); // not at the bottom, where GL rows start
}

TEST_F(EglTest, TheScissorClipsRealDrawingAfterATranslation) {
    // The clip rectangle is given in translated coordinates: (0, 0, 5, 5) after a shift by (20,
    // 30) leaves columns 20 to 24 and rows 30 to 34. The four probes sit on both sides of its far
    // corner.
    appGlTranslate(20, 30);
    int saved[4];
    appBeginScissor(0, 0, 5, 5, saved);
    fillRect(0, 0, 10, 10, 0xFF0000FFu, 0);
    // The saved values hand the previous scissor state back, so each begin needs an end with the
    // same array.
    appEndScissor(saved);
    const std::vector<uint8_t> px = readBack();
    EXPECT_EQ(pixelAt(px, 800, 20, 30), kBlue);
    EXPECT_EQ(pixelAt(px, 800, 24, 34), kBlue);
    EXPECT_NE(pixelAt(px, 800, 25, 34), kBlue);
    EXPECT_NE(pixelAt(px, 800, 24, 35), kBlue);
}

TEST_F(EglTest, AlphaFadesAFillOverWhatIsBeneath) {
    // An opaque black base makes the result predictable: white at half alpha gives 255 * 0.5 =
    // 127.5 per channel. The tolerance of 2 absorbs rounding.
    fillRect(0, 0, 20, 20, 0xFF000000u, 0);
    appBeginAlpha(0.5f);
    fillRect(0, 0, 20, 20, 0xFFFFFFFFu, 0);
    appEndAlpha();
    const Rgb c = pixelAt(readBack(), 800, 10, 10);
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 128, 2);
    // Ending the alpha block must restore the global factor, or later drawing would stay faded.
    EXPECT_FLOAT_EQ(globalAlpha, 1.0f);
}

TEST_F(EglTest, AScreenshotIsAnRgbPngOfTheWholeBackingTopDown) {
    fillRect(0, 0, 10, 10, 0xFF0000FFu, 0);
    const std::string path = tempPath("shot.png");
    ASSERT_TRUE(writePngRgba(path, 800, 480, readBack()));
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(readPng(path, w, h, rgb));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 480);
    // The file has three channels per pixel, so the default of four in pixelAt would address the
    // wrong bytes.
    EXPECT_EQ(pixelAt(rgb, 800, 0, 0, 3), kBlue);
    EXPECT_NE(pixelAt(rgb, 800, 0, 479, 3), kBlue);
    std::remove(path.c_str());

    // A missing parent directory makes the write fail, and so does an empty buffer, which cannot
    // hold the stated 800 x 480 pixels.
    EXPECT_FALSE(writePngRgba(tempPath("missing-dir/x/shot.png"), 800, 480, readBack()));
    EXPECT_FALSE(writePngRgba(path, 800, 480, {}));
}

TEST_F(EglTest, ClosingReleasesTheContextAndTerminatesTheDisplay) {
    fillRect(0, 0, 10, 10, 0xFF0000FFu, 0);
    EXPECT_FALSE(surfacelessDisplayIsTerminated());
    driver->close();
    // Clearing the pointer keeps TearDown from closing the driver a second time.
    driver = nullptr;
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    EXPECT_TRUE(surfacelessDisplayIsTerminated());
}

// ---- the whole road through appMain ----

struct RunLog {
    std::vector<int> statuses;
    int handles = 0;
    int draws = 0;
    bool exited = false;
    bool destroyed = false;
};
// Shared by FrameApp and the tests; ShellRunTest clears it before each test, so counts do not
// carry over.
RunLog g_run;

const uint32_t kFrameColour = 0xFF336699u;

// A minimal application that fills its area with one colour and counts the calls it receives.
// Known pixels in the screenshot then show which part of the backing the frame covered.
class FrameApp : public EventFace {
public:
    ~FrameApp() override { g_run.destroyed = true; }
    void exit() override { g_run.exited = true; }
    void doAppStatus(int code, void*, void*) override { g_run.statuses.push_back(code); }
    bool isVisible() override { return true; }
    void setX(int) override {}
    void setY(int) override {}
    void setPosition(int, int) override {}
    int getX() override { return 0; }
    int getY() override { return 0; }
    void setWidth(int w) override { m_w = w; }
    void setHeight(int h) override { m_h = h; }
    void setSize(int w, int h) override {
        m_w = w;
        m_h = h;
    }
    int getWidth() override { return m_w; }
    int getHeight() override { return m_h; }
    void handle(float) override { ++g_run.handles; }
    void draw() override {
        // The count rises before drawing, and the fill uses the size last set on the object, 800 x
        // 480 until something changes it.
        ++g_run.draws;
        fillRect(0, 0, m_w, m_h, kFrameColour, 0);
    }
    bool keyPressed(int) override { return false; }
    bool keyReleased(int) override { return false; }
    bool touchEventDown(int, int) override { return false; }
    bool touchEventMoved(int, int) override { return false; }
    bool touchEventUp(int, int) override { return false; }
    void setFPS(int) override {}
    int getFPS() override { return 60; }
    int getFreshSX() override { return 0; }
    int getFreshSY() override { return 0; }
    int getFreshEX() override { return 0; }
    int getFreshEY() override { return 0; }
    void clearFreshRect() override {}
    void addToFreshRect(int, int, int, int) override {}

private:
    int m_w = 800;
    int m_h = 480;
};

// Passed to appMain as a plain function pointer. It fixes the logical view size before the object
// exists and gives up the new object to the shell; the tests expect it to be destroyed by the end
// of the run.
EventFace* frameFactory() {
    setViewWidth(800);
    setViewHeight(480);
    return new FrameApp();
}

class ShellRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        g_run = RunLog();
    }
    void TearDown() override { appResetPlatformForTesting(); }
    // Takes the arguments by value, because it puts the program name in front and hands out
    // writable pointers into the strings.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "lumora");
        std::vector<char*> argv;
        for (std::string& a : args) {
            // These pointers stay valid only while args is left unchanged, so the program name has
            // to be inserted before this loop.
            argv.push_back(&a[0]);
        }
        // The closing null follows the C convention for argv and is not included in the count
        // passed on.
        argv.push_back(nullptr);
        return appMain((int)args.size(), argv.data(), frameFactory);
    }

    FakeClock testClock{1000000};
};

TEST_F(ShellRunTest, HeadlessRunTicksTheFramesWritesTheScreenshotAndFinishes) {
    const std::string path = tempPath("run.png");
    testing::internal::CaptureStdout();
    // One option uses an equals sign and the others a separate value, so both spellings are
    // exercised in a single run.
    EXPECT_EQ(run({"--display=egl", "--frames", "3", "--screenshot", path}), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(path), std::string::npos);
    // Exactly one status call, with code 0, is expected for the whole run.
    EXPECT_EQ(g_run.statuses, std::vector<int>{0});
    EXPECT_EQ(g_run.handles, 3);
    // Three draws for three frames also show that taking the screenshot causes no extra one.
    EXPECT_EQ(g_run.draws, 3);
    EXPECT_TRUE(g_run.exited);
    EXPECT_TRUE(g_run.destroyed);
    EXPECT_EQ(getAppInstance(), nullptr);
    EXPECT_TRUE(surfacelessDisplayIsTerminated()); // the run ends with no driver thread left

    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(readPng(path, w, h, rgb));
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 480);
    const Rgb frame{0x33, 0x66, 0x99};
    // The first pixel, the centre and the last pixel together show that the frame fills the entire
    // backing at this size.
    EXPECT_EQ(pixelAt(rgb, w, 0, 0, 3), frame);
    EXPECT_EQ(pixelAt(rgb, w, 400, 240, 3), frame);
    EXPECT_EQ(pixelAt(rgb, w, 799, 479, 3), frame);
    std::remove(path.c_str());
}

TEST_F(ShellRunTest, AThreeByTwoWindowGetsHeight530WithBlackBars) {
    const std::string path = tempPath("tall.png");
    testing::internal::CaptureStdout();
    // The width gives a scale of 960 / 800 = 1.2, and 640 / 1.2 is about 533 logical rows, more
    // than the height of 530 the view ends up with. The 50 rows beyond 480 are split evenly into
    // the two bars.
    EXPECT_EQ(run({"--display=egl", "--size=960x640", "--frames=1", "--screenshot=" + path}), 0);
    testing::internal::GetCapturedStdout();
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    ASSERT_TRUE(readPng(path, w, h, rgb));
    ASSERT_EQ(w, 960);
    ASSERT_EQ(h, 640);
    // 25 logical rows at 640 / 530 pixels each: about 30 pixel rows of bar at each edge.
    const Rgb black{0, 0, 0};
    const Rgb frame{0x33, 0x66, 0x99};
    // The upper bar ends near 25 * 640 / 530 = 30.2 and the lower one starts near 609.8. Rows 28
    // and 34 are therefore probed, not the border itself, where rounding decides the colour.
    EXPECT_EQ(pixelAt(rgb, w, 480, 2, 3), black);
    EXPECT_EQ(pixelAt(rgb, w, 480, 28, 3), black);
    EXPECT_EQ(pixelAt(rgb, w, 480, 34, 3), frame);
    EXPECT_EQ(pixelAt(rgb, w, 480, 320, 3), frame);
    EXPECT_EQ(pixelAt(rgb, w, 480, 637, 3), black);
    std::remove(path.c_str());
}

TEST_F(ShellRunTest, BadOptionsAndUnknownDriversStopBeforeAnythingStarts) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},     {"--frames", "x"}, {"--frames=-1"},      {"--size=800"},
        {"--size=0x480"}, {"--bogus"},       {"--display=vulkan"}, {"--screenshot="},
    };
    // Exit status 2 marks options that cannot be used, as against 1 for a display that fails to
    // open. The empty log afterwards shows that no status or frame reached an application.
    for (const auto& args : bad) {
        EXPECT_EQ(run(args), 2) << args[0];
    }
    EXPECT_TRUE(g_run.statuses.empty());
    EXPECT_EQ(g_run.handles, 0);
}

// The instance is made and started while the display opens; when the display
// then fails (here: Mesa finds no driver), the started instance is finished and
// the run fails without a launch status or a tick.
TEST_F(ShellRunTest, ADisplayThatDoesNotOpenFinishesTheStartedInstance) {
    const std::string noDrivers = tempPath("no-drivers");
    // A directory left over from an earlier run is accepted, since only its being there matters.
    ASSERT_EQ(mkdir(noDrivers.c_str(), 0700) == 0 || errno == EEXIST, true);
    const char* old = std::getenv("LIBGL_DRIVERS_PATH");
    // The old value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = old != nullptr ? old : "";
    setenv("LIBGL_DRIVERS_PATH", noDrivers.c_str(), 1);
    const int status = run({"--display=egl", "--frames", "1"});
    // The variable is restored before any result is checked. An assertion that returned early
    // between the change and this point would leave later tests in the process without a driver.
    if (old != nullptr)
        setenv("LIBGL_DRIVERS_PATH", kept.c_str(), 1);
    else
        unsetenv("LIBGL_DRIVERS_PATH");
    rmdir(noDrivers.c_str());
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(g_run.statuses.empty()) << "no launch status without a display";
    EXPECT_EQ(g_run.handles, 0);
    EXPECT_TRUE(g_run.exited);
    EXPECT_TRUE(g_run.destroyed);
    EXPECT_EQ(getAppInstance(), nullptr);
}

TEST(DisplayChoice, OptionThenEnvironmentThenPresenceOfADisplay) {
    // A null variable is removed from the environment and an empty one is set to nothing. The last
    // row expects both to count as absent.
    struct Case {
        const char* option;
        const char* appDisplay;
        const char* x11;
        const char* wayland;
        const char* expected;
    };
    const Case cases[] = {
        {"sdl2", "egl", nullptr, nullptr, "sdl2"},
        {"", "sdl2", nullptr, nullptr, "sdl2"},
        {"", "egl", ":0", nullptr, "egl"},
        {"", nullptr, ":0", nullptr, "sdl2"},
        {"", nullptr, nullptr, "wayland-0", "sdl2"},
        {"", nullptr, nullptr, nullptr, "egl"},
        {"", "", "", "", "egl"},
    };
    // Sets or removes a variable for each row, so that neither the developer's own session nor the
    // previous row influences the choice.
    auto put = [](const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    };
    for (const Case& c : cases) {
        put("APP_DISPLAY", c.appDisplay);
        put("DISPLAY", c.x11);
        put("WAYLAND_DISPLAY", c.wayland);
        std::string reason;
        EXPECT_EQ(chooseDisplayName(c.option, &reason), c.expected) << "option " << c.option;
        // A reason is expected for each choice, including the fallback when nothing is set.
        EXPECT_FALSE(reason.empty());
    }
    EXPECT_EQ(findDisplayDriver("egl"), &kEglDisplayDriver);
    EXPECT_EQ(findDisplayDriver("sdl2"), &kSdl2DisplayDriver);
    // An unknown name gives null, so callers have to check the result before using the driver.
    EXPECT_EQ(findDisplayDriver("x11"), nullptr);
}

// ---- SDL2 events, translated without a window ----

TEST(SdlKeys, TheBackMenuArrowAndSelectKeysMapToComponentCodes) {
    EXPECT_EQ(sdlKeyCode(SDLK_ESCAPE), 4);
    EXPECT_EQ(sdlKeyCode(SDLK_F1), 82);
    EXPECT_EQ(sdlKeyCode(SDLK_UP), 19);
    EXPECT_EQ(sdlKeyCode(SDLK_DOWN), 20);
    EXPECT_EQ(sdlKeyCode(SDLK_LEFT), 21);
    EXPECT_EQ(sdlKeyCode(SDLK_RIGHT), 22);
    EXPECT_EQ(sdlKeyCode(SDLK_RETURN), 23);
    // Zero stands for a key without a code. The input tests below rely on such keys producing no
    // call at all.
    EXPECT_EQ(sdlKeyCode(SDLK_a), 0);
    EXPECT_EQ(sdlKeyCode(SDLK_SPACE), 0);
}

// Input reaches the instance through the platform queue; a probe instance records it.
class InputProbe : public FrameApp {
public:
    explicit InputProbe(std::vector<std::string>& calls) : m_calls(calls) {}
    bool keyPressed(int code) override { return add("press " + std::to_string(code)); }
    bool keyReleased(int code) override { return add("release " + std::to_string(code)); }
    bool touchEventDown(int x, int y) override { return add(touch("down", x, y)); }
    bool touchEventMoved(int x, int y) override { return add(touch("move", x, y)); }
    bool touchEventUp(int x, int y) override { return add(touch("up", x, y)); }
    void onPause() override { m_calls.push_back("pause"); }
    void onResume() override { m_calls.push_back("resume"); }
    void doAppStatus(int code, void*, void*) override { m_calls.push_back("status " + std::to_string(code)); }

private:
    // The touch index is read while the call is being delivered, so the text shows which pointer
    // the platform had selected at that moment.
    static std::string touch(const char* what, int x, int y) {
        return std::string(what) + " " + std::to_string(x) + "," + std::to_string(y) + " #" +
               std::to_string(appGetTouchIndex());
    }
    bool add(const std::string& s) {
        m_calls.push_back(s);
        return true;
    }
    std::vector<std::string>& m_calls;
};

class SdlInputTest : public EglTest {
protected:
    // The base class must run first, because the instance is rendered with its context and sizes.
    // The tick that follows gets the first frame out of the way before any event is sent.
    void SetUp() override {
        EglTest::SetUp();
        appInit(new InputProbe(calls));
        appRender();
    }
    // Applies the events, then ticks until the queue is drained.
    void apply(const std::vector<SDL_Event>& events) {
        // A true result means that the loop goes on, so events that close the window cannot be
        // sent through this helper.
        for (const SDL_Event& e : events) {
            EXPECT_TRUE(sdlHandleEvent(e, state));
        }
        // Events are queued and reach the probe during ticks. The fixed number has to suffice for
        // the largest batch; too few would leave calls undelivered when a test compares the list.
        for (int i = 0; i < 8; ++i) {
            appRender();
        }
    }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e = {};
        e.type = type;
        // SDL_Event is a union, and motion and button events keep their coordinates at different
        // places, so the member filled in has to match the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e = {};
        e.type = type;
        e.key.keysym.sym = sym;
        // A non-zero value marks a key event that the keyboard's auto-repeat produced.
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event window(Uint8 event, int data1 = 0, int data2 = 0) {
        SDL_Event e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.data1 = data1;
        e.window.data2 = data2;
        return e;
    }
    // Belongs to the fixture, so it still exists while TearDown resets the platform and the probe
    // may be called.
    std::vector<std::string> calls;
    // Lives as long as the test, so a held button or a minimised window is remembered from one
    // apply to the next.
    SdlInputState state;
};

using Calls = std::vector<std::string>;

TEST_F(SdlInputTest, TheLeftButtonIsTouchZeroAndMovesCountOnlyWhileItIsHeld) {
    apply({mouse(SDL_MOUSEMOTION, 1, 1)});
    // The right button is accepted without ending the loop but starts no touch, just as motion
    // with no button held produces nothing.
    apply({mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(calls.empty());
    apply({mouse(SDL_MOUSEBUTTONDOWN, 10, 20)});
    apply({mouse(SDL_MOUSEMOTION, 15, 25)});
    apply({mouse(SDL_MOUSEBUTTONUP, 16, 26)});
    apply({mouse(SDL_MOUSEMOTION, 30, 30)});
    EXPECT_EQ(calls, (Calls{"down 10,20 #0", "move 15,25 #0", "up 16,26 #0"}));
}

TEST_F(SdlInputTest, WindowUnitsAreScaledToBackingPixels) {
    // Stands for a window with two backing pixels per window unit, so (100, 50) becomes (200,
    // 100). The fixture's own scale is 1, so the probe sees that value unchanged.
    state.scaleX = 2.0f;
    state.scaleY = 2.0f;
    apply({mouse(SDL_MOUSEBUTTONDOWN, 100, 50)});
    EXPECT_EQ(calls, (Calls{"down 200,100 #0"}));
}

TEST_F(SdlInputTest, KeysQueuePressAndReleaseSkippingRepeatsAndUnmappedKeys) {
    // Five events give three calls: the repeated press and the unmapped letter are dropped. The
    // last press has no release because none is sent.
    apply({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE, 1), key(SDL_KEYUP, SDLK_ESCAPE),
           key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(calls, (Calls{"press 4", "release 4", "press 23"}));
}

TEST_F(SdlInputTest, MinimiseAndRestoreRunThePauseAndResumeSequencesOnce) {
    // Each event comes twice, yet the list holds a single pause sequence and a single resume
    // sequence. All pauses stand before the first resume, so losing focus after the restore adds
    // no further pause.
    apply({window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(state.minimised);
    apply({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_RESTORED)});
    apply({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(calls, (Calls{"pause", "status 7", "pause", "status 2", "resume", "status 6", "resume", "status 1"}));
}

TEST_F(SdlInputTest, AResizeReportsTheNewBackingSizeAndCloseEndsTheLoop) {
    // Called directly because apply would only accept events that keep the loop running. The
    // logical view stays at 800 x 480, so a backing of 1600 x 960 gives a zoom of 2 on both axes.
    EXPECT_TRUE(sdlHandleEvent(window(SDL_WINDOWEVENT_SIZE_CHANGED, 1600, 960), state));
    EXPECT_FLOAT_EQ(getWidthZoom(), 2.0f);
    EXPECT_FLOAT_EQ(getHeightZoom(), 2.0f);
    // False tells the caller to leave its loop; closing the window and the general quit event must
    // both lead there.
    EXPECT_FALSE(sdlHandleEvent(window(SDL_WINDOWEVENT_CLOSE), state));
    SDL_Event quit = {};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(sdlHandleEvent(quit, state));
}

} // namespace
