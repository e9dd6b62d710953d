/*
 * Makes a page's view on demand and routes presenting and dismissing to the shared screen, which
 * does the actual showing. A page on a navigation stack acts through its navigation controller,
 * held weakly so that page and stack do not keep each other alive.
 */
#include "SdkViewController.h"

#include "SdkNavigationController.h"
#include "SdkScreen.h"

SdkViewController::SdkViewController() = default;

// The presented page may outlive this one, so its raw back pointer is cleared, but only if it
// still points here.
SdkViewController::~SdkViewController() {
    if (m_pPresented != nullptr && m_pPresented->m_pPresenting == this) {
        m_pPresented->m_pPresenting = nullptr;
    }
    if (m_pView != nullptr) {
        m_pView->detachFromSuperview();
        delete m_pView;
    }
}

// m_pView is set before viewDidLoad runs, so viewDidLoad may call view(). loadView must not: the
// pointer is still null then and the call would recurse without end.
SdkView* SdkViewController::view() {
    if (m_pView == nullptr) {
        m_pView = loadView();
        if (m_pView == nullptr) {
            m_pView = new SdkView;
        }
        m_pView->setOwnedByPage(true);
        viewDidLoad();
    }
    return m_pView;
}

SdkView* SdkViewController::loadView() {
    SdkView* v = new SdkView(SdkRect(0, 0, sdkWindowWidthPoints(), sdkWindowHeightPoints()));
    v->setBackgroundColor(0xFFFFFFFFu);
    return v;
}

void SdkViewController::setTitle(const std::string& utf8) {
    m_sTitle = utf8;
    if (SdkNavigationController* nav = navigationController()) {
        nav->refreshBar();
    }
}

// The local strong reference ends on return, so the raw pointer is good only while something else
// holds the controller. An expired link gives null.
SdkNavigationController* SdkViewController::navigationController() const {
    std::shared_ptr<SdkViewController> nav = m_pNavigation.lock();
    return static_cast<SdkNavigationController*>(nav.get());
}

void SdkViewController::presentViewController(const std::shared_ptr<SdkViewController>& page, bool animated,
                                              std::function<void()> completion) {
    // A page in a stack presents from its stack, as the stack's view is the one shown.
    SdkViewController* over = this;
    if (SdkNavigationController* nav = navigationController()) {
        over = nav;
    }
    SdkScreen::shared().presentModal(over, page, animated, std::move(completion));
}

void SdkViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    SdkViewController* target = this;
    // A page with no modal link of its own stands for its stack, since presentViewController
    // recorded the link on the navigation controller.
    if (m_pPresented == nullptr && m_pPresenting == nullptr) {
        if (SdkNavigationController* nav = navigationController()) {
            target = nav;
        }
    }
    // What lies on top goes first: a pop-up that presents a page loses that page and stays up
    // itself.
    if (target->m_pPresented != nullptr) {
        SdkScreen& screen = SdkScreen::shared();
        screen.dismissModal(target->m_pPresented.get(), animated, std::move(completion));
        return;
    }
    SdkScreen& screen = SdkScreen::shared();
    if (screen.popup().get() == target) {
        screen.dismissPopup(animated ? 2 : 0);
        // This path runs the completion itself, right after asking for the dismissal; the modal
        // paths hand it to the screen.
        if (completion) {
            completion();
        }
        return;
    }
    screen.dismissModal(target, animated, std::move(completion));
}
