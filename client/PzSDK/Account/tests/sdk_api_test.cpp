// The SDK's HTTP API against the publisher stand-in over loopback HTTPS with
// the test authority: the password login step by step and its failures, the
// signature checks with a wrong secret, and the other operations (registrations,
// codes and recovery, the security update and bindings, social-login finishing,
// the update check and its alert).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "HovSDKTalkingData.h"
#include "HovTalkingInfo.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzConfig.h"
#include "PzSDKValues.h"
#include "PzUUID.h"
#include "SdkAlert.h"
#include "SdkHttpTransport.h"
#include "SdkJson.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "app_os.h"

namespace sdk_api_test {

using pzsdk_testing::pumpUntil;
using pzsdk_testing::StandinRequest;

struct Outcome {
    int calls = 0;
    nlohmann::json result;
    bool failed = false;
    SdkError error;
};

SdkCompletion into(std::shared_ptr<Outcome> out) {
    return [out](const nlohmann::json& result, const SdkError* error) {
        ++out->calls;
        out->result = result;
        out->failed = error != nullptr;
        if (error != nullptr)
            out->error = *error;
    };
}

struct AlertRecorder : SdkAlertPresenter {
    std::vector<SdkAlert> shown;
    void present(const SdkAlert& alert) override { shown.push_back(alert); }
};

std::vector<std::string>& openedUrls() {
    static std::vector<std::string> urls;
    return urls;
}

void recordOpen(const std::string& url) {
    openedUrls().push_back(url);
}

class ApiCase : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        SdkUserDefaults::reload();
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        HovTalkingInfo::shareInstance() = HovTalkingInfo();
        NetManager::resetForTesting();
        sdkSetAlertPresenter(&m_alerts);
        openedUrls().clear();
        appSetUrlOpener(&recordOpen);
        ASSERT_TRUE(standin().addUser({"hero01", "secret1", "13912345678", u8"家乡", u8"岚舟"}));
    }
    void TearDown() override {
        SdkStandinTest::TearDown();
        NetManager::resetForTesting();
        sdkSetAlertPresenter(nullptr);
        appSetUrlOpener(nullptr);
    }
    NetManager& net() { return NetManager::shareManager(); }

    // The requests to the given paths, in arrival order.
    std::vector<StandinRequest> to(const std::vector<std::string>& paths) {
        std::vector<StandinRequest> out;
        for (const StandinRequest& r : standin().requests())
            if (std::find(paths.begin(), paths.end(), r.path) != paths.end())
                out.push_back(r);
        return out;
    }
    std::vector<std::string> pathsSent(const std::string& service) {
        std::vector<std::string> out;
        for (const StandinRequest& r : standin().requests())
            if (r.service == service)
                out.push_back(r.path);
        return out;
    }
    // The action ids of the action reports, in arrival order.
    std::vector<std::string> actions() {
        std::vector<std::string> out;
        for (const StandinRequest& r : to({"/stat/report"}))
            out.push_back(r.param("action_id"));
        return out;
    }
    bool sawPath(const std::string& path) { return !to({path}).empty(); }
    bool sawAction(const std::string& id) {
        const std::vector<std::string> ids = actions();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // A whole password login; true when the completion got the record.
    bool login() {
        auto out = std::make_shared<Outcome>();
        net().loginWithName("hero01", "secret1", "0", into(out));
        return pumpUntil([&] { return out->calls > 0; }) && !out->failed &&
               pumpUntil([&] { return sawPath("/ios/device_info"); });
    }

    AlertRecorder m_alerts;
};

class SdkLogin : public ApiCase {};
class SdkApi : public ApiCase {};

