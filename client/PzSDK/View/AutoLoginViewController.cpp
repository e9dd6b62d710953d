/*
 * Logs the stored account in without input from the player. After a short wait, in which the
 * player may switch accounts, it verifies the stored token; if that has expired it tries the
 * stored password and saves the new token. Success hands the result to the completion block, shows
 * a welcome and closes the pop-up, while failure leads to the login page. Delayed calls hold the
 * page alive, and network replies check that it still exists.
 */
#include "AutoLoginViewController.h"

#include <memory>
#include <string>
#include <utility>

#include "AccountManager.h"
#include "AccountPageKit.h"
#include "OAHovURLRequest.h"
#include "PzDataSimple.h"
#include "PzSDKValues.h"
#include "SdkActivityIndicator.h"
#include "SdkAlert.h"
#include "SdkAnimation.h"
#include "SdkAccountPages.h"
#include "SdkButton.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkView.h"
#include "app_os.h"

namespace AutoLoginViewController_cpp {

const float kWidth = 273.0f;
const float kHeight = 268.0f;
// The server's code for an expired token and for a password without a token.
const int kTokenExpired = 2;
const int kPasswordRefused = -1;

} // namespace AutoLoginViewController_cpp

void AutoLoginViewController::registerPage() {
    sdkRegisterPage("AutoLoginViewController", [](const SdkPageArgs& args) {
        auto page = std::make_shared<AutoLoginViewController>();
        page->setBlock(args.completion);
        return page;
    });
}

SdkView* AutoLoginViewController::loadView() {
    using namespace AutoLoginViewController_cpp;
    auto* v = new SdkView(SdkRect(0, 0, kWidth, kHeight));
    v->setBackgroundColor(0xFFF4F4F4u);

    // Centred by halving the free width: (273 - 96) / 2 = 88.5. The indicator and the button below
    // are placed the same way.
    logo = new SdkImageView(SdkRect((kWidth - 96) / 2, 40, 96, 64), "logo.png");
    logo->setOutlet("logo");
    v->addSubview(logo);

    accountLabel = new SdkLabel(SdkRect(20, 120, kWidth - 40, 24));
    accountLabel->setFontSize(16);
    accountLabel->setAlignment(kSdkAlignCenter);
    accountLabel->setTextColor(0xFF333333u);
    accountLabel->setOutlet("accountLabel");
    v->addSubview(accountLabel);

    // Empty at first; it later carries the loading text and then the welcome.
    showLable = new SdkLabel(SdkRect(20, 150, kWidth - 40, 21));
    showLable->setFontSize(14);
    showLable->setAlignment(kSdkAlignCenter);
    showLable->setTextColor(0xFF333333u);
    showLable->setOutlet("showLable");
    v->addSubview(showLable);

    activityView = new SdkActivityIndicator(SdkRect((kWidth - 37) / 2, 180, 37, 37));
    activityView->setOutlet("activityView");
    v->addSubview(activityView);

    button = new SdkButton(SdkRect((kWidth - 110) / 2, 206, 110, 34));
    button->setBackgroundColor(0xFFFF8C00u);
    button->setTitleFontSize(14);
    button->setTitle(u8"切换账号");
    button->setTitleColor(0xFFFFFFFFu);
    button->setOutlet("button");
    button->addAction([this](SdkButton*) { chooseAccount(); });
    v->addSubview(button);
    return v;
}

void AutoLoginViewController::viewDidLoad() {
    chooseFalg = false;
    PzDataSimple::sharedData().transmitOn(1008);
    // With no stored account no timer starts, so the page waits with its switch button.
    if (AccountManager::allAccount().empty())
        return;
    // A failure here is only logged. The flow goes on, and autoLogin sends an empty token if the
    // account has no entry for this app key.
    if (!AccountManager::getLatestAccountForAppKey(PzSDKValues::current().appKey, account))
        appLog("sdk: no stored account holds a login for this app key");
    accountLabel->setText(account.name);
    // The call keeps the page alive until it has run.
    sdkAfter(
        kWaitSeconds,
        [this] {
            if (!chooseFalg)
                startLoading();
        },
        shared_from_this());
}

void AutoLoginViewController::startLoading() {
    // Centres the label across the page without moving it vertically: y 150 and height 21 give the
    // centre (136.5, 160.5).
    showLable->setCenter(AutoLoginViewController_cpp::kWidth / 2, showLable->frame().y + showLable->frame().h / 2);
    sdkAnimate(0.3f, [this] {
        accountLabel->setAlphaValue(0);
        logo->setAlphaValue(0);
        button->setAlphaValue(0);
        showLable->setText(u8"拼命加载中...");
        activityView->startAnimating();
    });
    // The request goes out at once and does not wait for the fade to end.
    autoLogin();
}

