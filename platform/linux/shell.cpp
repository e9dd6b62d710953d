// The application shell on Linux: what the delegate, view controller and GL
// view do on a phone. It parses the options, opens one display driver, builds
// the instance with the factory, runs the first layout (logical height, appInit,
// appStart, backing size, status 0), then ticks at up to 60 frames per second,
// presenting only the ticks that drew, until the window closes (status 3, then
// appFinish) or the frame count is reached (appFinish). Main thread only.
#include "app_shell.h"

#include <GLES/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "EventFace.h"
#include "app_gl.h"
#include "app_lifecycle.h"
#include "app_os.h"
#include "app_render.h"
#include "display.h"
#include "gl_text_load.h"

namespace {

const char kUsage[] =
    "usage: lumora [--display=egl|sdl2] [--frames N] [--screenshot FILE] [--res DIR] [--data DIR] [--size WxH]\n";

struct ShellOptions {
    std::string display;
    int frames = -1; // -1: until the window closes
    std::string screenshot;
    std::string res;
    std::string data;
    int width = 800;
    int height = 480;
};

bool parseCount(const std::string& text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || v < 0 || v > 1000000000L) {
        return false;
    }
    out = (int)v;
    return true;
}

bool parseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string::npos && parseCount(text.substr(0, x), w) && parseCount(text.substr(x + 1), h) && w >= 1 &&
           h >= 1 && w <= 16384 && h <= 16384;
}

// Takes "--name=value" or "--name value"; error names the faulty option.
bool parseOptions(int argc, char** argv, ShellOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        const size_t eq = arg.find('=');
        bool hasValue = false;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        } else if (i + 1 < argc) {
            value = argv[i + 1];
        }
        const bool known = arg == "--display" || arg == "--frames" || arg == "--screenshot" || arg == "--res" ||
                           arg == "--data" || arg == "--size";
        if (!known) {
            error = "unknown option " + arg;
            return false;
        }
        if (!hasValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            ++i;
        }
        bool ok = true;
        if (arg == "--display") {
            o.display = value;
        } else if (arg == "--frames") {
            ok = parseCount(value, o.frames);
        } else if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--res") {
            o.res = value;
        } else if (arg == "--data") {
            o.data = value;
        } else {
            ok = parseSize(value, o.width, o.height);
        }
        if (!ok || value.empty()) {
            error = "bad value for " + arg + ": \"" + value + "\"";
            return false;
        }
    }
    return true;
}

// Stands in for the display refresh that drives the tick on a phone: one slot
// every 1/60 s, skipping ahead when the loop falls behind.
class FrameClock {
public:
    void waitForSlot() {
        const double period = 1000.0 / 60.0;
        const double now = (double)appGetCurTime();
        if (m_next == 0.0 || now > m_next + period) {
            m_next = now;
        } else if (now < m_next) {
            appSleep((int)(m_next - now));
        }
        m_next += period;
    }

private:
    double m_next = 0.0;
};

// Paints the whole backing black before the tick, so what lies outside the
// logical viewport after a resize never shows stale pixels.
void clearBacking(int width, int height) {
    GLfloat clearColor[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glScissor(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glScissor(globalScissorBox[0], globalScissorBox[1], globalScissorBox[2], globalScissorBox[3]);
}

// Opens the display and makes and starts the instance (the first layout but the
// size report). The instance's construction and start make no GL call, so a
// driver that may open on another thread (EGL: Mesa's start-up is most of the
// first frame's wait) opens beside them, and the text font loads beside both;
// the context then moves to this thread for the size report. A display that
// does not open ends the started instance as a finish does.
bool openAndStart(const DisplayDriver& driver, const ShellOptions& o, EventFace* (*factory)()) {
    std::thread font(glTextLoadFont);
    bool opened = false;
    if (driver.adoptContext != nullptr) {
        std::thread opener([&] {
            opened = driver.open(o.width, o.height);
            if (opened)
                driver.releaseContext();
        });
        appShellStartInstance(factory(), o.width, o.height);
        opener.join();
        opened = opened && driver.adoptContext();
    } else {
        opened = driver.open(o.width, o.height);
        if (opened)
            appShellStartInstance(factory(), o.width, o.height);
    }
    font.join();
    if (!opened) {
        if (getAppInstance() != nullptr)
            appFinish();
        return false;
    }
    int backingW = 0;
    int backingH = 0;
    driver.backingSize(&backingW, &backingH);
    appShellStartDisplay(backingW, backingH);
    return true;
}

} // namespace

std::string chooseDisplayName(const std::string& option, std::string* reason) {
    std::string why;
    std::string name;
    const char* env = std::getenv("APP_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!option.empty()) {
        name = option;
        why = "--display";
    } else if (env != nullptr && env[0] != 0) {
        name = env;
        why = "APP_DISPLAY";
    } else if ((x11 != nullptr && x11[0] != 0) || (wayland != nullptr && wayland[0] != 0)) {
        name = "sdl2";
        why = "a display is present";
    } else {
        name = "egl";
        why = "no display is present";
    }
    if (reason != nullptr) {
        *reason = why;
    }
    return name;
}

const DisplayDriver* findDisplayDriver(const std::string& name) {
    static const DisplayDriver* const drivers[] = {&kEglDisplayDriver, &kSdl2DisplayDriver};
    for (const DisplayDriver* d : drivers) {
        if (name == d->name) {
            return d;
        }
    }
    return nullptr;
}

int appMain(int argc, char** argv, EventFace* (*factory)()) {
    ShellOptions o;
    std::string error;
    if (!parseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "lumora: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    std::string reason;
    const std::string name = chooseDisplayName(o.display, &reason);
    const DisplayDriver* driver = findDisplayDriver(name);
    if (driver == nullptr) {
        appLog("lumora: unknown display driver \"%s\" (from %s); use egl or sdl2", name.c_str(), reason.c_str());
        return 2;
    }
    appLog("lumora: display driver %s (%s)", driver->name, reason.c_str());

    if (!o.res.empty()) {
        appSetResRoot(o.res);
    }
    if (!o.data.empty()) {
        appSetAppDataRoot(o.data);
    }
    if (!openAndStart(*driver, o, factory)) {
        appLog("lumora: the %s display could not be opened", driver->name);
        return 1;
    }

    FrameClock clock;
    std::vector<uint8_t> shot;
    int shotW = 0;
    int shotH = 0;
    int shotFrame = 0;
    bool closed = false;
    int backingW = 0;
    int backingH = 0;
    for (int ticks = 0; o.frames < 0 || ticks < o.frames;) {
        if (!driver->pumpEvents()) {
            closed = true;
            break;
        }
        clock.waitForSlot();
        driver->backingSize(&backingW, &backingH);
        clearBacking(backingW, backingH);
        const bool drew = appRender();
        ++ticks;
        // The back buffer is undefined after a swap, so the picture is taken first.
        if (!o.screenshot.empty() && (o.frames < 0 || ticks == o.frames)) {
            shot = readFramebufferRgba(backingW, backingH);
            shotW = backingW;
            shotH = backingH;
            shotFrame = ticks;
        }
        if (drew) {
            driver->present();
        }
    }
    if (closed) {
        appShellClose();
    } else {
        appFinish();
    }

    int status = 0;
    if (!o.screenshot.empty()) {
        if (writePngRgba(o.screenshot, shotW, shotH, shot)) {
            // The frame number lets a windowed run be compared with a headless one.
            std::printf("screenshot: %s (frame %d)\n", o.screenshot.c_str(), shotFrame);
            std::fflush(stdout);
        } else {
            status = 1;
        }
    }
    driver->close();
    return status;
}
