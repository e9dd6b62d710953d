// The SDK's records and input rules, its configuration with the channel kept in
// the user defaults, the device identifiers, the settings with their
// environment overrides, and the package's files, on a fresh data and resource
// root per case.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "PzConfig.h"
#include "PzUUID.h"
#include "SdkAppPackage.h"
#include "SdkHelper.h"
#include "SdkSettings.h"
#include "SdkUserDefaults.h"
#include "app_os.h"
#include "fake_clock.h"
#include "gl_math.h"

namespace {

namespace fs = std::filesystem;

class SdkRecords : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumora-sdk-records-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_base = pattern;
        useDataRoot(m_base + "/data");
        m_res = m_base + "/res";
        fs::create_directories(m_res);
        appSetResRoot(m_res);
        PzConfig::shareInstance() = PzConfig();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_base, ec);
        SdkUserDefaults::reload();
        SdkSettings::reload();
    }
    // A new start of the application on that data root.
    static void useDataRoot(const std::string& root) {
        appSetAppDataRoot(root);
        SdkUserDefaults::reload();
    }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static unsigned modeOf(const std::string& p) {
        struct stat st;
        return lstat(p.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }
    static std::string plist(const std::map<std::string, std::string>& values) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& kv : values)
            text += "\t<key>" + kv.first + "</key>\n\t<string>" + kv.second + "</string>\n";
        return text + "</dict>\n</plist>\n";
    }
    std::string writeList(const std::string& name, const std::map<std::string, std::string>& values) const {
        const std::string path = m_base + "/" + name;
        write(path, plist(values));
        return path;
    }

    std::string m_base, m_res;
    lumora_test::FakeClock m_clock{1700000000000ull};
};

TEST_F(SdkRecords, InputRulesAndTextMeasures) {
    struct Row {
        const char* what;
        std::function<bool(const std::string&)> rule;
        std::string text;
        bool passes;
    };
    const Row rows[] = {
        {"name: a letter and five digits", checkUserName, "a12345", true},
        {"name: sixteen characters", checkUserName, "abcdefgh12345678", true},
        {"name: a leading digit", checkUserName, "1abcde", false},
        {"name: five characters", checkUserName, "abcde", false},
        {"name: seventeen characters", checkUserName, "abcdefgh123456789", false},
        {"name: a Chinese character", checkUserName, u8"abcde岚", false},
        {"password: six blanks", checkPassword, "      ", true},
        {"password: twenty characters", checkPassword, std::string(20, 'p'), true},
        {"password: 21 characters", checkPassword, std::string(21, 'p'), false},
        {"password: five characters", checkPassword, "12345", false},
        {"password: six Chinese characters are six units", checkPassword, u8"岚舟游戏岚舟", true},
        {"password: three characters beyond U+FFFF are six units", checkPassword, u8"\U0001F600\U0001F600\U0001F600",
         true},
        {"mobile: 139 and eight digits", checkMobile, "13912345678", true},
        {"mobile: ten digits from 139", checkMobile, "1391234567", false},
        {"mobile: a leading 2", checkMobile, "23912345678", false},
        {"mobile: 147 by the second pattern", checkMobile, "14712345678", true},
        {"mobile: 133 by the third pattern", checkMobile, "13312345678", true},
        {"mobile: 156 by the fourth pattern", checkMobile, "15612345678", true},
        {"mobile: 154 matches none", checkMobile, "15412345678", false},
        {"mobile: a trailing letter", checkMobile, "13912345678x", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.rule(row.text), row.passes);
    }
    EXPECT_FALSE(isValidate("abc", "(")) << "a pattern that is not one matches nothing";
    EXPECT_TRUE(isValidate("abc", "a.c"));
    EXPECT_FALSE(isValidate("abcd", "a.c")) << "the whole text must match";

    EXPECT_EQ(unicodeLength(u8"岚舟ab"), 6u);
    EXPECT_EQ(unicodeLength(""), 0u);
    EXPECT_EQ(URLEncodedString(":/=,!$&'()*+;[]@#?%"), "%3A%2F%3D%2C%21%24%26%27%28%29%2A%2B%3B%5B%5D%40%23%3F%25");
    EXPECT_EQ(URLEncodedString(u8"Az09-._~ 岚"), "Az09-._~%20%E5%B2%9A");
    EXPECT_EQ(PzConfig::md5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(PzUUID::md5("001A2B3C4D5E"), "7598B725A578EE13656D280B6520F326");
    const unsigned char mac[] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e, 0x6f};
    EXPECT_EQ(PzUUID::macText(mac, 7), "001A2B3C4D5E") << "the first six bytes";
    EXPECT_EQ(PzUUID::macText(mac, 5), "");
    EXPECT_EQ(PzUUID::macaddressOf("no-such-if0"), "");
    EXPECT_EQ(PzUUID::macaddressOf("lo"), "000000000000");
    EXPECT_EQ(htmlPath(), m_base + "/data/sdk/help.html");

    glmath::storeViewFit(glmath::fitView(800, 480, 0, 0, 800, 480, true, true));
    EXPECT_EQ(PzUUID::getResolutionStr(), "800*480");
    EXPECT_EQ(PzUUID::pointSizeStr(), "533x320");
}

