/*
 * Carries the game's bridge calls to the publisher SDK and turns its answers into notifications.
 * Bridge calls pass through getGameSdk(), which starts the SDK at the first one; the delegate
 * doubles as the mark that it has started, and several calls do nothing beyond that. Texts are
 * converted between GBK and UTF-8 on the way. A login's outcome is posted to the game, while a
 * purchase's outcome is only logged and the charge notice comes from the closing of the pay view.
 */
#include "PzGameSdk.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "AlreadBindMobileViewController.h"
#include "AutoLoginViewController.h"
#include "BindMBViewController.h"
#include "ForgetPasswordViewController.h"
#include "NOFindViewController.h"
#include "PhoneFindViewController.h"
#include "QuestionFindViewController.h"
#include "SettingViewController.h"
#include "BindMobileVerifyViewController.h"
#include "BindMobileViewController.h"
#include "CSDKUserInfo.h"
#include "ChargeCenterViewController.h"
#include "LoginViewController.h"
#include "CommData.h"
#include "NotificationCenter.h"
#include "PhoneRegisterSecondViewController.h"
#include "PhoneRegisterViewController.h"
#include "PzConfig.h"
#include "RegisterViewController.h"
#include "SceneManager.h"
#include "SdkAppPackage.h"
#include "SdkJson.h"
#include "SdkSettings.h"
#include "SdkText.h"
#include "app_os.h"

