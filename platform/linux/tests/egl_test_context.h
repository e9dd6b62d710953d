// A tiny OpenGL ES 1.1 context over Mesa's surfaceless EGL platform, drawing
// into a pbuffer, for tests that render and read pixels back. The logical
// canvas is set to the pbuffer's size (zoom 1), so logical (x, y) is the window
// pixel (x, height - 1 - y).
#pragma once

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>

#include <cstdint>
#include <vector>

#include "../egl_release.h"
#include "app_gl.h"
#include "app_render.h"

// True when Mesa's surfaceless display is not initialised: terminated (its
// driver threads joined) or never opened.
inline bool surfacelessDisplayIsTerminated() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return false;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    return eglQueryString(display, EGL_VENDOR) == nullptr && eglGetError() == EGL_NOT_INITIALIZED;
}

class EglTestContext {
public:
    // False when no context could be made (the test then fails with a message).
    bool open(int width, int height) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) return false;
        m_display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (m_display == EGL_NO_DISPLAY || !eglInitialize(m_display, nullptr, nullptr)) return false;
        eglKeepDriversMapped();
        const EGLint configAttrs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT,
                                      EGL_RED_SIZE,     8,               EGL_GREEN_SIZE,      8,
                                      EGL_BLUE_SIZE,    8,               EGL_ALPHA_SIZE,      8,
                                      EGL_NONE};
        EGLConfig config;
        EGLint count = 0;
        if (!eglChooseConfig(m_display, configAttrs, &config, 1, &count) || count < 1) return false;
        const EGLint surfaceAttrs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_display, config, surfaceAttrs);
        if (m_surface == EGL_NO_SURFACE || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
        const EGLint contextAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
        m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, contextAttrs);
        if (m_context == EGL_NO_CONTEXT || !eglMakeCurrent(m_display, m_surface, m_surface, m_context)) return false;
        m_width = width;
        m_height = height;
        setViewWidth(width);
        setViewHeight(height);
        initGUIEnv(width, height, 0, 0);
        appGlLoadIdentity();
        return true;
    }

    ~EglTestContext() { close(); }

    // Releases everything open() made; afterwards no driver thread runs.
    void close() {
        eglReleaseAll(m_display, m_surface, m_context);
        m_display = EGL_NO_DISPLAY;
        m_surface = EGL_NO_SURFACE;
        m_context = EGL_NO_CONTEXT;
    }

    void clear(float r, float g, float b) {
        glClearColor(r, g, b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The pixel at logical (x, y) as 0xRRGGBBAA.
    uint32_t pixel(int x, int y) {
        unsigned char p[4] = {0, 0, 0, 0};
        glReadPixels(x, m_height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
    int m_width = 0;
    int m_height = 0;
};
