#include "NetManager.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "HovTalkingInfo.h"
#include "OAAsynchronousDataFetcher.h"
#include "PzConfig.h"
#include "PzDataSimple.h"
#include "PzSDKValues.h"
#include "PzUUID.h"
#include "SdkHttpTransport.h"
#include "SdkJson.h"
#include "SdkSettings.h"
#include "SdkText.h"
#include "SdkUrlCoding.h"
#include "SdkUserDefaults.h"
#include "app_os.h"

namespace NetManager_cpp {

std::unique_ptr<NetManager>& instance() {
    static std::unique_ptr<NetManager> manager;
    return manager;
}

SdkError serverError(const std::string& domain, int code) {
    SdkError error;
    error.domain = domain;
    error.code = code;
    return error;
}

// The "err_detail" of a refusal's body, read as text.
std::string errDetail(const std::string& body) {
    nlohmann::json reply;
    sdkParseJson(body, reply, "refusal");
    return sdkJsonText(reply, "err_detail");
}

// A completion copied before the call, so one that starts another call of its
// group (and so replaces the stored one) runs to its end.
void call(SdkCompletion completion, const nlohmann::json& result, const SdkError* error) {
    if (completion)
        completion(result, error);
}

// A refusal in the service's own words (domain), with no result.
void refuse(SdkCompletion completion, const std::string& domain, int code) {
    const SdkError error = serverError(domain, code);
    call(std::move(completion), nlohmann::json(), &error);
}

// The body read as JSON (what names it in a log line when it is not) for the completion.
void callParsed(SdkCompletion completion, const std::string& body, const char* what) {
    nlohmann::json reply;
    sdkParseJson(body, reply, what);
    call(std::move(completion), reply, nullptr);
}

// What the player reads of a request that got no usable answer: the game's
// words, never the transport's description (which the log line has).
std::string transportWords(int code) {
    return sdkHttpUnreachable(code) ? u8"网络连接失败" : u8"网络错误";
}

// A transport failure or an HTTP status other than 200, with the body of a
// refusal as the recovery suggestion.
void failTo(SdkCompletion completion, const SdkHttpReply& reply) {
    SdkError error;
    error.domain = transportWords(reply.error);
    error.code = reply.error;
    if (reply.error == kSdkHttpBadStatus)
        error.recoverySuggestion = reply.body;
    call(std::move(completion), nlohmann::json(), &error);
}

// A plain call's answer: its failure, else its body as JSON.
std::function<void(const SdkHttpReply& reply)> jsonTo(SdkCompletion completion, const char* what) {
    return [completion, what](const SdkHttpReply& reply) {
        if (!reply.ok())
            failTo(completion, reply);
        else
            callParsed(completion, reply.body, what);
    };
}

std::string queryFrom(const OAParameters& parameters) {
    std::string text;
    for (const auto& kv : parameters) {
        if (!text.empty())
            text += '&';
        text += URLEncodedString(kv.first) + "=" + URLEncodedString(kv.second);
    }
    return text;
}

// The path of an absolute address: after the authority, up to "?" or "#".
std::string pathOf(const std::string& address) {
    size_t start = address.find(':');
    if (start == std::string::npos)
        return std::string();
    ++start;
    if (address.compare(start, 2, "//") == 0) {
        start = address.find('/', start + 2);
        if (start == std::string::npos)
            return std::string();
    }
    const size_t end = address.find_first_of("?#", start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string plainAgent() {
    const SdkSettings& settings = SdkSettings::current();
    return "Talvik/1.0.0 (iOS:" + PzUUID::systemVersion() + "; package:" + settings.bundleIdentifier +
           ";lang:" + PzUUID::language() + ";app_version:" + settings.bundleVersion +
           ";sdk_version:1.1.0;channel:" + PzSDKValues::current().channel +
           ";device_brand:apple; device_model:" + PzUUID::deviceName() + "; resolution:" + PzUUID::pointSizeStr() +
           "; udid: " + PzUUID::newUUID() + "; is_social_game:false;game_name:" + settings.displayName + ")";
}

} // namespace NetManager_cpp

NetManager& NetManager::shareManager() {
    std::unique_ptr<NetManager>& manager = NetManager_cpp::instance();
    if (!manager)
        manager.reset(new NetManager());
    return *manager;
}

void NetManager::resetForTesting() {
    sdkDropWaitingAlertsForTesting(); // their delegate is the instance that goes
    NetManager_cpp::instance().reset();
}

NetManager::NetManager() : userInfo(new nlohmann::json(nlohmann::json::object())) {
    m_plainAgent = NetManager_cpp::plainAgent();
    consumer.key = PzSDKValues::current().appKey;
    consumer.secret = PzSDKValues::current().appSecret;
}

NetManager::~NetManager() = default;

void NetManager::failTo(const SdkCompletion& completion, const SdkHttpReply& reply) {
    NetManager_cpp::failTo(completion, reply);
}

void NetManager::sendSigned(const std::string& method, const std::string& url, const OAToken* signToken,
                            const std::string& realm, const OAParameters& parameters, bool covered, Finished finished,
                            Failed failed) {
    OAHovURLRequest request(url, consumer, signToken, realm);
    request.setHTTPMethod(method);
    if (!covered)
        request.prepare(); // the services check these calls' main signature over the OAuth pairs only
    if (!parameters.empty())
        request.setParameters(parameters);
    oaFetchAsync(request, std::move(finished), std::move(failed));
}

void NetManager::sendPlain(const std::string& method, const std::string& path, const OAParameters& parameters,
                           std::function<void(const SdkHttpReply& reply)> done) {
    SdkHttpRequest request;
    request.method = method;
    request.plain = true;
    request.url = SdkSettings::current().accountBaseUrl + path;
    request.headers = {{"User-Agent", m_plainAgent}};
    const std::string form = NetManager_cpp::queryFrom(parameters);
    if (method == "GET") {
        if (!form.empty())
            request.url += "?" + form;
    } else {
        request.body = form;
        request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    }
    sdkHttpSend(request, std::move(done));
}

// The password login, one step after the other.

void NetManager::loginWithName(const std::string& name, const std::string& password, const std::string& type,
                               SdkCompletion completion) {
    userName = name;
    userPwd = password;
    userType = type;
    block = std::move(completion);
    requestToken();
}

void NetManager::requestToken() {
    const std::string& secure = SdkSettings::current().secureAccountBaseUrl;
    sendSigned(
        "POST", secure + "oauth/request_token", nullptr, secure, OAParameters(), true,
        [this](int, const std::string& body) {
            token = OAToken::fromReply(body);
            authenticate();
        },
        [this](const SdkHttpReply& reply) { failTo(block, reply); });
}

void NetManager::authenticate() {
    const std::string& secure = SdkSettings::current().secureAccountBaseUrl;
    const std::string device = PzUUID::uuid();
    const OAParameters parameters = {
        {"device_identifier", device},
        {"oauth_token", token.key},
        {"udid", device},
        {"nudid", device},
        {"login_type", userType},
        {"login_name", userName},
        {"login_password", userPwd},
    };
    sendSigned(
        "POST", secure + "oauth/authenticate", &token, secure, parameters, true,
        [this](int, const std::string& body) {
            const OAToken reply = OAToken::fromReply(body);
            if (reply.key.empty()) {
                NetManager_cpp::refuse(block, body, -1);
                return;
            }
            token.key = reply.key; // the request token's secret stays
            accessToken();
        },
        [this](const SdkHttpReply& reply) { failTo(block, reply); });
}

void NetManager::accessToken() {
    const std::string& secure = SdkSettings::current().secureAccountBaseUrl;
    sendSigned(
        "POST", secure + "oauth/access_token", &token, secure, OAParameters(), true,
        [this](int, const std::string& body) {
            token = OAToken::fromReply(body);
            if (token.key.empty() || token.secret.empty()) {
                SdkAlert alert;
                alert.title = u8"登录失败";
                alert.message = u8"登录失败,请检查appkey和appsecret是否设置正确";
                alert.buttons = {u8"确定"};
                sdkShowAlert(alert);
                return;
            }
            (*userInfo)["tokenKey"] = token.key;
            (*userInfo)["tokenSecret"] = token.secret;
            loginAccountVerifyWithToken(token, nullptr);
        },
        [this](const SdkHttpReply& reply) { failTo(block, reply); });
}

void NetManager::loginAccountVerifyWithToken(const OAToken& verifyToken, SdkCompletion completion) {
    if (completion)
        block = std::move(completion);
    token = verifyToken;
    const std::string& account = SdkSettings::current().accountBaseUrl;
    sendSigned(
        "GET", account + "account/verify_credentials", &token, account, OAParameters(), true,
        [this](int, const std::string& body) {
            nlohmann::json reply;
            sdkParseJson(body, reply, "credentials check");
            const nlohmann::json* result = sdkJsonMember(reply, "result");
            if (result == nullptr) {
                PzDataSimple::sharedData().transmitOn(1103);
                // Any other refusal reaches the caller too, which would otherwise
                // wait on it for ever (the login page's wait mark holds the pop-up).
                const SdkError error = body == "Invalid signature" ? NetManager_cpp::serverError(u8"token过期", 2)
                                                                   : NetManager_cpp::serverError(body, -1);
                NetManager_cpp::call(block, nlohmann::json(), &error);
                return;
            }
            finishLoginWithToken(*result);
        },
        [this](const SdkHttpReply& reply) { failTo(block, reply); });
}

void NetManager::finishLoginWithToken(const nlohmann::json& result) {
    static const nlohmann::json kNone;
    const nlohmann::json* game = sdkJsonMember(result, "game");
    const nlohmann::json* player = sdkJsonMember(result, "player");
    const std::string gameId = sdkJsonText(game != nullptr ? *game : kNone, "id");
    HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    info.gid = gameId;
    info.pid = sdkJsonText(player != nullptr ? *player : kNone, "id");
    userLogin = std::make_shared<UserInfo>(UserInfo::userInfoWithContent(player != nullptr ? *player : kNone));
    (*userInfo)["game_id"] = gameId;
    openIdSession();
}

void NetManager::openIdSession() {
    const std::string& account = SdkSettings::current().accountBaseUrl;
    sendSigned(
        "POST", account + "account/openid_sessionid", &token, account, OAParameters(), true,
        [this](int, const std::string& body) {
            nlohmann::json reply;
            sdkParseJson(body, reply, "session");
            static const nlohmann::json kNone;
            const nlohmann::json* result = sdkJsonMember(reply, "result");
            (*userInfo)["open_id"] = sdkJsonText(result != nullptr ? *result : kNone, "openid");
            (*userInfo)["session_id"] = sdkJsonText(result != nullptr ? *result : kNone, "sessionid");
            const nlohmann::json record = *userInfo;
            NetManager_cpp::call(block, record, nullptr);
            appLog(u8"行为统计 - 登录成功");
            PzDataSimple::sharedData().transmitOn(1102);
            std::string deviceToken;
            SdkUserDefaults::stringForKey("devicetoken", deviceToken);
            reportDeviceToken(deviceToken);
        },
        [this](const SdkHttpReply& reply) { failTo(block, reply); });
}

void NetManager::logout() {
    userLogin.reset();
}

void NetManager::reportDeviceToken(const std::string& deviceToken) {
    const std::string& account = SdkSettings::current().accountBaseUrl;
    const HovTalkingInfo& info = HovTalkingInfo::shareInstance();
    const OAParameters parameters = {{"appid", info.gid}, {"uid", info.pid}, {"deviceToken", deviceToken}};
    sendSigned("POST", account + "ios/device_info", &token, account, parameters, false, nullptr, nullptr);
}

// Social logins.

void NetManager::snsLoginType(int type, SdkCompletion completion) {
    block = std::move(completion);
    const std::string& account = SdkSettings::current().accountBaseUrl;
    OAParameters parameters;
    std::string path = "sns/sinaGrantUrl";
    if (type == 4) {
        path = "sns/social_login";
        const std::string& filler = SdkSettings::current().providerFiller;
        parameters = {{"channel_id", PzSDKValues::current().channel},
                      {"device_identifier", PzUUID::uuid()},
                      {"type", "4"},
                      {"nickname", filler},
                      {"password", filler}};
    }
    sendSigned(
        "POST", account + path, nullptr, account, parameters, false,
        [this](int, const std::string& body) { NetManager_cpp::callParsed(block, body, "social login"); },
        [this](const SdkHttpReply& reply) { failTo(block, reply); });
}

bool NetManager::tokenFromQQAddress(const std::string& address, OAToken& out) {
    const std::string path = URLDecodedString(NetManager_cpp::pathOf(address));
    const size_t first = path.find('|');
    if (first == std::string::npos || path.compare(0, first, "/tencent/ok") != 0)
        return false;
    nlohmann::json reply;
    if (!sdkParseJson(path.substr(path.rfind('|') + 1), reply, "QQ finishing") || !reply.is_object())
        return false;
    out = OAToken();
    out.key = sdkJsonText(reply, "token_key");
    out.secret = sdkJsonText(reply, "token_secret");
    return true;
}

void NetManager::snsQQLoginInfo(const OAParameters& info, SdkCompletion completion) {
    block = std::move(completion);
    const SdkSettings& settings = SdkSettings::current();
    sendSigned(
        "GET", settings.accountBaseUrl + "tencent/social_login_callback", nullptr, settings.secureAccountBaseUrl, info,
        false,
        [this](int status, const std::string&) {
            // A load that ends on a real page carries no token: the web page
            // waiting on this completion still has to hear that it failed.
            appLog("sdk: the QQ login ended without a token (status %d)", status);
            SdkHttpReply reply;
            reply.error = -1;
            failTo(block, reply);
        },
        [this](const SdkHttpReply& reply) {
            // The service finishes by sending the browser to an address no web
            // page has; that address carries the token.
            OAToken qqToken;
            if (reply.error != kSdkHttpUnsupportedUrl || !tokenFromQQAddress(reply.failingUrl, qqToken)) {
                failTo(block, reply);
                return;
            }
            loginAccountVerifyWithToken(qqToken, nullptr);
        });
}

void NetManager::snsSinaLoginWithURL(const std::string& url, SdkCompletion completion) {
    block = std::move(completion);
    const size_t mark = url.rfind('#');
    const std::string fragment = mark == std::string::npos ? url : url.substr(mark + 1);
    OAParameters parameters;
    size_t start = 0;
    while (start <= fragment.size()) {
        size_t end = fragment.find('&', start);
        if (end == std::string::npos)
            end = fragment.size();
        const std::string piece = fragment.substr(start, end - start);
        const size_t eq = piece.find('=');
        if (eq != std::string::npos)
            parameters.emplace_back(piece.substr(0, eq), piece.substr(eq + 1));
        start = end + 1;
    }
    parameters.emplace_back("udid", PzUUID::uuid());
    parameters.emplace_back("channel_id", PzSDKValues::current().channel);
    const SdkSettings& settings = SdkSettings::current();
    sendSigned(
        "GET", settings.sinaCallbackUrl, nullptr, settings.secureAccountBaseUrl, parameters, false,
        [this](int status, const std::string& body) {
            if (status != 200) {
                NetManager_cpp::refuse(block, body, -1);
                return;
            }
            nlohmann::json reply;
            sdkParseJson(body, reply, "Sina finishing");
            static const nlohmann::json kNone;
            const nlohmann::json* result = sdkJsonMember(reply, "result");
            OAToken sinaToken;
            sinaToken.key = sdkJsonText(result != nullptr ? *result : kNone, "token_key");
            sinaToken.secret = sdkJsonText(result != nullptr ? *result : kNone, "token_secret");
            loginAccountVerifyWithToken(sinaToken, nullptr);
        },
        [this](const SdkHttpReply& reply) { failTo(block, reply); });
}

// Registrations.

void NetManager::quickRegisterWithName(const std::string& name, const std::string& pwd, SdkCompletion completion) {
    registerBlock = std::move(completion);
    const std::string& account = SdkSettings::current().accountBaseUrl;
    const OAParameters parameters = {{"type", "0"},
                                     {"channel_id", PzSDKValues::current().channel},
                                     {"device_identifier", PzUUID::uuid()},
                                     {"nickname", name},
                                     {"password", pwd}};
    sendSigned(
        "POST", account + "account/register", nullptr, account, parameters, false,
        [this](int, const std::string& body) {
            nlohmann::json reply;
            if (!sdkParseJson(body, reply, "quick registration")) {
                SdkAlert alert;
                alert.title = u8"注册失败";
                alert.message = u8"注册失败,请检查appkey和appsecret是否设置正确";
                alert.buttons = {u8"确定"};
                sdkShowAlert(alert);
                return;
            }
            if (sdkJsonMember(reply, "err_code") != nullptr) {
                NetManager_cpp::refuse(registerBlock, sdkJsonText(reply, "err_detail"), -1);
                return;
            }
            NetManager_cpp::call(registerBlock, reply, nullptr);
        },
        [this](const SdkHttpReply& reply) { failTo(registerBlock, reply); });
}

void NetManager::phoneRegisterWithPhone(const std::string& phone, const std::string& pwd, const std::string& verify,
                                        SdkCompletion completion) {
    registerBlock = std::move(completion);
    const std::string& account = SdkSettings::current().accountBaseUrl;
    const OAParameters parameters = {{"type", "3"},
                                     {"channel_id", PzSDKValues::current().channel},
                                     {"device_identifier", PzUUID::uuid()},
                                     {"mobile", phone},
                                     {"password", pwd},
                                     {"verify_code", verify},
                                     {"verify_type", "register"}};
    sendSigned(
        "POST", account + "account/register", nullptr, account, parameters, false,
        [this](int, const std::string& body) { NetManager_cpp::callParsed(registerBlock, body, "phone registration"); },
        [this](const SdkHttpReply& reply) { failTo(registerBlock, reply); });
}

// Codes and recovery, over the plain client.

void NetManager::getCodeWithPhone(const std::string& phone, int type, SdkCompletion completion) {
    static const char* const kTypes[] = {"register", "getPassword", "bindPhone"};
    if (type < 0 || type > 2) {
        appLog("sdk: a code of kind %d is not asked", type);
        return;
    }
    sendPlain("GET", "accounts/getCode", {{"phone", phone}, {"type", kTypes[type]}},
              NetManager_cpp::jsonTo(completion, "code"));
}

void NetManager::forgetName(const std::string& name, SdkCompletion completion) {
    sendPlain("GET", "account/getProtectInfo", {{"name", name}}, NetManager_cpp::jsonTo(completion, "protection"));
}

void NetManager::forgetPhone(const std::string& phone, const std::string& password, const std::string& verify,
                             SdkCompletion completion) {
    PzDataSimple::sharedData().transmitOn(1052);
    sendPlain("POST", "accounts/getPassword",
              {{"type", "mobile"}, {"password", password}, {"code", verify}, {"mobile", phone}},
              [completion](const SdkHttpReply& reply) {
                  if (reply.error == kSdkHttpBadStatus) {
                      NetManager_cpp::refuse(completion, NetManager_cpp::errDetail(reply.body), -1);
                      return;
                  }
                  if (!reply.ok()) {
                      failTo(completion, reply); // no reply to read a refusal from
                      return;
                  }
                  NetManager_cpp::callParsed(completion, reply.body, "password reset");
              });
}

void NetManager::forgetMbName(const std::string& name, const std::string& password, const std::string& question,
                              const std::string& answer, SdkCompletion completion) {
    sendPlain("POST", "accounts/getPassword",
              {{"type", "mb"},
               {"name", name},
               {"password", password},
               {"security_question", question},
               {"security_answer", answer},
               {"step", "4"}},
              NetManager_cpp::jsonTo(completion, "password reset"));
}

// The security update and the bindings.

void NetManager::updateUserInfoWithContent(const OAParameters& content, int, SdkCompletion completion) {
    tempBlock = std::move(completion);
    const std::string& account = SdkSettings::current().accountBaseUrl;
    sendSigned(
        "POST", account + "account/update_security", &token, account, content, false,
        [this](int status, const std::string& body) {
            if (status == 200) {
                NetManager_cpp::call(tempBlock, nlohmann::json(), nullptr);
                return;
            }
            NetManager_cpp::refuse(tempBlock, NetManager_cpp::errDetail(body), -1);
        },
        [this](const SdkHttpReply& reply) { failTo(tempBlock, reply); });
}

void NetManager::bindMobile(const std::string& mobile, const std::string& code, const std::string& password,
                            SdkCompletion completion) {
    tempBlock = std::move(completion);
    postBinding({{"mobile", mobile}, {"code", code}, {"password", password}, {"type", "mobile"}});
}

void NetManager::bindMBWithQuestion(const std::string& question, const std::string& answer, const std::string& password,
                                    SdkCompletion completion) {
    tempBlock = std::move(completion);
    postBinding({{"security_question", question}, {"security_answer", answer}, {"password", password}, {"type", "mb"}});
}

// Both bindings: the JSON on 200, else the "err_detail" error.
void NetManager::postBinding(const OAParameters& parameters) {
    const std::string& account = SdkSettings::current().accountBaseUrl;
    sendSigned(
        "POST", account + "accounts/accountBind", &token, account, parameters, false,
        [this](int status, const std::string& body) {
            if (status != 200) {
                NetManager_cpp::refuse(tempBlock, NetManager_cpp::errDetail(body), -1);
                return;
            }
            NetManager_cpp::callParsed(tempBlock, body, "binding");
        },
        [this](const SdkHttpReply& reply) { failTo(tempBlock, reply); });
}

// The update check.

void NetManager::checkUpdate() {
    const SdkSettings& settings = SdkSettings::current();
    const std::string url = settings.accountBaseUrl +
                            "version/checkupdate?game_uri=" + URLEncodedString(settings.bundleIdentifier) +
                            "&channel_id=" + URLEncodedString(PzSDKValues::current().channel) +
                            "&internal_version=" + URLEncodedString(PzConfig::shareInstance().appVersion);
    sendSigned(
        "GET", url, &token, std::string(), OAParameters(), true,
        [this](int status, const std::string& body) {
            if (status != 200)
                return;
            nlohmann::json reply;
            sdkParseJson(body, reply, "update check");
            const nlohmann::json* result = sdkJsonMember(reply, "result");
            if (result == nullptr || !result->is_object()) {
                appLog("sdk: the update check's reply has no result");
                return;
            }
            if (sdkJsonInteger(*result, "is_latest", 0) == 1) {
                appLog(u8"当前已是最新版本");
                return;
            }
            // The facade's start may run twice a launch; the player hears of the update once.
            if (m_bUpdateOffered) {
                appLog("sdk: the newer version was offered already this launch");
                return;
            }
            m_bUpdateOffered = true;
            PzDataSimple::sharedData().transmitOn(1121);
            urlString = sdkJsonText(*result, "url");
            SdkAlert alert;
            alert.title = u8"发现更新";
            alert.message = sdkJsonText(*result, "msg");
            alert.delegate = this;
            if (sdkJsonInteger(*result, "is_force", 0) == 1) {
                alert.buttons = {u8"更新"};
                alert.tag = 2;
            } else {
                alert.buttons = {u8"取消", u8"更新"};
                alert.tag = 1;
            }
            sdkShowAlert(alert);
        },
        [](const SdkHttpReply&) {});
}

void NetManager::alertClickedButtonAtIndex(int tag, int buttonIndex) {
    if ((tag == 1 && buttonIndex == 1) || (tag == 2 && buttonIndex == 0)) {
        appOpenURL(sdkTextToGame(urlString)); // opens http and https addresses only
        PzDataSimple::sharedData().transmitOn(1122);
    } else if (tag == 1 && buttonIndex == 0) {
        PzDataSimple::sharedData().transmitOn(1123);
    }
}

// The payment calls.

namespace NetManager_cpp {

SdkOrderHandOff& orderHandOff() {
    static SdkOrderHandOff handOff;
    return handOff;
}

// The order reply as a log line: its order id and the names of its keys, never
// the payment address or the transaction it carries.
std::string orderSummary(const nlohmann::json& reply) {
    std::string line = "sdk: order reply";
    if (!reply.is_object())
        return line + " that is not a JSON object";
    const nlohmann::json* result = sdkJsonMember(reply, "result");
    std::string keys;
    for (auto it = reply.begin(); it != reply.end(); ++it)
        keys += (keys.empty() ? "" : ",") + it.key();
    line += " keys [" + keys + "]";
    if (result != nullptr && result->is_object()) {
        std::string inner;
        for (auto it = result->begin(); it != result->end(); ++it)
            inner += (inner.empty() ? "" : ",") + it.key();
        line += " result [" + inner + "] id " + sdkJsonText(*result, "id");
    }
    return line;
}

} // namespace NetManager_cpp

std::string NetManager::orderOf(const std::string& body, nlohmann::json& reply, nlohmann::json& info) {
    sdkParseJson(body, reply, "order");
    appLog("%s", NetManager_cpp::orderSummary(reply).c_str());
    info = nlohmann::json();
    const nlohmann::json* result = sdkJsonMember(reply, "result");
    if (result == nullptr)
        return std::string();
    if (!result->is_object()) {
        appLog("sdk: the order reply's result is not an object");
        return std::string();
    }
    info = *result;
    return sdkJsonText(*result, "id");
}

void NetManager::setOrderHandOff(SdkOrderHandOff handOff) {
    NetManager_cpp::orderHandOff() = std::move(handOff);
}

std::string NetManager::productid() {
    char text[32];
    const double seconds = static_cast<double>(appGetCurTime()) / 1000.0;
    std::snprintf(text, sizeof text, "%.0f", seconds * 10000.0);
    return text;
}

std::string NetManager::priceText(float price) {
    char text[48];
    const double value = static_cast<double>(price);
    if (std::isfinite(value) && std::fabs(value) < 1e16 && value == std::trunc(value)) {
        std::snprintf(text, sizeof text, "%.0f", value); // whole prices as digits, never an exponent
        return text;
    }
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtof(text, nullptr) == price)
            break;
    }
    return text;
}

