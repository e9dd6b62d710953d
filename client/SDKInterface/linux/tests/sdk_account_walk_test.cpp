// The SDK's account road walked as a player would, in one started client: the
// game bridge over the publisher SDK installed before the client starts, the
// game's stand-in on "play" and the publisher stand-in with the demo account.
// The SDK login scene opens the login page; the demo account logs in, the
// platform login carries its identity and the game goes on to the home, where
// the floating button shows; the button is dragged to an edge and tapped open
// to the account centre, where the password is changed; after logouts the
// scene's login button logs in with the changed password, then automatically
// with the stored token, registrations by name and by phone each end logged
// in, and the QQ button logs in through the provider's pages.
#include <gtest/gtest.h>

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
#include "CSdkLoginScene.h"
#include "CommData.h"
#include "CustomTextField.h"
#include "LMGameSystem.h"
#include "LoginMsg.h"
#include "LoginSelectScene.h"
#include "LoginViewController.h"
#include "NetManager.h"
#include "NotificationCenter.h"
#include "PasswordModifyViewController.h"
#include "PhoneRegisterSecondViewController.h"
#include "PhoneRegisterViewController.h"
#include "ProtocolTransfer.h"
#include "PublisherStandin.h"
#include "PzFloatView.h"
#include "PzGameSdk.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "RegisterViewController.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "ScreenHarness.h"
#include "SdkAlertView.h"
#include "SdkBridge.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "SdkTableView.h"
#include "SdkUserDefaults.h"
#include "SettingViewController.h"
#include "StandinPlayScenario.h"
#include "StandinServer.h"
#include "StudioWindow.h"
#include "app_os.h"
#include "app_render.h"
#include "sdk_started_client.h"

using namespace tessel;

namespace sdk_account_walk_test {

const uint32_t kCmdSdkLogin = 301;
const char* const kNewPassword = "lumora2027";
const char* const kNewName = "walker01";
const char* const kNewNamePassword = "walker99";
const char* const kPhone = "13800000007";
const char* const kPhonePassword = "phone123";
// The stand-in's QQ user when the provider names no open id.
const char* const kQQUser = "qq_player";

struct Observer : XAPPobject {
    void success(void* payload) {
        ++successes;
        user = *static_cast<CSDKUserInfo*>(payload);
    }
    int successes = 0;
    CSDKUserInfo user;
};

class SdkAccountWalkTest : public ::testing::Test {
protected:
    pzsdk_testing::PublisherStandin& standin() { return pzsdk_testing::PublisherStandin::shared(); }

    void TearDown() override {
        NotificationCenter::sharedNotificationCenter()->removeObserver(&observer, kSdkLoginSuccess);
    }

    // The client on "play" with the SDK's package files in its resource root.
    void startClient() {
        ASSERT_NO_FATAL_FAILURE(sdk_started_client::startWithSdk(harness));
        // The SDK started with the root, before the list was there: its
        // services are made again with the list's consumer.
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        NetManager::resetForTesting();
        NotificationCenter::sharedNotificationCenter()->addObserver(&observer, notification_selector(Observer::success),
                                                                    kSdkLoginSuccess, nullptr);
    }

    // Waits on the stand-ins in real time and ticks once for each reply posted.
    bool settleUntil(const std::function<bool()>& done, int maxMs = 15000) {
        return SdkScreenDriver(harness).settleUntil(done, maxMs);
    }
    // Ticks until the test clock moved on by seconds, taking replies as they come.
    void passSeconds(double seconds) {
        const uint64_t end = harness.now() + static_cast<uint64_t>(seconds * 1000);
        while (harness.now() < end)
            harness.tick();
    }

    SdkNavigationController* popup() const {
        return dynamic_cast<SdkNavigationController*>(SdkScreen::shared().popup().get());
    }
    template <class Page> Page* top() const {
        SdkNavigationController* nav = popup();
        return nav != nullptr ? dynamic_cast<Page*>(nav->topViewController().get()) : nullptr;
    }
    std::string lastToast() const {
        const std::vector<std::string>& shown = SdkScreen::shared().toastsShown();
        return shown.empty() ? std::string() : shown.back();
    }

    // What is shown, checked painted and readable by the shot itself.
    void shoot(const std::string& name) {
        harness.setPixels(true);
        harness.tick(2);
        const screentest::ScreenHarness::Shot shot = harness.shoot(name, "sdk");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        harness.setPixels(false);
    }

