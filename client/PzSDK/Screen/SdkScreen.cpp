/*
 * Runs a second view tree above the game: it stacks pages, toasts and alerts on layers, decides
 * who gets each touch, and draws the tree on every overlay tick. The three overlay functions
 * forward to the single SdkScreen. Presenting wraps a page's view in a holder, records it in
 * m_vShown and calls updateOverlay(), which installs the overlay while something needs it.
 * takeOff() undoes this, at once or after an animation, and puts the page on a release list.
 * collect() empties that list later, so a page is not destroyed in the middle of its own callback.
 */
#include "SdkScreen.h"

#include <algorithm>

#include "EditBoxPrompt.h"
#include "EventFace.h"
#include "SdkActivityIndicator.h"
#include "SdkAlertView.h"
#include "SdkAnimation.h"
#include "SdkLabel.h"
#include "SdkView.h"
#include "app_gl.h"
#include "app_native.h"
#include "app_os.h"
#include "app_render.h"

// The window: its layers are full-window views; only what lies on them takes touches.
class SdkWindowView : public SdkView {
public:
    const char* sdkClassName() const override { return "SdkWindow"; }
};

namespace SdkScreen_cpp {

// Around a shown page: takes every touch that no view of the page took.
class HolderView : public SdkView {
public:
    explicit HolderView(const SdkRect& frame) : SdkView(frame) {}
    const char* sdkClassName() const override { return "SdkPageHolder"; }
    // Accepting the touch ends the walk up the superviews in onTouch, so a tap beside the page
    // stops here.
    bool touchesBegan(float, float) override { return true; }
};

// A toast: a dark rounded line of white text; it takes no touches.
class ToastView : public SdkView {
public:
    // Measures the content first and places it second, since the frame depends on the label's
    // fitted size. With the wait mark and a label 17 high, h is 37 + 17 + 8 = 62 and the toast 62
    // + 28 = 90 high; the mark sits at y 14 and the label at y 59.
    ToastView(const std::string& utf8, bool activity) {
        setBackgroundColor(0xD0000000u);
        setUserInteractionEnabled(false);
        float w = 0, h = 0;
        if (activity) {
            m_pIndicator = new SdkActivityIndicator(SdkRect(0, 0, 37, 37));
            addSubview(m_pIndicator);
            m_pIndicator->startAnimating();
            w = 37;
            h = 37;
        }
        if (!utf8.empty()) {
            m_pLabel = new SdkLabel();
            m_pLabel->setFontSize(kFontPoints);
            m_pLabel->setTextColor(0xFFFFFFFFu);
            m_pLabel->setAlignment(kSdkAlignCenter);
            m_pLabel->setText(utf8);
            m_pLabel->sizeToFit();
            w = std::max(w, m_pLabel->frame().w);
            h += m_pLabel->frame().h + (activity ? 8 : 0);
            addSubview(m_pLabel);
        }
        const float padX = 20, padY = 14;
        setFrame(SdkRect(0, 0, w + 2 * padX, h + 2 * padY));
        float y = padY;
        if (m_pIndicator != nullptr) {
            m_pIndicator->setFrame(SdkRect((frame().w - 37) / 2, y, 37, 37));
            // The mark's 37 plus the gap of 8 that was counted into h.
            y += 45;
        }
        if (m_pLabel != nullptr) {
            m_pLabel->setFrame(SdkRect(padX, y, w, m_pLabel->frame().h));
        }
    }
    const char* sdkClassName() const override { return "SdkToast"; }
    static constexpr float kFontPoints = 14.0f;

private:
    SdkActivityIndicator* m_pIndicator = nullptr;
    SdkLabel* m_pLabel = nullptr;
};

SdkView* layer(SdkView* window) {
    SdkView* v = new SdkView(window->bounds());
    v->setPassesTouches(true);
    window->addSubview(v);
    return v;
}

void overlayTouch(int type, int x, int y) {
    SdkScreen::shared().onTouch(type, x, y);
}

bool overlayTick(bool paused) {
    return SdkScreen::shared().onTick(paused);
}

bool overlayKey(int type, int code) {
    return SdkScreen::shared().onKey(type, code);
}

const AppOverlay kSdkOverlay = {overlayTouch, overlayTick, overlayKey};

class AlertPresenter : public SdkAlertPresenter {
public:
    void present(const SdkAlert& alert) override { SdkScreen::shared().presentAlert(alert); }
};

AlertPresenter& alertPresenter() {
    static AlertPresenter presenter;
    return presenter;
}

// The page the SDK's pages are presented over: the game's view, clear.
class RootPage : public SdkViewController {
public:
    std::string className() const override { return "SdkRootViewController"; }

protected:
    SdkView* loadView() override {
        SdkView* v = new SdkView(SdkRect(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints()));
        v->setPassesTouches(true);
        return v;
    }
};

SdkScreen* g_screen = nullptr;

} // namespace SdkScreen_cpp

