// Native views over the GL view: web views kept by key, the keyboard shift of
// the GL view, and typed text from the window system. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hides the on-screen keyboard; answers whether one was shown. Linux has none.
bool appHideKeyboard();

// ---- Web views ----
// A web view is a record in a registry keyed by a lowercase hexadecimal text.
// In a window (appSetNativeViewsInWindow) creating one hands an http or https
// address to the system browser once; every other operation acts on the record.

// Creates a web view at a logical rectangle and loads the address (GBK). The
// bool is not read. Answers the view's key.
std::string webViewCreate(int x, int y, int width, int height, const std::string& url, int colour, bool flag);
void webViewClose(std::string key);
void webViewSetVisible(std::string key, bool visible);
int showView(std::string key); // 1 found, 0 not found
int hideView(std::string key);
int removeView(std::string key);
int setViewPosition(std::string key, int x, int y);
int setViewWidth(std::string key, int width);
int setViewHeight(std::string key, int height);

// What the registry holds for one view.
struct AppWebViewInfo {
    int x = 0, y = 0, width = 0, height = 0; // logical
    std::string url;                         // the address as loaded (GBK); empty: nothing loaded
    int colour = 0;                          // 0xAARRGGBB
    bool hidden = false;
    int opened = 0; // times handed to the browser
};
bool appWebViewInfo(const std::string& key, AppWebViewInfo* out);
std::vector<std::string> appWebViewKeys(); // in key order

// The address a web view loads for a requested one: "http://" and "https://"
// addresses and any holding "file://" unchanged, empty stays empty, anything
// else gets "http://" in front.
std::string appWebViewAddress(const std::string& url);

// Set by the window driver: only then are addresses handed to the browser.
void appSetNativeViewsInWindow(bool inWindow);
// Whether addresses go to the browser now (a window's driver set it).
bool appNativeViewsInWindow();

// ---- Keyboard shift of the GL view ----
// No on-screen keyboard exists here, but the arithmetic is kept: the shell gives
// the view's metrics, and the shift is recorded as the GL view's offset.
struct AppGLViewMetrics {
    int viewHeight = 0;     // points, in the current orientation
    int keyboardHeight = 0; // points: half the view height
    float scale = 1.0f;     // content scale
    int orientation = 3;    // 1 portrait, 2 upside down, 3 landscape right, 4 landscape left
};
void appSetGLViewMetrics(const AppGLViewMetrics& metrics);

// How far the GL view moves for the keyboard: lowest visible view bottom +
// keyboard height + 7 - view height; below 1 means not at all (answers 0).
int appKeyboardShift(int lowestBottom, int keyboardHeight, int viewHeight);
// The slide distance in points: negative counts as 0, halved at content scale 2.
float appKeyboardSlide(float distance, float scale);

void moveEGLViewOnKeyboardShow();
void restoreEGLViewOnKeyboardHide();
// Slides the GL view by distance (pixels) from its resting place; duration unused.
void appSlideGLView(float duration, float distance);
// The GL view's current offset from its resting place, in points.
void appGetGLViewOffset(float* dx, float* dy);

// ---- Typed text ----
// The window driver pushes typed text (UTF-8) and editing keys while a text
// prompt wants them; the prompt pops them on its tick.
enum AppTextKey { APP_TEXT_KEY_NONE = 0, APP_TEXT_KEY_BACKSPACE = 1, APP_TEXT_KEY_RETURN = 2, APP_TEXT_KEY_ESCAPE = 3 };
struct AppTextEvent {
    std::string utf8; // typed text, empty for a key
    int key = APP_TEXT_KEY_NONE;
};
void appBeginTextInput(); // a prompt opened
void appEndTextInput();   // it closed; pending input is dropped
bool appIsTextInputActive();
void appPushTextInput(const AppTextEvent& event); // ignored while no prompt is open
bool appPopTextInput(AppTextEvent* out);