TEST_F(SdkLogin, APasswordLoginRunsItsSixStepsAndReportsTheSuccess) {
    auto out = std::make_shared<Outcome>();
    net().loginWithName("hero01", "secret1", "0", into(out));
    EXPECT_EQ(out->calls, 0);
    ASSERT_TRUE(pumpUntil([&] { return out->calls > 0 && sawPath("/ios/device_info") && sawPath("/track/active"); }));

    const std::vector<StandinRequest> steps =
        to({"/oauth/request_token", "/oauth/authenticate", "/oauth/access_token", "/account/verify_credentials",
            "/account/openid_sessionid", "/ios/device_info"});
    ASSERT_EQ(steps.size(), 6u);
    const char* const paths[] = {"/oauth/request_token",        "/oauth/authenticate",       "/oauth/access_token",
                                 "/account/verify_credentials", "/account/openid_sessionid", "/ios/device_info"};
    const std::string realms[] = {standin().secureAccountBaseUrl(), standin().secureAccountBaseUrl(),
                                  standin().secureAccountBaseUrl(), standin().accountBaseUrl(),
                                  standin().accountBaseUrl(),       standin().accountBaseUrl()};
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        EXPECT_EQ(steps[i].path, paths[i]);
        EXPECT_EQ(steps[i].signature, "ok");
        EXPECT_EQ(steps[i].authorization.at("realm"), realms[i]);
        EXPECT_EQ(steps[i].authorization.at("oauth_consumer_key"), standin().appKey());
        EXPECT_EQ(steps[i].authorization.count("oauth_token"), i == 0 ? 0u : 1u) << "no token for the request token";
        EXPECT_EQ(steps[i].userAgent.rfind("Talvik/1.0.0 (iOS:", 0), 0u);
    }
    EXPECT_EQ(steps[1].authorization.at("oauth_token"), steps[1].param("oauth_token"))
        << "authenticate is signed with the request token it names";
    EXPECT_NE(steps[2].authorization.at("oauth_token"), steps[3].authorization.at("oauth_token"))
        << "the credentials check uses the access token";
    EXPECT_EQ(steps[3].authorization.at("oauth_token"), steps[4].authorization.at("oauth_token"));

    const StandinRequest& auth = steps[1];
    EXPECT_EQ(auth.names(), (std::vector<std::string>{"device_identifier", "oauth_token", "udid", "nudid", "login_type",
                                                      "login_name", "login_password"}));
    for (const char* name : {"device_identifier", "udid", "nudid"})
        EXPECT_EQ(auth.param(name), PzUUID::uuid()) << name;
    EXPECT_EQ(auth.param("login_type"), "0");
    EXPECT_EQ(auth.param("login_name"), "hero01");
    EXPECT_EQ(auth.param("login_password"), "secret1");
    EXPECT_EQ(steps[5].param("deviceToken"), "") << "no push token is stored";
    EXPECT_EQ(steps[5].param("appid"), "3001");

    ASSERT_EQ(out->calls, 1);
    EXPECT_FALSE(out->failed);
    for (const char* key : {"tokenKey", "tokenSecret", "game_id", "open_id", "session_id"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(out->result.contains(key));
        EXPECT_FALSE(out->result[key].get<std::string>().empty());
    }
    EXPECT_EQ(out->result["tokenKey"], steps[3].authorization.at("oauth_token"));
    EXPECT_EQ(out->result["game_id"], "3001");
    EXPECT_EQ(out->result["open_id"].get<std::string>().rfind("open-", 0), 0u);
    EXPECT_EQ(HovTalkingInfo::shareInstance().gid, "3001");
    EXPECT_EQ(HovTalkingInfo::shareInstance().pid, steps[5].param("uid"));
    EXPECT_FALSE(HovTalkingInfo::shareInstance().pid.empty());
    ASSERT_NE(net().userLogin, nullptr);
    EXPECT_EQ(net().userLogin->nickname, "hero01");
    EXPECT_EQ(net().userLogin->phone, "13912345678");

    EXPECT_EQ(actions(), std::vector<std::string>{"1102"});
    const std::vector<StandinRequest> tracking = to({"/track/active"});
    ASSERT_EQ(tracking.size(), 1u);
    EXPECT_EQ(tracking[0].digest, "ok");
    EXPECT_NE(tracking[0].param("data").find("|1102|"), std::string::npos);
}

TEST_F(SdkLogin, AStoredPushTokenIsReported) {
    SdkUserDefaults::setString("devicetoken", "<0a1b 2c3d>");
    ASSERT_TRUE(login());
    EXPECT_EQ(to({"/ios/device_info"})[0].param("deviceToken"), "<0a1b 2c3d>");
}

TEST_F(SdkLogin, ARefusedPasswordEndsWithTheReplyTextAndNoAccessToken) {
    ASSERT_TRUE(standin().refusePassword());
    auto out = std::make_shared<Outcome>();
    net().loginWithName("hero01", "wrong", "0", into(out));
    ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
    ASSERT_TRUE(out->failed);
    EXPECT_EQ(out->error.domain, u8"用户名或密码错误");
    EXPECT_EQ(out->error.code, -1);
    EXPECT_TRUE(out->result.is_null());
    EXPECT_FALSE(sawPath("/oauth/access_token"));
}

TEST_F(SdkLogin, AnAccessTokenWithoutSecretShowsTheAlertAndNeverCompletes) {
    ASSERT_TRUE(standin().dropAccessSecret());
    auto out = std::make_shared<Outcome>();
    net().loginWithName("hero01", "secret1", "0", into(out));
    ASSERT_TRUE(pumpUntil([&] { return !m_alerts.shown.empty(); }));
    ASSERT_EQ(m_alerts.shown.size(), 1u);
    EXPECT_EQ(m_alerts.shown[0].title, u8"登录失败");
    EXPECT_EQ(m_alerts.shown[0].message, u8"登录失败,请检查appkey和appsecret是否设置正确");
    EXPECT_EQ(m_alerts.shown[0].buttons, std::vector<std::string>{u8"确定"});
    EXPECT_EQ(out->calls, 0);
    EXPECT_FALSE(sawPath("/account/verify_credentials"));
}

