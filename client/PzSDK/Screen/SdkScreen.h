// The SDK's window: an overlay above the game's screens and pop-ups, drawn
// after the game's frame (appSetOverlay). It holds the root page (the game's
// view, clear, over which SDK pages are presented), the pop-up presenter's
// page, modal pages, the window's own views (the floating button), toasts and
// alerts. While a pop-up, a modal page or an alert is shown it takes every
// touch and key: nothing reaches the game under it. Otherwise a touch that
// lands on one of the window's views is the SDK's and the rest go to the
// game. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SdkAlert.h"
#include "SdkViewController.h"

class SdkAlertView;
class SdkView;
class SdkWindowView;

class SdkScreen {
public:
    // Made on first use; installs itself as the SDK's alert presenter.
    static SdkScreen& shared();
    // Takes everything off the window and forgets it (between tests).
    static void resetForTesting();

    // The window's root view, the size of the game's view.
    SdkView* window();
    // The page SDK pages are presented over.
    std::shared_ptr<SdkViewController> rootViewController();

    // The pop-up presenter: page centred on the window over a dimmed game.
    // Style 2 fades and grows it in (0.3 s); 0 shows it at once.
    void presentPopup(const std::shared_ptr<SdkViewController>& page, int animationStyle);
    void dismissPopup(int animationStyle);
    std::shared_ptr<SdkViewController> popup() const { return m_pPopup; }

    // Modal pages (SdkViewController::presentViewController lands here).
    void presentModal(SdkViewController* over, const std::shared_ptr<SdkViewController>& page, bool animated,
                      std::function<void()> completion);
    void dismissModal(SdkViewController* page, bool animated, std::function<void()> completion);
    const std::vector<std::shared_ptr<SdkViewController>>& modals() const { return m_vModals; }
    // The page shown on top now (a modal, else the pop-up), or null.
    std::shared_ptr<SdkViewController> topPage() const;

    // A view of the window's own above the pages (the floating button); owned.
    void addWindowView(SdkView* view);

    // Toasts: a line of text over the view (the window when null) for seconds.
    void showToast(const std::string& utf8, SdkView* over = nullptr, float seconds = 2.0f);
    // The same near the view's top edge.
    void showToastAtTop(const std::string& utf8, SdkView* over = nullptr, float seconds = 2.0f);
    // The toast view's wait mark with an optional line; one at a time.
    void showActivityToast(const std::string& utf8, SdkView* over = nullptr);
    void hideActivityToast();
    bool isActivityToastShown() const;
    // Every toast text shown since the last reset, in order.
    const std::vector<std::string>& toastsShown() const { return m_vToasts; }

    // Alerts, for the SDK's alert interface; the newest on top.
    void presentAlert(const SdkAlert& alert);
    SdkAlertView* topAlert() const;
    // Whether the overlay takes every touch and key now.
    bool isModalShown() const;
    // Whether the overlay is installed (anything shown).
    bool isOverlayInstalled() const { return m_bInstalled; }

    // Called by the overlay and tests.
    void onTouch(int type, int x, int y);
    bool onKey(int type, int code);
    bool onTick(bool paused);
    // Views and pages let go of during a touch, deleted at the next tick.
    void releaseLater(SdkView* view);
    void releaseLater(const std::shared_ptr<SdkViewController>& page);
    // Takes the alert view off the window (its button was taken).
    void closeAlert(SdkAlertView* alert);
    // Deletes what was let go of; the overlay's tick and the scheduler's each
    // frame call it, never from inside a touch.
    void collect();

private:
    SdkScreen();
    ~SdkScreen();
    void updateOverlay();
    void placeToast(const std::string& utf8, SdkView* over, float seconds, bool top);

    struct Shown {
        std::shared_ptr<SdkViewController> page;
        SdkView* holder = nullptr; // the full-window view that takes the touches around the page
        bool popup = false;
    };
    Shown* shownOf(const SdkViewController* page);
    void takeOff(const std::shared_ptr<SdkViewController>& page, bool animated, float seconds,
                 std::function<void()> completion);
    void refreshLists();

    SdkWindowView* m_pWindow = nullptr;
    SdkView* m_pRootLayer = nullptr; // the root page's view
    SdkView* m_pOwnViews = nullptr;  // floating views
    SdkView* m_pPages = nullptr;     // pop-up and modals, in order
    SdkView* m_pToasts = nullptr;
    SdkView* m_pAlerts = nullptr;
    std::shared_ptr<SdkViewController> m_pRoot;
    std::vector<Shown> m_vShown;
    std::shared_ptr<SdkViewController> m_pPopup;
    std::vector<std::shared_ptr<SdkViewController>> m_vModals;
    SdkView* m_pTouchView = nullptr;
    std::vector<std::string> m_vToasts;
    SdkView* m_pActivityToast = nullptr;
    std::vector<SdkView*> m_vReleasedViews;
    std::vector<std::shared_ptr<SdkViewController>> m_vReleasedPages;
    bool m_bInstalled = false;
    bool m_bTouchIsGame = false;   // the touch under way began on the game
    bool m_bTouchIsPrompt = false; // the touch under way went to the edit box's prompt
    bool m_bHasTicked = false;
};

// Shows a toast over the view (the window when null), 2 s by default.
void sdkShowToast(const std::string& utf8, SdkView* over = nullptr, float seconds = 2.0f);
