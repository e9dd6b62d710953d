// The saved-account store on a fresh data root per case: the order of the
// accounts as logins come and go, what a later login may change, the document's
// form, and the item's file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AccountManager.h"
#include "SdkKeychain.h"
#include "app_os.h"
#include "fake_clock.h"

namespace {

namespace fs = std::filesystem;

const char kService[] = "com.hov.pzsdk.service";
const char kItem[] = "com.hov.pzsdk.account";
const char kKey[] = "0123456789abcdef0123";

class SdkAccountStore : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumora-sdk-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_base = pattern;
        appSetAppDataRoot(m_base + "/data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_base, ec);
    }
    static Account account(const std::string& name, const std::string& pwd, const std::string& appkey = kKey,
                           const std::string& token = "tk") {
        Account a;
        a.name = name;
        a.pwd = pwd;
        if (!appkey.empty()) {
            LoginInfo info;
            info.appkey = appkey;
            info.updateToken(token, token + "-secret");
            a.addLoginInfo(info);
        }
        return a;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Account& a : AccountManager::allAccount())
            out.push_back(a.name);
        return out;
    }
    static void storeRaw(const std::string& document) { ASSERT_TRUE(SdkKeychain::write(kService, kItem, document)); }
    static std::string raw() {
        std::string document;
        SdkKeychain::read(kService, kItem, document);
        return document;
    }
    static unsigned modeOf(const std::string& p) {
        struct stat st;
        return lstat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }

    std::string m_base;
    lumora_test::FakeClock m_clock{1700000000000ull};
};

TEST_F(SdkAccountStore, ANewNameGoesFirstAndALoginAgainSwapsWithTheFirst) {
    EXPECT_TRUE(AccountManager::allAccount().empty());
    ASSERT_TRUE(AccountManager::storeAccount(account("A", "pa")));
    EXPECT_EQ(names(), (std::vector<std::string>{"A"})) << "also into an empty store";
    ASSERT_TRUE(AccountManager::storeAccount(account("B", "pb")));
    ASSERT_TRUE(AccountManager::storeAccount(account("C", "pc")));
    ASSERT_EQ(names(), (std::vector<std::string>{"C", "B", "A"}));

    // A logs in again: it changes places with the first; B keeps its place.
    m_clock.advance(60000);
    ASSERT_TRUE(AccountManager::storeAccount(account("A", "typed later", kKey, "tk2")));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    const std::vector<Account> all = AccountManager::allAccount();
    EXPECT_EQ(all[0].pwd, "pa") << "a later password is not stored for an existing name";
    ASSERT_EQ(all[0].loginInfos.size(), 1u);
    EXPECT_EQ(all[0].loginInfos[0].tokenKey, "tk2");
    EXPECT_EQ(all[0].loginInfos[0].tokenSecret, "tk2-secret");
    EXPECT_DOUBLE_EQ(all[0].loginInfos[0].loginTime, 1700000060.0);

    // C again for the same app key: A, B, C becomes C, B, A.
    ASSERT_TRUE(AccountManager::storeAccount(account("C", "pc")));
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(SdkAccountStore, AnotherAppKeyIsAppendedWithoutMovingTheAccount) {
    AccountManager::storeAccount(account("A", "pa"));
    AccountManager::storeAccount(account("B", "pb"));
    ASSERT_TRUE(AccountManager::storeAccount(account("A", "pa", "fedcba9876543210fedc", "other")));
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A"})) << "the order is kept";
    const std::vector<Account> all = AccountManager::allAccount();
    ASSERT_EQ(all[1].loginInfos.size(), 2u);
    EXPECT_EQ(all[1].loginInfos[0].appkey, kKey);
    EXPECT_EQ(all[1].loginInfos[1].appkey, "fedcba9876543210fedc");
    EXPECT_EQ(all[1].loginInfos[1].tokenKey, "other");

    Account latest;
    ASSERT_TRUE(AccountManager::getLatestAccountForAppKey("fedcba9876543210fedc", latest));
    EXPECT_EQ(latest.name, "A") << "the first with an info for the key";
    EXPECT_TRUE(AccountManager::hasStoredAccountForAppKey("fedcba9876543210fedc"));
    EXPECT_FALSE(AccountManager::hasStoredAccountForAppKey("no-such-key"));
    ASSERT_TRUE(AccountManager::getLatestAccountForAppKey("no-such-key", latest));
    EXPECT_EQ(latest.name, "B") << "else the first account";
}

TEST_F(SdkAccountStore, PasswordChangesAndDeletions) {
    AccountManager::storeAccount(account("A", "pa"));
    AccountManager::storeAccount(account("B", "pb"));
    AccountManager::modifyPwd(account("A", "new", ""));
    std::vector<Account> all = AccountManager::allAccount();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].pwd, "new");
    EXPECT_TRUE(all[1].loginInfos.empty()) << "no stored token remains";

    const std::string before = raw();
    AccountManager::modifyPwd(account("Z", "zz", ""));
    EXPECT_EQ(raw(), before) << "an unknown name changes nothing";

    // After the change, B is the latest for the key, though A stays in its place.
    Account latest;
    ASSERT_TRUE(AccountManager::getLatestAccountForAppKey(kKey, latest));
    EXPECT_EQ(latest.name, "B");

    AccountManager::deleteAccountWithName("Z");
    EXPECT_EQ(names(), (std::vector<std::string>{"B", "A"}));
    AccountManager::deleteAccountWithName("B");
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
    AccountManager::deleteAllAccount();
    EXPECT_TRUE(AccountManager::allAccount().empty());
    EXPECT_FALSE(AccountManager::getLatestAccountForAppKey(kKey, latest)) << "none for an empty store";
}

