// The web payment page: the payment address in the SDK web view, closed back to
// the payment centre once the provider lands on its success address.
#include "AlipayWebViewController.h"

#include <string>

#include "PzDataSimple.h"
#include "SdkButton.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkWebView.h"
#include "app_os.h"

AlipayWebViewController::AlipayWebViewController() = default;

// The web view holds this page as a plain delegate pointer, so it is cleared before the page goes.
// The web view is null when the page's view was never loaded.
AlipayWebViewController::~AlipayWebViewController() {
    if (m_pWebView != nullptr)
        m_pWebView->setDelegate(nullptr);
}

// The marker may stand anywhere in the address, so parameters that the provider appends do not
// disturb the match.
bool AlipayWebViewController::isSuccessAddress(const std::string& address) {
    return address.find("tenpay_url_success") != std::string::npos ||
           address.find("alipayweb_url_success") != std::string::npos;
}

void AlipayWebViewController::viewDidLoad() {
    const int choice = PzDataSimple::sharedData().num;
    if (choice == 1)
        setTitle(u8"支付宝支付");
    else if (choice == 2)
        setTitle(u8"财付通支付");
    // Without a navigation controller there is no bar to hold the button, and backButton() stays
    // null.
    if (SdkNavigationController* nav = navigationController()) {
        nav->setLeftBarButton(
            SdkBarButton::picture("c_back.png", "c_back_s.png", kBackButtonSize, kBackButtonSize, [this] { back(); }));
        m_pBack = nav->barLeftButton();
    }
    SdkView* v = view();
    m_pWebView = new SdkWebView(v->bounds());
    m_pWebView->setOutlet("webView");
    // The delegate is set before the request so that no callback of the load is missed. url is
    // read once here; a later change has no effect on the page.
    m_pWebView->setDelegate(this);
    m_pWebView->loadRequest(url);
    v->addSubview(m_pWebView);
    // Up until the load starts or finishes (or fails: never left up).
    if (m_pWebView->isLoading())
        SdkScreen::shared().showActivityToast("", v);
}

void AlipayWebViewController::webViewDidStartLoad(SdkWebView* webView) {
    (void)webView;
    SdkScreen::shared().hideActivityToast();
}

// The wait mark is cleared for whatever page was loaded, but only a success address closes the
// page; the provider's intermediate pages stay open.
void AlipayWebViewController::webViewDidFinishLoad(SdkWebView* webView) {
    SdkScreen::shared().hideActivityToast();
    if (isSuccessAddress(webView->currentAddress()))
        back();
}

// The page stays open after a failure, and the player leaves it by the back button.
void AlipayWebViewController::webViewDidFailLoadWithError(SdkWebView* webView, const SdkError& error) {
    (void)webView;
    appLog("sdk payment page: the load failed (%d)", error.code);
    SdkScreen::shared().hideActivityToast();
}

void AlipayWebViewController::back() {
    if (SdkNavigationController* nav = navigationController())
        nav->popToRootViewControllerAnimated(true);
}
