// Window display driver: an SDL2 window with an OpenGL ES 1.1 context.
//
// Does:
//   - open a resizable window and an ES 1.1 context (through EGL), no vsync:
//     the shell paces the frames;
//   - left mouse button = touch index 0 through the touch tracker, also the
//     click that focuses the window; motion queues moves only while the button
//     is held;
//   - keys: Escape 4 (back), F1 82 (menu), arrows 19 to 22, Enter 23; press
//     queues type 11, release type 12; auto-repeated presses are skipped;
//   - minimise and restore run the shell's pause and resume sequences, and no
//     frames are ticked while minimised; a resize reports the new backing size;
//   - closing the window ends the loop;
//   - while a text prompt is open: typed text (UTF-8) and Backspace, Enter and
//     Escape go to the prompt's text queue instead of the key queue; web views
//     may hand their address to the system browser.
// Does not:
//   - send anything for focus changes; produce status codes 4, 5 or 8;
//   - show an on-screen keyboard or read touch-screen fingers other than the
//     mouse events SDL makes from them.
#include <SDL.h>

#include <cstdio>
#include <string>

#include "app_lifecycle.h"
#include "app_render.h"
#include "app_native.h"
#include "app_os.h"
#include "display.h"
#include "egl_release.h"
#include "runtime_library.h"

