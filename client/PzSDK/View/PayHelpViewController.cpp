// The payment help centre: the cached help document as text. The page reads
// the file when its view loads and never again, so an answer that replaces the
// file while it is open does not change what it shows.
#include "PayHelpViewController.h"

#include <string>

#include "SdkButton.h"
#include "SdkFiles.h"
#include "SdkHelper.h"
#include "SdkNavigationController.h"
#include "SdkWebView.h"

namespace PayHelpViewController_cpp {

// The largest help document read; a bigger file shows an empty page.
constexpr size_t kMaxDocumentBytes = 1 << 20;

} // namespace PayHelpViewController_cpp

PayHelpViewController::PayHelpViewController() : url(htmlPath()) {}

PayHelpViewController::~PayHelpViewController() = default;

void PayHelpViewController::viewDidLoad() {
    setTitle(u8"帮助中心");
    if (SdkNavigationController* nav = navigationController()) {
        nav->setLeftBarButton(SdkBarButton::picture("c_back.png", "c_back_s.png", kBackButtonWidth, kBackButtonHeight,
                                                    [this] { back(); }));
        m_pBack = nav->barLeftButton();
    }
    SdkView* v = view();
    m_pWebView = new SdkWebView(v->bounds());
    m_pWebView->setOutlet("webView");
    v->addSubview(m_pWebView);
    std::string document;
    if (!url.empty() && !sdkReadSmallFile(url, document, PayHelpViewController_cpp::kMaxDocumentBytes))
        document.clear();
    m_pWebView->loadDocument(document);
}

void PayHelpViewController::back() {
    if (SdkNavigationController* nav = navigationController())
        nav->popViewControllerAnimated(true);
}