void NetManager::sendPayment(const std::string& method, const std::string& url, const std::string& realm,
                             const OAParameters& parameters, Finished finished, Failed failed) {
    OAHovURLRequest request(url, consumer, &token, realm);
    request.setHTTPMethod(method);
    request.prepare(); // the main signature covers the OAuth pairs only
    request.setParameters(parameters);
    request.signatureV2();
    oaFetchAsync(request, std::move(finished), std::move(failed));
}

void NetManager::payProfileWithBlock(SdkCompletion completion) {
    tempBlock = std::move(completion);
    const OAParameters parameters = {
        {"game_id", sdkJsonText(*userInfo, "game_id")},
        {"channel_id", PzSDKValues::current().channel},
        {"type", "0"},
        {"pack_ver", "1.1.0"},
        {"cli_ver", "1.1.0"},
        {"auth_game_type", "1"},
    };
    sendPayment(
        "GET", SdkSettings::current().paymentBaseUrl + "paymentprofile", std::string(), parameters,
        [this](int, const std::string& body) {
            nlohmann::json reply;
            if (sdkParseJson(body, reply, "payment profile")) {
                NetManager_cpp::call(tempBlock, reply, nullptr);
                return;
            }
            NetManager_cpp::refuse(tempBlock, body, -1);
        },
        [this](const SdkHttpReply& reply) { failTo(tempBlock, reply); });
}

