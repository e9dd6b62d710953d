// The SDK's web pages over the real client, against the publisher stand-in:
// the web payment page (its title by channel, its wait mark, its landing on a
// success address, its back button), the payment help centre and the provider
// login page with both providers. A process a case, one stand-in a process;
// the stand-in's replies run on the ticks that take them.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "AlipayWebViewController.h"
#include "NetManager.h"
#include "PayHelpCache.h"
#include "PayHelpViewController.h"
#include "PublisherStandin.h"
#include "PzDataSimple.h"
#include "PzSDKValues.h"
#include "PzUUID.h"
#include "PzWebViewController.h"
#include "ScreenHarness.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkFiles.h"
#include "SdkHelper.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "SdkWebView.h"
#include "app_render.h"

namespace sdk_pay_webpage_test {

using pzsdk_testing::PublisherStandin;
using pzsdk_testing::StandinRequest;

struct Outcome {
    int calls = 0;
    nlohmann::json result;
    bool error = false;
    bool closedBeforeCall = false; // the page or the pop-up went before the completion ran
};

class SdkPayWebPages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness.start()) << harness.error();
        harness.setPixels(false);
        ASSERT_TRUE(standin().running());
        pzsdk_testing::pointSdkSettingsAt(standin());
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
    }
    void TearDown() override {
        sdkSetNetworkKindSource(nullptr);
        SdkScreen::resetForTesting();
    }

    PublisherStandin& standin() { return PublisherStandin::shared(); }

    void freshRow() {
        SdkScreen::resetForTesting();
        sdkDropAnimationsForTesting();
        settleUntil([] { return false; }, 100); // what the last row still had in flight
        ASSERT_TRUE(standin().reset());
        NetManager::resetForTesting();
        sdkSetNetworkKindSource([] { return 8; });
        outcome = std::make_shared<Outcome>();
        root = std::make_shared<SdkViewController>();
        nav = SdkNavigationController::create(root);
    }

    // Waits on the stand-in in real time and ticks once for each reply posted.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 10000) {
        return SdkScreenDriver(harness).settleUntil(done, maxMs);
    }

    // The stack over the game, as the payment centre's is.
    void presentStack() {
        SdkScreen::shared().rootViewController()->presentViewController(nav, false);
        harness.tick();
    }

    SdkCompletion recordingCompletion() {
        std::shared_ptr<Outcome> out = outcome;
        return [out](const nlohmann::json& result, const SdkError* error) {
            ++out->calls;
            out->result = result;
            out->error = error != nullptr;
            out->closedBeforeCall = SdkScreen::shared().modals().empty() || SdkScreen::shared().popup() == nullptr;
        };
    }

    // After the completion ran: the page goes, then the login pop-up.
    void expectPageThenPopupClose() {
        EXPECT_FALSE(outcome->closedBeforeCall) << "the completion runs before anything closes";
        bool popupFirst = false;
        ASSERT_TRUE(harness.tickUntil(
            [&] {
                const SdkScreen& screen = SdkScreen::shared();
                popupFirst = popupFirst || (!screen.modals().empty() && screen.popup() == nullptr);
                return screen.modals().empty() && screen.popup() == nullptr;
            },
            60));
        EXPECT_FALSE(popupFirst) << "the pop-up closes after the page";
    }

    // A shown label of that text anywhere in the window, or null.
    SdkLabel* shownLabel(const std::string& text) {
        for (SdkView* v : driver.findAllByClass("SdkLabel"))
            if (static_cast<SdkLabel*>(v)->text() == text)
                return static_cast<SdkLabel*>(v);
        return nullptr;
    }

    std::string page(const std::string& path) { return standin().paymentBaseUrl() + path; }

    // The help cache refreshed from this answer of the service.
    void refreshHelp(const std::string& answer) {
        ASSERT_TRUE(standin().setSwitch("{\"payment_help\": " + answer + "}"));
        bool done = false;
        pay_help_cache::refresh([&] { done = true; });
        ASSERT_TRUE(settleUntil([&] { return done; }));
    }

    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::shared_ptr<SdkViewController> root;
    std::shared_ptr<SdkNavigationController> nav;
};