namespace {

// SDL2, opened when a window is first asked for: headless runs never load it
// and the forty libraries it brings.
struct SdlApi {
    bool loaded = false;
    std::string error; // why loading failed
    decltype(&::SDL_CreateWindow) SDL_CreateWindow = nullptr;
    decltype(&::SDL_DestroyWindow) SDL_DestroyWindow = nullptr;
    decltype(&::SDL_GL_CreateContext) SDL_GL_CreateContext = nullptr;
    decltype(&::SDL_GL_DeleteContext) SDL_GL_DeleteContext = nullptr;
    decltype(&::SDL_GL_GetDrawableSize) SDL_GL_GetDrawableSize = nullptr;
    decltype(&::SDL_GL_MakeCurrent) SDL_GL_MakeCurrent = nullptr;
    decltype(&::SDL_GL_SetAttribute) SDL_GL_SetAttribute = nullptr;
    decltype(&::SDL_GL_SetSwapInterval) SDL_GL_SetSwapInterval = nullptr;
    decltype(&::SDL_GL_SwapWindow) SDL_GL_SwapWindow = nullptr;
    decltype(&::SDL_GetError) SDL_GetError = nullptr;
    decltype(&::SDL_GetWindowSize) SDL_GetWindowSize = nullptr;
    decltype(&::SDL_Init) SDL_Init = nullptr;
    decltype(&::SDL_PollEvent) SDL_PollEvent = nullptr;
    decltype(&::SDL_Quit) SDL_Quit = nullptr;
    decltype(&::SDL_SetHint) SDL_SetHint = nullptr;
    decltype(&::SDL_WaitEvent) SDL_WaitEvent = nullptr;
};

SdlApi loadSdl() {
    SdlApi a;
    RuntimeLibraries libraries;
    if (!libraries.open({"libSDL2-2.0.so.0"}, a.error))
        return a;
    libraries.resolve(a.SDL_CreateWindow, "SDL_CreateWindow");
    libraries.resolve(a.SDL_DestroyWindow, "SDL_DestroyWindow");
    libraries.resolve(a.SDL_GL_CreateContext, "SDL_GL_CreateContext");
    libraries.resolve(a.SDL_GL_DeleteContext, "SDL_GL_DeleteContext");
    libraries.resolve(a.SDL_GL_GetDrawableSize, "SDL_GL_GetDrawableSize");
    libraries.resolve(a.SDL_GL_MakeCurrent, "SDL_GL_MakeCurrent");
    libraries.resolve(a.SDL_GL_SetAttribute, "SDL_GL_SetAttribute");
    libraries.resolve(a.SDL_GL_SetSwapInterval, "SDL_GL_SetSwapInterval");
    libraries.resolve(a.SDL_GL_SwapWindow, "SDL_GL_SwapWindow");
    libraries.resolve(a.SDL_GetError, "SDL_GetError");
    libraries.resolve(a.SDL_GetWindowSize, "SDL_GetWindowSize");
    libraries.resolve(a.SDL_Init, "SDL_Init");
    libraries.resolve(a.SDL_PollEvent, "SDL_PollEvent");
    libraries.resolve(a.SDL_Quit, "SDL_Quit");
    libraries.resolve(a.SDL_SetHint, "SDL_SetHint");
    libraries.resolve(a.SDL_WaitEvent, "SDL_WaitEvent");
    if (!libraries.firstMissing().empty()) {
        a.error = "SDL2 lacks " + libraries.firstMissing();
        return a;
    }
    a.loaded = true;
    return a;
}

const SdlApi& sdl() {
    static const SdlApi loaded = loadSdl();
    return loaded;
}

SDL_Window* g_window = nullptr;
SDL_GLContext g_context = nullptr;
SdlInputState* g_state = nullptr;

void updateScale(SdlInputState& state) {
    if (state.window == nullptr) {
        return;
    }
    int ww = 0, wh = 0, dw = 0, dh = 0;
    sdl().SDL_GetWindowSize(state.window, &ww, &wh);
    sdl().SDL_GL_GetDrawableSize(state.window, &dw, &dh);
    state.scaleX = ww > 0 ? (float)dw / (float)ww : 1.0f;
    state.scaleY = wh > 0 ? (float)dh / (float)wh : 1.0f;
}

TouchPoint mousePoint(const SdlInputState& state, int x, int y) {
    return TouchPoint{0, (int)((float)x * state.scaleX), (int)((float)y * state.scaleY)};
}

void sdlClose() {
    // Nothing was opened without the library.
    if (!sdl().loaded)
        return;
    if (g_context != nullptr) {
        sdl().SDL_GL_DeleteContext(g_context);
        g_context = nullptr;
    }
    if (g_window != nullptr) {
        sdl().SDL_DestroyWindow(g_window);
        g_window = nullptr;
    }
    delete g_state;
    g_state = nullptr;
    appSetNativeViewsInWindow(false);
    sdl().SDL_Quit();
}

bool sdlOpen(int width, int height) {
    if (!sdl().loaded) {
        appLog("display sdl2: %s", sdl().error.c_str());
        return false;
    }
    // ES contexts through EGL, whatever the window system offers for desktop GL.
    sdl().SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // Every tap counts on the phone: the click that focuses the window is a touch too.
    sdl().SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (sdl().SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        appLog("display sdl2: SDL_Init failed: %s", sdl().SDL_GetError());
        return false;
    }
    sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    sdl().SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    sdl().SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    sdl().SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    sdl().SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    sdl().SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    sdl().SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    g_window = sdl().SDL_CreateWindow("Lumora", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (g_window == nullptr) {
        appLog("display sdl2: SDL_CreateWindow failed: %s", sdl().SDL_GetError());
        sdlClose();
        return false;
    }
    g_context = sdl().SDL_GL_CreateContext(g_window);
    if (g_context == nullptr || sdl().SDL_GL_MakeCurrent(g_window, g_context) != 0) {
        appLog("display sdl2: OpenGL ES 1.1 context failed: %s", sdl().SDL_GetError());
        sdlClose();
        return false;
    }
    // SDL_Quit terminates the EGL display (joining the driver's threads); the
    // driver stays mapped so its caches stay reachable.
    eglKeepDriversMapped();
    sdl().SDL_GL_SetSwapInterval(0);
    g_state = new SdlInputState();
    g_state->window = g_window;
    updateScale(*g_state);
    appSetNativeViewsInWindow(true);
    return true;
}

void sdlBackingSize(int* width, int* height) {
    sdl().SDL_GL_GetDrawableSize(g_window, width, height);
}

bool sdlPumpEvents() {
    SDL_Event e;
    while (sdl().SDL_PollEvent(&e)) {
        if (!sdlHandleEvent(e, *g_state)) {
            return false;
        }
    }
    // A minimised window stops the frame drivers until it comes back.
    while (g_state->minimised) {
        if (!sdl().SDL_WaitEvent(&e)) {
            appLog("display sdl2: SDL_WaitEvent failed: %s", sdl().SDL_GetError());
            return false;
        }
        if (!sdlHandleEvent(e, *g_state)) {
            return false;
        }
    }
    return true;
}

void sdlPresent() {
    sdl().SDL_GL_SwapWindow(g_window);
}

} // namespace

const DisplayDriver kSdl2DisplayDriver = {"sdl2",        sdlOpen,    sdlClose, sdlBackingSize,
                                          sdlPumpEvents, sdlPresent, nullptr,  nullptr};

int sdlKeyCode(int sdlKey) {
    switch (sdlKey) {
    case SDLK_ESCAPE:
        return APP_KEY_BACK;
    case SDLK_F1:
        return APP_KEY_MENU;
    case SDLK_UP:
        return APP_KEY_UP;
    case SDLK_DOWN:
        return APP_KEY_DOWN;
    case SDLK_LEFT:
        return APP_KEY_LEFT;
    case SDLK_RIGHT:
        return APP_KEY_RIGHT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return APP_KEY_SELECT;
    default:
        return 0;
    }
}

int sdlTextKey(int sdlKey) {
    switch (sdlKey) {
    case SDLK_BACKSPACE:
        return APP_TEXT_KEY_BACKSPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return APP_TEXT_KEY_RETURN;
    case SDLK_ESCAPE:
        return APP_TEXT_KEY_ESCAPE;
    default:
        return APP_TEXT_KEY_NONE;
    }
}

namespace display_sdl2 {

// False when the window is being closed.
bool handleWindowEvent(const SDL_WindowEvent& e, SdlInputState& state) {
    switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE:
        return false;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (!state.minimised) {
            state.minimised = true;
            appShellMinimise();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (state.minimised) {
            state.minimised = false;
            appShellRestore();
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int w = e.data1;
        int h = e.data2;
        if (state.window != nullptr) {
            sdl().SDL_GL_GetDrawableSize(state.window, &w, &h);
            updateScale(state);
        }
        appOnSizeChanged(w, h);
        break;
    }
    default:
        break;
    }
    return true;
}

// The left button is touch 0; motion counts only while it is held.
void handleMouseEvent(const SDL_Event& e, SdlInputState& state) {
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (e.button.button == SDL_BUTTON_LEFT && !state.buttonDown) {
            state.buttonDown = true;
            state.tracker.began({mousePoint(state, e.button.x, e.button.y)});
        }
    } else if (e.type == SDL_MOUSEMOTION) {
        if (state.buttonDown) {
            state.tracker.moved({mousePoint(state, e.motion.x, e.motion.y)});
        }
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && state.buttonDown) {
        state.buttonDown = false;
        state.tracker.ended({mousePoint(state, e.button.x, e.button.y)});
    }
}

// An open text prompt takes its editing keys before the key queue sees them.
void handleKeyDown(const SDL_KeyboardEvent& e) {
    if (appIsTextInputActive()) {
        const int key = sdlTextKey(e.keysym.sym);
        if (key != APP_TEXT_KEY_NONE) {
            appPushTextInput(AppTextEvent{std::string(), key});
            return;
        }
    }
    if (e.repeat == 0) {
        const int code = sdlKeyCode(e.keysym.sym);
        if (code != 0) {
            appOnKeyEvent(INPUT_KEY_PRESS, code);
        }
    }
}

void handleKeyUp(const SDL_KeyboardEvent& e) {
    if (appIsTextInputActive() && sdlTextKey(e.keysym.sym) != APP_TEXT_KEY_NONE) {
        return;
    }
    const int code = sdlKeyCode(e.keysym.sym);
    if (code != 0) {
        appOnKeyEvent(INPUT_KEY_RELEASE, code);
    }
}

} // namespace display_sdl2

bool sdlHandleEvent(const SDL_Event& e, SdlInputState& state) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        return display_sdl2::handleWindowEvent(e.window, state);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        display_sdl2::handleMouseEvent(e, state);
        break;
    case SDL_TEXTINPUT:
        appPushTextInput(AppTextEvent{e.text.text, APP_TEXT_KEY_NONE});
        break;
    case SDL_KEYDOWN:
        display_sdl2::handleKeyDown(e.key);
        break;
    case SDL_KEYUP:
        display_sdl2::handleKeyUp(e.key);
        break;
    default:
        break;
    }
    return true;
}
