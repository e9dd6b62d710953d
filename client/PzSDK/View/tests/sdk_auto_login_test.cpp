// The automatic login in the SDK pop-up over the real client, against the
// publisher stand-in: the wait and the switch, the token login and its welcome,
// and each road after a refused token. One started client a case; the
// stand-in's replies run on the ticks that take them, so the test clock moves
// only by ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AutoLoginViewController.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzSDKValues.h"
#include "ScreenHarness.h"
#include "SdkActivityIndicator.h"
#include "SdkAlertView.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "app_render.h"
#include "sdk_login_rows.h"

namespace sdk_auto_login_test {

using pzsdk_testing::PublisherStandin;
using pzsdk_testing::StandinRequest;

const char* const kName = "hero01";
const char* const kPassword = "secret1";

using sdk_login_rows::Outcome;
using sdk_login_rows::reported;
using sdk_login_rows::reportedActions;

class SdkAutoLogin : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(sdk_login_rows::startOnStandin(harness));
        AutoLoginViewController::registerPage();
    }
    void TearDown() override { SdkScreen::resetForTesting(); }

    PublisherStandin& standin() { return PublisherStandin::shared(); }

    // A fresh start for one row: the stand-in with the player, no stored
    // account, no pop-up.
    void freshRow() {
        SdkScreen::resetForTesting();
        sdkDropAnimationsForTesting();
        settleUntil([] { return false; }, 100); // what the last row still had in flight
        ASSERT_TRUE(standin().reset());
        pzsdk_testing::StandinUser user;
        user.name = kName;
        user.password = kPassword;
        ASSERT_TRUE(standin().addUser(user));
        NetManager::resetForTesting();
        AccountManager::deleteAllAccount();
        outcome = std::make_shared<Outcome>();
    }

    // Waits on the stand-in in real time and ticks once for each reply posted.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 10000) {
        return SdkScreenDriver(harness).settleUntil(done, maxMs);
    }

    // Opens the page as the facade does: in a bar-less stack of the pop-up's size.
    void open() {
        SdkPageArgs args;
        args.completion = sdk_login_rows::recordInto(outcome, standin().appKey());
        std::shared_ptr<SdkViewController> page = sdkMakePage("AutoLoginViewController", args);
        page_ = dynamic_cast<AutoLoginViewController*>(page.get());
        ASSERT_NE(page_, nullptr);
        nav_ = SdkNavigationController::create(page);
        nav_->setNavigationBarHidden(true);
        nav_->setViewFrame(SdkRect(0, 0, 273, 268));
        SdkScreen::shared().presentPopup(nav_, 2);
        harness.tick(15); // the pop-up's 0.3 s
    }

    // Ticks through the 3 s wait until the page shows its loading line.
    bool waitForLoading() {
        return harness.tickUntil([&] { return page_->showLable->text() == u8"拼命加载中..."; }, 100);
    }

    std::string topClass() const {
        return nav_ && nav_->topViewController() ? nav_->topViewController()->className() : std::string();
    }

    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
    std::shared_ptr<SdkNavigationController> nav_;
    AutoLoginViewController* page_ = nullptr;
};

TEST_F(SdkAutoLogin, NothingIsSentWithoutAnAccountOrAfterASwitchWithinTheWait) {
    struct Row {
        const char* name;
        bool stored;
        bool switchAccount;
    };
    const Row rows[] = {
        {"no stored account", false, false},
        {"the switch tapped within the wait", true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        if (row.stored)
            ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount(kName, kPassword, standin().appKey(), "k", "s"));
        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(settleUntil([&] { return reported("1008"); }));
        if (!row.stored)
            EXPECT_EQ(sdkPendingDelayedCount(), 0) << "nothing is scheduled";
        if (row.switchAccount) {
            EXPECT_EQ(page_->accountLabel->text(), kName);
            harness.tick(30);
            ASSERT_TRUE(driver.tap(page_->button));
            EXPECT_EQ(topClass(), "LoginViewController");
            EXPECT_FALSE(nav_->lastChangeAnimated());
            EXPECT_TRUE(settleUntil([&] { return reported("1009"); }));
        }
        harness.tick(150); // well past the wait
        EXPECT_TRUE(page_->showLable->text().empty());
        settleUntil([] { return false; }, 300);
        EXPECT_TRUE(standin().requestsTo("/account/verify_credentials").empty());
        EXPECT_EQ(outcome->calls, 0);
    }
}