    // The logins so far reached the game: each posted its user, the platform
    // login carried that identity and the enter-game screen came up with the
    // pop-up gone.
    void expectInTheGame(int logins) {
        ASSERT_TRUE(settleUntil([&] { return observer.successes >= logins; }));
        EXPECT_EQ(observer.successes, logins);
        ASSERT_TRUE(
            harness.tickWithin(5000, [&] { return harness.requestsOf(kCmdSdkLogin).size() >= size_t(logins); }));
        std::vector<standin::RecordedRequest> requests = harness.requestsOf(kCmdSdkLogin);
        ASSERT_EQ(requests.size(), size_t(logins));
        EXPECT_EQ(requests.back().path, standin::StandinServer::kPlatformGatePath);
        ORVL::TPlatformLoginParamIn in;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(requests.back().params);
        in.readFrom(is);
        EXPECT_EQ(in.sdkUserId, observer.user.getsID());
        EXPECT_EQ(in.sdkToken, observer.user.getsToken());
        EXPECT_EQ(in.sdkExtra, observer.user.getSecretToken());
        EXPECT_FALSE(in.sdkToken.empty());
        EXPECT_FALSE(in.sdkExtra.empty());
        ASSERT_TRUE(harness.tickWithin(5000, [&] {
            return harness.currentScene<LoginSelectScene>(SCENE_LOGIN_SELECT) != nullptr &&
                   SdkScreen::shared().popup() == nullptr;
        }));
    }

    // From the enter-game screen into the home, its first panels closed.
    void enterHome() {
        auto* select = harness.currentScene<LoginSelectScene>(SCENE_LOGIN_SELECT);
        ASSERT_NE(select, nullptr);
        ASSERT_TRUE(harness.tapSprite(select, 2));
        ASSERT_TRUE(harness.tickUntil([&] { return harness.currentScene(SCENE_HOME) != nullptr; }));
        auto* home = dynamic_cast<StudioWindow*>(harness.currentScene(SCENE_HOME));
        ASSERT_NE(home, nullptr);
        ProtocolTransfer* queue = harness.root()->m_pProtocolTransfer;
        ASSERT_TRUE(harness.pumpRequestsUntil([&] { return !queue->isBusy() && queue->queuedCount() == 0; }));
        harness.tick(2);
        for (int i = 0; i < 4 && home->getPopComponentsCount() > 0; ++i) {
            harness.pressKey(SceneBase::kKeyBack);
            harness.tick(2);
        }
        EXPECT_EQ(home->getPopComponentsCount(), 0);
    }

    // Logs the game out and opens the SDK login by the scene's login button.
    void logoutAndOpenTheLogin() {
        SceneManager::getInstance()->logout();
        harness.tick();
        auto* scene = dynamic_cast<CSdkLoginScene*>(harness.current());
        ASSERT_NE(scene, nullptr);
        harness.tick(5);
        EXPECT_EQ(SdkScreen::shared().popup(), nullptr) << "the automatic opening happens once a run";
        ASSERT_TRUE(harness.tapSprite(scene, 0));
        ASSERT_TRUE(harness.tickUntil([&] { return popup() != nullptr; }, 30));
        harness.tick(20); // the pop-up's 0.3 s
    }

    // From the automatic login to the login page by its switch button.
    LoginViewController* switchToTheLoginPage() {
        auto* automatic = top<AutoLoginViewController>();
        EXPECT_NE(automatic, nullptr);
        if (automatic == nullptr)
            return nullptr;
        EXPECT_TRUE(driver.tap(automatic->button));
        harness.tick(5);
        return top<LoginViewController>();
    }

    // Drags the floating button from its centre to the point (in the SDK
    // window's points), a move each tick, and lets it go there.
    void drag(PzFloatView* button, float toX, float toY) {
        int x = 0, y = 0;
        driver.screenCentre(button, x, y);
        const float scale = sdkPointScale();
        const int endX = static_cast<int>(toX * scale), endY = static_cast<int>(toY * scale);
        harness.touchDown(x, y);
        harness.tick();
        const int steps = 8;
        for (int i = 1; i <= steps; ++i) {
            harness.touchMove(x + (endX - x) * i / steps, y + (endY - y) * i / steps);
            harness.tick();
        }
        harness.touchUp(endX, endY);
        harness.tick();
    }

    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    Observer observer;
};

TEST_F(SdkAccountWalkTest, TheDemoAccountPlaysChangesItsPasswordAndNewAccountsRegister) {
    ASSERT_TRUE(standin().running());
    ASSERT_TRUE(standin().reset());
    const pzsdk_testing::StandinUser demo = standin().addDemoAccount();
    ASSERT_FALSE(demo.name.empty());
    ASSERT_NO_FATAL_FAILURE(startClient());

    // The SDK login scene opens the login page by itself: nothing is stored.
    harness.showScene(SCENE_LOGIN, nullptr, true);
    harness.tick();
    ASSERT_NE(dynamic_cast<CSdkLoginScene*>(harness.current()), nullptr);
    ASSERT_TRUE(harness.tickUntil([&] { return top<LoginViewController>() != nullptr; }, 30));
    harness.tick(20);
    LoginViewController* login = top<LoginViewController>();
    EXPECT_EQ(login->name->text(), "");
    ASSERT_TRUE(driver.type(login->name, demo.name)) << harness.error();
    ASSERT_TRUE(driver.type(login->pwd, demo.password)) << harness.error();
    ASSERT_TRUE(driver.tap(login->loginBtn));
    ASSERT_NO_FATAL_FAILURE(expectInTheGame(1));
    EXPECT_EQ(standin().requestsTo("/oauth/authenticate").at(0).param("login_name"), demo.name);

    // The home shows the floating button on the SDK's window above it.
    ASSERT_NO_FATAL_FAILURE(enterHome());
    PzFloatView* button = PzSDK::shareInstance().floatView;
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isHidden());
    harness.tick(12);
    shoot("walk-float-button-home");