TEST_F(SdkRecords, LoginInfosAreKeptOnePerAppKey) {
    Account account;
    LoginInfo first;
    first.appkey = "key-a";
    first.updateToken("t1", "s1");
    account.addLoginInfo(first);
    LoginInfo other;
    other.appkey = "key-b";
    account.addLoginInfo(other);
    ASSERT_EQ(account.loginInfos.size(), 2u);

    m_clock.advance(5000);
    LoginInfo again; // made five seconds later
    again.appkey = "key-a";
    again.updateToken("t2", "s2");
    EXPECT_TRUE(account.isExistLoginInfo(again));
    account.addLoginInfo(again);
    ASSERT_EQ(account.loginInfos.size(), 2u) << "the length is kept";
    EXPECT_EQ(account.loginInfos[0].tokenKey, "t2");
    EXPECT_EQ(account.loginInfos[0].tokenSecret, "s2");
    EXPECT_DOUBLE_EQ(account.loginInfos[0].loginTime, 1700000005.0);
    EXPECT_EQ(account.infoWithAppkey("key-b"), &account.loginInfos[1]);
    EXPECT_EQ(account.infoWithAppkey("key-c"), nullptr);
    EXPECT_FALSE(Account().isExistLoginInfo(again));
}

TEST_F(SdkRecords, ThePlayerProfileTakesNumbersAsDecimalText) {
    UserInfo::userInfoWithContent(nlohmann::json::parse(
        R"({"id":"u77","level":12,"coins":2147483647,"points":-2147483648,"gender":1.0,"phone":"139",
            "nickname":["not","text"],"active":true})"));
    const UserInfo& u = UserInfo::shareInstance();
    EXPECT_EQ(u.uid, "u77");
    EXPECT_EQ(u.level, "12");
    EXPECT_EQ(u.coins, "2147483647");
    EXPECT_EQ(u.points, "-2147483648");
    EXPECT_EQ(u.gender, "1");
    EXPECT_EQ(u.phone, "139");
    EXPECT_EQ(u.nickname, "") << "another type counts as missing";
    EXPECT_EQ(u.active, "");
    UserInfo::userInfoWithContent(nlohmann::json::parse(R"({"level":3})"));
    EXPECT_EQ(u.uid, "") << "a new login replaces every field";
    EXPECT_EQ(u.level, "3");
}

