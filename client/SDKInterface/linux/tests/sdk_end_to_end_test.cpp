// The SDK road from end to end in the real client: the game bridge over the
// publisher SDK installed before the client starts, the game's stand-in on
// "play" and the publisher stand-in. The SDK login scene opens the automatic
// login by itself, the stored token logs in, command 301 reaches the platform
// gate and the enter-game screen follows; after a logout with the token
// expired, the scene's login button leads the stored password to log in again.
// A charge as the VIP scene asks for it opens the payment centre, whose web
// order lands on the payer's success page and whose back button tells the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AutoLoginViewController.h"
#include "CSDKUserInfo.h"
#include "ChargeCenterViewController.h"
#include "ChargeInfoCell.h"
#include "ChargeProfileItem.h"
#include "CSdkLoginScene.h"
#include "CommData.h"
#include "LMGameSystem.h"
#include "LoginMsg.h"
#include "LoginSelectScene.h"
#include "NetManager.h"
#include "NotificationCenter.h"
#include "PublisherStandin.h"
#include "PzGameSdk.h"
#include "PzSDKValues.h"
#include "SceneManager.h"
#include "ScreenHarness.h"
#include "SdkAlertView.h"
#include "SdkBridge.h"
#include "SdkButton.h"
#include "SdkHttpTransport.h"
#include "SdkHorizMenu.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "PzSDK.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "SdkUserDefaults.h"
#include "StandinPlayScenario.h"
#include "StandinServer.h"
#include "app_os.h"
#include "app_render.h"
#include "sdk_started_client.h"

using namespace tessel;

namespace sdk_end_to_end_test {

const char* const kName = "hero01";
const char* const kPassword = "secret1";
const uint32_t kCmdSdkLogin = 301;

struct Observer : XAPPobject {
    void success(void* payload) {
        ++successes;
        user = *static_cast<CSDKUserInfo*>(payload);
    }
    void charge(void* payload) {
        ++charges;
        notify = *static_cast<TSdkNotify*>(payload);
    }
    int successes = 0;
    CSDKUserInfo user;
    int charges = 0;
    TSdkNotify notify;
};

class SdkEndToEndTest : public ::testing::Test {
protected:
    pzsdk_testing::PublisherStandin& standin() { return pzsdk_testing::PublisherStandin::shared(); }

    // Waits on the stand-ins in real time and ticks once for each reply posted.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 15000) {
        return SdkScreenDriver(harness).settleUntil(done, maxMs);
    }

    // The stand-ins, the bridge installed before the client starts, the game's
    // "Config" list with the stand-in's consumer and the SDK's resource bundle.
    void startWithSdk() {
        ASSERT_TRUE(standin().running());
        ASSERT_TRUE(standin().reset());
        pzsdk_testing::StandinUser user;
        user.name = kName;
        user.password = kPassword;
        ASSERT_TRUE(standin().addUser(user));
        ASSERT_NO_FATAL_FAILURE(sdk_started_client::startWithSdk(harness));
    }

    // What is shown once its animations ran, checked painted and readable.
    void shoot(const std::string& name) {
        harness.tick(15);
        harness.setPixels(true);
        harness.tick(2);
        const screentest::ScreenHarness::Shot shot = harness.shoot(name, "sdk");
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        EXPECT_TRUE(harness.readabilityProblems().empty()) << name;
        harness.setPixels(false);
    }

    ORVL::TPlatformLoginParamIn lastSdkLogin(size_t count) {
        ORVL::TPlatformLoginParamIn in;
        std::vector<standin::RecordedRequest> requests = harness.requestsOf(kCmdSdkLogin);
        EXPECT_EQ(requests.size(), count);
        if (requests.size() != count)
            return in;
        EXPECT_EQ(requests.back().path, standin::StandinServer::kPlatformGatePath);
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(requests.back().params);
        in.readFrom(is);
        return in;
    }

    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    Observer observer;
};

