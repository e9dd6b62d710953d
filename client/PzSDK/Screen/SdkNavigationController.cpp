/*
 * Keeps a stack of pages and shows the top one in a content view, below a bar shared by all pages.
 * Push and pop first change m_vStack and the two button lists, which are resized along with it,
 * and then call show, which swaps the views, sends the appearance calls and finishes after the
 * slide. The content view and the bar are made in loadView, so code that needs them calls view()
 * first. Pages are held by shared pointers and get a link back to the controller while they are on
 * the stack.
 */
#include "SdkNavigationController.h"

#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkScreen.h"

namespace SdkNavigationController_cpp {

// The stack's view lays its pages out again when it is resized.
class NavigationView : public SdkView {
public:
    explicit NavigationView(std::function<void()> relayout) : m_fnRelayout(std::move(relayout)) {}
    const char* sdkClassName() const override { return "SdkNavigationView"; }
    void layoutSubviews() override {
        if (m_fnRelayout) {
            m_fnRelayout();
        }
    }

private:
    std::function<void()> m_fnRelayout;
};

} // namespace SdkNavigationController_cpp

SdkNavigationController::SdkNavigationController() = default;

SdkNavigationController::~SdkNavigationController() {
    // The pages own their views: they leave the stack's view before it goes.
    for (auto& page : m_vStack) {
        // A page may outlive the stack, so its link back is cleared.
        page->m_pNavigation.reset();
        // Only a view that sits in this content view is detached; a page whose view was not loaded
        // has nothing to take out.
        if (page->isViewLoaded() && page->view()->superview() == m_pContent) {
            page->view()->detachFromSuperview();
        }
    }
}

std::shared_ptr<SdkNavigationController>
SdkNavigationController::create(const std::shared_ptr<SdkViewController>& root) {
    // The shared pointer must exist before the root is set, because the push calls
    // shared_from_this. The constructor is protected, which rules out make_shared here.
    std::shared_ptr<SdkNavigationController> nav(new SdkNavigationController);
    nav->setRootViewController(root);
    return nav;
}

void SdkNavigationController::setRootViewController(const std::shared_ptr<SdkViewController>& root) {
    // Sets the first page only; once the stack has a page the call does nothing.
    if (root == nullptr || !m_vStack.empty()) {
        return;
    }
    pushViewController(root, false);
}

SdkView* SdkNavigationController::loadView() {
    auto* v = new SdkNavigationController_cpp::NavigationView([this] {
        // The view gets its frame before the content view is made, so a layout at that moment has
        // nothing to arrange.
        if (m_pContent == nullptr) {
            return;
        }
        m_pBar->setFrame(SdkRect(0, 0, m_pBar->superview()->frame().w, kBarHeight));
        m_pContent->setFrame(pageFrame());
        for (SdkView* page : m_pContent->subviews()) {
            page->setFrame(m_pContent->bounds());
        }
        refreshBar();
    });
    v->setFrame(SdkRect(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints()));
    v->setBackgroundColor(0xFFFFFFFFu);
    m_pContent = new SdkView;
    v->addSubview(m_pContent);
    m_pBar = new SdkView;
    m_pBar->setBackgroundColor(0xFFF7F7F7u);
    m_pBar->setOutlet("navigationBar");
    v->addSubview(m_pBar);
    m_pBarTitle = new SdkLabel;
    m_pBarTitle->setAlignment(kSdkAlignCenter);
    m_pBarTitle->setFontSize(17);
    m_pBar->addSubview(m_pBarTitle);
    m_pBarLeft = new SdkButton;
    m_pBarLeft->setTitleColor(0xFF007AFFu);
    m_pBarLeft->addAction([this](SdkButton*) {
        const size_t level = m_vStack.empty() ? 0 : m_vStack.size() - 1;
        // A page's own action wins. Without one the button goes back, even when the page gave it a
        // title or picture.
        if (level < m_vLeft.size() && m_vLeft[level].action) {
            // Run from a copy: the action may push or pop, which resizes m_vLeft and could destroy
            // the function while it runs.
            auto action = m_vLeft[level].action;
            action();
        } else if (m_vStack.size() > 1) {
            popViewControllerAnimated(true);
        }
    });
    m_pBar->addSubview(m_pBarLeft);
    m_pBarRight = new SdkButton;
    m_pBarRight->setTitleColor(0xFF007AFFu);
    m_pBarRight->addAction([this](SdkButton*) {
        const size_t level = m_vStack.empty() ? 0 : m_vStack.size() - 1;
        if (level < m_vRight.size() && m_vRight[level].action) {
            auto action = m_vRight[level].action;
            action();
        }
    });
    m_pBar->addSubview(m_pBarRight);
    m_pBar->setFrame(SdkRect(0, 0, v->frame().w, kBarHeight));
    m_pContent->setFrame(pageFrame());
    return v;
}

