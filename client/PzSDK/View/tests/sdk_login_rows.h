// What the login pages' test programs share: the client started against the
// publisher stand-in, accounts put in the store directly, a token the stand-in
// issued for a player through the password login of the HTTP API, a login
// callback that records what it got and the statistics the stand-in was told.
// Main thread of a started client.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzSDKValues.h"
#include "ScreenHarness.h"
#include "SdkScreenDriver.h"

namespace sdk_login_rows {

// The client headless without pixels, the SDK's services pointed at the
// running stand-in and its consumer.
inline void startOnStandin(screentest::ScreenHarness& harness) {
    ASSERT_TRUE(harness.start()) << harness.error();
    harness.setPixels(false);
    pzsdk_testing::PublisherStandin& standin = pzsdk_testing::PublisherStandin::shared();
    ASSERT_TRUE(standin.running());
    pzsdk_testing::pointSdkSettingsAt(standin);
    PzSDKValues::current() = PzSDKValues{standin.appKey(), standin.appSecret(), "appstore"};
}

// What a login callback received.
struct Outcome {
    int calls = 0;
    nlohmann::json result;
    bool error = false;
    std::string storedTokenAtCall; // the account store's token for the key when the callback ran
};

// A login callback recording into out, with the store's token for appKey.
inline SdkCompletion recordInto(std::shared_ptr<Outcome> out, const std::string& appKey) {
    return [out, appKey](const nlohmann::json& result, const SdkError* error) {
        ++out->calls;
        out->result = result;
        out->error = error != nullptr;
        Account latest;
        if (AccountManager::getLatestAccountForAppKey(appKey, latest))
            if (const LoginInfo* info = latest.infoWithAppkey(appKey))
                out->storedTokenAtCall = info->tokenKey;
    };
}

// The statistics actions the stand-in was told of, in order.
inline std::vector<std::string> reportedActions() {
    std::vector<std::string> out;
    for (const pzsdk_testing::StandinRequest& r : pzsdk_testing::PublisherStandin::shared().requestsTo("/stat/report"))
        out.push_back(r.param("action_id"));
    return out;
}
inline bool reported(const std::string& action) {
    const std::vector<std::string> all = reportedActions();
    return std::find(all.begin(), all.end(), action) != all.end();
}

// Stores name with pwd and, for a non-empty app key, the token pair for it.
inline void storeAccount(const std::string& name, const std::string& pwd, const std::string& appKey,
                         const std::string& tokenKey = "k", const std::string& tokenSecret = "s") {
    Account account;
    account.name = name;
    account.pwd = pwd;
    if (!appKey.empty()) {
        LoginInfo info;
        info.appkey = appKey;
        info.tokenKey = tokenKey;
        info.tokenSecret = tokenSecret;
        account.addLoginInfo(info);
    }
    ASSERT_TRUE(AccountManager::storeAccount(account));
}

// Logs name in with password and leaves the HTTP API fresh, so the row's own
// steps start from nothing; key and secret are the token it was issued.
inline void issueToken(screentest::ScreenHarness& harness, const std::string& name, const std::string& password,
                       std::string& key, std::string& secret) {
    SdkScreenDriver driver(harness);
    bool done = false;
    NetManager::shareManager().loginWithName(name, password, "0",
                                             [&](const nlohmann::json& result, const SdkError* error) {
                                                 done = true;
                                                 if (error == nullptr) {
                                                     key = result.value("tokenKey", "");
                                                     secret = result.value("tokenSecret", "");
                                                 }
                                             });
    ASSERT_TRUE(driver.settleUntil([&] { return done; }));
    ASSERT_FALSE(key.empty());
    // The login's own follow-ups, so none lands in the row's steps.
    pzsdk_testing::PublisherStandin& standin = pzsdk_testing::PublisherStandin::shared();
    ASSERT_TRUE(driver.settleUntil([&] { return !standin.requestsTo("/track/active").empty(); }));
    NetManager::resetForTesting();
}

} // namespace sdk_login_rows