TEST_F(SdkEndToEndTest, TheStoredAccountLogsInByItsTokenThenByItsPasswordAndTheGameFollows) {
    ASSERT_NO_FATAL_FAILURE(startWithSdk());
    NotificationCenter::sharedNotificationCenter()->addObserver(&observer, notification_selector(Observer::success),
                                                                kSdkLoginSuccess, nullptr);

    // An account stored with a token the stand-in issued, the game held on a
    // blank screen meanwhile.
    harness.show(new Component);
    // The SDK started with the root, before the list was there: its services
    // are made again with the list's consumer.
    PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
    NetManager::resetForTesting();
    std::string tokenKey, tokenSecret;
    bool issued = false;
    NetManager::shareManager().loginWithName(kName, kPassword, "0", [&](const nlohmann::json& r, const SdkError* e) {
        issued = true;
        if (e == nullptr) {
            tokenKey = r.value("tokenKey", "");
            tokenSecret = r.value("tokenSecret", "");
        }
    });
    ASSERT_TRUE(settleUntil([&] { return issued && !standin().requestsTo("/track/active").empty(); }));
    ASSERT_FALSE(tokenKey.empty());
    NetManager::resetForTesting();
    Account account;
    account.name = kName;
    account.pwd = kPassword;
    LoginInfo info;
    info.appkey = standin().appKey();
    info.tokenKey = tokenKey;
    info.tokenSecret = tokenSecret;
    account.addLoginInfo(info);
    ASSERT_TRUE(AccountManager::storeAccount(account));

    // The SDK login scene opens the automatic login by itself.
    harness.showScene(SCENE_LOGIN, nullptr, true);
    harness.tick();
    auto* scene = dynamic_cast<CSdkLoginScene*>(harness.current());
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(harness.tickUntil([] { return SdkScreen::shared().popup() != nullptr; }, 30));
    auto* label = driver.find<SdkLabel>("accountLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), kName);
    shoot("auto-login");

    struct Round {
        const char* name;
        bool expire; // the token expired first: the stored password logs in
    };
    const Round rounds[] = {{"the stored token", false}, {"the stored password after a logout", true}};
    size_t logins = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        if (round.expire) {
            SceneManager::getInstance()->logout();
            harness.tick();
            scene = dynamic_cast<CSdkLoginScene*>(harness.current());
            ASSERT_NE(scene, nullptr);
            ASSERT_TRUE(standin().expireToken(tokenKey));
            harness.tick(5);
            EXPECT_EQ(SdkScreen::shared().popup(), nullptr) << "the automatic opening happens once a run";
            ASSERT_TRUE(harness.tapSprite(scene, 0));
            ASSERT_TRUE(harness.tickUntil([] { return SdkScreen::shared().popup() != nullptr; }, 30));
        }
        const size_t passwordLogins = standin().requestsTo("/oauth/authenticate").size();
        ASSERT_TRUE(harness.tickUntil(
            [&] {
                auto* shown = driver.find<SdkLabel>("showLable");
                return shown != nullptr && shown->text() == u8"拼命加载中...";
            },
            120));
        ASSERT_TRUE(settleUntil([&] { return observer.successes > static_cast<int>(logins); }));
        ++logins;
        auto* shown = driver.find<SdkLabel>("showLable");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), std::string(kName) + u8" 欢迎回来");
        EXPECT_EQ(standin().requestsTo("/oauth/authenticate").size(), passwordLogins + (round.expire ? 1 : 0));

        // The game's platform login, then the enter-game screen.
        ASSERT_TRUE(harness.tickWithin(5000, [&] { return harness.requestsOf(kCmdSdkLogin).size() >= logins; }));
        const ORVL::TPlatformLoginParamIn in = lastSdkLogin(logins);
        EXPECT_EQ(in.platformId, 5012);
        EXPECT_EQ(in.sdkUserId, observer.user.getsID());
        EXPECT_EQ(in.sdkToken, observer.user.getsToken());
        EXPECT_EQ(in.sdkExtra, observer.user.getSecretToken());
        EXPECT_FALSE(in.sdkUserId.empty());
        EXPECT_FALSE(in.sdkExtra.empty());
        ASSERT_TRUE(harness.tickWithin(5000, [&] {
            return harness.currentScene<LoginSelectScene>(SCENE_LOGIN_SELECT) != nullptr &&
                   SdkScreen::shared().popup() == nullptr;
        }));
    }
    NotificationCenter::sharedNotificationCenter()->removeObserver(&observer, kSdkLoginSuccess);
}

