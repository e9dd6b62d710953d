// What the login pages' test programs do to set a row up: accounts put in the
// store directly, and a token the publisher stand-in issued for a player
// through the password login of the HTTP API. Main thread of a started client.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "SdkScreenDriver.h"

namespace sdk_login_rows {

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
