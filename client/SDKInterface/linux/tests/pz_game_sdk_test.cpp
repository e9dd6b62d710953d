// The game bridge over the real facade against the publisher stand-in: the
// platform id and the charge's arguments, the login result's notifications
// with their texts in the game's encoding, the delegate's closes, the
// application statuses, and the calls that start nothing. One stand-in for the
// program; no started client.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "CSDKUserInfo.h"
#include "HovTalkingInfo.h"
#include "LoginViewController.h"
#include "NetManager.h"
#include "NotificationCenter.h"
#include "PublisherStandin.h"
#include "PzConfig.h"
#include "PzGameSdk.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "SdkBridge.h"
#include "SdkNavigationController.h"
#include "ChargeCenterViewController.h"
#include "SdkPlaceholderPage.h"
#include "SdkScreen.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "app_os.h"
#include "app_render.h"

namespace pz_game_sdk_test {

using namespace tessel;
using pzsdk_testing::pumpUntil;
using pzsdk_testing::StandinRequest;

// A key the "Config" list holds, other than the game's (the stand-in's).
const char kListKey[] = "a1a1a1a1a1a1a1a1a1a1";
const char kListSecret[] = "b2b2b2b2b2b2b2b2b2b2";

// Records the bridge's notifications and copies their payloads, as observers do.
struct Observer : XAPPobject {
    // The payload arrives untyped, so the cast must match the notification this method is
    // registered for in SetUp: a CSDKUserInfo with kSdkLoginSuccess, a TSdkNotify with the other
    // two. The copy lets a case read the values after the post has returned.
    void success(void* payload) {
        names.push_back(kSdkLoginSuccess);
        user = *static_cast<CSDKUserInfo*>(payload);
    }
    void failed(void* payload) {
        names.push_back(kSdkLoginFailed);
        notify = *static_cast<TSdkNotify*>(payload);
    }
    void charge(void* payload) {
        names.push_back(kSdkChargeNotify);
        notify = *static_cast<TSdkNotify*>(payload);
    }
    std::vector<std::string> names;
    CSDKUserInfo user;
    TSdkNotify notify;
};

// The bridge as another platform's would answer: id 102.
class Bridge102 : public PzGameSdk {
public:
    // Shares everything else with the real bridge, so a difference in the charge's texts can come
    // from the id alone.
    int getSdkPlatformID() override { return 102; }
};

// Gives each case an SDK that has not started: the singletons are put back to their initial state,
// a resource root with a "Config" list is in place and the bridge is installed. The first bridge
// call that starts the SDK then sends its own "1002" report and update check, which the cases
// count along with their own.
class SdkBridgeFacade : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        const std::string res = dataRoot() + "/res";
        // Creating the directory fails if it already exists, so the data root must be new for each
        // case.
        ASSERT_EQ(mkdir(res.c_str(), 0700), 0);
        pzsdk_testing::writeConfigList(res, kListKey, kListSecret);
        appSetResRoot(res);
        SdkUserDefaults::reload();
        // These three singletons are overwritten in place with fresh objects, so values set by an
        // earlier case do not carry over.
        PzConfig::shareInstance() = PzConfig();
        PzSDKValues::current() = PzSDKValues();
        HovTalkingInfo::shareInstance() = HovTalkingInfo();
        NetManager::resetForTesting();
        PzSDK::resetForTesting();
        PzGameSdk::resetForTesting();
        SdkScreen::resetForTesting();
        // Installing makes the bridge object but does not start the SDK; that waits for a case's
        // first call.
        PzGameSdk::install();
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        centre->addObserver(&observer, notification_selector(Observer::success), kSdkLoginSuccess, nullptr);
        centre->addObserver(&observer, notification_selector(Observer::failed), kSdkLoginFailed, nullptr);
        centre->addObserver(&observer, notification_selector(Observer::charge), kSdkChargeNotify, nullptr);
    }
    void TearDown() override {
        // The registrations made in SetUp point at a member of this fixture, so they go with the
        // centre before the fixture itself is destroyed. The base's TearDown comes last, the
        // reverse of SetUp.
        NotificationCenter::destroyNotificationCenter();
        SdkBridge::install(nullptr);
        SdkScreen::resetForTesting();
        PzSDK::resetForTesting();
        PzGameSdk::resetForTesting();
        NetManager::resetForTesting();
        SdkStandinTest::TearDown();
    }

    // A default user in place of a real login is enough for a charge to open the payment centre.
    // It sends no request and must follow SetUp, which resets the manager.
    void logIn() { NetManager::shareManager().userLogin = std::make_shared<UserInfo>(); }
    std::vector<std::string> reportedActions() {
        std::vector<std::string> out;
        for (const StandinRequest& r : standin().requestsTo("/stat/report"))
            out.push_back(r.param("action_id"));
        std::sort(out.begin(), out.end()); // reports go out side by side: their order is the network's
        return out;
    }
    // The login page on top of the pop-up, or null.
    LoginViewController* loginPage() {
        // A cast of a null pointer gives null, so no pop-up, another kind of pop-up and another
        // page on top all end in the same null answer.
        auto* nav = dynamic_cast<SdkNavigationController*>(SdkScreen::shared().popup().get());
        return nav != nullptr ? dynamic_cast<LoginViewController*>(nav->topViewController().get()) : nullptr;
    }
    ChargeCenterViewController* chargePage() {
        return dynamic_cast<ChargeCenterViewController*>(PzSDK::shareInstance().chargeCenter().get());
    }
    // Waits until the stand-in holds `reports` action reports and the start's
    // update check, so nothing a case sent reaches it after the case.
    void awaitSent(size_t reports) {
        // Waiting for at least the number, not exactly it, lets surplus reports through to the
        // exact comparisons that follow. A failed ASSERT returns from this helper alone, hence the
        // ASSERT_NO_FATAL_FAILURE around its calls.
        ASSERT_TRUE(pumpUntil([&] {
            return reportedActions().size() >= reports && !standin().requestsTo("/version/checkupdate").empty();
        }));
    }
    // Ticks so that anything posted would have gone out.
    void settle() {
        // The predicate never holds, so the pump runs to its limit; the false it returns is
        // expected and ignored.
        pumpUntil([] { return false; }, 200);
    }

    Observer observer;
};