void NetManager::payProfileHelpWithVersion(const std::string& version, SdkCompletion completion) {
    SdkHttpRequest request;
    request.method = "GET";
    request.plain = true;
    request.url = SdkSettings::current().paymentBaseUrl + "paymentprofile/help?version=" + URLEncodedString(version);
    request.headers = {{"User-Agent", m_plainAgent}};
    sdkHttpSend(std::move(request), NetManager_cpp::jsonTo(completion, "payment help"));
}

namespace NetManager_cpp {

// The pairs of an order, both kinds; a card order adds the card's number and password.
OAParameters orderParameters(const std::string& serverId, float price, const std::string& productName,
                             const std::string& extraInfo, const std::string& paymethod) {
    return {
        {"type", "8"},
        {"quantity", "1"},
        {"price", NetManager::priceText(price)},
        {"extral_info", extraInfo},
        {"server_id", serverId},
        {"channel_id", PzSDKValues::current().channel},
        {"paymethod", paymethod},
        {"product_id", NetManager::productid()},
        {"product_name", productName},
        {"auth_game_type", "1"},
        {"cli_ver", "1.0.0"},
        {"p_version", "1"},
    };
}

} // namespace NetManager_cpp

void NetManager::createPaymentsWithServerid(const std::string& serverId, float price, const std::string& productName,
                                            const std::string& extraInfo, const std::string& paymethod,
                                            SdkCompletion completion) {
    const OAParameters parameters = NetManager_cpp::orderParameters(serverId, price, productName, extraInfo, paymethod);
    sendOrder(parameters, std::move(completion));
}

void NetManager::createPaymentsWithServerid(const std::string& serverId, float price, const std::string& productName,
                                            const std::string& extraInfo, const std::string& paymethod,
                                            const std::string& cardNO, const std::string& cardPWD,
                                            SdkCompletion completion) {
    OAParameters parameters = NetManager_cpp::orderParameters(serverId, price, productName, extraInfo, paymethod);
    parameters.emplace_back("card_no", cardNO);
    parameters.emplace_back("card_pwd", cardPWD);
    sendOrder(parameters, std::move(completion));
}

void NetManager::sendOrder(const OAParameters& parameters, SdkCompletion completion) {
    chargeBlock = std::move(completion);
    const std::string& payment = SdkSettings::current().paymentBaseUrl;
    sendPayment(
        "POST", payment + "payments/create", payment, parameters,
        [this](int, const std::string& body) {
            nlohmann::json reply, info;
            const std::string orderId = orderOf(body, reply, info);
            NetManager_cpp::call(chargeBlock, reply, nullptr);
            const SdkOrderHandOff handOff = NetManager_cpp::orderHandOff();
            if (handOff)
                handOff(orderId, info);
        },
        nullptr); // a transport failure of an order reaches nobody
}
