// Ending an EGL display cleanly, shared by the EGL display driver and the tests'
// EGL context: once released, no driver thread (llvmpipe's rasterizer and
// compute pools) is alive, so nothing runs while the leak checker stops the
// process at exit. On the thread whose context is current (the main thread,
// or the one a failed open ran on).
#pragma once

#include <EGL/egl.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>
#include <vector>

// Keeps the loaded Mesa drivers mapped until the process ends. eglTerminate
// unloads the driver, and its process-wide caches, reachable only from its own
// globals, would then read as leaks of an unnamed module. Call after eglInitialize.
inline void eglKeepDriversMapped() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) -> int {
            const char* name = info->dlpi_name;
            if (name != nullptr && std::strstr(name, "/dri/") != nullptr && std::strstr(name, "_dri.so") != nullptr) {
                static_cast<std::vector<std::string>*>(out)->push_back(name);
            }
            return 0;
        },
        &drivers);
    // The loader's lock is held during the walk, so the references are taken after it.
    for (const std::string& path : drivers) {
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// No context current, the context and surface destroyed, the display
// terminated (which joins the driver's threads) and this thread's EGL state
// released. Any handle may be the EGL_NO_ one.
inline void eglReleaseAll(EGLDisplay display, EGLSurface surface, EGLContext context) {
    if (display == EGL_NO_DISPLAY) {
        return;
    }
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context != EGL_NO_CONTEXT) {
        eglDestroyContext(display, context);
    }
    if (surface != EGL_NO_SURFACE) {
        eglDestroySurface(display, surface);
    }
    eglTerminate(display);
    eglReleaseThread();
}