// The price is the gold divided by ten as an integer, the rest dropped towards zero: 15 gives 1, 5
// gives 0 and INT32_MIN gives -214748364. The description keeps the undivided number, sign
// included.
TEST_F(SdkBridgeFacade, TheChargeUsesTheTextsItsPlatformIdNamesAndPricesTheGoldInWholeTens) {
    EXPECT_EQ(getSdkPlatformID(), 103);
    logIn();
    struct Row {
        const char* name;
        int gold;
        float price;
        const char* desc;
    };
    const Row rows[] = {
        {"5 gold", 5, 0.0f, u8"购买元宝5个"},
        {"15 gold", 15, 1.0f, u8"购买元宝15个"},
        {"100 gold", 100, 10.0f, u8"购买元宝100个"},
        {"INT32_MAX gold", INT32_MAX, 214748364.0f, u8"购买元宝2147483647个"},
        {"INT32_MIN gold", INT32_MIN, -214748364.0f, u8"购买元宝-2147483648个"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All four texts differ, so the page shows which were taken: with id 103 the second is the
        // server id and the third the extra information.
        sdkDoChargeJNI("first", "second", "third", row.gold, "fifth");
        ChargeCenterViewController* page = chargePage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->serverId, "second");
        EXPECT_EQ(page->extraInfo, "third");
        // The two largest prices exceed what a float holds exactly, and the expected literals are
        // rounded in the same way.
        EXPECT_FLOAT_EQ(page->price, row.price);
        EXPECT_EQ(page->desc, row.desc);
        // Closing the page lets the next row open its own, which the six "2201" reports expected
        // at the end depend on.
        SdkScreen::shared().modals().back()->dismissViewControllerAnimated(false);
        appRender();
    }
    // A bridge answering 102 takes the first and the fifth.
    Bridge102 other;
    // The bridge is installed by address and is a local object, so it must be uninstalled before
    // this case returns.
    SdkBridge::install(&other);
    sdkDoChargeJNI("first", "second", "third", 20, "fifth");
    ASSERT_NE(chargePage(), nullptr);
    EXPECT_EQ(chargePage()->serverId, "first");
    EXPECT_EQ(chargePage()->extraInfo, "fifth");
    SdkBridge::install(nullptr);
    // Each opening records 2201 and hides the floating button (3015).
    ASSERT_NO_FATAL_FAILURE(awaitSent(13));
    // Thirteen reports are the start's one and two for each of six openings, five rows and the 102
    // bridge. The list is in text order because reportedActions() sorts it.
    EXPECT_EQ(reportedActions(), (std::vector<std::string>{"1002", "2201", "2201", "2201", "2201", "2201", "2201",
                                                           "3015", "3015", "3015", "3015", "3015", "3015"}));
}