SdkScreen& SdkScreen::shared() {
    if (SdkScreen_cpp::g_screen == nullptr) {
        SdkScreen_cpp::g_screen = new SdkScreen; // lives for the process
        // Set after g_screen is assigned, so an alert presented from here on finds this instance.
        sdkSetAlertPresenter(&SdkScreen_cpp::alertPresenter());
    }
    return *SdkScreen_cpp::g_screen;
}

SdkScreen::SdkScreen() {
    m_pWindow = new SdkWindowView;
    m_pWindow->setFrame(SdkRect(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints()));
    // The order of these calls is the stacking order: a page covers the floating views, toasts lie
    // over pages, and alerts lie over them all.
    m_pRootLayer = SdkScreen_cpp::layer(m_pWindow);
    m_pOwnViews = SdkScreen_cpp::layer(m_pWindow);
    m_pPages = SdkScreen_cpp::layer(m_pWindow);
    m_pToasts = SdkScreen_cpp::layer(m_pWindow);
    m_pToasts->setUserInteractionEnabled(false);
    m_pAlerts = SdkScreen_cpp::layer(m_pWindow);
}

SdkScreen::~SdkScreen() = default;

void SdkScreen::resetForTesting() {
    SdkScreen& s = shared();
    if (s.m_bInstalled) {
        appSetOverlay(nullptr);
        s.m_bInstalled = false;
    }
    // Pending animations hold plain pointers to holders, so they go before the views are removed.
    sdkDropAnimationsForTesting();
    // The root layer is left out, because the root page's view is detached from it separately at
    // the end.
    for (SdkView* layer : {s.m_pOwnViews, s.m_pPages, s.m_pToasts, s.m_pAlerts}) {
        // Each removal changes the list, so the loop asks for the last child afresh instead of
        // iterating.
        while (!layer->subviews().empty()) {
            layer->subviews().back()->removeFromSuperview();
        }
    }
    for (Shown& shown : s.m_vShown) {
        s.m_vReleasedPages.push_back(shown.page);
    }
    s.m_vShown.clear();
    s.refreshLists();
    s.m_pActivityToast = nullptr;
    s.m_vToasts.clear();
    s.m_pTouchView = nullptr;
    s.m_bTouchIsGame = s.m_bTouchIsPrompt = false;
    // Lets go of the pages here, since with the overlay taken off no further overlay tick would do
    // it.
    s.collect();
    if (s.m_pRoot != nullptr && s.m_pRoot->isViewLoaded()) {
        s.m_pRoot->view()->detachFromSuperview();
    }
    s.m_pRoot.reset();
}

SdkView* SdkScreen::window() {
    // The game's view may have changed size since the window was made.
    const SdkRect want(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints());
    // The presenting methods call window() for this resize as well, before they read a layer's
    // bounds or the window's frame.
    if (m_pWindow->frame() != want) {
        m_pWindow->setFrame(want);
        for (SdkView* layer : m_pWindow->subviews()) {
            layer->setFrame(want);
        }
    }
    return m_pWindow;
}

