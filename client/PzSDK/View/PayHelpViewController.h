// The payment centre's help centre: the cached help document ("help.html" in
// the SDK's data folder) shown as text in the SDK web view under the title
// "帮助中心", with a back button that pops the page. It reads the file once when
// its view loads: a newer answer written while it is open is not shown. A
// missing or empty document shows an empty page.
#pragma once

#include <string>

#include "SdkViewController.h"
#include "SdkWebView.h"

class SdkButton;
class SdkWebView;

class PayHelpViewController : public SdkViewController {
public:
    static constexpr float kBackButtonWidth = 41.0f;
    static constexpr float kBackButtonHeight = 40.0f;

    PayHelpViewController();
    ~PayHelpViewController() override;
    std::string className() const override { return "PayHelpViewController"; }

    // The help document's path ("help.html" in the SDK's data folder).
    std::string url;
    SdkWebView* webView() const { return m_pWebView; }
    SdkButton* backButton() const { return m_pBack; }

    // Pops the page, animated.
    void back();

    bool shouldAutorotate() const override { return false; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }

protected:
    SdkView* loadView() override { return sdkMakeWebPageView(); }
    void viewDidLoad() override;

private:
    SdkWebView* m_pWebView = nullptr; // a subview
    SdkButton* m_pBack = nullptr;
};
