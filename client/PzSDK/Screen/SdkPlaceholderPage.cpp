/*
 * Builds a plain page from a label and a close button, and works out at the tap how the page was
 * shown so that it leaves the same way. A small view subclass computes both children's frames from
 * its own, so the page fits whatever frame it gets. Closing tries the navigation stack first, then
 * a view lying directly on the window, then an ordinary dismissal.
 */
#include "SdkPlaceholderPage.h"

#include <algorithm>

#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "app_os.h"

SdkPlaceholderPage::SdkPlaceholderPage(const std::string& className, const SdkPageArgs& args)
    : m_sClassName(className), m_args(args) {
    appLog("sdk: no page %s is registered; a placeholder page stands in", className.c_str());
}

std::string SdkPlaceholderPage::shownText() const {
    return m_sClassName + " (" + kNotRegistered + ")";
}

namespace SdkPlaceholderPage_cpp {

// Lays its name and close button out in whatever frame the page is shown.
class PlaceholderView : public SdkView {
public:
    PlaceholderView(SdkLabel* name, SdkButton* close)
        : SdkView(SdkRect(0, 0, 273, 268)), m_pName(name), m_pClose(close) {
        addSubview(name);
        addSubview(close);
        layoutSubviews();
    }
    void layoutSubviews() override {
        const float w = frame().w, h = frame().h;
        // The cap of a third keeps room for the name in a low frame: at 268 high the button gets
        // 32 and the label 268 - 32 - 12 = 224; at 60 high they get 20 and 28.
        const float buttonH = std::min(32.0f, h / 3);
        m_pName->setFrame(SdkRect(4, 4, std::max(0.0f, w - 8), std::max(0.0f, h - buttonH - 12)));
        m_pClose->setFrame(SdkRect((w - std::min(80.0f, w - 8)) / 2, h - buttonH - 4, std::min(80.0f, w - 8), buttonH));
    }

private:
    SdkLabel* m_pName;
    SdkButton* m_pClose;
};

} // namespace SdkPlaceholderPage_cpp

SdkView* SdkPlaceholderPage::loadView() {
    m_pName = new SdkLabel;
    m_pName->setFontSize(12);
    m_pName->setTextColor(0xFFFFFFFFu);
    m_pName->setAlignment(kSdkAlignCenter);
    m_pName->setNumberOfLines(0);
    m_pName->setOutlet("placeholderName");
    m_pClose = new SdkButton;
    m_pClose->setBackgroundColor(0xFF4A5568u);
    m_pClose->setTitleFontSize(12);
    m_pClose->setTitle(u8"关闭");
    m_pClose->setOutlet("placeholderClose");
    // The action holds a plain pointer, so the page must be alive whenever its button can be
    // tapped.
    m_pClose->addAction([this](SdkButton*) { close(); });
    // The size of the SDK pop-up; whoever shows it may set another frame.
    auto* v = new SdkPlaceholderPage_cpp::PlaceholderView(m_pName, m_pClose);
    v->setBackgroundColor(0xFF30343Cu);
    m_pName->setText(shownText());
    return v;
}

void SdkPlaceholderPage::close() {
    // Keeps the page alive to the end of this call, as popping or dismissing may drop the last
    // other reference to it.
    std::shared_ptr<SdkViewController> self = shared_from_this();
    if (SdkNavigationController* nav = navigationController()) {
        // Popping needs a page underneath; a lone page takes its whole navigation controller away
        // instead.
        if (nav->viewControllers().size() > 1) {
            nav->popViewControllerAnimated(false);
            return;
        }
        nav->dismissViewControllerAnimated(false);
        return;
    }
    if (SdkScreen::shared().topPage() == nullptr) {
        // Shown as a view of the window's own: the page keeps its view.
        if (isViewLoaded()) {
            view()->detachFromSuperview();
        }
        return;
    }
    dismissViewControllerAnimated(false);
}