// A launch starts the SDK twice (as the root is made, and when the shell says
// the application launched): its update check's answer comes before any SDK
// page exists, and the player sees the offer once, over the game.
TEST_F(SdkEndToEndTest, ANewerVersionIsOfferedOverTheGameOnceALaunch) {
    ASSERT_NO_FATAL_FAILURE(startWithSdk());
    // The client's own start ran before the list was there: its checks were refused.
    ASSERT_TRUE(settleUntil([] { return sdkHttpUnanswered() == 0; }));
    ASSERT_TRUE(standin().offerNewerVersion(false, "https://dl.example/lumora.apk", u8"新版本已上线"));
    harness.show(new Component);
    // This launch's services, with the list the start reads.
    PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
    NetManager::resetForTesting();
    const size_t checked = standin().requestsTo("/version/checkupdate").size();
    PzSDK::initSdk();
    doAppStatus(APP_STATUS_LAUNCHED, nullptr, nullptr);
    ASSERT_TRUE(settleUntil([&] {
        return standin().requestsTo("/version/checkupdate").size() == checked + 2 && sdkHttpUnanswered() == 0;
    }));
    harness.tick(3);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr) << "no SDK page is up";
    SdkAlertView* alert = driver.topAlert();
    ASSERT_NE(alert, nullptr) << "the offer reached the player";
    EXPECT_EQ(alert->title(), u8"发现更新");
    EXPECT_EQ(alert->message(), u8"新版本已上线");
    shoot("update-offer");
    ASSERT_TRUE(driver.tapAlertButton(0)); // "取消"
    harness.tick(2);
    EXPECT_EQ(driver.topAlert(), nullptr) << "one alert for the two checks";
    ASSERT_TRUE(settleUntil([&] {
        std::vector<std::string> ids;
        for (const pzsdk_testing::StandinRequest& r : standin().requestsTo("/stat/report"))
            ids.push_back(r.param("action_id"));
        return std::count(ids.begin(), ids.end(), "1123") == 1 && std::count(ids.begin(), ids.end(), "1121") == 1;
    }));
}

class SdkPayEndToEndTest : public SdkEndToEndTest {
protected:
    // Frames enough for the pages' animations (0.3 s) to run out.
    void rest() { harness.tick(30); }
    ChargeCenterViewController* centre() {
        return dynamic_cast<ChargeCenterViewController*>(PzSDK::shareInstance().chargeCenter().get());
    }
    // Chooses the tab of the channel and lets the grid settle.
    void chooseTab(const std::string& channel) {
        ChargeCenterViewController* c = centre();
        for (size_t i = 0; i < c->showPayMethod.size(); ++i) {
            if (c->showPayMethod[i]->identifier == channel) {
                ASSERT_TRUE(driver.tap(c->payMethodMenu->itemLabel(static_cast<int>(i))));
                rest();
                ASSERT_EQ(c->item->identifier, channel);
                return;
            }
        }
        FAIL() << "no tab for channel " << channel;
    }
    // Opened: the profile answered and the page came to rest.
    void awaitCentre() {
        ASSERT_NE(centre(), nullptr);
        ASSERT_TRUE(settleUntil([&] { return centre()->profileFlag != 0; }));
        ASSERT_EQ(centre()->profileFlag, 1);
        rest();
    }
};

