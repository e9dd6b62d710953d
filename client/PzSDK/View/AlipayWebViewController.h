// The payment web page of the web channels: the payment address in the SDK web
// view under a title chosen by PzDataSimple's num (1 "支付宝支付", 2
// "财付通支付", else none), a back button that pops to the navigation root (the
// payment centre), the toast view's wait mark until a load starts or finishes,
// and a pop to the root once a load finishes on a success address.
#pragma once

#include <memory>
#include <string>

#include "SdkViewController.h"
#include "SdkWebView.h"

class SdkButton;

class AlipayWebViewController : public SdkViewController, public SdkWebViewDelegate {
public:
    static constexpr float kBackButtonSize = 32.0f;

    AlipayWebViewController();
    ~AlipayWebViewController() override;
    std::string className() const override { return "AlipayWebViewController"; }

    // Set before the page is pushed (UTF-8, escapes already added).
    std::string url;
    SdkWebView* webView() const { return m_pWebView; }
    SdkButton* backButton() const { return m_pBack; }

    // Pops the navigation controller to its root, animated.
    void back();

    bool shouldAutorotate() const override { return false; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }

    void webViewDidStartLoad(SdkWebView* webView) override;
    void webViewDidFinishLoad(SdkWebView* webView) override;
    void webViewDidFailLoadWithError(SdkWebView* webView, const SdkError& error) override;

    // Whether a loaded address is a payment's success page.
    static bool isSuccessAddress(const std::string& address);

protected:
    SdkView* loadView() override { return sdkMakeWebPageView(); }
    void viewDidLoad() override;

private:
    SdkWebView* m_pWebView = nullptr; // a subview
    SdkButton* m_pBack = nullptr;     // the bar's left button
};
