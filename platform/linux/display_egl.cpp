// Headless display driver: OpenGL ES 1.1 on Mesa's surfaceless EGL platform,
// drawing into a pbuffer of the requested size.
//
// Does:
//   - create the display, an RGBA8 + depth16 pbuffer and an ES 1.1 context;
//   - clear the pbuffer once, as a new framebuffer is cleared;
//   - end the loop on SIGINT or SIGTERM, which the shell treats as a close;
//   - on close, release the context, surface and display, so no driver thread
//     outlives it;
//   - open on any thread: the shell opens it beside the instance's start, then
//     moves the context to the main thread (release, adopt).
// Does not:
//   - produce any input (no touches, no keys) or life-cycle changes;
//   - pace frames or show anything: presenting is a swap that a pbuffer ignores.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <csignal>
#include <cstdio>

#include "app_os.h"
#include "display.h"
#include "egl_release.h"

namespace {

EGLDisplay g_display = EGL_NO_DISPLAY;
EGLSurface g_surface = EGL_NO_SURFACE;
EGLContext g_context = EGL_NO_CONTEXT;
int g_width = 0;
int g_height = 0;

volatile std::sig_atomic_t g_stopRequested = 0;
struct sigaction g_oldInt;
struct sigaction g_oldTerm;

void onStopSignal(int) {
    g_stopRequested = 1;
}

void installSignals() {
    struct sigaction sa = {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, &g_oldInt);
    sigaction(SIGTERM, &sa, &g_oldTerm);
}

void restoreSignals() {
    sigaction(SIGINT, &g_oldInt, nullptr);
    sigaction(SIGTERM, &g_oldTerm, nullptr);
}

void eglClose() {
    if (g_display != EGL_NO_DISPLAY) {
        eglReleaseAll(g_display, g_surface, g_context);
        restoreSignals();
    }
    g_display = EGL_NO_DISPLAY;
    g_surface = EGL_NO_SURFACE;
    g_context = EGL_NO_CONTEXT;
}

bool fail(const char* what) {
    appLog("display egl: %s failed (EGL error 0x%04x)", what, (unsigned)eglGetError());
    eglClose();
    return false;
}

bool eglOpen(int width, int height) {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay == nullptr) {
        appLog("display egl: eglGetPlatformDisplayEXT is missing");
        return false;
    }
    g_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (g_display == EGL_NO_DISPLAY) {
        return fail("eglGetPlatformDisplayEXT(surfaceless)");
    }
    installSignals();
    EGLint major = 0, minor = 0;
    if (!eglInitialize(g_display, &major, &minor)) {
        return fail("eglInitialize");
    }
    eglKeepDriversMapped();
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        return fail("eglBindAPI");
    }
    const EGLint configAttrs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_DEPTH_SIZE,
                                  16,
                                  EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(g_display, configAttrs, &config, 1, &count) || count < 1) {
        return fail("eglChooseConfig");
    }
    const EGLint surfaceAttrs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    g_surface = eglCreatePbufferSurface(g_display, config, surfaceAttrs);
    if (g_surface == EGL_NO_SURFACE) {
        return fail("eglCreatePbufferSurface");
    }
    const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    g_context = eglCreateContext(g_display, config, EGL_NO_CONTEXT, contextAttrs);
    if (g_context == EGL_NO_CONTEXT) {
        return fail("eglCreateContext(ES 1.1)");
    }
    if (!eglMakeCurrent(g_display, g_surface, g_surface, g_context)) {
        return fail("eglMakeCurrent");
    }
    eglQuerySurface(g_display, g_surface, EGL_WIDTH, &g_width);
    eglQuerySurface(g_display, g_surface, EGL_HEIGHT, &g_height);
    g_stopRequested = 0;

    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void eglBackingSize(int* width, int* height) {
    *width = g_width;
    *height = g_height;
}

bool eglPumpEvents() {
    return g_stopRequested == 0;
}

void eglPresent() {
    eglSwapBuffers(g_display, g_surface);
}

void eglReleaseContext() {
    eglMakeCurrent(g_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool eglAdoptContext() {
    if (!eglMakeCurrent(g_display, g_surface, g_surface, g_context))
        return fail("eglMakeCurrent on the main thread");
    return true;
}

} // namespace

const DisplayDriver kEglDisplayDriver = {"egl",         eglOpen,    eglClose,          eglBackingSize,
                                         eglPumpEvents, eglPresent, eglReleaseContext, eglAdoptContext};