// An empty server id does not stop the charge, and the "zoneid=3&uin=2048" text reaches the page
// whole as its extra information. 60 gold are priced at 6.
TEST_F(SdkBridgeFacade, TheVipScenesChargeOpensThePaymentCentreInModeOneAndRecords2201) {
    logIn();
    sdkDoChargeJNI("", "", "zoneid=3&uin=2048", 60, "");
    ChargeCenterViewController* page = chargePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->className(), "ChargeCenterViewController");
    EXPECT_EQ(page->mode, 1);
    EXPECT_EQ(page->serverId, "");
    EXPECT_EQ(page->extraInfo, "zoneid=3&uin=2048");
    EXPECT_FLOAT_EQ(page->price, 6.0f);
    EXPECT_EQ(page->desc, u8"购买元宝60个");
    ASSERT_NO_FATAL_FAILURE(awaitSent(3));
    EXPECT_EQ(reportedActions(), (std::vector<std::string>{"1002", "2201", "3015"}));
    EXPECT_TRUE(observer.names.empty()) << "the opening posts nothing";

    // The server id crosses from the game's encoding.
    SdkScreen::shared().modals().back()->dismissViewControllerAnimated(false);
    appRender();
    // The four bytes are two characters of two bytes each in GB 18030; the page must hold the same
    // characters in UTF-8.
    sdkDoChargeJNI("", "\xd6\xd0\xd0\xc4", "x", 10, "");
    ASSERT_NE(chargePage(), nullptr);
    EXPECT_EQ(chargePage()->serverId, u8"中心");
    // Nothing was reset since the first opening, so the count runs on: three reports before, two
    // more for this one.
    ASSERT_NO_FATAL_FAILURE(awaitSent(5));
}

TEST_F(SdkBridgeFacade, AChargeWhileLoggedOutToastsAndPostsNothing) {
    sdkDoChargeJNI("", "", "zoneid=3&uin=2048", 60, "");
    // The start's report is awaited first and the settling comes after it, so a report wrongly
    // sent by the refused charge would have time to show up in the list below.
    ASSERT_NO_FATAL_FAILURE(awaitSent(1));
    settle();
    EXPECT_EQ(SdkScreen::shared().toastsShown(), std::vector<std::string>{u8"请先登录"});
    EXPECT_FALSE(PzSDK::shareInstance().chargeCenter());
    EXPECT_TRUE(SdkScreen::shared().modals().empty());
    EXPECT_TRUE(observer.names.empty());
    EXPECT_EQ(reportedActions(), std::vector<std::string>{"1002"}) << "only the start's";
}