std::shared_ptr<SdkViewController> SdkScreen::rootViewController() {
    if (m_pRoot == nullptr) {
        m_pRoot = std::make_shared<SdkScreen_cpp::RootPage>();
        m_pRootLayer->addSubview(m_pRoot->view());
    }
    return m_pRoot;
}

// The result points into m_vShown, so a push or an erase makes it stale; look it up again after
// anything that may present or dismiss.
SdkScreen::Shown* SdkScreen::shownOf(const SdkViewController* page) {
    for (Shown& s : m_vShown) {
        if (s.page.get() == page) {
            return &s;
        }
    }
    return nullptr;
}

// m_vShown is the one record of what is shown; m_pPopup and m_vModals are rebuilt from it, so this
// must follow each change to it.
void SdkScreen::refreshLists() {
    m_pPopup.reset();
    m_vModals.clear();
    for (Shown& s : m_vShown) {
        if (s.popup) {
            m_pPopup = s.page;
        } else {
            m_vModals.push_back(s.page);
        }
    }
}

void SdkScreen::presentPopup(const std::shared_ptr<SdkViewController>& page, int animationStyle) {
    if (page == nullptr) {
        return;
    }
    if (m_pPopup != nullptr) {
        // Style 0 takes the old pop-up off within this call, along with a page it presented, so
        // there is one pop-up at a time.
        dismissPopup(0);
    }
    window();
    SdkView* holder = new SdkScreen_cpp::HolderView(m_pPages->bounds());
    holder->setBackgroundColor(0x80000000u);
    SdkView* v = page->view();
    const SdkRect f = v->frame();
    // Keeps the page's own size and centres it: 273 by 268 in a 480 by 320 holder lands at (103.5,
    // 26).
    v->setFrame(SdkRect((holder->frame().w - f.w) / 2, (holder->frame().h - f.h) / 2, f.w, f.h));
    holder->addSubview(v);
    m_pPages->addSubview(holder);
    // Only the back pointer is set here. Unlike presentModal, the root's m_pPresented stays as it
    // was, which is why takeOff compares before clearing it.
    page->m_pPresenting = rootViewController().get();
    m_vShown.push_back(Shown{page, holder, true});
    refreshLists();
    updateOverlay();
    // Called once the page is recorded, so a page that asks for topPage() here gets itself.
    page->viewWillAppear(animationStyle != 0);
    if (animationStyle == 2) {
        holder->setAlphaValue(0);
        sdkAnimate(0.3f, [holder] { holder->setAlphaValue(1); });
    }
    page->viewDidAppear(animationStyle != 0);
}

void SdkScreen::dismissPopup(int animationStyle) {
    if (m_pPopup == nullptr) {
        return;
    }
    takeOff(m_pPopup, animationStyle == 2, 0.3f, nullptr);
}

