// The shell's view of a window system: a table of display drivers (EGL pbuffer,
// SDL2 window), the choice between them, framebuffer read-back and PNG
// screenshots, and the SDL2 event translation (kept apart from the window so it
// can be exercised without one). Main thread only, but for the open of a driver
// that can move its context (releaseContext, adoptContext).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "touch_track.h"

union SDL_Event;
struct SDL_Window;

struct DisplayDriver {
    const char* name;
    // Creates a width x height pixel surface with a current OpenGL ES 1.1 context.
    bool (*open)(int width, int height);
    void (*close)();
    void (*backingSize)(int* width, int* height); // in pixels
    // Handles the pending window-system events, waiting while the window is
    // minimised; false once the window was closed (or the process told to stop).
    bool (*pumpEvents)();
    // Shows the frame just drawn.
    void (*present)();
    // For a driver whose open may run on another thread: releases the context
    // from the thread that opened it, then makes it current on the calling one
    // (false when it cannot). Null: open runs on the main thread (a window).
    void (*releaseContext)();
    bool (*adoptContext)();
};

extern const DisplayDriver kEglDisplayDriver;
extern const DisplayDriver kSdl2DisplayDriver;

// The driver of that name ("egl" or "sdl2"), or null.
const DisplayDriver* findDisplayDriver(const std::string& name);

// The driver name: the option when given, else APP_DISPLAY, else "sdl2" when
// DISPLAY or WAYLAND_DISPLAY is set, else "egl". reason says which rule chose.
std::string chooseDisplayName(const std::string& option, std::string* reason);

// The current framebuffer as RGBA bytes, rows from the top down.
std::vector<uint8_t> readFramebufferRgba(int width, int height);
// Writes RGBA rows (top down) as an 8-bit RGB PNG; false with a log line on failure.
bool writePngRgba(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

// SDL2 input and window events, as the shell understands them.
struct SdlInputState {
    TouchTracker tracker; // the left button is the finger with id 0
    bool buttonDown = false;
    bool minimised = false;
    float scaleX = 1.0f; // drawable pixels per window unit
    float scaleY = 1.0f;
    SDL_Window* window = nullptr; // null: sizes in events are taken as pixels
};

// The key code the components understand for an SDL key, or 0 for none.
int sdlKeyCode(int sdlKey);
// The prompt's editing key for an SDL key (app_native.h), or APP_TEXT_KEY_NONE.
int sdlTextKey(int sdlKey);
// Applies one event; false when it closes the window.
bool sdlHandleEvent(const SDL_Event& event, SdlInputState& state);