    // Dragged near the top edge, it rests on it and keeps the place.
    const SdkRect window = SdkScreen::shared().window()->bounds();
    const float middle = static_cast<float>(static_cast<int>(window.w / 2));
    ASSERT_NO_FATAL_FAILURE(drag(button, middle, 45));
    passSeconds(0.6);
    EXPECT_FLOAT_EQ(button->frame().x + 20, middle);
    EXPECT_FLOAT_EQ(button->frame().y + 20, 20.0f);
    std::string point;
    ASSERT_TRUE(SdkUserDefaults::stringForKey(PzFloatView::kPointKey, point));
    EXPECT_EQ(point, "{" + std::to_string(static_cast<int>(middle)) + ", 20}");
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr) << "a drag opens nothing";

    // A tap opens the account centre for the logged-in player, whose protection
    // info comes back nested 300,000 levels deep: refused with one log line, the
    // centre goes on as with no info.
    ASSERT_TRUE(
        standin().answerPath("/account/getProtectInfo", 200, std::string(300000, '[') + std::string(300000, ']')));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(driver.tap(button));
    ASSERT_TRUE(harness.tickUntil([&] { return top<SettingViewController>() != nullptr; }, 30));
    harness.tick(20);
    SettingViewController* centre = top<SettingViewController>();
    const bool answered = settleUntil([&] { return !centre->updateInfoFlag; });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(answered);
    EXPECT_EQ(pzsdk_testing::countOf(log, "nests deeper than 64 levels"), 1u);
    ASSERT_TRUE(settleUntil([&] { return centre->tableView->cellForRow(0) != nullptr; }));
    EXPECT_EQ(centre->accountCaption->text(), u8"岚舟帐号:");
    EXPECT_EQ(centre->accountLabel->text(), demo.name);
    shoot("walk-account-centre");

    // The password change, checked against the old password by the service.
    ASSERT_TRUE(driver.tap(centre->tableView->cellForRow(0)));
    auto* change = top<PasswordModifyViewController>();
    ASSERT_NE(change, nullptr);
    harness.tick(15);
    ASSERT_TRUE(driver.type(change->oldPassword, demo.password));
    harness.typeText(kNewPassword, true);
    harness.tick(10);
    ASSERT_TRUE(driver.tap(change->submitButton));
    ASSERT_TRUE(settleUntil([&] { return lastToast() == u8"密码修改完成"; }));
    bool changed = false;
    for (const pzsdk_testing::StandinUser& u : standin().users())
        changed = changed || (u.name == demo.name && u.password == kNewPassword);
    EXPECT_TRUE(changed) << "the service holds the new password";
    ASSERT_TRUE(harness.tickUntil([&] { return top<SettingViewController>() != nullptr; }, 90));
    ASSERT_TRUE(driver.tap(driver.find<SdkButton>("closeButton", top<SettingViewController>()->view())));
    ASSERT_TRUE(harness.tickUntil([] { return SdkScreen::shared().popup() == nullptr; }, 30));

    // The changed account has no token for the game: the login page opens
    // filled with the new password, and its login is a full one.
    ASSERT_NO_FATAL_FAILURE(logoutAndOpenTheLogin());
    login = top<LoginViewController>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->name->text(), demo.name);
    EXPECT_EQ(login->pwd->text(), kNewPassword);
    ASSERT_TRUE(driver.tap(login->loginBtn));
    ASSERT_NO_FATAL_FAILURE(expectInTheGame(2));
    EXPECT_EQ(standin().requestsTo("/oauth/authenticate").size(), 2u);

    // Now the stored token logs in by itself.
    ASSERT_NO_FATAL_FAILURE(logoutAndOpenTheLogin());
    auto* automatic = top<AutoLoginViewController>();
    ASSERT_NE(automatic, nullptr);
    EXPECT_EQ(automatic->accountLabel->text(), demo.name);
    // Three seconds to switch account, then the login.
    ASSERT_TRUE(harness.tickUntil([&] { return automatic->showLable->text() == u8"拼命加载中..."; }, 240));
    ASSERT_NO_FATAL_FAILURE(expectInTheGame(3));
    EXPECT_EQ(standin().requestsTo("/oauth/authenticate").size(), 2u) << "no password was sent";

    // Registration by name, from the login page the automatic login switches to.
    ASSERT_NO_FATAL_FAILURE(logoutAndOpenTheLogin());
    login = switchToTheLoginPage();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(driver.tap(login->listBtn));
    harness.tick(20);
    ASSERT_NE(login->tableView(), nullptr);
    EXPECT_EQ(login->tableView()->numberOfRows(), 1);
    // The open list lies over the password field, as a drop list does (the
    // engine's texts: plain literals are GBK here).
    std::string dots;
    for (size_t i = 0; i < std::string(kNewPassword).size(); ++i)
        dots += "●";
    harness.allowCovered("密码:");
    harness.allowCovered(dots);
    harness.allowOverlap("密码:", demo.name);
    shoot("walk-login-list");
    ASSERT_TRUE(driver.tap(login->listBtn));
    harness.tick(20);
    ASSERT_TRUE(driver.tap(login->registerBtn));
    harness.tick(20);
    auto* registration = top<RegisterViewController>();
    ASSERT_NE(registration, nullptr);
    ASSERT_TRUE(driver.type(registration->name, kNewName));
    ASSERT_TRUE(driver.type(registration->pwd, kNewNamePassword));
    EXPECT_EQ(registration->name->text(), kNewName);
    shoot("walk-register");
    ASSERT_TRUE(driver.tap(registration->registerButton));
    ASSERT_NO_FATAL_FAILURE(expectInTheGame(4));
    Account latest;
    ASSERT_TRUE(AccountManager::getLatestAccountForAppKey(standin().appKey(), latest));
    EXPECT_EQ(latest.name, kNewName);

    // Registration by phone: a code for the number, then the registration's alert.
    ASSERT_NO_FATAL_FAILURE(logoutAndOpenTheLogin());
    login = switchToTheLoginPage();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(driver.tap(login->registerBtn));
    harness.tick(20);
    registration = top<RegisterViewController>();
    ASSERT_NE(registration, nullptr);
    ASSERT_TRUE(driver.tap(registration->phoneButton));
    harness.tick(20);
    auto* phoneStep = top<PhoneRegisterViewController>();
    ASSERT_NE(phoneStep, nullptr);
    ASSERT_TRUE(driver.type(phoneStep->phone, kPhone));
    ASSERT_TRUE(driver.tap(phoneStep->nextButton));
    ASSERT_TRUE(settleUntil([&] { return top<PhoneRegisterSecondViewController>() != nullptr; }));
    harness.tick(20);
    auto* codeStep = top<PhoneRegisterSecondViewController>();
    ASSERT_TRUE(driver.type(codeStep->verify, standin().codeFor(kPhone, "register")));
    ASSERT_TRUE(driver.type(codeStep->pwd, kPhonePassword));
    ASSERT_TRUE(driver.tap(codeStep->registerButton));
    ASSERT_TRUE(settleUntil([&] { return driver.topAlert() != nullptr; }));
    EXPECT_EQ(driver.topAlert()->title(), u8"注册成功");
    ASSERT_TRUE(driver.tapAlertButton(0));
    ASSERT_NO_FATAL_FAILURE(expectInTheGame(5));
    EXPECT_EQ(NetManager::shareManager().userLogin->nickname, kPhone);
    const std::string phoneOpenId = observer.user.getsToken();

    // The QQ button: the provider's page sends the browser back to its landing
    // page with the token, the landing logs in as the QQ user and the game
    // goes on to the home with that identity.
    ASSERT_NO_FATAL_FAILURE(logoutAndOpenTheLogin());
    login = switchToTheLoginPage();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(driver.tap(login->qqBtn));
    ASSERT_NO_FATAL_FAILURE(expectInTheGame(6));
    ASSERT_EQ(standin().requestsTo("/tencent/authorize").size(), 1u);
    const std::vector<pzsdk_testing::StandinRequest> callbacks = standin().requestsTo("/tencent/social_login_callback");
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].param("access_token").compare(0, 6, "qq-at-"), 0) << "the token of the redirect's fragment";
    EXPECT_EQ(NetManager::shareManager().userLogin->nickname, kQQUser);
    EXPECT_NE(observer.user.getsToken(), phoneOpenId) << "the platform login names the QQ user's open id";
    EXPECT_FALSE(SdkScreen::shared().isActivityToastShown());
    ASSERT_NO_FATAL_FAILURE(enterHome());
}

} // namespace sdk_account_walk_test