// Works in two parts: the records change now, while the views are removed in finish, which runs at
// once or when the animation ends. In between the page no longer counts as shown although its
// holder is still on m_pPages. A page that is not shown is ignored, and the completion is not
// called.
void SdkScreen::takeOff(const std::shared_ptr<SdkViewController>& page, bool animated, float seconds,
                        std::function<void()> completion) {
    Shown* shown = shownOf(page.get());
    if (shown == nullptr) {
        return;
    }
    // A page it presents goes with it.
    if (page->m_pPresented != nullptr) {
        // The nested call works down a whole chain of presented pages. It erases entries of
        // m_vShown, so the pointer into it is looked up again.
        takeOff(page->m_pPresented, false, 0, nullptr);
        shown = shownOf(page.get());
    }
    SdkView* holder = shown->holder;
    const bool popup = shown->popup;
    // The argument may be a reference to m_pPopup or to a presenter's m_pPresented, both of which
    // are reset below; this copy keeps the page alive past that.
    std::shared_ptr<SdkViewController> kept = page;
    m_vShown.erase(m_vShown.begin() + (shown - m_vShown.data()));
    refreshLists();
    if (SdkViewController* presenting = kept->m_pPresenting) {
        if (presenting->m_pPresented == kept) {
            presenting->m_pPresented.reset();
        }
    }
    kept->m_pPresenting = nullptr;
    kept->viewWillDisappear(animated);
    // Holds the page by value until the animation is over, but the holder only by pointer, hence
    // the isLive test before it is used.
    auto finish = [this, kept, holder, completion] {
        if (SdkView::isLive(holder)) {
            // If the page was presented again meanwhile, its view hangs in another holder and must
            // stay there. Otherwise it is detached first, so that removing the holder does not
            // take the page's view along.
            if (kept->isViewLoaded() && kept->view()->superview() == holder) {
                kept->view()->detachFromSuperview();
            }
            holder->removeFromSuperview();
        }
        kept->viewDidDisappear(false);
        // The dismissal may come from a button inside this very page, so its last reference is
        // left to collect().
        releaseLater(kept);
        updateOverlay();
        if (completion) {
            completion();
        }
    };
    if (animated) {
        // A holder on its way out must not take new touches.
        holder->setUserInteractionEnabled(false);
        sdkAnimate(
            seconds,
            [holder, popup] {
                if (popup) {
                    holder->setAlphaValue(0);
                } else {
                    SdkRect f = holder->frame();
                    // Moves the holder down by its own height: one 320 high goes from y 0 to y
                    // 320, just past the bottom edge.
                    f.y = f.h;
                    holder->setFrame(f);
                }
            },
            [finish](bool) { finish(); });
    } else {
        finish();
    }
    updateOverlay();
}

void SdkScreen::presentModal(SdkViewController* over, const std::shared_ptr<SdkViewController>& page, bool animated,
                             std::function<void()> completion) {
    // A page already shown may not be presented twice; as with a null page, the completion is then
    // not called.
    if (page == nullptr || shownOf(page.get()) != nullptr) {
        return;
    }
    window();
    SdkView* holder = new SdkScreen_cpp::HolderView(m_pPages->bounds());
    SdkView* v = page->view();
    v->setFrame(holder->bounds());
    holder->addSubview(v);
    m_pPages->addSubview(holder);
    SdkViewController* presenting = over != nullptr ? over : rootViewController().get();
    page->m_pPresenting = presenting;
    // The presenter owns the page through a shared pointer while the page points back with a plain
    // one, so the two do not keep each other alive.
    presenting->m_pPresented = page;
    m_vShown.push_back(Shown{page, holder, false});
    refreshLists();
    updateOverlay();
    page->viewWillAppear(animated);
    if (animated) {
        const SdkRect end = holder->frame();
        // Starts one holder height down and slides up to the end frame, the reverse of the move in
        // takeOff.
        holder->setFrame(SdkRect(end.x, end.h, end.w, end.h));
        sdkAnimate(
            0.3f, [holder, end] { holder->setFrame(end); },
            [completion](bool) {
                if (completion) {
                    completion();
                }
            });
    } else if (completion) {
        completion();
    }
    // Comes right after the slide is started; only the completion waits for its end.
    page->viewDidAppear(animated);
}

void SdkScreen::dismissModal(SdkViewController* page, bool animated, std::function<void()> completion) {
    Shown* shown = shownOf(page);
    if (shown == nullptr) {
        return;
    }
    // The entry holding this pointer is erased in takeOff, so a copy is passed and not a reference
    // into m_vShown.
    std::shared_ptr<SdkViewController> kept = shown->page;
    takeOff(kept, animated, 0.3f, std::move(completion));
}

// Pages are appended as they are presented, so the last entry is the newest, whether pop-up or
// modal.
std::shared_ptr<SdkViewController> SdkScreen::topPage() const {
    return m_vShown.empty() ? nullptr : m_vShown.back().page;
}