// The result's names do not match the user's: game_id becomes the id, open_id the token and
// session_id the secret token. The tokenKey and tokenSecret of the first row reach none of these.
// A missing session_id gives an empty secret token and still counts as a success.
TEST_F(SdkBridgeFacade, ALoginResultPostsTheUserOrTheFailure) {
    struct Row {
        const char* name;
        nlohmann::json result;
        bool error;
        const char* posted;
        const char *id, *token, *secret;
    };
    const Row rows[] = {
        {"success",
         {{"game_id", "g-7"}, {"open_id", "o-7"}, {"session_id", "s-7"}, {"tokenKey", "k"}, {"tokenSecret", "t"}},
         false,
         kSdkLoginSuccess,
         "g-7",
         "o-7",
         "s-7"},
        {"success without a session id",
         {{"game_id", "g-8"}, {"open_id", "o-8"}},
         false,
         kSdkLoginSuccess,
         "g-8",
         "o-8",
         ""},
        {"an error", nlohmann::json(), true, kSdkLoginFailed, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The observer lives through all rows, so its names are emptied before each one.
        observer.names.clear();
        sdkDoLoginJNI();
        LoginViewController* page = loginPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(static_cast<bool>(page->block));
        testing::internal::CaptureStderr();
        SdkError error;
        error.domain = "refused";
        error.code = -1;
        // Calling the page's block directly stands for the end of a login, with no login request
        // sent. The notification is posted before the block returns: the check below does no
        // ticking.
        page->block(row.result, row.error ? &error : nullptr);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(observer.names, std::vector<std::string>{row.posted});
        if (row.error) {
            EXPECT_EQ(observer.notify.message, "");
            EXPECT_EQ(observer.notify.result, 1);
            // The game gets the fixed pair 1 and 1; the SDK error's own code, -1 here, does not
            // get through.
            EXPECT_EQ(observer.notify.errorCode, 1);
        } else {
            EXPECT_EQ(observer.user.getsID(), row.id);
            EXPECT_EQ(observer.user.getsToken(), row.token);
            EXPECT_EQ(observer.user.getSecretToken(), row.secret);
            // The result carries no sex or names, so these are the values the bridge gives by
            // itself.
            EXPECT_TRUE(observer.user.getbSex());
            EXPECT_EQ(observer.user.getsUserName(), "");
            EXPECT_EQ(observer.user.getsNickName(), "");
            // The logged text is compact JSON holding just these two fields, in this order.
            EXPECT_NE(log.find(std::string(u8"登录成功：") + "{\"game_id\":\"" + row.id + "\",\"open_id\":\"" +
                               row.token + "\"}"),
                      std::string::npos)
                << log;
            EXPECT_EQ(log.find("s-7"), std::string::npos) << "the session id stays out of the log";
        }
        // The pop-up goes before the next row, so loginPage() finds the page of that row's own
        // opening.
        SdkScreen::shared().dismissPopup(0);
        appRender();
    }
    ASSERT_NO_FATAL_FAILURE(awaitSent(4)); // the start's and three openings'
}

TEST_F(SdkBridgeFacade, TheDelegatesClosesLogAndOnlyThePaymentCentrePosts) {
    // Starting the SDK makes the delegate, which the facade holds weakly and the bridge keeps
    // alive; without it the closes below would have nothing to answer them.
    getGameSdk();
    ASSERT_NO_FATAL_FAILURE(awaitSent(1));
    testing::internal::CaptureStderr();
    PzSDK::shareInstance().close(2);
    PzSDK::shareInstance().close(1);
    const std::string log = testing::internal::GetCapturedStderr();
    // Both closes have run by now, so a list of exactly one name shows that the other one posted
    // nothing.
    ASSERT_EQ(observer.names, std::vector<std::string>{kSdkChargeNotify});
    EXPECT_EQ(observer.notify.message, "");
    EXPECT_EQ(observer.notify.result, 2001);
    EXPECT_EQ(observer.notify.errorCode, 1);
    EXPECT_NE(log.find(u8"支付关闭"), std::string::npos) << log;
    EXPECT_NE(log.find(u8"登录关闭"), std::string::npos) << log;
}

TEST_F(SdkBridgeFacade, TheApplicationStatusesReachTheFacade) {
    getGameSdk();
    ASSERT_TRUE(pumpUntil(
        [&] { return reportedActions().size() >= 1 && !standin().requestsTo("/version/checkupdate").empty(); }));
    const std::vector<StandinRequest> updates = standin().requestsTo("/version/checkupdate");
    ASSERT_TRUE(standin().reset());
    // Statuses the facade has no operation for change nothing.
    for (int status : {4, 5, 6, 7})
        doSdkStatus(status, nullptr, nullptr);
    settle();
    EXPECT_TRUE(standin().requests().empty());

    // Launched: the game's own key and secret replace the list's; a session starts.
    doSdkStatus(0, nullptr, nullptr);
    ASSERT_NO_FATAL_FAILURE(awaitSent(1));
    EXPECT_EQ(PzSDK::shareInstance().appKey, standin().appKey());
    EXPECT_EQ(PzSDK::shareInstance().appSecret, standin().appSecret());
    ASSERT_TRUE(pumpUntil([&] {
        return !standin().requestsTo("/stat/session_start").empty() && !standin().requestsTo("/track/active").empty();
    }));
    EXPECT_EQ(standin().requestsTo("/stat/session_start").size(), 1u);
    const std::vector<StandinRequest> tracking = standin().requestsTo("/track/active");
    // Stops the case before tracking[0] is read from an empty list.
    ASSERT_EQ(tracking.size(), 1u);
    EXPECT_NE(tracking[0].param("data").find("1001"), std::string::npos) << tracking[0].param("data");
    EXPECT_EQ(standin().requestsTo("/stat/session_start")[0].param("consumerkey"), standin().appKey())
        << "the statistics carry the game's key";
    // The signed requests keep the list's key: the account client is made once.
    ASSERT_TRUE(pumpUntil([&] { return !standin().requestsTo("/version/checkupdate").empty(); }));
    for (const StandinRequest& r : standin().requestsTo("/version/checkupdate"))
        EXPECT_EQ(r.authorization.at("oauth_consumer_key"), kListKey);
    EXPECT_EQ(updates[0].authorization.at("oauth_consumer_key"), kListKey);

    // Terminated: the session ends.
    doSdkStatus(3, nullptr, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !standin().requestsTo("/stat/session_end").empty(); }));
    // Background and active run the facade's pause and resume around a held task.
    doSdkStatus(2, nullptr, nullptr);
    EXPECT_NE(PzSDK::shareInstance().heldBackgroundTask(), 0);
    doSdkStatus(1, nullptr, nullptr);
    EXPECT_EQ(PzSDK::shareInstance().heldBackgroundTask(), 0);
}

