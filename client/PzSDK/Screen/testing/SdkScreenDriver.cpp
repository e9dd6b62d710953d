/*
 * Finds views by walking the SDK's view tree and acts on them by sending taps and text through the
 * screen harness, so input takes the path a player's would. Searches share one depth-first walk
 * that leaves out hidden and nearly clear branches. Points become screen positions through
 * sdkPointScale just before they are handed to the harness.
 */
#include "SdkScreenDriver.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "ScreenHarness.h"
#include "SdkAlertView.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkTextField.h"
#include "app_render.h"

namespace SdkScreenDriver_cpp {

// Tests a view before its subviews, so results run from parent to child and, among siblings, from
// back to front. A hidden view cuts off its whole branch. The parents of the starting view are not
// checked.
void collect(SdkView* v, const std::function<bool(SdkView*)>& match, std::vector<SdkView*>& out) {
    if (v == nullptr || v->isHidden() || v->alphaValue() <= 0.01f) {
        return;
    }
    if (match(v)) {
        out.push_back(v);
    }
    for (SdkView* s : v->subviews()) {
        collect(s, match, out);
    }
}

// The starting view can itself be a match.
std::vector<SdkView*> findAll(SdkView* from, const std::function<bool(SdkView*)>& match) {
    std::vector<SdkView*> out;
    collect(from != nullptr ? from : SdkScreen::shared().window(), match, out);
    return out;
}

} // namespace SdkScreenDriver_cpp

// Compares the exact name, so a subclass that reports a name of its own is not found under its
// base's name.
std::vector<SdkView*> SdkScreenDriver::findAllByClass(const std::string& sdkClass, SdkView* from) const {
    return SdkScreenDriver_cpp::findAll(from, [&](SdkView* v) { return sdkClass == v->sdkClassName(); });
}

SdkView* SdkScreenDriver::findByClass(const std::string& sdkClass, SdkView* from) const {
    std::vector<SdkView*> all = findAllByClass(sdkClass, from);
    return all.empty() ? nullptr : all.front();
}

SdkView* SdkScreenDriver::findByOutlet(const std::string& outlet, SdkView* from) const {
    std::vector<SdkView*> all = SdkScreenDriver_cpp::findAll(from, [&](SdkView* v) { return v->outlet() == outlet; });
    return all.empty() ? nullptr : all.front();
}

SdkView* SdkScreenDriver::findByTag(int tag, SdkView* from) const {
    std::vector<SdkView*> all = SdkScreenDriver_cpp::findAll(from, [&](SdkView* v) { return v->tag() == tag; });
    return all.empty() ? nullptr : all.front();
}

// Adds in points and rounds once at the end: an origin of 20 and a width of 101 at scale 2 give
// (20 + 50.5) * 2 = 141. The view must not be null.
void SdkScreenDriver::screenCentre(SdkView* view, int& x, int& y) const {
    float ox = 0, oy = 0;
    view->windowOrigin(ox, oy);
    const float scale = sdkPointScale();
    x = static_cast<int>(std::lround((ox + view->frame().w / 2) * scale));
    y = static_cast<int>(std::lround((oy + view->frame().h / 2) * scale));
}

// True means the tap was sent, not that this view took it: another view lying over its middle, or
// a disabled button, still gives true.
bool SdkScreenDriver::tap(SdkView* view) {
    if (view == nullptr || !view->isShownOnScreen()) {
        return false;
    }
    int x = 0, y = 0;
    screenCentre(view, x, y);
    m_harness.tap(x, y);
    return true;
}

bool SdkScreenDriver::type(SdkTextField* field, const std::string& utf8) {
    if (field == nullptr || !field->isShownOnScreen()) {
        return false;
    }
    float ox = 0, oy = 0;
    field->windowOrigin(ox, oy);
    const float scale = sdkPointScale();
    // Passes the field's top-left corner, not its middle, along with the edit box.
    return m_harness.typeInto(field->editBox(), utf8, static_cast<int>(std::lround(ox * scale)),
                              static_cast<int>(std::lround(oy * scale)));
}

// The prompt starts empty: the field's text is typed again, so only the return acts.
bool SdkScreenDriver::pressReturn(SdkTextField* field) {
    return field != nullptr && type(field, field->text());
}

// A null view fails all three casts and gives the empty text.
std::string SdkScreenDriver::textOf(SdkView* view) {
    if (auto* label = dynamic_cast<SdkLabel*>(view)) {
        return label->text();
    }
    if (auto* button = dynamic_cast<SdkButton*>(view)) {
        return button->currentTitle();
    }
    if (auto* field = dynamic_cast<SdkTextField*>(view)) {
        return field->text();
    }
    return std::string();
}

std::string SdkScreenDriver::joinedTexts(SdkView* from) const {
    std::string joined;
    // Matches by type, so subclasses of SdkLabel count too, unlike in findByClass. Text held by
    // fields, and empty labels, are left out, so no separator stands without a text on both sides.
    for (SdkView* v :
         SdkScreenDriver_cpp::findAll(from, [](SdkView* v) { return dynamic_cast<SdkLabel*>(v) != nullptr; })) {
        const std::string& t = static_cast<SdkLabel*>(v)->text();
        if (t.empty()) {
            continue;
        }
        if (!joined.empty()) {
            joined += "|";
        }
        joined += t;
    }
    return joined;
}

SdkAlertView* SdkScreenDriver::topAlert() const {
    return SdkScreen::shared().topAlert();
}

bool SdkScreenDriver::tapAlertButton(int index) {
    SdkAlertView* alert = topAlert();
    // The size is cast to int so that the comparison stays signed; a negative index has already
    // been turned away.
    if (alert == nullptr || index < 0 || index >= static_cast<int>(alert->buttons().size())) {
        return false;
    }
    return tap(alert->buttons()[static_cast<size_t>(index)]);
}

const std::vector<std::string>& SdkScreenDriver::toastsShown() const {
    return SdkScreen::shared().toastsShown();
}

std::vector<std::string> SdkScreenDriver::navigationStack(const SdkNavigationController* nav) const {
    return nav != nullptr ? nav->stackClassNames() : std::vector<std::string>();
}

// The condition is tested before the deadline, so one that already holds succeeds even with maxMs
// 0. Frames run only when a posted task is waiting; otherwise the thread sleeps 1 ms, so waiting
// on another process does not push the harness through idle frames.
bool SdkScreenDriver::settleUntil(const std::function<bool()>& done, int maxMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        if (appPendingMainTaskCount() > 0)
            m_harness.tick();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