SdkRect SdkNavigationController::pageFrame() const {
    // The bar's parent is the stack's view; it exists from the start of loadView on.
    const SdkRect b = m_pBar != nullptr && m_pBar->superview() != nullptr ? m_pBar->superview()->bounds() : SdkRect();
    // In a view of 320 by 480 the page starts at 44 and is 436 high; with the bar hidden it gets
    // all 480.
    return m_bBarHidden ? b : SdkRect(0, kBarHeight, b.w, b.h - kBarHeight);
}

void SdkNavigationController::setViewFrame(const SdkRect& frame) {
    // view() loads the view if needed, so the content view exists on the next line.
    view()->setFrame(frame);
    m_pContent->setFrame(pageFrame());
    for (SdkView* page : m_pContent->subviews()) {
        page->setFrame(m_pContent->bounds());
    }
    refreshBar();
}

std::shared_ptr<SdkViewController> SdkNavigationController::topViewController() const {
    return m_vStack.empty() ? nullptr : m_vStack.back();
}

std::vector<std::string> SdkNavigationController::stackClassNames() const {
    std::vector<std::string> names;
    for (const auto& page : m_vStack) {
        names.push_back(page->className());
    }
    return names;
}

void SdkNavigationController::pushViewController(const std::shared_ptr<SdkViewController>& page, bool animated) {
    // Null and the controller itself are refused, and the loop below refuses a page that is
    // already there.
    if (page == nullptr || page.get() == this) {
        return;
    }
    for (const auto& p : m_vStack) {
        if (p == page) {
            return; // already on the stack
        }
    }
    view();
    // Read before the push, or it would be the new page itself.
    std::shared_ptr<SdkViewController> leaving = topViewController();
    page->m_pNavigation = shared_from_this();
    m_vStack.push_back(page);
    m_vLeft.resize(m_vStack.size());
    m_vRight.resize(m_vStack.size());
    // The new level starts without buttons. For the first page this also clears a button that was
    // stored while the stack was empty.
    m_vLeft.back() = SdkBarButton();
    m_vRight.back() = SdkBarButton();
    // The first page has nothing to slide over, so it appears at once.
    show(leaving, animated && leaving != nullptr, true);
}

std::shared_ptr<SdkViewController> SdkNavigationController::popViewControllerAnimated(bool animated) {
    if (m_vStack.size() <= 1) {
        return nullptr;
    }
    std::shared_ptr<SdkViewController> leaving = m_vStack.back();
    // Removed before show, which takes the new top as the page to uncover; leaving keeps the
    // popped page alive meanwhile.
    m_vStack.pop_back();
    m_vLeft.resize(m_vStack.size());
    m_vRight.resize(m_vStack.size());
    leaving->m_pNavigation.reset();
    show(leaving, animated, false);
    return leaving;
}

void SdkNavigationController::popToRootViewControllerAnimated(bool animated) {
    if (m_vStack.size() <= 1) {
        return;
    }
    // From A, B, C, D only D is seen leaving: the loop drops B and C, and A stays.
    std::shared_ptr<SdkViewController> leaving = m_vStack.back();
    // The pages between leave without being shown.
    for (size_t i = 1; i + 1 < m_vStack.size(); ++i) {
        m_vStack[i]->m_pNavigation.reset();
        if (m_vStack[i]->isViewLoaded()) {
            m_vStack[i]->view()->detachFromSuperview();
        }
        SdkScreen::shared().releaseLater(m_vStack[i]);
    }
    m_vStack.resize(1);
    m_vLeft.resize(1);
    m_vRight.resize(1);
    leaving->m_pNavigation.reset();
    show(leaving, animated, false);
}