TEST_F(SdkBridgeFacade, ChangingAccountAndTheLoginCallbackStartNothing) {
    sdkChangeAccountJNI();
    // The answer is the first argument, whatever the texts are, null included.
    EXPECT_TRUE(doLoginCallback(true, "a", "b"));
    EXPECT_FALSE(doLoginCallback(false, nullptr, nullptr));
    settle();
    EXPECT_TRUE(standin().requests().empty());
    // The delegate is made when the SDK starts, so a null one shows that no start took place.
    EXPECT_FALSE(PzGameSdk::instance()->delegate()) << "the SDK did not start";
    // The next bridge call starts it, once.
    sdkHideSpriteJNI();
    sdkHideSpriteJNI();
    // Three reports are the start's "1002" and a "3015" for each of the two calls: hiding is
    // reported each time, while the single update check shows a single start.
    ASSERT_NO_FATAL_FAILURE(awaitSent(3));
    settle();
    EXPECT_EQ(reportedActions(), (std::vector<std::string>{"1002", "3015", "3015"}));
    EXPECT_EQ(standin().requestsTo("/version/checkupdate").size(), 1u);
}

// ---- texts crossing into the game ------------------------------------------

class SdkText : public SdkBridgeFacade {};

// The result arrives in UTF-8 and the observers read GB 18030: each two-character text becomes
// four bytes, such as d3 ce cf b7 for the game id.
TEST_F(SdkText, ALoginResultsTextsReachTheObserversInTheGamesEncoding) {
    sdkDoLoginJNI();
    LoginViewController* page = loginPage();
    ASSERT_NE(page, nullptr);
    page->block({{"game_id", u8"游戏"}, {"open_id", u8"玩家"}, {"session_id", "s"}}, nullptr);
    ASSERT_EQ(observer.names, std::vector<std::string>{kSdkLoginSuccess});
    EXPECT_EQ(observer.user.getsID(), "\xd3\xce\xcf\xb7");
    EXPECT_EQ(observer.user.getsToken(), "\xcd\xe6\xbc\xd2");
    // The two reports are the start's and the login opening's.
    ASSERT_NO_FATAL_FAILURE(awaitSent(2));
}

} // namespace pz_game_sdk_test
