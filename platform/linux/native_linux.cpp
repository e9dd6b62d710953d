// Native views over the GL view, keyboard side. Linux has no on-screen
// keyboard, so there is never one to hide; the GL view's keyboard shift is
// kept as arithmetic over the shell's view metrics and recorded as an offset.
// Typed text from the window driver waits here until the open prompt pops it.
// Main thread only.
#include <deque>

#include "app_native.h"

int appVisibleWebViewBottom(float scale); // webview_linux.cpp

namespace {

AppGLViewMetrics g_metrics;
float g_offsetX = 0.0f;
float g_offsetY = 0.0f;
bool g_textActive = false;
std::deque<AppTextEvent> g_textQueue;

void applyOffset(float d) {
    g_offsetX = 0.0f;
    g_offsetY = 0.0f;
    switch (g_metrics.orientation) {
    case 1:
        g_offsetY = -d;
        break;
    case 2:
        g_offsetY = d;
        break;
    case 3:
        g_offsetX = d;
        break;
    case 4:
        g_offsetX = -d;
        break;
    default:
        break;
    }
}

} // namespace

bool appHideKeyboard() {
    return false;
}

void appSetGLViewMetrics(const AppGLViewMetrics& metrics) {
    g_metrics = metrics;
}

int appKeyboardShift(int lowestBottom, int keyboardHeight, int viewHeight) {
    int shift = lowestBottom + keyboardHeight + 7 - viewHeight;
    return shift < 1 ? 0 : shift;
}

float appKeyboardSlide(float distance, float scale) {
    float d = distance < 0.0f ? 0.0f : distance;
    return scale == 2.0f ? d * 0.5f : d;
}

void moveEGLViewOnKeyboardShow() {
    if (g_metrics.viewHeight <= 0)
        return; // the shell has not measured the view
    float scale = g_metrics.scale > 0.0f ? g_metrics.scale : 1.0f;
    int shift = appKeyboardShift(appVisibleWebViewBottom(scale), g_metrics.keyboardHeight, g_metrics.viewHeight);
    if (shift > 0)
        applyOffset((float)shift);
}

void restoreEGLViewOnKeyboardHide() {
    g_offsetX = 0.0f;
    g_offsetY = 0.0f;
}

void appSlideGLView(float duration, float distance) {
    (void)duration;
    applyOffset(appKeyboardSlide(distance, g_metrics.scale));
}

void appGetGLViewOffset(float* dx, float* dy) {
    *dx = g_offsetX;
    *dy = g_offsetY;
}

void appBeginTextInput() {
    g_textActive = true;
    g_textQueue.clear();
}

void appEndTextInput() {
    g_textActive = false;
    g_textQueue.clear();
}

bool appIsTextInputActive() {
    return g_textActive;
}

void appPushTextInput(const AppTextEvent& event) {
    if (g_textActive)
        g_textQueue.push_back(event);
}

bool appPopTextInput(AppTextEvent* out) {
    if (g_textQueue.empty())
        return false;
    *out = g_textQueue.front();
    g_textQueue.pop_front();
    return true;
}