void SdkNavigationController::show(const std::shared_ptr<SdkViewController>& leaving, bool animated, bool forward) {
    m_bLastAnimated = animated;
    std::shared_ptr<SdkViewController> coming = topViewController();
    const SdkRect full = m_pContent->bounds();
    SdkView* comingView = coming != nullptr ? coming->view() : nullptr;
    if (comingView != nullptr) {
        if (forward) {
            m_pContent->addSubview(comingView);
        } else if (comingView->superview() != m_pContent) {
            // The uncovered page would land on top of the leaving one, so the leaving view is
            // raised again to slide out over it.
            m_pContent->addSubview(comingView);
            if (leaving != nullptr && leaving->isViewLoaded() && leaving->view()->superview() == m_pContent) {
                m_pContent->bringSubviewToFront(leaving->view());
            }
        }
        // A page under the top is not in the content view and misses its resizes, so it takes the
        // current size here.
        comingView->setFrame(full);
        comingView->setHidden(false);
        coming->viewWillAppear(animated);
    }
    if (leaving != nullptr) {
        leaving->viewWillDisappear(animated);
    }
    // Comes after viewWillAppear, so a title or button the page sets there is shown.
    refreshBar();
    auto done = [this, leaving, coming, animated, forward] {
        // The slide may end after the stack has changed again. If B is pushed over A and popped
        // before its slide is done, A is the top once more and must stay attached.
        if (leaving != nullptr && leaving->isViewLoaded() && leaving != topViewController()) {
            SdkView* lv = leaving->view();
            if (lv->superview() == m_pContent) {
                lv->detachFromSuperview();
            }
            leaving->viewDidDisappear(animated);
        }
        if (coming != nullptr) {
            coming->viewDidAppear(animated);
        }
        if (!forward && leaving != nullptr) {
            SdkScreen::shared().releaseLater(leaving);
        }
    };
    if (!animated || comingView == nullptr) {
        done();
        return;
    }
    // Forward: the new page slides in from the right; back: the old one slides out.
    std::shared_ptr<SdkViewController> self = shared_from_this();
    if (forward) {
        comingView->setFrame(SdkRect(full.w, 0, full.w, full.h));
        // done uses a bare this, so self is captured with it to keep the controller alive until
        // the slide has ended.
        sdkAnimate(
            kSlideSeconds, [comingView, full] { comingView->setFrame(full); }, [self, done](bool) { done(); });
    } else if (leaving != nullptr && leaving->isViewLoaded()) {
        SdkView* lv = leaving->view();
        sdkAnimate(
            kSlideSeconds, [lv, full] { lv->setFrame(SdkRect(full.w, 0, full.w, full.h)); },
            [self, done](bool) { done(); });
    } else {
        // The leaving page has no view to slide, so the change is finished straight away.
        done();
    }
}

void SdkNavigationController::setNavigationBarHidden(bool hidden) {
    // Set before view(), so that a first load already sizes the content for it.
    m_bBarHidden = hidden;
    view();
    m_pBar->setHidden(hidden);
    m_pContent->setFrame(pageFrame());
    for (SdkView* page : m_pContent->subviews()) {
        page->setFrame(m_pContent->bounds());
    }
}

void SdkNavigationController::setLeftBarButton(const SdkBarButton& button) {
    // Before the first page there is no level yet, so one slot is made for back() to refer to.
    if (m_vLeft.empty()) {
        m_vLeft.resize(1);
    }
    m_vLeft.back() = button;
    refreshBar();
}

void SdkNavigationController::setRightBarButton(const SdkBarButton& button) {
    if (m_vRight.empty()) {
        m_vRight.resize(1);
    }
    m_vRight.back() = button;
    refreshBar();
}

void SdkNavigationController::refreshBar() {
    // Before the view is loaded there is no bar; buttons set by then stay in their lists.
    if (m_pBar == nullptr) {
        return;
    }
    const float w = m_pBar->frame().w;
    std::shared_ptr<SdkViewController> top = topViewController();
    m_pBarTitle->setText(top != nullptr ? top->title() : std::string());
    // Leaves 70 points for the button on each side: a bar of 320 gives a title 180 wide, and one
    // under 140 gives 0.
    m_pBarTitle->setFrame(SdkRect(70, 0, std::max(0.0f, w - 140), kBarHeight));
    const size_t level = m_vStack.empty() ? 0 : m_vStack.size() - 1;
    const SdkBarButton none;
    const SdkBarButton& leftItem = level < m_vLeft.size() ? m_vLeft[level] : none;
    std::string left = leftItem.title;
    // The default back title needs a page underneath and a top page that set neither title nor
    // picture.
    if (left.empty() && leftItem.image.empty() && m_vStack.size() > 1) {
        left = u8"< 返回";
    }
    dressBarButton(m_pBarLeft, leftItem, left, 4);
    const SdkBarButton& rightItem = level < m_vRight.size() ? m_vRight[level] : none;
    // The button is 66 wide, so starting at w - 70 leaves 4 points at the right, matching the 4 at
    // the left.
    dressBarButton(m_pBarRight, rightItem, rightItem.title, w - 70);
}

void SdkNavigationController::dressBarButton(SdkButton* button, const SdkBarButton& item, const std::string& title,
                                             float x) {
    button->setTitle(item.image.empty() ? title : std::string());
    button->setImageNamed(item.image);
    // The same button serves all pages, so the highlighted picture is set each time, falling back
    // to the normal one; otherwise an earlier page's picture could remain.
    button->setImageNamed(item.highlightedImage.empty() ? item.image : item.highlightedImage, kSdkStateHighlighted);
    button->setHidden(title.empty() && item.image.empty());
    if (item.image.empty()) {
        button->setFrame(SdkRect(x, 0, 66, kBarHeight));
        return;
    }
    // A picture button keeps its own size, against the bar's edge it sits at.
    const float bx = x < 10 ? x + 4 : x + 66 - 4 - item.width;
    // On a bar of 320 the right slot starts at 250, so a picture 30 wide sits at 250 + 66 - 4 - 30
    // = 282 and ends 8 points from the edge, as a left one starts at 8. A height of 24 puts it at
    // (44 - 24) / 2 = 10.
    button->setFrame(SdkRect(bx, (kBarHeight - item.height) / 2, item.width, item.height));
}