TEST_F(SdkRecords, TheChannelOfTheFirstStartIsKeptForGood) {
    const std::string first = writeList("first.plist", {{"kAppChannel", "appstore \t"},
                                                        {"kPzVersion", " 1.2 "},
                                                        {"kAppkey", " 0123456789abcdef0123\t"},
                                                        {"kAppSecret", "\tfedcba9876543210fedc "}});
    PzConfig& config = PzConfig::configWithFilePath(first);
    EXPECT_EQ(&config, &PzConfig::shareInstance());
    EXPECT_EQ(config.channel, "appstore");
    EXPECT_EQ(config.appVersion, " 1.2 ") << "the version is kept as it stands";
    EXPECT_EQ(config.key, "0123456789abcdef0123");
    EXPECT_EQ(config.secret, "fedcba9876543210fedc");
    const std::string defaultsFile = m_base + "/data/sdk/defaults.json";
    EXPECT_EQ(nlohmann::json::parse(read(defaultsFile)).at("kAppChannel"), "appstore") << "written at once";
    EXPECT_EQ(modeOf(defaultsFile), 0600u);
    EXPECT_EQ(modeOf(m_base + "/data/sdk"), 0700u);

    // An update ships another channel: the next start keeps the first.
    useDataRoot(m_base + "/data");
    PzConfig::shareInstance() = PzConfig();
    const std::string update = writeList("update.plist", {{"kAppChannel", "other"}, {"kPzVersion", "1.3"}});
    PzConfig::configWithFilePath(update);
    EXPECT_EQ(config.channel, "appstore");
    EXPECT_EQ(config.appVersion, "1.3");
    EXPECT_EQ(config.key, "") << "a key the list lacks is empty";

    // A missing or unreadable list changes nothing.
    PzConfig::configWithFilePath(m_base + "/missing.plist");
    write(m_base + "/broken.plist", "<plist><dict><key>kAppkey</key>");
    PzConfig::configWithFilePath(m_base + "/broken.plist");
    EXPECT_EQ(config.channel, "appstore");
    EXPECT_EQ(config.appVersion, "1.3");

    // A first start whose list has no channel stores none; a later one with a channel does.
    useDataRoot(m_base + "/fresh");
    PzConfig::configWithFilePath(writeList("nochannel.plist", {{"kPzVersion", "1.0"}}));
    EXPECT_EQ(config.channel, "");
    std::string stored;
    EXPECT_FALSE(SdkUserDefaults::stringForKey("kAppChannel", stored));
    PzConfig::configWithFilePath(writeList("late.plist", {{"kAppChannel", " late"}}));
    EXPECT_EQ(config.channel, "late");
}

TEST_F(SdkRecords, TheInstallationIdentifierIsMadeOnceAndKept) {
    const std::string id = PzUUID::uuid();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"))) << id;
    EXPECT_EQ(PzUUID::idfaStr(), id);
    EXPECT_EQ(PzUUID::idfvStr(), id);
    EXPECT_EQ(modeOf(m_base + "/data/sdk/installation_id"), 0600u);
    useDataRoot(m_base + "/data");
    EXPECT_EQ(PzUUID::uuid(), id) << "the same across starts";
    useDataRoot(m_base + "/other");
    EXPECT_NE(PzUUID::uuid(), id) << "another installation";
    // A damaged file is replaced by a new identifier, not sent as it stands.
    write(m_base + "/other/sdk/installation_id", "not-an-identifier");
    const std::string renewed = PzUUID::uuid();
    EXPECT_EQ(renewed.size(), 36u);
    EXPECT_EQ(read(m_base + "/other/sdk/installation_id"), renewed);
}