TEST_F(SdkPayEndToEndTest, TheVipChargeOpensTheFixedPriceCentreWhoseWebOrderLandsAndWhoseBackTellsTheGame) {
    ASSERT_NO_FATAL_FAILURE(startWithSdk());
    NotificationCenter::sharedNotificationCenter()->addObserver(&observer, notification_selector(Observer::charge),
                                                                kSdkChargeNotify, nullptr);
    harness.show(new Component);
    // The SDK login through the HTTP API with the list's consumer.
    PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
    NetManager::resetForTesting();
    bool loggedIn = false;
    NetManager::shareManager().loginWithName(
        kName, kPassword, "0", [&](const nlohmann::json&, const SdkError* e) { loggedIn = e == nullptr; });
    ASSERT_TRUE(settleUntil([&] { return loggedIn && !standin().requestsTo("/track/active").empty(); }));

    // 60 gold as the VIP scene asks for it: the fixed price of 6 yuan.
    sdkDoChargeJNI("", "1", "zoneid=1&uin=2048", 60, "");
    ASSERT_NO_FATAL_FAILURE(awaitCentre());
    ChargeCenterViewController* c = centre();
    EXPECT_EQ(c->mode, 1);
    auto* info = dynamic_cast<ChargeInfoCell*>(c->collectionView->cellForItemAtIndexPath(SdkIndexPath(0, 0)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->product()->text(), u8"购买元宝60个");
    EXPECT_EQ(info->price()->text(), u8"6.00元");
    ASSERT_NO_FATAL_FAILURE(chooseTab("41"));
    shoot("pay-centre-fixed-card");
    ASSERT_NO_FATAL_FAILURE(chooseTab("6"));
    shoot("pay-centre-fixed-alipay");

    // The pay button orders; the web page follows the payment address to its
    // success page and pops back to the centre.
    SdkNavigationController* nav = c->navigationController();
    ASSERT_NE(nav, nullptr);
    auto* button = dynamic_cast<SdkButton*>(driver.findByOutlet("button", c->collectionView));
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->currentTitle(), u8"立即充值");
    ASSERT_TRUE(driver.tap(button));
    ASSERT_TRUE(settleUntil([&] { return !standin().requestsTo("/pay/alipayweb_url_success").empty(); }));
    const std::vector<pzsdk_testing::StandinRequest> orders = standin().requestsTo("/payments/create");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].param("price"), "6");
    EXPECT_EQ(orders[0].param("paymethod"), "6");
    EXPECT_EQ(orders[0].param("product_name"), u8"购买元宝60个");
    EXPECT_EQ(orders[0].param("server_id"), "1");
    EXPECT_EQ(orders[0].param("extral_info"), "zoneid=1&uin=2048");
    ASSERT_TRUE(settleUntil([&] {
        harness.advance(50);
        harness.tick();
        return nav->viewControllers().size() == 1;
    }));
    EXPECT_EQ(nav->topViewController().get(), c) << "back on the centre";
    EXPECT_EQ(observer.charges, 0) << "the game learns nothing of the payment itself";

    // The back button: the page goes and the game is told.
    ASSERT_TRUE(driver.tap(nav->barLeftButton()));
    rest();
    EXPECT_TRUE(SdkScreen::shared().modals().empty());
    ASSERT_EQ(observer.charges, 1);
    EXPECT_EQ(observer.notify.result, 2001);

    // The free-amount centre as the facade opens it, on both kinds of tab.
    PzSDK::showChargeViewWithServerId("1", "zoneid=1&uin=2048", [](const nlohmann::json&, const SdkError*) {});
    ASSERT_NO_FATAL_FAILURE(awaitCentre());
    EXPECT_EQ(centre()->mode, 0);
    shoot("pay-centre-free-alipay");
    ASSERT_NO_FATAL_FAILURE(chooseTab("41"));
    shoot("pay-centre-free-card");
    ASSERT_TRUE(driver.tap(centre()->navigationController()->barLeftButton()));
    rest();
    EXPECT_EQ(observer.charges, 2);
    NotificationCenter::sharedNotificationCenter()->removeObserver(&observer, kSdkChargeNotify);
}

} // namespace sdk_end_to_end_test