void SdkScreen::addWindowView(SdkView* view) {
    if (view == nullptr) {
        return;
    }
    window();
    m_pOwnViews->addSubview(view);
    updateOverlay();
}

void SdkScreen::showToast(const std::string& utf8, SdkView* over, float seconds) {
    placeToast(utf8, over, seconds, false);
}

void SdkScreen::showToastAtTop(const std::string& utf8, SdkView* over, float seconds) {
    placeToast(utf8, over, seconds, true);
}

void SdkScreen::placeToast(const std::string& utf8, SdkView* over, float seconds, bool top) {
    m_vToasts.push_back(utf8);
    appLog("sdk: toast \"%s\"", utf8.c_str());
    window();
    auto* toast = new SdkScreen_cpp::ToastView(utf8, false);
    float ox = 0, oy = 0, ow = m_pWindow->frame().w, oh = m_pWindow->frame().h;
    // The pointer may outlive its view, so isLive is asked before it is followed; without a live
    // view the toast is placed over the whole window.
    if (over != nullptr && SdkView::isLive(over)) {
        over->windowOrigin(ox, oy);
        ow = over->frame().w;
        oh = over->frame().h;
    }
    // A toast of 100 by 45 over a 200 by 100 view at (50, 30) gets x 50 + 50 = 100, and y 30 +
    // 27.5 = 57.5 when centred or 40 at the top.
    const SdkRect f = toast->frame();
    // At the top: a little below the view's top edge.
    toast->setFrame(SdkRect(ox + (ow - f.w) / 2, top ? oy + 10.0f : oy + (oh - f.h) / 2, f.w, f.h));
    m_pToasts->addSubview(toast);
    updateOverlay();
    // The toast may be gone before its time is up, for instance after a reset, so the timer checks
    // that it is live.
    sdkAfter(seconds, [this, toast] {
        if (SdkView::isLive(toast)) {
            toast->removeFromSuperview();
        }
        updateOverlay();
    });
}

// Has no timer: the mark stays until hideActivityToast() or the next alert, and while it is up
// isModalShown() keeps new touches from the game. Its text is not added to m_vToasts.
void SdkScreen::showActivityToast(const std::string& utf8, SdkView* over) {
    hideActivityToast();
    window();
    auto* toast = new SdkScreen_cpp::ToastView(utf8, true);
    float ox = 0, oy = 0, ow = m_pWindow->frame().w, oh = m_pWindow->frame().h;
    if (over != nullptr && SdkView::isLive(over)) {
        over->windowOrigin(ox, oy);
        ow = over->frame().w;
        oh = over->frame().h;
    }
    const SdkRect f = toast->frame();
    toast->setFrame(SdkRect(ox + (ow - f.w) / 2, oy + (oh - f.h) / 2, f.w, f.h));
    m_pToasts->addSubview(toast);
    m_pActivityToast = toast;
    updateOverlay();
}

void SdkScreen::hideActivityToast() {
    if (m_pActivityToast != nullptr && SdkView::isLive(m_pActivityToast)) {
        m_pActivityToast->removeFromSuperview();
    }
    m_pActivityToast = nullptr;
    updateOverlay();
}

bool SdkScreen::isActivityToastShown() const {
    return m_pActivityToast != nullptr && SdkView::isLive(m_pActivityToast);
}

void SdkScreen::presentAlert(const SdkAlert& alert) {
    appLog("sdk: alert \"%s\" / \"%s\"", alert.title.c_str(), alert.message.c_str());
    window();
    // An alert ends the wait it reports on: a wait mark left under it would
    // take every touch after the alert closed (an answer that only alerts
    // calls no completion that could take the mark away).
    hideActivityToast();
    auto* view = new SdkAlertView(alert);
    view->setFrame(m_pAlerts->bounds());
    m_pAlerts->addSubview(view);
    updateOverlay();
}