TEST_F(SdkLogin, ACredentialsCheckWithoutResultSends1103AndFailsWithCode2ForAnExpiredTokenElseMinus1) {
    ASSERT_TRUE(login());
    const OAToken access = net().token;
    struct Row {
        const char* what;
        std::string answer; // "": the token expired, so the service answers "Invalid signature"
        std::string domain;
        int code;
    };
    const Row rows[] = {
        {"an expired token", "", u8"token过期", 2},
        {"a JSON reply without result", "{\"err_detail\":\"busy\"}", "{\"err_detail\":\"busy\"}", -1},
        {"another text", "Invalid signature!", "Invalid signature!", -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.answer.empty())
            ASSERT_TRUE(standin().expireToken(access.key));
        else
            ASSERT_TRUE(standin().answerPath("/account/verify_credentials", 401, row.answer));
        const size_t before = to({"/stat/report"}).size();
        auto out = std::make_shared<Outcome>();
        net().loginAccountVerifyWithToken(access, into(out));
        // 1103 goes out from the handler that would call the completion.
        ASSERT_TRUE(pumpUntil([&] { return to({"/stat/report"}).size() > before; }));
        EXPECT_EQ(actions().back(), "1103");
        // Every such reply reaches the completion, so no caller waits for ever.
        EXPECT_EQ(out->calls, 1);
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.domain, row.domain);
        EXPECT_EQ(out->error.code, row.code);
    }
    EXPECT_EQ(to({"/account/openid_sessionid"}).size(), 1u) << "only the first login's";
}

TEST_F(SdkLogin, ATransportFailureAtAnyStepReachesTheCompletion) {
    const char* const paths[] = {"/oauth/request_token", "/oauth/authenticate", "/oauth/access_token",
                                 "/account/verify_credentials", "/account/openid_sessionid"};
    for (size_t step = 0; step < 5; ++step) {
        const char* path = paths[step];
        SCOPED_TRACE(path);
        ASSERT_TRUE(standin().reset());
        ASSERT_TRUE(standin().addUser({"hero01", "secret1", "", "", ""}));
        ASSERT_TRUE(standin().redirectPath(path, "ftp://127.0.0.1/nothing"));
        auto out = std::make_shared<Outcome>();
        net().loginWithName("hero01", "secret1", "0", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.code, kSdkHttpUnsupportedUrl);
        EXPECT_EQ(out->error.domain, u8"网络错误") << "the game's words, not the transport's";
        EXPECT_EQ(pathsSent("account").size() + pathsSent("secure").size(), step + 1)
            << "nothing is sent after the failing step";
    }
}

TEST_F(SdkLogin, ACertificateOfAnotherAuthorityFailsBeforeAnyRequest) {
    useCaFile(standin().otherCaFile());
    auto out = std::make_shared<Outcome>();
    net().loginWithName("hero01", "secret1", "0", into(out));
    ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
    EXPECT_TRUE(out->failed);
    EXPECT_EQ(out->error.code, kSdkHttpBadCertificate);
    EXPECT_EQ(out->error.domain, u8"网络错误");
    EXPECT_TRUE(pathsSent("secure").empty());
}

class SdkSigning : public ApiCase {};

TEST_F(SdkSigning, TheStandinRefusesEveryRequestSignedWithAWrongSecret) {
    PzSDKValues::current().appSecret = std::string(20, '0');
    NetManager::resetForTesting();
    auto out = std::make_shared<Outcome>();
    net().loginWithName("hero01", "secret1", "0", into(out));
    ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
    EXPECT_TRUE(out->failed) << "the login ends in its failed path";
    EXPECT_EQ(out->error.domain, "Invalid signature");
    const std::vector<StandinRequest> sent = standin().requests();
    ASSERT_FALSE(sent.empty());
    for (const StandinRequest& r : sent) {
        SCOPED_TRACE(r.path);
        EXPECT_EQ(r.signature, "bad");
        EXPECT_EQ(r.status, 401);
    }
}

