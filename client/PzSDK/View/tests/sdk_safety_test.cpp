// What the SDK leaves behind: after the password login, a registration, the
// automatic login (by token and by the stored password) and a security update
// against the publisher stand-in, neither the log nor any file of the data root
// other than the account store holds a password, a security answer, a token
// key or secret, a request token or a session id.
#include <gtest/gtest.h>
#include <ftw.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AutoLoginViewController.h"
#include "CCScheduler.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzSDKValues.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkScreen.h"
#include "SdkUserDefaults.h"
#include "SdkView.h"
#include "app_render.h"
#include "sdk_secret_search.h"

namespace sdk_safety_test {

// Ticks until done() holds, stepping the game's scheduler a frame a tick as the
// game's root does (this program has no root), so the pages' waits run.
bool pumpUntil(const std::function<bool()>& done, int maxMs = 5000) {
    return pzsdk_testing::pumpUntil(
        [&] {
            SdkScreen::shared().window()->getScheduler()->update(1.0f / 30.0f);
            return done();
        },
        maxMs);
}
using pzsdk_testing::StandinRequest;

std::vector<std::string>* g_files = nullptr;

int collectFile(const char* path, const struct stat* st, int kind, struct FTW*) {
    if (kind == FTW_F && S_ISREG(st->st_mode))
        g_files->push_back(path);
    return 0;
}

std::vector<std::string> filesBelow(const std::string& dir) {
    std::vector<std::string> files;
    g_files = &files;
    nftw(dir.c_str(), collectFile, 16, FTW_PHYS);
    g_files = nullptr;
    return files;
}

using sdk_secret_search::collectSecrets;
using sdk_secret_search::readFile;

class SdkSafetyTest : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        if (HasFatalFailure())
            return;
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        SdkUserDefaults::reload();
        NetManager::resetForTesting();
        SdkScreen::resetForTesting();
        AutoLoginViewController::registerPage();
    }
    void TearDown() override {
        SdkScreen::resetForTesting();
        NetManager::resetForTesting();
        SdkStandinTest::TearDown();
    }

    struct Call {
        bool done = false;
        bool failed = false;
        nlohmann::json result;
    };
    SdkCompletion into(const std::shared_ptr<Call>& call) {
        return [call](const nlohmann::json& result, const SdkError* error) {
            call->done = true;
            call->failed = error != nullptr;
            call->result = result;
        };
    }
    // Waits for the call and for what the SDK sends after it.
    void finish(const std::shared_ptr<Call>& call) {
        ASSERT_TRUE(pumpUntil([&] { return call->done; }));
        ASSERT_FALSE(call->failed);
        pumpUntil([] { return false; }, 300);
        collectSecrets(call->result, secrets);
    }

    // The automatic login in the pop-up, until its callback ran and the pop-up closed.
    void autoLogin() {
        auto call = std::make_shared<Call>();
        SdkPageArgs args;
        args.completion = into(call);
        std::shared_ptr<SdkNavigationController> nav =
            SdkNavigationController::create(sdkMakePage("AutoLoginViewController", args));
        nav->setNavigationBarHidden(true);
        nav->setViewFrame(SdkRect(0, 0, 273, 268));
        SdkScreen::shared().presentPopup(nav, 2);
        nav.reset();
        ASSERT_TRUE(pumpUntil([&] { return call->done; }, 10000));
        ASSERT_FALSE(call->failed);
        ASSERT_TRUE(pumpUntil([] { return SdkScreen::shared().popup() == nullptr; }));
        collectSecrets(call->result, secrets);
        Account stored;
        ASSERT_TRUE(AccountManager::getLatestAccountForAppKey(standin().appKey(), stored));
        const LoginInfo* info = stored.infoWithAppkey(standin().appKey());
        ASSERT_NE(info, nullptr);
        secrets.insert(info->tokenKey);
        secrets.insert(info->tokenSecret);
    }

    std::set<std::string> secrets;
};

TEST_F(SdkSafetyTest, NoSecretReachesTheLogOrAFileOutsideTheAccountStore) {
    const std::string password = "Pw-login-4471";
    const std::string registered = "Pw-register-9083";
    const std::string answer = u8"岚舟旧巷-5520";
    pzsdk_testing::StandinUser user;
    user.name = "hero01";
    user.password = password;
    ASSERT_TRUE(standin().addUser(user));
    secrets = {password, registered, answer};
    testing::internal::CaptureStderr();

    // The password login, stored as the login page stores it.
    auto login = std::make_shared<Call>();
    NetManager::shareManager().loginWithName(user.name, password, "0", into(login));
    ASSERT_NO_FATAL_FAILURE(finish(login));
    Account account;
    account.name = user.name;
    account.pwd = password;
    LoginInfo info;
    info.appkey = standin().appKey();
    info.tokenKey = login->result.value("tokenKey", "");
    info.tokenSecret = login->result.value("tokenSecret", "");
    ASSERT_FALSE(info.tokenKey.empty());
    account.addLoginInfo(info);
    ASSERT_TRUE(AccountManager::storeAccount(account));

    // The security update of the logged-in player.
    auto update = std::make_shared<Call>();
    NetManager::shareManager().updateUserInfoWithContent({{"security_question", u8"家乡"}, {"security_answer", answer}},
                                                         0, into(update));
    ASSERT_NO_FATAL_FAILURE(finish(update));

    // A registration.
    auto reg = std::make_shared<Call>();
    NetManager::shareManager().quickRegisterWithName("newhero02", registered, into(reg));
    ASSERT_NO_FATAL_FAILURE(finish(reg));

    // The automatic login by the stored token, then by the stored password.
    ASSERT_NO_FATAL_FAILURE(autoLogin());
    ASSERT_TRUE(standin().expireToken(info.tokenKey));
    ASSERT_NO_FATAL_FAILURE(autoLogin());
    pumpUntil([] { return false; }, 300);

    // What the stand-in issued and saw: request and access tokens and verifiers.
    for (const StandinRequest& r : standin().requests()) {
        for (const char* field : {"oauth_token", "oauth_verifier"}) {
            auto it = r.authorization.find(field);
            if (it != r.authorization.end() && !it->second.empty())
                secrets.insert(it->second);
        }
        for (const char* p : {"session_id", "sessionid", "token_key", "token_secret"})
            if (r.has(p) && !r.param(p).empty())
                secrets.insert(r.param(p));
    }
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_GE(secrets.size(), 8u) << "the walk issued tokens and a session";

    // The account store is the one place that keeps them.
    AccountManager::deleteAllAccount();
    const std::vector<std::string> files = filesBelow(dataRoot());
    for (const std::string& secret : secrets) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(log.find(secret), std::string::npos) << "in the log";
        for (const std::string& file : files)
            EXPECT_EQ(readFile(file).find(secret), std::string::npos) << "in " << file;
    }
}

} // namespace sdk_safety_test