SdkAlertView* SdkScreen::topAlert() const {
    const auto& alerts = m_pAlerts->subviews();
    return alerts.empty() ? nullptr : dynamic_cast<SdkAlertView*>(alerts.back());
}

// Acts only on an alert still lying on the alert layer, so a repeated close removes nothing.
void SdkScreen::closeAlert(SdkAlertView* alert) {
    if (SdkView::isLive(alert) && alert->superview() == m_pAlerts) {
        alert->removeFromSuperview();
    }
    updateOverlay();
}

// Plain toasts and the window's own views do not count, so the game stays playable around them.
bool SdkScreen::isModalShown() const {
    return !m_vShown.empty() || !m_pAlerts->subviews().empty() || isActivityToastShown();
}

void SdkScreen::updateOverlay() {
    // Wider than isModalShown(): a holder still animating out has left m_vShown but is on
    // m_pPages, and the overlay must stay until it is removed. Removal also waits for a touch
    // under way, so that its release still arrives at onTouch, which calls this again.
    const bool want = isModalShown() || !m_pOwnViews->subviews().empty() || !m_pToasts->subviews().empty() ||
                      !m_pPages->subviews().empty() || (m_pRoot != nullptr && !m_pRoot->view()->subviews().empty());
    if (want && !m_bInstalled) {
        appSetOverlay(&SdkScreen_cpp::kSdkOverlay);
        m_bInstalled = true;
        m_bHasTicked = false;
    } else if (!want && m_bInstalled && m_pTouchView == nullptr && !m_bTouchIsGame && !m_bTouchIsPrompt) {
        appSetOverlay(nullptr);
        m_bInstalled = false;
    }
}

void SdkScreen::releaseLater(SdkView* view) {
    // A view is listed once because collect() deletes through the plain pointer; pages are shared
    // pointers, so a repeated entry there only adds a reference.
    if (view != nullptr &&
        std::find(m_vReleasedViews.begin(), m_vReleasedViews.end(), view) == m_vReleasedViews.end()) {
        m_vReleasedViews.push_back(view);
    }
}

void SdkScreen::releaseLater(const std::shared_ptr<SdkViewController>& page) {
    if (page != nullptr) {
        m_vReleasedPages.push_back(page);
    }
}

void SdkScreen::collect() {
    // Deleting may release more; loop until both lists stay empty.
    while (!m_vReleasedViews.empty() || !m_vReleasedPages.empty()) {
        std::vector<SdkView*> views;
        // Swapping the lists out lets a destructor call releaseLater without changing the vector
        // being walked.
        views.swap(m_vReleasedViews);
        std::vector<std::shared_ptr<SdkViewController>> pages;
        pages.swap(m_vReleasedPages);
        for (SdkView* v : views) {
            // A view put back on a parent since is no longer let go of.
            if (SdkView::isLive(v) && v->superview() == nullptr && !v->isOwnedByPage()) {
                // A page's own view is left to that page, even when it has no parent.
                delete v;
            }
        }
        pages.clear();
    }
}

