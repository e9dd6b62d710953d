// Drives the SDK's window in a started client as a player would: finds its
// views by class, outlet or tag, taps them through the screen harness's touch
// queue, types into fields through ScreenHarness::typeInto, presses return, and
// reads labels, the top alert, the toasts shown and a navigation stack.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "SdkView.h"

namespace screentest {
class ScreenHarness;
}
class SdkAlertView;
class SdkNavigationController;
class SdkTextField;

class SdkScreenDriver {
public:
    explicit SdkScreenDriver(screentest::ScreenHarness& harness) : m_harness(harness) {}

    // Shown views below from (the window when null), depth first.
    std::vector<SdkView*> findAllByClass(const std::string& sdkClass, SdkView* from = nullptr) const;
    SdkView* findByClass(const std::string& sdkClass, SdkView* from = nullptr) const;
    SdkView* findByOutlet(const std::string& outlet, SdkView* from = nullptr) const;
    SdkView* findByTag(int tag, SdkView* from = nullptr) const;
    template <class T> T* find(const std::string& outlet, SdkView* from = nullptr) const {
        return dynamic_cast<T*>(findByOutlet(outlet, from));
    }

    // The middle of the view on the screen, in pixels.
    void screenCentre(SdkView* view, int& x, int& y) const;
    // A tap on the view's middle; false, with no tap, for null or a view not shown.
    bool tap(SdkView* view);
    // Types utf8 into the field and confirms, as the harness's typeInto does.
    bool type(SdkTextField* field, const std::string& utf8);
    // Opens the field's prompt and confirms it with the field's text: the return key.
    bool pressReturn(SdkTextField* field);

    // A label's text (UTF-8); a button's current title; empty for others.
    static std::string textOf(SdkView* view);
    // Every label's text below from, joined with "|".
    std::string joinedTexts(SdkView* from = nullptr) const;
    // The top alert, or null.
    SdkAlertView* topAlert() const;
    // Taps the top alert's button of that index.
    bool tapAlertButton(int index);
    const std::vector<std::string>& toastsShown() const;
    std::vector<std::string> navigationStack(const SdkNavigationController* nav) const;

    // Waits in real time (the publisher stand-in is another process) until done
    // holds, ticking once for each reply posted meanwhile; false after maxMs.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 10000);

private:
    screentest::ScreenHarness& m_harness;
};