class SdkPayChannels : public SdkPayWebPages {};
class SdkPayHelp : public SdkPayWebPages {};
class SdkPayProviderPage : public SdkPayWebPages {};

TEST_F(SdkPayChannels, WebPageTitledByChannelWaitsForItsLoadAndPopsToTheRootOnASuccessAddress) {
    struct Row {
        const char* name;
        int num;
        const char* title;
        const char* landing; // where the payment address redirects to
        bool closes;
    };
    const Row rows[] = {
        {"Alipay, success in the query", 1, u8"支付宝支付", "pay/return?next=alipayweb_url_success&id=1", true},
        {"TenPay, success in the path", 2, u8"财付通支付", "tenpay_url_success/done", true},
        {"another choice, a pending page", 7, "", "pay/pending", false},
        {"Alipay, a failed address", 1, u8"支付宝支付", "pay/alipayweb_url_failure", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        ASSERT_NO_FATAL_FAILURE(presentStack());
        ASSERT_TRUE(standin().redirectPath("/pay/start", page(row.landing)));
        ASSERT_TRUE(standin().delayPath("/pay/start", 200));
        PzDataSimple::sharedData().num = row.num;
        auto web = std::make_shared<AlipayWebViewController>();
        web->url = page("pay/start");
        nav->pushViewController(web, true);
        harness.tick();
        EXPECT_EQ(nav->barTitleLabel()->text(), row.title);
        EXPECT_TRUE(SdkScreen::shared().isActivityToastShown()) << "the wait mark stands while the page loads";
        EXPECT_EQ(web->webView()->frame(), web->view()->bounds()) << "the web view follows the page below the bar";
        EXPECT_EQ(web->view()->frame().h, sdkWindowHeightPoints() - SdkNavigationController::kBarHeight);
        ASSERT_NE(web->backButton(), nullptr);
        EXPECT_EQ(web->backButton()->frame().w, 32.0f);
        EXPECT_EQ(web->backButton()->frame().h, 32.0f);
        ASSERT_TRUE(settleUntil([&] { return web->webView()->state() != kSdkWebViewLoading; }));
        EXPECT_EQ(web->webView()->currentAddress(), page(row.landing));
        EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
        harness.tick(15); // the slide back
        EXPECT_EQ(nav->viewControllers().size(), row.closes ? 1u : 2u);
        if (!row.closes) {
            ASSERT_TRUE(driver.tap(web->backButton()));
            harness.tick(15);
            EXPECT_EQ(nav->viewControllers().size(), 1u) << "back pops to the root";
            EXPECT_EQ(nav->topViewController(), root);
        }
    }
}

TEST_F(SdkPayChannels, WebPageTakesTheWaitMarkDownWhenItsLoadFails) {
    ASSERT_NO_FATAL_FAILURE(freshRow());
    ASSERT_NO_FATAL_FAILURE(presentStack());
    ASSERT_TRUE(standin().closePath("/pay/dropped"));
    PzDataSimple::sharedData().num = 2;
    auto web = std::make_shared<AlipayWebViewController>();
    web->url = page("pay/dropped");
    nav->pushViewController(web, false);
    harness.tick();
    ASSERT_TRUE(settleUntil([&] { return web->webView()->state() == kSdkWebViewFailed; }));
    EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
    EXPECT_EQ(nav->viewControllers().size(), 2u);
}

TEST_F(SdkPayHelp, HelpPageShowsTheCachedDocumentAsTextAndKeepsItWhileOpen) {
    struct Row {
        const char* name;
        const char* answer; // the service's help answer, null for none fetched
        const char* text;
    };
    const Row rows[] = {
        {"a cached document", u8R"({"version": "5", "content": "<h2>充值帮助</h2><p>1. 到账&amp;查询</p>"})",
         u8"充值帮助\n1. 到账&查询"},
        {"an empty document", R"({"version": "5", "content": ""})", ""},
        {"no document", nullptr, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        ::remove(htmlPath().c_str());
        if (row.answer != nullptr)
            ASSERT_NO_FATAL_FAILURE(refreshHelp(row.answer));
        ASSERT_NO_FATAL_FAILURE(presentStack());
        auto help = std::make_shared<PayHelpViewController>();
        nav->pushViewController(help, true);
        harness.tick(15);
        EXPECT_EQ(nav->barTitleLabel()->text(), u8"帮助中心");
        EXPECT_EQ(help->webView()->state(), kSdkWebViewDocument);
        EXPECT_EQ(help->webView()->documentText(), row.text);
        EXPECT_EQ(help->webView()->browserHandOffs(), 0);
        const size_t fetched = standin().requests().size();
        // A newer answer replaces the file while the page is open.
        ASSERT_NO_FATAL_FAILURE(refreshHelp(R"({"version": "9", "content": "<p>newer</p>"})"));
        std::string cached;
        ASSERT_TRUE(pay_help_cache::readDocument(cached));
        EXPECT_EQ(cached, "<p>newer</p>");
        harness.tick(5);
        EXPECT_EQ(help->webView()->documentText(), row.text);
        ASSERT_NE(help->backButton(), nullptr);
        EXPECT_EQ(help->backButton()->frame().w, 41.0f);
        EXPECT_EQ(help->backButton()->frame().h, 40.0f);
        ASSERT_TRUE(driver.tap(help->backButton()));
        harness.tick(15);
        EXPECT_EQ(nav->viewControllers().size(), 1u);
        EXPECT_EQ(standin().requests().size(), fetched + 1) << "the page itself fetches nothing";
    }
}

TEST_F(SdkPayProviderPage, TheQQPageLandsOnProxyAndLogsInThenClosesItselfAndThePopup) {
    ASSERT_NO_FATAL_FAILURE(freshRow());
    SdkScreen::shared().presentPopup(std::make_shared<SdkViewController>(), 2); // the login pop-up
    harness.tick(15);
    std::string redirect;
    NetManager::shareManager().snsLoginType(4, [&](const nlohmann::json& result, const SdkError*) {
        if (result.contains("result") && result["result"].is_object())
            redirect = result["result"].value("redirect", "");
        if (redirect.empty())
            redirect = "none";
    });
    ASSERT_TRUE(settleUntil([&] { return !redirect.empty(); }));
    auto web = std::make_shared<PzWebViewController>(redirect);
    web->type = PzWebViewController::kTypeQQ;
    web->block = recordingCompletion();
    auto stack = SdkNavigationController::create(web);
    SdkScreen::shared().rootViewController()->presentViewController(stack, true);
    harness.tick();
    EXPECT_EQ(web->info, (OAParameters{{"state", "standin-state"},
                                       {"device_identifier", PzUUID::uuid()},
                                       {"channel_id", PzSDKValues::current().channel},
                                       {"imei", "standin-imei"},
                                       {"game_id", "3001"}}));
    ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(outcome->result.value("game_id", ""), "3001");
    EXPECT_FALSE(outcome->result.value("open_id", "").empty());
    const std::vector<StandinRequest> callbacks = standin().requestsTo("/tencent/social_login_callback");
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].signature, "ok");
    EXPECT_EQ(callbacks[0].names(), (std::vector<std::string>{"state", "device_identifier", "channel_id", "imei",
                                                              "game_id", "access_token", "expires_in"}));
    EXPECT_EQ(callbacks[0].param("expires_in"), "7776000");
    EXPECT_EQ(callbacks[0].param("access_token").compare(0, 6, "qq-at-"), 0);
    EXPECT_EQ(callbacks[0].param("game_id"), "3001");
    ASSERT_NO_FATAL_FAILURE(expectPageThenPopupClose());
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(SdkPayProviderPage, SinaLandingOtherPagesCloseNoNetworkAndARefusal) {
    enum Kind { kSina, kOther, kNoNetwork, kRefused };
    struct Row {
        const char* name;
        Kind kind;
    };
    const Row rows[] = {
        {"the Sina landing logs in", kSina},
        {"another page sends nothing and closes on its button", kOther},
        {"no network: a toast, and the page still loads", kNoNetwork},
        {"the account service refuses", kRefused},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        SdkScreen::shared().presentPopup(std::make_shared<SdkViewController>(), 2);
        harness.tick(15);
        if (row.kind == kNoNetwork)
            sdkSetNetworkKindSource([] { return 0; });
        if (row.kind == kRefused)
            ASSERT_TRUE(
                standin().answerPath("/sina_sns_callback", 400, u8"{\"err_code\": 7, \"err_detail\": \"授权失败\"}"));
        std::string address = standin().accountBaseUrl() + "sina/authorize";
        if (row.kind == kOther) {
            ASSERT_TRUE(standin().answerPath("/sina/elsewhere", 200, "<p>sign in</p>"));
            address = standin().accountBaseUrl() + "sina/elsewhere";
        }
        auto web = std::make_shared<PzWebViewController>(address);
        web->type = PzWebViewController::kTypeSina;
        web->block = recordingCompletion();
        auto stack = SdkNavigationController::create(web);
        SdkScreen::shared().rootViewController()->presentViewController(stack, false);
        harness.tick();
        const bool noNetworkToast = shownLabel(u8"请检查您的网络状态") != nullptr;
        EXPECT_EQ(noNetworkToast, row.kind == kNoNetwork);
        ASSERT_TRUE(settleUntil([&] { return web->webView()->state() != kSdkWebViewLoading; }));
        EXPECT_EQ(web->webView()->state(), kSdkWebViewLoaded);

        if (row.kind == kOther) {
            settleUntil([] { return false; }, 200);
            EXPECT_TRUE(standin().requestsTo("/sina_sns_callback").empty());
            EXPECT_TRUE(standin().requestsTo("/tencent/social_login_callback").empty());
            ASSERT_TRUE(driver.tap(stack->barRightButton()));
            EXPECT_EQ(stack->barRightButton()->currentTitle(), u8"关闭");
            harness.tick(15);
            EXPECT_TRUE(SdkScreen::shared().modals().empty());
            EXPECT_NE(SdkScreen::shared().popup(), nullptr) << "closing the page leaves the login pop-up";
            EXPECT_EQ(outcome->calls, 0);
            continue;
        }
        EXPECT_TRUE(web->webView()->isHidden());
        SdkLabel* toast = shownLabel(u8"正在登录...");
        ASSERT_NE(toast, nullptr);
        float x = 0, y = 0;
        toast->windowOrigin(x, y);
        EXPECT_LT(y, 100.0f) << "the toast sits at the top";
        ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
        EXPECT_EQ(outcome->error, row.kind == kRefused);
        std::vector<StandinRequest> signedCalls;
        for (const StandinRequest& r : standin().requestsTo("/sina_sns_callback"))
            if (r.hasAuthorization)
                signedCalls.push_back(r);
        ASSERT_EQ(signedCalls.size(), 1u);
        EXPECT_EQ(signedCalls[0].signature, "ok");
        EXPECT_EQ(signedCalls[0].names(),
                  (std::vector<std::string>{"uid", "access_token", "expires_in", "udid", "channel_id"}));
        EXPECT_EQ(signedCalls[0].param("udid"), PzUUID::uuid());
        if (row.kind == kSina)
            EXPECT_FALSE(outcome->result.value("open_id", "").empty());
        ASSERT_NO_FATAL_FAILURE(expectPageThenPopupClose());
        if (row.kind == kSina) {
            // Shown for 3.0 s from the landing.
            EXPECT_NE(shownLabel(u8"正在登录..."), nullptr);
            harness.tickWithin(3200, [] { return false; });
            EXPECT_EQ(shownLabel(u8"正在登录..."), nullptr);
        }
    }
}

} // namespace sdk_pay_webpage_test