TEST_F(SdkRecords, DeviceFactsAndTheLocale) {
    EXPECT_EQ(PzUUID::deviceModel(), appGetDeviceName());
    EXPECT_EQ(PzUUID::systemVersion(), appGetSDKVersion());
    EXPECT_FALSE(PzUUID::deviceName().empty());
    EXPECT_EQ(PzUUID::carrierName(), "Unknown");
    struct Row {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* locale;
    };
    const Row rows[] = {
        {nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
        {nullptr, nullptr, "fr_FR.UTF-8", "fr_FR"},
        {nullptr, "de_DE.ISO-8859-1@euro", "zh_CN.UTF-8", "de_DE"},
        {"en_US", "de_DE", "zh_CN.UTF-8", "en_US"},
        {"", nullptr, "sr_RS@latin", "sr_RS"},
        {nullptr, nullptr, nullptr, ""},
    };
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = had[i] ? v : "";
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        const char* values[] = {row.lcAll, row.lcMessages, row.lang};
        for (int i = 0; i < 3; ++i) {
            if (values[i] != nullptr)
                setenv(names[i], values[i], 1);
            else
                unsetenv(names[i]);
        }
        EXPECT_EQ(PzUUID::localeIdentifier(), row.locale);
    }
    for (int i = 0; i < 3; ++i) {
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
        else
            unsetenv(names[i]);
    }
}

TEST_F(SdkRecords, SettingsComeFromTheFileWithEnvironmentOverrides) {
    const std::string key = "a1b2c3d4e5f60718293a";
    const std::string secret = "0f1e2d3c4b5a69788796";
    write(m_res + "/PzSDKSettings.json", nlohmann::json({{"account_base_url", "https://127.0.0.1:8443/"},
                                                         {"payment_base_url", "https://127.0.0.1:8443"},
                                                         {"statistics_url", "ftp://127.0.0.1/"},
                                                         {"app_key", key},
                                                         {"app_secret", "0F1E2D3C4B5A69788796"},
                                                         {"tracking_salt", 12},
                                                         {"provider_filler", "qq"}})
                                             .dump());
    setenv("PZSDK_APP_SECRET", secret.c_str(), 1);
    SdkSettings::reload();
    const SdkSettings& s = SdkSettings::current();
    unsetenv("PZSDK_APP_SECRET");
    EXPECT_EQ(s.accountBaseUrl, "https://127.0.0.1:8443/");
    EXPECT_EQ(s.paymentBaseUrl, "") << "a base address without its trailing slash";
    EXPECT_EQ(s.statisticsUrl, "") << "neither http nor https";
    EXPECT_EQ(s.appKey, key);
    EXPECT_EQ(s.appSecret, secret) << "the environment wins over the file";
    EXPECT_EQ(s.trackingSalt, "") << "not a text";
    EXPECT_EQ(s.providerFiller, "qq");

    SdkSettings parsed;
    EXPECT_FALSE(SdkSettings::parse("not json", parsed));
    EXPECT_EQ(parsed.appKey, "");
}

TEST_F(SdkRecords, TheShippedPackageHoldsPlaceholdersAndTheBundleImages) {
    const char* package = std::getenv("PZSDK_TEST_PACKAGE");
    ASSERT_NE(package, nullptr);
    appSetResRoot(package);
    SdkSettings::reload();
    const SdkSettings& s = SdkSettings::current();
    for (const std::string* url : {&s.accountBaseUrl, &s.secureAccountBaseUrl, &s.paymentBaseUrl, &s.sinaCallbackUrl,
                                   &s.statisticsUrl, &s.trackingUrl}) {
        SCOPED_TRACE(*url);
        EXPECT_NE(url->find(".invalid/"), std::string::npos) << "a host of the reserved domain";
    }
    EXPECT_EQ(s.accountBaseUrl.compare(0, 8, "https://"), 0) << "passwords go through it";
    EXPECT_EQ(s.appKey.size(), 20u);
    EXPECT_EQ(s.appSecret.size(), 20u);
    EXPECT_EQ(s.trackingSalt.size(), 32u);
    EXPECT_EQ(s.providerFiller, "qq");
    EXPECT_EQ(s.tenpayServicePhone, "0755-86013860") << "the channel's published number";
    EXPECT_NE(s.unionpayWebAddress.find(".invalid/"), std::string::npos) << "a placeholder of the reserved domain";
    EXPECT_FALSE(s.unionpayServicePhone.empty());
    EXPECT_FALSE(s.servicePhone.empty());

    std::map<std::string, std::string> list;
    ASSERT_TRUE(sdkReadConfigList(sdkConfigListPath(), list));
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.count("kAppChannel") + list.count("kPzVersion") + list.count("kAppkey") + list.count("kAppSecret"),
              4u);

    EXPECT_EQ(myLibraryResourcesBundle(), std::string(package) + "/PzSDKBundle.bundle");
    const std::string logo = bundleImageNamed("logo.png");
    EXPECT_EQ(logo, myLibraryResourcesBundle() + "/logo.png");
    EXPECT_EQ(read(logo).compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);
    EXPECT_EQ(bundleImageNamed("missing.png"), "");

    // The application's own file of that name goes first.
    appSetResRoot(m_res);
    EXPECT_EQ(bundleImageNamed("logo.png"), "") << "this package has no bundle";
    write(m_res + "/logo.png", "own");
    EXPECT_EQ(bundleImageNamed("logo.png"), m_res + "/logo.png");
}

