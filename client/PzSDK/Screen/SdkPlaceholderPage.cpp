#include "SdkPlaceholderPage.h"

#include <cstdio>

#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "app_os.h"

SdkPlaceholderPage::SdkPlaceholderPage(const std::string& className, const SdkPageArgs& args)
    : m_sClassName(className), m_args(args) {
    appLog("sdk: %s is not yet built; a placeholder page stands in", className.c_str());
}

std::string SdkPlaceholderPage::shownText() const {
    return m_sClassName + " (" + kNotYetBuilt + ")";
}

SdkView* SdkPlaceholderPage::loadView() {
    // The size of the SDK pop-up; whoever shows it may set another frame.
    auto* v = new SdkView(SdkRect(0, 0, 273, 268));
    v->setBackgroundColor(0xFF30343Cu);
    m_pName = new SdkLabel(SdkRect(10, 90, 253, 24));
    m_pName->setFontSize(14);
    m_pName->setTextColor(0xFFFFFFFFu);
    m_pName->setAlignment(kSdkAlignCenter);
    m_pName->setText(shownText());
    m_pName->setOutlet("placeholderName");
    v->addSubview(m_pName);
    m_pClose = new SdkButton(SdkRect(96, 150, 80, 32));
    m_pClose->setBackgroundColor(0xFF4A5568u);
    m_pClose->setTitle(u8"关闭");
    m_pClose->setOutlet("placeholderClose");
    m_pClose->addAction([this](SdkButton*) { close(); });
    v->addSubview(m_pClose);
    return v;
}

void SdkPlaceholderPage::close() {
    std::shared_ptr<SdkViewController> self = shared_from_this();
    if (SdkNavigationController* nav = navigationController()) {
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
