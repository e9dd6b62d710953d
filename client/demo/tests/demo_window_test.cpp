// The demo binary in a real SDL2 window: under xvfb-run it opens its window,
// takes a mouse click and a key as X input events (xdotool through the XTEST
// extension), reacts to each, and the frame it ends on matches the headless EGL
// frame of the same number. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Bound on waiting for one line of a child (the ASan demo starts slowly on a
// loaded machine): only a guard against a hang, never a pacing.
const int kLineMs = 120000;

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// A child process whose stdout and stderr come through one pipe, read by line.
class Child {
public:
    // args[0] is looked up on PATH; env entries ("NAME=value") are added to ours.
    Child(std::vector<std::string> args, const std::vector<std::string>& env = {}) {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
        posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        std::vector<std::string> envStore(env);
        std::vector<char*> envp;
        for (std::string& e : envStore) envp.push_back(&e[0]);
        for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e); // ours come first and win
        envp.push_back(nullptr);
        if (posix_spawnp(&m_pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) m_pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        m_out = fds[0];
    }
    ~Child() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) close(m_out);
    }
    bool started() const { return m_pid > 0; }

    // The next line; false at the end of the output or past the bound.
    bool readLine(std::string& line) {
        for (;;) {
            const size_t nl = m_buffer.find('\n');
            if (nl != std::string::npos) {
                line = m_buffer.substr(0, nl);
                m_buffer.erase(0, nl + 1);
                return true;
            }
            pollfd p{m_out, POLLIN, 0};
            if (poll(&p, 1, kLineMs) <= 0) return false;
            char chunk[4096];
            const ssize_t n = read(m_out, chunk, sizeof chunk);
            if (n <= 0) return false;
            m_buffer.append(chunk, static_cast<size_t>(n));
            m_transcript.append(chunk, static_cast<size_t>(n));
        }
    }
    // Reads up to the first line containing text; that line, or "" when none came.
    std::string waitFor(const std::string& text) {
        std::string line;
        while (readLine(line)) {
            if (line.find(text) != std::string::npos) return line;
        }
        return "";
    }
    // Reads to the end and reaps the child: its exit code, or -1 for a signal.
    int finish() {
        std::string line;
        while (readLine(line)) {
        }
        int status = 0;
        const pid_t pid = m_pid;
        m_pid = -1;
        if (waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Everything the child printed so far, for failure messages.
    const std::string& transcript() const { return m_transcript; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
    std::string m_transcript;
};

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
        for (const char* tool : {"xvfb-run", "Xvfb", "xauth", "xdotool"}) {
            if (!onPath(tool)) GTEST_SKIP() << tool << " is missing (scripts/install-deps.sh installs it)";
        }
        char tmpl[] = "/tmp/lumora-demo-window-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    // A failed run keeps its screenshots for a look.
    void TearDown() override {
        if (!m_dir.empty() && !HasFailure()) Child({"rm", "-rf", m_dir}).finish();
    }

    // Runs xdotool on the demo's X server; its output, "" when it failed.
    std::string xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), {"timeout", "120", "xdotool"});
        Child tool(args, {"DISPLAY=" + m_x11Display, "XAUTHORITY=" + m_xauthority});
        std::string out, line;
        while (tool.readLine(line)) out += line + "\n";
        return tool.finish() == 0 ? out + "ok" : "";
    }

    std::string m_dir;
    std::string m_x11Display;
    std::string m_xauthority;
};

TEST_F(SdlWindowTest, AClickAndAKeyFromTheXServerReachTheWindowWhoseFrameMatchesTheEglFrame) {
    const std::string sdlShot = m_dir + "/sdl2.png";
    // The session bus is absent under a bare Xvfb; an address that leads nowhere
    // keeps libdbus (which SDL loads) from trying to launch one.
    Child demo({"xvfb-run", "-a", "-s", "-screen 0 1024x768x24 -nolisten tcp", "sh", "-c",
                "echo \"x11: $DISPLAY $XAUTHORITY $$\"; exec \"$@\"", "sh", LUMORA_DEMO_EXE, "--display=sdl2",
                "--screenshot", sdlShot, "--data", m_dir + "/data-sdl2"},
               {"DBUS_SESSION_BUS_ADDRESS=unix:path=" + m_dir + "/no-session-bus"});
    ASSERT_TRUE(demo.started());
    const std::string x11 = demo.waitFor("x11: ");
    char display[64] = {0}, xauthority[4096] = {0};
    int pid = 0;
    ASSERT_EQ(std::sscanf(x11.c_str(), "x11: %63s %4095s %d", display, xauthority, &pid), 3) << demo.transcript();
    m_x11Display = display;
    m_xauthority = xauthority;

    // The window appears; a click on the dialog button (160 x 60 at 580, 320)
    // opens the dialog, and the back key (Escape) closes it again.
    const std::string window = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Lumora$"});
    ASSERT_FALSE(window.empty()) << demo.transcript();
    const std::string id = window.substr(0, window.find('\n'));
    ASSERT_FALSE(xdotool({"mousemove", "--window", id, "660", "350", "click", "1"}).empty());
    ASSERT_NE(demo.waitFor("demo: dialog opened"), "") << demo.transcript();
    ASSERT_FALSE(xdotool({"windowfocus", "--sync", id, "key", "Escape"}).empty());
    ASSERT_NE(demo.waitFor("demo: dialog closed"), "") << demo.transcript();

    // SIGTERM closes the window as its close button would: the last frame is written.
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const std::string shotLine = demo.waitFor("screenshot: ");
    EXPECT_EQ(demo.finish(), 0) << demo.transcript();
    const int frame = frameOf(shotLine);
    ASSERT_GT(frame, 0) << demo.transcript();

    // The same frame drawn headless.
    const std::string eglShot = m_dir + "/egl.png";
    Child egl({LUMORA_DEMO_EXE, "--display=egl", "--frames", std::to_string(frame), "--screenshot", eglShot, "--data",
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

}  // namespace