TEST_F(SdkApi, RegistrationsReadTheirRepliesAsTheirOwn) {
    {
        SCOPED_TRACE("quick registration refused with err_code 0");
        ASSERT_TRUE(standin().answerPath("/account/register", 200, u8"{\"err_code\":0,\"err_detail\":\"名字已占用\"}"));
        auto out = std::make_shared<Outcome>();
        net().quickRegisterWithName("newbie1", "pass01", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.domain, u8"名字已占用");
        EXPECT_EQ(out->error.code, -1);
        const StandinRequest sent = to({"/account/register"}).at(0);
        EXPECT_EQ(sent.names(),
                  (std::vector<std::string>{"type", "channel_id", "device_identifier", "nickname", "password"}));
        EXPECT_EQ(sent.param("type"), "0");
        EXPECT_EQ(sent.param("channel_id"), "appstore");
        EXPECT_EQ(sent.signature, "ok") << "signed over the OAuth pairs only";
        EXPECT_EQ(sent.authorization.count("oauth_token"), 0u);
    }
    {
        SCOPED_TRACE("quick registration answered without JSON");
        ASSERT_TRUE(standin().reset());
        ASSERT_TRUE(standin().answerNotJson("/account/register"));
        auto out = std::make_shared<Outcome>();
        net().quickRegisterWithName("newbie1", "pass01", into(out));
        ASSERT_TRUE(pumpUntil([&] { return !m_alerts.shown.empty(); }));
        EXPECT_EQ(m_alerts.shown[0].title, u8"注册失败");
        EXPECT_EQ(m_alerts.shown[0].message, u8"注册失败,请检查appkey和appsecret是否设置正确");
        EXPECT_EQ(m_alerts.shown[0].buttons, std::vector<std::string>{u8"确定"});
        EXPECT_EQ(out->calls, 0);
    }
    {
        SCOPED_TRACE("quick registration accepted");
        ASSERT_TRUE(standin().reset());
        auto out = std::make_shared<Outcome>();
        net().quickRegisterWithName("newbie1", "pass01", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_FALSE(out->failed);
        EXPECT_TRUE(out->result["result"].contains("token_key"));
    }
    for (bool json : {true, false}) {
        SCOPED_TRACE(json ? "phone registration refused" : "phone registration answered without JSON");
        ASSERT_TRUE(standin().reset());
        if (!json)
            ASSERT_TRUE(standin().answerNotJson("/account/register", 500));
        auto out = std::make_shared<Outcome>();
        net().phoneRegisterWithPhone("13900000000", "pass01", "000000", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_FALSE(out->failed) << "any reply passes";
        EXPECT_EQ(out->result.is_null(), !json);
        if (json)
            EXPECT_EQ(out->result["err_detail"], u8"验证码错误");
        EXPECT_EQ(to({"/account/register"}).at(0).names(),
                  (std::vector<std::string>{"type", "channel_id", "device_identifier", "mobile", "password",
                                            "verify_code", "verify_type"}));
    }
}

TEST_F(SdkApi, CodesAndRecoveryGoOverThePlainClient) {
    const char* const kinds[] = {"register", "getPassword", "bindPhone"};
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(kinds[type]);
        ASSERT_TRUE(standin().reset());
        auto out = std::make_shared<Outcome>();
        net().getCodeWithPhone("13912345678", type, into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_FALSE(out->failed);
        EXPECT_EQ(out->result["result"], "ok");
        const StandinRequest sent = to({"/accounts/getCode"}).at(0);
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.param("type"), kinds[type]);
        EXPECT_EQ(sent.param("phone"), "13912345678");
        EXPECT_FALSE(sent.hasAuthorization);
        EXPECT_EQ(sent.userAgent, net().sdkUserAgent());
    }
    {
        SCOPED_TRACE("an error status");
        ASSERT_TRUE(standin().answerPath("/accounts/getCode", 503, "busy, later"));
        auto out = std::make_shared<Outcome>();
        net().getCodeWithPhone("13912345678", 0, into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.code, kSdkHttpBadStatus);
        EXPECT_EQ(out->error.recoverySuggestion, "busy, later");
    }
    {
        SCOPED_TRACE("a refused password reset by phone");
        ASSERT_TRUE(standin().reset());
        auto out = std::make_shared<Outcome>();
        net().forgetPhone("13912345678", "newpass1", "999999", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0 && sawAction("1052"); }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.domain, u8"验证码错误");
        EXPECT_EQ(out->error.code, -1);
        EXPECT_EQ(to({"/accounts/getPassword"}).at(0).names(),
                  (std::vector<std::string>{"type", "password", "code", "mobile"}));
    }
    {
        SCOPED_TRACE("a password reset by security question");
        ASSERT_TRUE(standin().reset());
        ASSERT_TRUE(standin().addUser({"hero02", "secret1", "", u8"家乡", u8"岚舟"}));
        auto out = std::make_shared<Outcome>();
        net().forgetMbName("hero02", "newpass1", u8"家乡", u8"岚舟", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_FALSE(out->failed);
        EXPECT_EQ(out->result["result"]["success"], 1);
        EXPECT_EQ(to({"/accounts/getPassword"}).at(0).param("step"), "4");
    }
    {
        SCOPED_TRACE("the protection info of an unknown name");
        auto out = std::make_shared<Outcome>();
        net().forgetName("nobody", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.code, kSdkHttpBadStatus);
    }
}

TEST_F(SdkApi, TheSecurityUpdateAndBindingsSignWithTheAccessToken) {
    ASSERT_TRUE(login());
    const std::string accessKey = net().token.key;
    net().logout();
    EXPECT_EQ(net().userLogin, nullptr);
    struct Row {
        const char* what;
        std::function<void(SdkCompletion)> call;
        const char* path;
        int status; // what the stand-in is made to answer; 0: its own answer
        bool failed;
        bool result;
    };
    const Row rows[] = {
        {"the security update after logout",
         [&](SdkCompletion c) {
             net().updateUserInfoWithContent({{"security_question", u8"家乡"}, {"security_answer", "a&b=c"}}, 0, c);
         },
         "/account/update_security", 0, false, false},
        {"binding a question", [&](SdkCompletion c) { net().bindMBWithQuestion(u8"家乡", u8"岚舟", "secret1", c); },
         "/accounts/accountBind", 0, false, true},
        {"binding with a wrong password",
         [&](SdkCompletion c) { net().bindMBWithQuestion(u8"家乡", u8"岚舟", "wrong", c); }, "/accounts/accountBind", 0,
         true, false},
        {"binding a phone with a wrong code",
         [&](SdkCompletion c) { net().bindMobile("13900000000", "000000", "secret1", c); }, "/accounts/accountBind", 0,
         true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const size_t before = to({row.path}).size();
        if (row.status != 0)
            ASSERT_TRUE(standin().answerPath(row.path, row.status, u8"{\"err_detail\":\"不行\"}"));
        auto out = std::make_shared<Outcome>();
        row.call(into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        const std::vector<StandinRequest> sent = to({row.path});
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().signature, "ok");
        EXPECT_EQ(sent.back().authorization.at("oauth_token"), accessKey);
        EXPECT_EQ(out->failed, row.failed);
        EXPECT_EQ(!out->result.is_null(), row.result);
        if (row.failed) {
            EXPECT_EQ(out->error.code, -1);
            EXPECT_FALSE(out->error.domain.empty());
        }
        if (row.status != 0)
            EXPECT_EQ(out->error.domain, u8"不行");
    }
    EXPECT_EQ(to({"/account/update_security"}).at(0).param("security_answer"), "a&b=c");
}

TEST_F(SdkApi, SocialLoginsStartAndFinish) {
    {
        SCOPED_TRACE("the provider of type 4");
        auto out = std::make_shared<Outcome>();
        net().snsLoginType(4, into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_FALSE(out->failed);
        EXPECT_TRUE(out->result["result"].contains("redirect"));
        const StandinRequest sent = to({"/sns/social_login"}).at(0);
        EXPECT_EQ(sent.names(),
                  (std::vector<std::string>{"channel_id", "device_identifier", "type", "nickname", "password"}));
        EXPECT_EQ(sent.param("type"), "4");
        EXPECT_EQ(sent.param("nickname"), SdkSettings::current().providerFiller);
        EXPECT_EQ(sent.param("password"), SdkSettings::current().providerFiller);
        EXPECT_EQ(sent.signature, "ok");
    }
    {
        SCOPED_TRACE("another type");
        auto out = std::make_shared<Outcome>();
        net().snsLoginType(1, into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        const StandinRequest sent = to({"/sns/sinaGrantUrl"}).at(0);
        EXPECT_TRUE(sent.params.empty());
        EXPECT_EQ(sent.method, "POST");
    }
    {
        SCOPED_TRACE("QQ finishing through the unopenable address");
        ASSERT_TRUE(standin().reset());
        auto out = std::make_shared<Outcome>();
        net().snsQQLoginInfo({{"openid", "q1"}, {"access_token", "a+b"}}, into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_FALSE(out->failed);
        EXPECT_EQ(out->result["open_id"].get<std::string>().rfind("open-", 0), 0u);
        const StandinRequest callback = to({"/tencent/social_login_callback"}).at(0);
        EXPECT_EQ(callback.authorization.at("realm"), standin().secureAccountBaseUrl());
        EXPECT_EQ(callback.param("access_token"), "a+b");
        const StandinRequest check = to({"/account/verify_credentials"}).at(0);
        EXPECT_EQ(check.signature, "ok") << "signed with the token the address carried";
    }
    {
        // The web page that started the finishing waits on its completion, so
        // every other ending has to reach it as a failure.
        SCOPED_TRACE("QQ finishing that ends without the token");
        struct Ending {
            const char* what;
            std::function<bool()> arrange;
        };
        const std::vector<Ending> endings = {
            {"a page answered", [&] { return standin().answerPath("/tencent/social_login_callback", 200, "{}"); }},
            {"another unopenable address",
             [&] { return standin().redirectPath("/tencent/social_login_callback", "pzsdk://127.0.0.1/tencent/no"); }},
            {"the connection closed", [&] { return standin().closePath("/tencent/social_login_callback"); }},
        };
        for (const Ending& ending : endings) {
            SCOPED_TRACE(ending.what);
            ASSERT_TRUE(standin().reset());
            ASSERT_TRUE(ending.arrange());
            auto out = std::make_shared<Outcome>();
            net().snsQQLoginInfo({{"openid", "q1"}}, into(out));
            ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
            EXPECT_EQ(out->calls, 1);
            EXPECT_TRUE(out->failed);
            EXPECT_TRUE(out->result.is_null());
            EXPECT_TRUE(to({"/account/verify_credentials"}).empty());
        }
    }
    for (const char* address : {"uid=77&code=x%20y", "https://h/land?x=1#uid=77&code=x%20y"}) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(standin().reset());
        auto out = std::make_shared<Outcome>();
        net().snsSinaLoginWithURL(address, into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_FALSE(out->failed);
        EXPECT_FALSE(out->result["session_id"].get<std::string>().empty());
        const StandinRequest sent = to({"/sina_sns_callback"}).at(0);
        EXPECT_EQ(sent.names(), (std::vector<std::string>{"uid", "code", "udid", "channel_id"}));
        EXPECT_EQ(sent.param("uid"), "77");
        EXPECT_EQ(sent.param("code"), "x%20y") << "fragment values go as they stand";
        EXPECT_EQ(sent.param("udid"), PzUUID::uuid());
    }
    {
        SCOPED_TRACE("a Sina finishing refused");
        ASSERT_TRUE(standin().answerPath("/sina_sns_callback", 403, "denied"));
        auto out = std::make_shared<Outcome>();
        net().snsSinaLoginWithURL("uid=1", into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.domain, "denied");
        EXPECT_EQ(out->error.code, -1);
    }
}

TEST_F(SdkApi, ThePlainClientsAgentAndTheRepliesFieldsReadAsText) {
    const std::string agent = net().sdkUserAgent();
    const std::regex form("Talvik/1\\.0\\.0 \\(iOS:[^;]*; package:[^;]*;lang:(en_US|zh_CN|zh_TW);app_version:[^;]*;"
                          "sdk_version:1\\.1\\.0;channel:appstore;device_brand:apple; device_model:[^;]*; "
                          "resolution:[0-9]+x320; udid: [0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}; "
                          "is_social_game:false;game_name:[^;]*\\)");
    EXPECT_TRUE(std::regex_match(agent, form)) << agent;
    EXPECT_EQ(agent.find(PzUUID::uuid()), std::string::npos) << "a random identifier, not the device's";

    const nlohmann::json reply = nlohmann::json::parse(
        R"({"s":"x y","i":3001,"neg":-2147483648,"big":2147483647,"f":3001.0,"half":1.5,"b":true,"o":{},"n":null,)"
        R"("digits":"12","word":"1x"})");
    struct Row {
        const char* key;
        std::string text;
        long long integer; // -7: read as missing
    };
    const Row rows[] = {
        {"s", "x y", -7},
        {"i", "3001", 3001},
        {"neg", "-2147483648", INT32_MIN},
        {"big", "2147483647", INT32_MAX},
        {"f", "3001", 3001},
        {"half", "1.5", 1},
        {"b", "", -7},
        {"o", "", -7},
        {"n", "", -7},
        {"digits", "12", 12},
        {"word", "1x", -7},
        {"absent", "", -7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(sdkJsonText(reply, row.key), row.text);
        EXPECT_EQ(sdkJsonInteger(reply, row.key, -7), row.integer);
    }
    EXPECT_EQ(sdkJsonText(nlohmann::json::array(), "s"), "") << "not an object";
    nlohmann::json parsed;
    EXPECT_FALSE(sdkParseJson("{\"a\":", parsed, "cut"));
    EXPECT_TRUE(parsed.is_null());
}

TEST_F(SdkApi, TheQQAddressCarriesTheTokenInItsLastPiece) {
    struct Row {
        const char* address;
        bool found;
        const char* key;
    };
    const Row rows[] = {
        {"pzsdk://127.0.0.1/tencent/ok%7C12%7Cqq%7C%7B%22token_key%22%3A%22k1%22%2C%22token_secret%22%3A%22s1%22%7D",
         true, "k1"},
        {"pzsdk:/tencent/ok|{\"token_key\":\"k2\",\"token_secret\":\"s2\"}", true, "k2"},
        {"pzsdk://127.0.0.1/tencent/fail%7C%7B%22token_key%22%3A%22k%22%7D", false, ""},
        {"pzsdk://127.0.0.1/tencent/ok", false, ""},
        {"pzsdk://127.0.0.1/tencent/ok%7Cnot-json", false, ""},
        {"pzsdk://127.0.0.1/tencent/ok%7C%5B1%5D", false, ""},
        {"", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.address);
        OAToken token;
        EXPECT_EQ(NetManager::tokenFromQQAddress(row.address, token), row.found);
        if (row.found)
            EXPECT_EQ(token.key, row.key);
    }
}

TEST_F(SdkApi, TheUpdateCheckOffersANewerVersion) {
    PzConfig::shareInstance().appVersion = "1.2&3";
    {
        SCOPED_TRACE("the latest version");
        net().checkUpdate();
        ASSERT_TRUE(pumpUntil([&] { return sawPath("/version/checkupdate"); }));
        const StandinRequest sent = to({"/version/checkupdate"}).at(0);
        EXPECT_EQ(sent.names(), (std::vector<std::string>{"game_uri", "channel_id", "internal_version"}));
        EXPECT_EQ(sent.param("game_uri"), SdkSettings::current().bundleIdentifier);
        EXPECT_EQ(sent.param("channel_id"), "appstore");
        EXPECT_EQ(sent.param("internal_version"), "1.2&3") << "one value, whatever it holds";
        EXPECT_EQ(sent.signature, "ok") << "the query is covered";
        EXPECT_EQ(sent.authorization.at("realm"), "");
        ASSERT_TRUE(pumpUntil([&] { return sdkHttpUnanswered() == 0; }));
        EXPECT_TRUE(m_alerts.shown.empty()) << "the latest version shows nothing";
    }
    struct Row {
        bool force;
        int answer;
        std::vector<std::string> buttons;
        int tag;
        const char* action;
        bool opens;
    };
    const Row rows[] = {
        {false, 0, {u8"取消", u8"更新"}, 1, "1123", false},
        {false, 1, {u8"取消", u8"更新"}, 1, "1122", true},
        {true, 0, {u8"更新"}, 2, "1122", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.force ? "forced, " : "offered, ") + row.action);
        ASSERT_TRUE(standin().reset());
        ASSERT_TRUE(standin().offerNewerVersion(row.force, "https://dl.example/game.apk", u8"新版本已上线"));
        NetManager::resetForTesting(); // a launch of its own
        m_alerts.shown.clear();
        openedUrls().clear();
        net().checkUpdate();
        ASSERT_TRUE(pumpUntil([&] { return !m_alerts.shown.empty() && sawAction("1121"); }));
        const SdkAlert alert = m_alerts.shown.at(0);
        EXPECT_EQ(alert.title, u8"发现更新");
        EXPECT_EQ(alert.message, u8"新版本已上线");
        EXPECT_EQ(alert.buttons, row.buttons);
        EXPECT_EQ(alert.tag, row.tag);
        ASSERT_NE(alert.delegate, nullptr);
        alert.delegate->alertClickedButtonAtIndex(alert.tag, row.answer);
        ASSERT_TRUE(pumpUntil([&] { return sawAction(row.action); }));
        EXPECT_EQ(openedUrls(),
                  row.opens ? std::vector<std::string>{"https://dl.example/game.apk"} : std::vector<std::string>());
        // A second start of the same launch checks again and shows nothing more.
        net().checkUpdate();
        ASSERT_TRUE(pumpUntil([&] { return to({"/version/checkupdate"}).size() == 2 && sdkHttpUnanswered() == 0; }));
        EXPECT_EQ(m_alerts.shown.size(), 1u) << "one update alert a launch";
        const std::vector<std::string> sent = actions();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "1121"), 1);
    }
}

// Nested empty arrays, depth deep.
std::string nestedArrays(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(SdkApi, TheReaderRefusesABodyNestedDeeperThanItsBoundWithOneLogLine) {
    const std::string quoted = "\"[[[[{{{{\\\"]]]]\"";
    struct Row {
        const char* name;
        std::string body;
        bool read;
    };
    const Row rows[] = {
        {"arrays at the bound", nestedArrays(kSdkJsonMaxDepth), true},
        {"arrays one level past it", nestedArrays(kSdkJsonMaxDepth + 1), false},
        {"objects past it",
         [] {
             std::string t;
             for (int i = 0; i <= kSdkJsonMaxDepth; ++i)
                 t += "{\"a\":";
             return t + "1" + std::string(kSdkJsonMaxDepth + 1, '}');
         }(),
         false},
        {"brackets inside strings do not count",
         std::string(kSdkJsonMaxDepth - 1, '[') + quoted + "," + quoted + std::string(kSdkJsonMaxDepth - 1, ']'), true},
        {"300,000 levels", nestedArrays(300000), false},
        {"closings first hide nothing", std::string(100, ']') + nestedArrays(300000), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        nlohmann::json parsed = nlohmann::json::object();
        testing::internal::CaptureStderr();
        const bool read = sdkParseJson(row.body, parsed, "nested");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(read, row.read);
        EXPECT_EQ(parsed.is_null(), !row.read);
        EXPECT_EQ(pzsdk_testing::countOf(log, "\n"), row.read ? 0u : 1u) << "one log line for a refusal: " << log;
        EXPECT_EQ(pzsdk_testing::countOf(log, "the nested reply nests deeper than 64 levels; refused"),
                  row.read ? 0u : 1u)
            << log;
    }
}

// Every reply the SDK reads as JSON, answered 300,000 levels deep: each is
// refused by the reader with one log line, its completion still hears (or not)
// as the call's rules say, and the process goes on.
TEST_F(SdkApi, EveryReplyPathRefusesABodyNested300000Deep) {
    ASSERT_TRUE(login());
    const std::string deep = nestedArrays(300000);
    NetManager::setOrderHandOff(nullptr);
    struct Row {
        const char* path;
        std::function<void(SdkCompletion)> call;
        bool completes;
    };
    const Row rows[] = {
        {"/account/verify_credentials", [&](SdkCompletion c) { net().loginAccountVerifyWithToken(net().token, c); },
         true},
        {"/account/register", [&](SdkCompletion c) { net().phoneRegisterWithPhone("13900000000", "pass01", "1", c); },
         true},
        {"/accounts/getCode", [&](SdkCompletion c) { net().getCodeWithPhone("13912345678", 2, c); }, true},
        {"/account/getProtectInfo", [&](SdkCompletion c) { net().forgetName("hero01", c); }, true},
        {"/accounts/getPassword", [&](SdkCompletion c) { net().forgetMbName("hero01", "newpass1", "q", "a", c); },
         true},
        {"/accounts/accountBind", [&](SdkCompletion c) { net().bindMobile("13900000000", "1", "secret1", c); }, true},
        {"/sns/social_login", [&](SdkCompletion c) { net().snsLoginType(4, c); }, true},
        {"/paymentprofile", [&](SdkCompletion c) { net().payProfileWithBlock(c); }, true},
        {"/paymentprofile/help", [&](SdkCompletion c) { net().payProfileHelpWithVersion("0", c); }, true},
        {"/payments/create",
         [&](SdkCompletion c) { net().createPaymentsWithServerid("s1", 6.0f, "p", "zoneid=1", "6", c); }, true},
        {"/version/checkupdate", [&](SdkCompletion) { net().checkUpdate(); }, false},
        {"/s/ua_e", [&](SdkCompletion) { HovSDKTalkingData::sharedInstance().sessionEncode(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        ASSERT_TRUE(standin().answerPath(row.path, 200, deep));
        auto out = std::make_shared<Outcome>();
        testing::internal::CaptureStderr();
        row.call(into(out));
        const bool answered = pumpUntil([&] { return sawPath(row.path) && sdkHttpUnanswered() == 0; });
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(answered);
        EXPECT_EQ(out->calls, row.completes ? 1 : 0);
        EXPECT_TRUE(out->result.is_null()) << "nothing of the body reaches the completion";
        EXPECT_EQ(pzsdk_testing::countOf(log, "nests deeper than 64 levels"), 1u) << log.substr(0, 2000);
    }
    EXPECT_TRUE(m_alerts.shown.empty()) << "no update is offered from a refused body";
}

TEST_F(SdkApi, ThePlainCallsEndAtTheirTimeOutOnASilentServiceInTheGamesWords) {
    setenv("PZSDK_PLAIN_TIMEOUT_MS", "200", 1);
    SdkSettings::reload();
    struct Row {
        const char* path;
        std::function<void(SdkCompletion)> call;
    };
    const Row rows[] = {
        {"/accounts/getCode", [&](SdkCompletion c) { net().getCodeWithPhone("13912345678", 0, c); }},
        {"/account/getProtectInfo", [&](SdkCompletion c) { net().forgetName("hero01", c); }},
        {"/accounts/getPassword", [&](SdkCompletion c) { net().forgetPhone("13912345678", "newpass1", "1", c); }},
        {"/paymentprofile/help", [&](SdkCompletion c) { net().payProfileHelpWithVersion("0", c); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        ASSERT_TRUE(standin().delayPath(row.path, 60000)); // taken, never answered in the case's time
        auto out = std::make_shared<Outcome>();
        row.call(into(out));
        ASSERT_TRUE(pumpUntil([&] { return out->calls > 0; }));
        EXPECT_TRUE(out->failed);
        EXPECT_EQ(out->error.code, kSdkHttpTimedOut);
        EXPECT_EQ(out->error.domain, u8"网络连接失败");
    }
    unsetenv("PZSDK_PLAIN_TIMEOUT_MS");
    SdkSettings::reload();
}

TEST_F(SdkApi, AnAlertRaisedBeforeTheScreensCanShowItWaitsForThem) {
    ASSERT_TRUE(standin().offerNewerVersion(true, "https://dl.example/game.apk", u8"新版本已上线"));
    sdkSetAlertPresenter(nullptr);
    net().checkUpdate();
    ASSERT_TRUE(pumpUntil([&] { return sawAction("1121"); }));
    EXPECT_EQ(sdkAlertsWaiting(), 1u);
    EXPECT_TRUE(m_alerts.shown.empty());
    sdkSetAlertPresenter(&m_alerts);
    ASSERT_EQ(m_alerts.shown.size(), 1u);
    EXPECT_EQ(m_alerts.shown[0].title, u8"发现更新");
    EXPECT_EQ(sdkAlertsWaiting(), 0u);
}

} // namespace sdk_api_test