// The receiver is chosen at touch down, in the order prompt, SDK view, game, and keeps the touch
// until release even if the finger leaves it or a page opens meanwhile.
void SdkScreen::onTouch(int type, int x, int y) {
    EventFace* app = getAppInstance();
    const float scale = sdkPointScale();
    // Views are laid out in points: at scale 2, x 300 becomes 150. The game gets the unscaled
    // position less its own offset, so with the app at x 40 it sees 260.
    const float px = static_cast<float>(x) / scale, py = static_cast<float>(y) / scale;
    auto toApp = [&] {
        if (app == nullptr) {
            return;
        }
        const int ax = x - app->getX(), ay = y - app->getY();
        if (type == INPUT_TOUCH_DOWN) {
            app->touchEventDown(ax, ay);
        } else if (type == INPUT_TOUCH_MOVE) {
            app->touchEventMoved(ax, ay);
        } else {
            app->touchEventUp(ax, ay);
        }
    };
    if (type == INPUT_TOUCH_DOWN) {
        m_pTouchView = nullptr;
        m_bTouchIsGame = m_bTouchIsPrompt = false;
        // The edit box's prompt is the game root's pop-up, drawn above the window while open.
        if (tessel::EditBoxPrompt::openPrompt() != nullptr) {
            m_bTouchIsPrompt = true;
            toApp();
            return;
        }
        // Asks the hit view first and then each parent, each in its own coordinates, until one
        // accepts the touch.
        for (SdkView* v = window()->hitTest(px, py); v != nullptr; v = v->superview()) {
            float ox = 0, oy = 0;
            v->windowOrigin(ox, oy);
            if (v->touchesBegan(px - ox, py - oy)) {
                m_pTouchView = v;
                return;
            }
        }
        // No view wanted the touch; under something modal it is dropped here.
        if (!isModalShown()) {
            m_bTouchIsGame = true;
            toApp();
        }
        return;
    }
    if (m_bTouchIsGame || m_bTouchIsPrompt) {
        toApp();
        if (type == INPUT_TOUCH_UP) {
            // Cleared before updateOverlay(), which will not take the overlay off while either
            // flag is set.
            m_bTouchIsGame = m_bTouchIsPrompt = false;
            appHideKeyboard();
            updateOverlay();
        }
        return;
    }
    SdkView* v = m_pTouchView;
    // The view may have been deleted since the touch began; the rest of the touch is then dropped.
    if (!SdkView::isLive(v)) {
        m_pTouchView = nullptr;
        return;
    }
    float ox = 0, oy = 0;
    v->windowOrigin(ox, oy);
    const float lx = px - ox, ly = py - oy;
    // The right and bottom edges are outside: in a view 80 wide, lx 79.5 is inside and 80 is not.
    // A view hidden during the touch also counts as outside.
    const bool inside = lx >= 0 && ly >= 0 && lx < v->frame().w && ly < v->frame().h && v->isShownOnScreen();
    if (type == INPUT_TOUCH_MOVE) {
        v->touchesMoved(lx, ly, inside);
    } else {
        // Forgotten before the call, since the handler may close the page, and updateOverlay()
        // keeps the overlay on while a touch view is set.
        m_pTouchView = nullptr;
        v->touchesEnded(lx, ly, inside);
        updateOverlay();
    }
}

bool SdkScreen::onKey(int type, int code) {
    (void)type;
    (void)code;
    // Checked before isModalShown(), so an open prompt is not denied its keys by a page shown
    // beneath it.
    if (tessel::EditBoxPrompt::openPrompt() != nullptr) {
        return false;
    }
    return isModalShown();
}

bool SdkScreen::onTick(bool paused) {
    (void)paused;
    // Runs before the tree is updated and drawn, outside any touch, so what was released since the
    // last frame is gone by then.
    collect();
    SdkView* w = window();
    const int64_t delta = appGetDeltaTime();
    // A delta of 16 becomes 0.016; a negative one counts as 0, so time never runs backwards for
    // the views.
    w->handle(static_cast<float>(delta > 0 ? delta : 0) / 1000.0f);
    appGlLoadIdentity();
    w->draw();
    if (tessel::EditBoxPrompt* prompt = tessel::EditBoxPrompt::openPrompt()) {
        EventFace* app = getAppInstance();
        appGlLoadIdentity();
        if (app != nullptr) {
            // The same offset that onTouch subtracts, so the prompt is drawn where its touches are
            // looked for.
            appGlTranslate(app->getX(), app->getY());
        }
        prompt->draw();
    }
    m_bHasTicked = true;
    // May take the overlay off from within its own tick, once nothing is left to show.
    updateOverlay();
    return true;
}

void sdkShowToast(const std::string& utf8, SdkView* over, float seconds) {
    SdkScreen::shared().showToast(utf8, over, seconds);
}
