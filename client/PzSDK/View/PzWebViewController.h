// The provider login web page of the SDK login (QQ, type 4; Sina, type 1): the
// provider's page in the SDK web view under a "关闭" button. It reads the
// provider's answer from the addresses it loads: a landing on "proxy.htm" sends
// the QQ login with the gathered info and the fragment's token; a landing on
// "sina_sns_callback" sends the Sina login with the whole address. The answer
// goes to the login completion; then the page is dismissed and, after that,
// the login pop-up. "关闭" only dismisses the page.
#pragma once

#include <string>

#include "NetManager.h"
#include "OAHovURLRequest.h"
#include "SdkViewController.h"
#include "SdkWebView.h"

class PzWebViewController : public SdkViewController, public SdkWebViewDelegate {
public:
    static constexpr int kTypeSina = 1;
    static constexpr int kTypeQQ = 4;

    explicit PzWebViewController(const std::string& address);
    ~PzWebViewController() override;
    std::string className() const override { return "PzWebViewController"; }

    // The login completion; called with the account service's answer.
    SdkCompletion block;
    // kTypeQQ or kTypeSina, set by the login view.
    int type = 0;
    // The provider's login address (UTF-8).
    std::string url;
    // For the QQ login: "state", "device_identifier", "channel_id", "imei",
    // "game_id", later "expires_in" and "access_token", in that order.
    OAParameters info;

    SdkWebView* webView() const { return m_pWebView; }

    // Dismisses the page (animated), telling nobody.
    void back();

    bool shouldAutorotate() const override { return false; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }

    void webViewDidFinishLoad(SdkWebView* webView) override;

    // The QQ address's query, as info gathers it; false when it holds no pair.
    static bool infoFromQQAddress(const std::string& address, OAParameters& out);

protected:
    SdkView* loadView() override { return sdkMakeWebPageView(); }
    void viewDidLoad() override;

private:
    void finish(const nlohmann::json& result, const SdkError* error);

    SdkWebView* m_pWebView = nullptr; // a subview
};

// Whether the network kind reports a network (IsEnableWIFI || IsEnable3G):
// appGetApnType() unless a test replaced the source.
bool IsEnableWIFI();
bool IsEnable3G();
// Replaces the network kind's source (null restores appGetApnType).
void sdkSetNetworkKindSource(int (*source)());