TEST_F(SdkAccountStore, TheDocumentIsACompactArrayOfAccountTexts) {
    Account a = account("hero01", u8"密码 &=\"", kKey, "tk");
    a.loginInfos[0].loginTime = 1700000000.25;
    ASSERT_TRUE(AccountManager::storeAllAccount({a}));
    const std::string document = raw();
    EXPECT_EQ(document.find(' '), document.find(u8"密码 &") + std::string(u8"密码").size())
        << "the only blank is the password's own";
    const nlohmann::json array = nlohmann::json::parse(document);
    ASSERT_TRUE(array.is_array());
    ASSERT_EQ(array.size(), 1u);
    ASSERT_TRUE(array[0].is_string()) << "each element is the JSON text of one account";
    const nlohmann::json object = nlohmann::json::parse(array[0].get<std::string>());
    EXPECT_EQ(object, nlohmann::json::parse(u8R"({"name":"hero01","pwd":"密码 &=\"","loginInfos":[
        {"appkey":"0123456789abcdef0123","tokenKey":"tk","tokenSecret":"tk-secret","loginTime":1700000000.25}]})"));
    EXPECT_EQ(array[0].get<std::string>(), AccountManager::stringWithAccount(a));
}

TEST_F(SdkAccountStore, StoredValuesOfOtherShapesReadAsLittleAsTheyHold) {
    struct Row {
        const char* what;
        std::string document;
        size_t accounts;
    };
    const Row rows[] = {
        {"not JSON", "[\"{", 0},
        {"a JSON object", "{\"name\":\"A\"}", 0},
        {"an element without loginInfos", "[\"{\\\"name\\\":\\\"A\\\",\\\"pwd\\\":\\\"p\\\"}\"]", 1},
        {"elements that are not account texts", "[7,{\"name\":\"A\"},\"{\\\"name\\\":\\\"B\\\"}\"]", 1},
        {"mistyped fields",
         "[\"{\\\"name\\\":5,\\\"loginInfos\\\":[{\\\"appkey\\\":\\\"k\\\",\\\"loginTime\\\":\\\"x\\\"},3]}\"]", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        storeRaw(row.document);
        const std::vector<Account> all = AccountManager::allAccount();
        ASSERT_EQ(all.size(), row.accounts);
    }
    // The last row: the name reads as empty, the info keeps its key and time 0.
    const std::vector<Account> all = AccountManager::allAccount();
    EXPECT_EQ(all[0].name, "");
    ASSERT_EQ(all[0].loginInfos.size(), 1u);
    EXPECT_EQ(all[0].loginInfos[0].appkey, "k");
    EXPECT_EQ(all[0].loginInfos[0].loginTime, 0.0);
    storeRaw("[\"{\\\"name\\\":\\\"A\\\"}\"]");
    EXPECT_TRUE(AccountManager::allAccount()[0].loginInfos.empty());

    // A value that is not an array is replaced by the next write.
    storeRaw("garbage");
    ASSERT_TRUE(AccountManager::storeAccount(account("A", "pa")));
    EXPECT_EQ(names(), (std::vector<std::string>{"A"}));
}

TEST_F(SdkAccountStore, TwentyAccountsStoreAndReadBackInAPrivateFile) {
    for (int i = 0; i < 20; ++i) {
        Account a = account("account" + std::to_string(i), std::string(20, 'p'), kKey, std::string(32, 't'));
        LoginInfo second;
        second.appkey = "fedcba9876543210fedc";
        second.updateToken(std::string(32, 'u'), std::string(32, 'v'));
        a.addLoginInfo(second);
        ASSERT_TRUE(AccountManager::storeAccount(a)) << i;
    }
    const std::vector<Account> all = AccountManager::allAccount();
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front().name, "account19");
    EXPECT_EQ(all.back().name, "account0");
    EXPECT_EQ(all.back().loginInfos.size(), 2u);
    EXPECT_GT(raw().size(), 4096u) << "past the credential store's former limit";

    const std::string folder = m_base + "/data/credentials";
    EXPECT_EQ(modeOf(folder), 0700u);
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        ++files;
        EXPECT_EQ(modeOf(e.path().string()), 0600u);
    }
    EXPECT_EQ(files, 1u);
}

} // namespace