TEST_F(SdkAutoLogin, TheTokenOfTheLatestAccountForTheKeyLogsInGreetsAndCloses) {
    ASSERT_NO_FATAL_FAILURE(freshRow());
    std::string key, secret;
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::issueToken(harness, kName, kPassword, key, secret));
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount(kName, kPassword, standin().appKey(), key, secret));
    // Used later, for another game's key.
    ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount("other02", "pw2", "0123456789abcdef0123", "k2", "s2"));
    const size_t verifiesBefore = standin().requestsTo("/account/verify_credentials").size();

    ASSERT_NO_FATAL_FAILURE(open());
    EXPECT_EQ(page_->accountLabel->text(), kName);
    ASSERT_TRUE(waitForLoading());
    EXPECT_TRUE(page_->activityView->isAnimating());
    ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
    const std::vector<StandinRequest> verifies = standin().requestsTo("/account/verify_credentials");
    ASSERT_EQ(verifies.size(), verifiesBefore + 1);
    EXPECT_EQ(verifies.back().authorization.count("oauth_token") ? verifies.back().authorization.at("oauth_token")
                                                                 : std::string(),
              key);
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->error);
    EXPECT_FALSE(outcome->result.contains("tokenKey"));
    EXPECT_FALSE(outcome->result.contains("tokenSecret"));
    EXPECT_EQ(page_->showLable->text(), std::string(kName) + u8" 欢迎回来");
    EXPECT_EQ(page_->showLable->frame(), SdkRect(43, 11, 140, 21));
    harness.tick(20); // the 0.5 s of the welcome
    EXPECT_FALSE(page_->activityView->isAnimating());
    EXPECT_FLOAT_EQ(page_->logo->alphaValue(), 1.0f);
    EXPECT_NE(SdkScreen::shared().popup(), nullptr) << "the pop-up stays a second";
    page_ = nullptr;
    nav_.reset();
    harness.tick(20);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(SdkAutoLogin, ARefusedTokenFallsBackToThePasswordAndEveryFailureLeadsToTheLoginPage) {
    enum Road { kWelcome, kPasswordToast, kErrorAlert };
    struct Row {
        const char* name;
        bool expire;
        const char* refuse; // "password", or a path closed unanswered; null for none
        Road road;
    };
    const Row rows[] = {
        {"expired token, the stored password logs in", true, nullptr, kWelcome},
        {"expired token, the stored password refused", true, "password", kPasswordToast},
        {"the verification fails otherwise", false, "/account/verify_credentials", kErrorAlert},
        {"expired token, the password login fails otherwise", true, "/oauth/request_token", kErrorAlert},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(freshRow());
        std::string key, secret;
        ASSERT_NO_FATAL_FAILURE(sdk_login_rows::issueToken(harness, kName, kPassword, key, secret));
        ASSERT_NO_FATAL_FAILURE(sdk_login_rows::storeAccount(kName, kPassword, standin().appKey(), key, secret));
        if (row.expire)
            ASSERT_TRUE(standin().expireToken(key));
        if (row.refuse != nullptr && std::string(row.refuse) == "password")
            ASSERT_TRUE(standin().refusePassword(true));
        else if (row.refuse != nullptr)
            ASSERT_TRUE(standin().closePath(row.refuse));
        const size_t toastsBefore = SdkScreen::shared().toastsShown().size();

        ASSERT_NO_FATAL_FAILURE(open());
        ASSERT_TRUE(waitForLoading());
        switch (row.road) {
        case kWelcome:
            ASSERT_TRUE(settleUntil([&] { return outcome->calls > 0; }));
            EXPECT_FALSE(outcome->error);
            EXPECT_FALSE(outcome->storedTokenAtCall.empty());
            EXPECT_NE(outcome->storedTokenAtCall, key) << "the new token is stored before the callback";
            EXPECT_FALSE(outcome->result.contains("tokenKey"));
            EXPECT_FALSE(outcome->result.contains("tokenSecret"));
            EXPECT_EQ(page_->showLable->text(), std::string(kName) + u8" 欢迎回来");
            EXPECT_FLOAT_EQ(page_->logo->alphaValue(), 0.0f) << "the logo stays hidden";
            break;
        case kPasswordToast: {
            ASSERT_TRUE(settleUntil([&] { return SdkScreen::shared().toastsShown().size() > toastsBefore; }));
            EXPECT_EQ(SdkScreen::shared().toastsShown().back(), u8"密码不正确");
            EXPECT_EQ(topClass(), "AutoLoginViewController");
            harness.tick(35);
            EXPECT_EQ(topClass(), "LoginViewController");
            EXPECT_TRUE(nav_->lastChangeAnimated());
            break;
        }
        case kErrorAlert: {
            ASSERT_TRUE(settleUntil([&] { return driver.topAlert() != nullptr; }));
            SdkAlertView* alert = driver.topAlert();
            EXPECT_EQ(alert->title(), u8"错误");
            EXPECT_EQ(alert->message(), u8"登录出错");
            EXPECT_NE(driver.joinedTexts(alert).find(u8"确定"), std::string::npos);
            EXPECT_EQ(topClass(), "LoginViewController");
            EXPECT_TRUE(nav_->lastChangeAnimated());
            break;
        }
        }
        if (row.road != kWelcome)
            EXPECT_EQ(outcome->calls, 0) << "the callback never gets an error";
        page_ = nullptr;
        nav_.reset();
    }
}

} // namespace sdk_auto_login_test