TEST_F(SdkRecords, UserDefaultsSurviveAStartAndRefuseADamagedFile) {
    SdkUserDefaults::setString("devicetoken", "abc");
    SdkUserDefaults::setString("gone", "x");
    SdkUserDefaults::removeObjectForKey("gone");
    ASSERT_TRUE(SdkUserDefaults::synchronize());
    useDataRoot(m_base + "/data");
    std::string value;
    ASSERT_TRUE(SdkUserDefaults::stringForKey("devicetoken", value));
    EXPECT_EQ(value, "abc");
    EXPECT_FALSE(SdkUserDefaults::stringForKey("gone", value));
    EXPECT_FALSE(fs::exists(m_base + "/data/sdk/defaults.json.tmp"));

    write(m_base + "/data/sdk/defaults.json", "[1,2");
    useDataRoot(m_base + "/data");
    EXPECT_FALSE(SdkUserDefaults::stringForKey("devicetoken", value)) << "read as empty, no crash";
    SdkUserDefaults::setString("kAppChannel", "c");
    ASSERT_TRUE(SdkUserDefaults::synchronize());
    EXPECT_EQ(read(m_base + "/data/sdk/defaults.json"), "{\"kAppChannel\":\"c\"}");
}

// A file of the SDK's read back nesting deeper than any it writes is refused as
// damaged: kept, its values would be written out again by recursion at the
// next synchronize, deeper than the stack.
TEST_F(SdkRecords, FilesNestingTooDeepAreReadAsDamaged) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    fs::create_directories(m_base + "/data/sdk");
    write(m_base + "/data/sdk/defaults.json", "{\"devicetoken\":\"abc\",\"x\":" + deep + "}");
    useDataRoot(m_base + "/data");
    std::string value;
    EXPECT_FALSE(SdkUserDefaults::stringForKey("devicetoken", value));
    SdkUserDefaults::setString("kAppChannel", "c");
    ASSERT_TRUE(SdkUserDefaults::synchronize());
    EXPECT_EQ(read(m_base + "/data/sdk/defaults.json"), "{\"kAppChannel\":\"c\"}");

    const std::string nested64 = std::string(64, '[') + std::string(64, ']');
    std::string normalised;
    EXPECT_TRUE(SdkUserDefaults::parseDocument("{\"x\":" + nested64.substr(1, 126) + "}", normalised));
    EXPECT_FALSE(SdkUserDefaults::parseDocument("{\"x\":" + nested64 + "}", normalised)) << "65 levels";

    SdkSettings parsed;
    EXPECT_FALSE(SdkSettings::parse("{\"app_key\":\"k\",\"x\":" + deep + "}", parsed));
    EXPECT_EQ(parsed.appKey, "");
}

} // namespace