namespace tessel {

namespace PzGameSdk_cpp {

// A text member of the login result; empty when missing or not text.
std::string member(const nlohmann::json& result, const char* key) {
    if (!result.is_object())
        return std::string();
    const auto it = result.find(key);
    // The type is checked first because get() throws on a value that is not text: a number under
    // the key reads as empty.
    return it != result.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Callers pass the address of a local variable, so the payload is gone once they return and
// observers must copy it during the post.
void post(const char* name, void* payload) {
    NotificationCenter::sharedNotificationCenter()->postNotification(name, payload);
}

// The extra information crosses as ASCII: any other byte makes it empty.
std::string ascii(const char* text) {
    std::string out = text != nullptr ? text : "";
    for (char c : out) {
        // The cast matters where char is signed: there the byte 0xB5 is -75 and would pass as
        // ASCII.
        if (static_cast<unsigned char>(c) > 0x7f) {
            appLog("sdk: the charge's extra information is not ASCII; sent empty");
            return std::string();
        }
    }
    return out;
}

} // namespace PzGameSdk_cpp

// Posts the same two values whatever became of the purchase; the order itself is handled in the
// completion inside charge().
void PzGameSdkDelegate::ClosePayView() {
    appLog(u8"支付关闭");
    TSdkNotify notify;
    notify.result = 2001;
    notify.errorCode = 1;
    PzGameSdk_cpp::post(kSdkChargeNotify, &notify);
}

void PzGameSdkDelegate::closeLoginView() {
    appLog(u8"登录关闭");
}

PzGameSdk* PzGameSdk::instance() {
    static PzGameSdk* sdk = new PzGameSdk(); // never destroyed: bridge calls may come at exit
    return sdk;
}

void PzGameSdk::install() {
    SdkBridge::install(instance());
}

// Without a delegate the SDK counts as not started, so the next bridge call goes through the whole
// start again.
void PzGameSdk::resetForTesting() {
    instance()->m_pDelegate.reset();
}

// The way into the SDK for the methods below. It makes them independent of call order: whichever
// comes first does the start.
PzGameSdk* getGameSdk() {
    PzGameSdk* sdk = PzGameSdk::instance();
    if (!sdk->delegate())
        sdk->initSdk();
    return sdk;
}

void PzGameSdk::initSdk() {
    // Repeated calls are harmless: with the delegate present only the channel is logged.
    if (!m_pDelegate) {
        // Set before the rest of the start, so a getGameSdk() call made meanwhile finds it and
        // does not start over.
        m_pDelegate = std::make_shared<PzGameSdkDelegate>();
        // Every page the SDK opens, so none falls back to the placeholder page.
        AutoLoginViewController::registerPage();
        LoginViewController::registerPage();
        ForgetPasswordViewController::registerPage();
        NOFindViewController::registerPage();
        PhoneFindViewController::registerPage();
        QuestionFindViewController::registerPage();
        SettingViewController::registerPage();
        BindMBViewController::registerPage();
        RegisterViewController::registerPage();
        PhoneRegisterViewController::registerPage();
        PhoneRegisterSecondViewController::registerPage();
        BindMobileViewController::registerPage();
        BindMobileVerifyViewController::registerPage();
        AlreadBindMobileViewController::registerPage();
        ChargeCenterViewController::registerPage();
        PzSDK::initSdk();
        PzSDK::shareInstance().delegate = m_pDelegate;
    }
    appLog("channel:%s", PzSDK::shareInstance().channel().c_str());
}

int PzGameSdk::getSdkPlatformID() {
    // Asking for the id is enough to start the SDK.
    getGameSdk();
    return kPlatformId;
}

void PzGameSdk::showLogin() {
    getGameSdk();
    PzSDK::showLoginView(
        [](const nlohmann::json& result, const SdkError* error) {
            // Each error is reported to the game with the same two codes; its details do not reach
            // the observers.
            if (error != nullptr) {
                appLog("error");
                TSdkNotify failed;
                failed.result = 1;
                failed.errorCode = 1;
                PzGameSdk_cpp::post(kSdkLoginFailed, &failed);
                return;
            }
            const std::string gameId = PzGameSdk_cpp::member(result, "game_id");
            const std::string openId = PzGameSdk_cpp::member(result, "open_id");
            // The result also holds the session id: it stays out of the log.
            appLog(u8"登录成功：{\"game_id\":\"%s\",\"open_id\":\"%s\"}", gameId.c_str(), openId.c_str());
            // The game's fields take other names than the result's: game_id becomes the id,
            // open_id the token and session_id the secret token. The user names and the sex are
            // fixed values, not read from the result.
            CSDKUserInfo user;
            user.setsUserName("");
            user.setsNickName("");
            user.setbSex(true);
            user.setsID(sdkTextToGame(gameId));
            user.setsToken(sdkTextToGame(openId));
            user.setsSecretToken(sdkTextToGame(PzGameSdk_cpp::member(result, "session_id")));
            PzGameSdk_cpp::post(kSdkLoginSuccess, &user);
        },
        true);
}

void PzGameSdk::doLogout() {
    getGameSdk();
}

void PzGameSdk::showGameCenter() {
    getGameSdk();
}

void PzGameSdk::showChargeWin() {
    getGameSdk();
}

void PzGameSdk::doCharge(const char* first, const char* second, const char* third, int gold, const char* fifth) {
    getGameSdk();
    int zone = 0;
    std::string uin = "0";
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data != nullptr) {
        zone = data->m_nZoneId;
        uin = std::to_string(data->m_stLoginParam.uid);
    }
    // The platform id decides which texts count. For 102 the first names the server and the fifth
    // is the extra information; for other ids it is the second and the third.
    if (getSdkPlatformID() == 102)
        charge(first, uin, zone, gold, fifth);
    else
        charge(second, uin, zone, gold, third);
}

void PzGameSdk::charge(const char* serverId, const std::string& uin, int zone, int gold, const char* extra) {
    (void)uin;
    (void)zone;
    // The server id comes from the game as GBK and the SDK takes UTF-8. A null id becomes an empty
    // text.
    const std::string server = sdkTextFromGame(serverId != nullptr ? serverId : "");
    // The division is done in whole numbers before the cast, ten gold to one unit of price: 60
    // gives 6.0, and so does 65.
    const float price = static_cast<float>(gold / 10);
    // Large enough for any count: 12 bytes for the four leading characters, at most 11 for the
    // number, 3 for the last character and the closing null make 27.
    char desc[64];
    std::snprintf(desc, sizeof(desc), u8"购买元宝%d个", gold);
    PzSDK::showChargeViewWithServerId(server, PzGameSdk_cpp::ascii(extra), price, desc,
                                      [](const nlohmann::json& result, const SdkError* error) {
                                          if (error != nullptr) {
                                              appLog("error: %s", error->domain.c_str());
                                              return;
                                          }
                                          // A reply without a result is still logged, with an
                                          // empty order id.
                                          const nlohmann::json* order = sdkJsonMember(result, "result");
                                          const std::string id = order != nullptr ? sdkJsonText(*order, "id") : "";
                                          appLog(u8"ok 订单号ID:%s", id.c_str());
                                      });
}

void PzGameSdk::quitGame() {
    getGameSdk();
}

void PzGameSdk::showFloatSprite() {
    getGameSdk();
    PzSDK::showFloatView();
}

void PzGameSdk::hideFloatSprite() {
    getGameSdk();
    PzSDK::hideFloatView();
}

bool PzGameSdk::handleOpenURL(const char* url) {
    getGameSdk();
    (void)url; // the SDK does nothing with an opened address
    return false;
}

void PzGameSdk::enterBackground() {
    getGameSdk();
}

void PzGameSdk::becomeActive() {
    getGameSdk();
}

void PzGameSdk::registerForRemote(void* token) {
    getGameSdk();
    (void)token;
}

void PzGameSdk::doAppStatus(int status, void* first, void* second) {
    // Runs before the switch, so the delegate is in place by the time a status reaches the SDK.
    getGameSdk();
    (void)second;
    PzSDK& sdk = PzSDK::shareInstance();
    switch (status) {
    case 0: { // launched: the game's own key and secret replace the list's
        const PzConfig config = PzConfig::configWithFilePath(sdkConfigListPath());
        // Comes before gameOncreate, so the SDK has its key, secret and configuration when it is
        // told of the launch.
        PzSDK::initWithAppKey(SdkSettings::current().appKey, SdkSettings::current().appSecret, config);
        sdk.gameOncreate(first);
        break;
    }
    case 1:
        sdk.gameOnresume(first);
        break;
    case 2:
        sdk.gameOnpause(first);
        break;
    case 3:
        sdk.gameOndestroy(first);
        break;
    default: // 4 (an opened address: the delegate has no handler for it) and unknown statuses
        break;
    }
}

} // namespace tessel