void AutoLoginViewController::autoLogin() {
    OAToken token;
    if (const LoginInfo* info = account.infoWithAppkey(PzSDKValues::current().appKey)) {
        token.key = info->tokenKey;
        token.secret = info->tokenSecret;
    }
    // The reply may come after the page has closed. take() then gives null and the reply is
    // dropped; otherwise the local pointer keeps the page alive while the handler runs.
    const SdkPageHold self(shared_from_this());
    NetManager::shareManager().loginAccountVerifyWithToken(
        token, [this, self](const nlohmann::json& result, const SdkError* error) {
            if (std::shared_ptr<SdkViewController> page = self.take())
                onVerified(result, error);
        });
}

void AutoLoginViewController::onVerified(const nlohmann::json& result, const SdkError* error) {
    if (error == nullptr) {
        succeed(result, true);
        return;
    }
    // Only this code is worth a second try, since the stored password can still be good when the
    // token is not. Other codes go straight to the login page.
    if (error->code == AutoLoginViewController_cpp::kTokenExpired) {
        const SdkPageHold self(shared_from_this());
        NetManager::shareManager().loginWithName(account.name, account.pwd, "0",
                                                 [this, self](const nlohmann::json& r, const SdkError* e) {
                                                     if (std::shared_ptr<SdkViewController> page = self.take())
                                                         onPasswordLogin(r, e);
                                                 });
        return;
    }
    appLog("sdk: the automatic login's verification failed (%d)", error->code);
    failToLoginPage();
}

void AutoLoginViewController::onPasswordLogin(const nlohmann::json& result, const SdkError* error) {
    if (error == nullptr) {
        // Stores the new token first, so that the next start can verify with it instead of sending
        // the password again.
        saveAccount(result);
        succeed(result, false);
        return;
    }
    if (error->code == AutoLoginViewController_cpp::kPasswordRefused) {
        // The login page is delayed by kCloseSeconds so that the player can read the toast before
        // the page changes.
        sdkShowToast(u8"密码不正确", view());
        sdkAfter(
            kCloseSeconds, [this] { pushLoginPage(true); }, shared_from_this());
        return;
    }
    // Not left in the loading state: the player gets the error and the login
    // page, as for a failed verification.
    appLog("sdk: the automatic login's password login failed (%d)", error->code);
    failToLoginPage();
}

// The alert has no handler and nothing waits for it: the login page is pushed at once, behind the
// message.
void AutoLoginViewController::failToLoginPage() {
    SdkAlert alert;
    alert.title = u8"错误";
    alert.message = u8"登录出错";
    alert.buttons = {u8"确定"};
    sdkShowAlert(alert);
    pushLoginPage(true);
}

void AutoLoginViewController::succeed(const nlohmann::json& result, bool showLogo) {
    // The block gets a copy without the token entries. It runs before the welcome and the delayed
    // close, so the game has its result while this page is still showing.
    const nlohmann::json copy = account_page::withoutTokens(result);
    if (m_block)
        m_block(copy, nullptr);
    showLable->setFrame(SdkRect(43, 11, 140, 21));
    // startLoading made the account label transparent but left its text, so the name can still be
    // read from it. The string is captured by value because the animation block may run after this
    // function returns.
    const std::string welcome = accountLabel->text() + u8" 欢迎回来";
    sdkAnimate(0.5f, [this, welcome, showLogo] {
        activityView->stopAnimating();
        showLable->setText(welcome);
        // Shown again after a token login only; after a password login the logo keeps the zero
        // alpha from startLoading.
        if (showLogo)
            logo->setAlphaValue(1);
    });
    sdkAfter(
        kCloseSeconds, [this] { quit(); }, shared_from_this());
}

void AutoLoginViewController::saveAccount(const nlohmann::json& result) {
    // The record in memory is replaced by the stored one, so account carries the new token from
    // here on.
    account = sdkStoreLoginAccount(account.name, account.pwd, sdkJsonString(result, "tokenKey"),
                                   sdkJsonString(result, "tokenSecret"), "automatic login's account");
}

void AutoLoginViewController::chooseAccount() {
    PzDataSimple::sharedData().transmitOn(1009);
    // The timer from viewDidLoad may still be pending. It tests this flag when it fires, so the
    // automatic login does not start behind the login page.
    chooseFalg = true;
    pushLoginPage(false);
}

void AutoLoginViewController::pushLoginPage(bool animated) {
    SdkNavigationController* nav = navigationController();
    if (nav == nullptr) {
        appLog("sdk: the automatic login is not on a navigation stack");
        return;
    }
    SdkPageArgs args;
    // The login page gets the same block, so the game hears of the login whichever page completes
    // it.
    args.completion = m_block;
    nav->pushViewController(sdkMakePage("LoginViewController", args), animated);
}

void AutoLoginViewController::quit() {
    // The pop-up this page is in; it may be gone already (closed by the game).
    SdkScreen& screen = SdkScreen::shared();
    std::shared_ptr<SdkViewController> popup = screen.popup();
    SdkNavigationController* nav = navigationController();
    // Compared by identity, so a different pop-up opened in the meantime is left alone. Nothing
    // happens when this page has already left its navigation stack.
    if (popup && nav != nullptr && popup.get() == nav)
        screen.dismissPopup(2);
}
