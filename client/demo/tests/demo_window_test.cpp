// The demo binary in a real SDL2 window: under xvfb-run it opens its window,
// takes a mouse click and a key as X input events (xdotool through the XTEST
// extension), reacts to each, and the frame it ends on matches the headless EGL
// frame of the same number. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <png.h>
#include <signal.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "x_window.h"

namespace {

using lumora_test::ChildProcess;

struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

bool readPng(const std::string& path, Rgba& out) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
}

// Pixels whose red, green or blue differ by more than a rounding step.
int differingPixels(const Rgba& a, const Rgba& b) {
    int count = 0;
    for (size_t i = 0; i + 3 < a.pixels.size() && i + 3 < b.pixels.size(); i += 4) {
        for (int c = 0; c < 3; ++c) {
            if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > 2) {
                ++count;
                break;
            }
        }
    }
    return count;
}

// The frame number of the shell's "screenshot: PATH (frame N)" line, or -1.
int frameOf(const std::string& line) {
    const size_t at = line.rfind("(frame ");
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 7);
}

class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string missing = lumora_test::missingXTool();
        if (!missing.empty()) GTEST_SKIP() << missing << " is missing (scripts/install-deps.sh installs it)";
        char tmpl[] = "/tmp/lumora-demo-window-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    // A failed run keeps its screenshots for a look.
    void TearDown() override {
        if (!m_dir.empty() && !HasFailure()) ChildProcess({"rm", "-rf", m_dir}).finish();
    }

    std::string m_dir;
    lumora_test::XWindowSession m_x;
};

TEST_F(SdlWindowTest, AClickAndAKeyFromTheXServerReachTheWindowWhoseFrameMatchesTheEglFrame) {
    const std::string sdlShot = m_dir + "/sdl2.png";
    ASSERT_TRUE(m_x.start({LUMORA_DEMO_EXE, "--display=sdl2", "--screenshot", sdlShot, "--data", m_dir + "/data-sdl2"},
                          m_dir))
        << m_x.error();
    ChildProcess& demo = m_x.program();

    // The window appears; a click on the dialog button (160 x 60 at 580, 320)
    // opens the dialog, and the back key (Escape) closes it again.
    const std::string id = m_x.findWindow();
    ASSERT_FALSE(id.empty()) << demo.transcript();
    ASSERT_TRUE(m_x.click(id, 660, 350));
    ASSERT_NE(demo.waitFor("demo: dialog opened"), "") << demo.transcript();
    ASSERT_FALSE(m_x.xdotool({"windowfocus", "--sync", id, "key", "Escape"}).empty());
    ASSERT_NE(demo.waitFor("demo: dialog closed"), "") << demo.transcript();

    // SIGTERM closes the window as its close button would: the last frame is written.
    ASSERT_EQ(kill(m_x.pid(), SIGTERM), 0);
    const std::string shotLine = demo.waitFor("screenshot: ");
    EXPECT_EQ(demo.finish(), 0) << demo.transcript();
    const int frame = frameOf(shotLine);
    ASSERT_GT(frame, 0) << demo.transcript();

    // The same frame drawn headless.
    const std::string eglShot = m_dir + "/egl.png";
    ChildProcess egl({LUMORA_DEMO_EXE, "--display=egl", "--frames", std::to_string(frame), "--screenshot", eglShot, "--data",
               m_dir + "/data-egl"});
    ASSERT_EQ(egl.finish(), 0) << egl.transcript();

    Rgba windowed, headless;
    ASSERT_TRUE(readPng(sdlShot, windowed));
    ASSERT_TRUE(readPng(eglShot, headless));
    ASSERT_EQ(windowed.width, 800);
    ASSERT_EQ(windowed.height, 480);
    ASSERT_EQ(headless.width, windowed.width);
    ASSERT_EQ(headless.height, windowed.height);
    // Both drivers run the same GL code on Mesa: the frames agree but for a few
    // pixels of rounding at most (one in ten thousand).
    EXPECT_LE(differingPixels(windowed, headless), windowed.width * windowed.height / 10000)
        << "frame " << frame << ": " << sdlShot << " against " << eglShot;
}

// Typing as a person does: a click on the top box, a word typed, a click straight
// on the other box (which ends the first edit, keeping the word), another word
// and Return. Each box holds its own word.
TEST_F(SdlWindowTest, AClickOnAnotherEditBoxWhileTypingMovesTheTypingThere) {
    ASSERT_TRUE(m_x.start({LUMORA_DEMO_EXE, "--display=sdl2", "--data", m_dir + "/data"}, m_dir)) << m_x.error();
    ChildProcess& demo = m_x.program();
    const std::string id = m_x.findWindow();
    ASSERT_FALSE(id.empty()) << demo.transcript();
    // The top box (250 x 36 at 330, 70), then the other (290 x 36 at 480, 212).
    // Typed text reaches only an open prompt, so each word waits for its box's.
    ASSERT_TRUE(m_x.click(id, 455, 88));
    ASSERT_NE(demo.waitFor("demo: box 2 editing"), "") << demo.transcript();
    ASSERT_FALSE(m_x.xdotool({"windowfocus", "--sync", id, "type", "--delay", "20", "hero01"}).empty());
    ASSERT_TRUE(m_x.click(id, 625, 230));
    EXPECT_NE(demo.waitFor("demo: box 2 holds \"hero01\"", "demo: box 1"), "") << demo.transcript();
    ASSERT_NE(demo.waitFor("demo: box 1 editing"), "") << demo.transcript();
    ASSERT_FALSE(m_x.xdotool({"windowfocus", "--sync", id, "type", "--delay", "20", "abc123"}).empty());
    ASSERT_FALSE(m_x.xdotool({"windowfocus", "--sync", id, "key", "Return"}).empty());
    EXPECT_NE(demo.waitFor("demo: box 1 holds \"abc123\"", "demo: box 2"), "") << demo.transcript();
    ASSERT_EQ(kill(m_x.pid(), SIGTERM), 0);
    EXPECT_EQ(demo.finish(), 0) << demo.transcript();
}

}  // namespace
