#include "sdk_reader_fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "AccountManager.h"
#include "SdkAppPackage.h"
#include "SdkUserDefaults.h"

namespace sdk_reader_fuzz_entry_cpp {

void finding(const char* what) {
    std::fprintf(stderr, "sdk reader fuzz: %s\n", what);
    std::abort();
}

void accountStore(const std::string& text) {
    const std::string once = AccountManager::documentFromAccounts(AccountManager::accountsFromDocument(text));
    const std::string twice = AccountManager::documentFromAccounts(AccountManager::accountsFromDocument(once));
    if (once != twice)
        finding("a store document does not write back stably");
}

void userDefaults(const std::string& text) {
    std::string once;
    if (!SdkUserDefaults::parseDocument(text, once))
        return;
    std::string twice;
    if (!SdkUserDefaults::parseDocument(once, twice) || once != twice)
        finding("a defaults file does not write back stably");
}

void configList(const std::string& bytes) {
    std::map<std::string, std::string> values;
    sdkParseConfigList(bytes, values);
}

std::string seed(SdkReaderKind kind, const std::string& text) {
    return std::string(1, static_cast<char>(kind)) + text;
}

} // namespace sdk_reader_fuzz_entry_cpp

void sdkReaderFuzzOne(const uint8_t* data, size_t size) {
    using namespace sdk_reader_fuzz_entry_cpp;
    if (size == 0)
        return;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0]) {
    case kSdkReaderAccountStore:
        accountStore(text);
        break;
    case kSdkReaderUserDefaults:
        userDefaults(text);
        break;
    case kSdkReaderConfigList:
        configList(text);
        break;
    default:
        break;
    }
}

std::vector<std::string> sdkReaderFuzzSeeds() {
    using namespace sdk_reader_fuzz_entry_cpp;
    Account a;
    a.name = "hero01";
    a.pwd = "secret";
    LoginInfo info;
    info.appkey = "0123456789abcdef0123";
    info.tokenKey = "tk";
    info.tokenSecret = "ts";
    info.loginTime = 1700000000.5;
    a.loginInfos.push_back(info);
    Account b;
    b.name = u8"13912345678";
    const std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                              "<plist version=\"1.0\"><dict>"
                              "<key>kAppChannel</key><string>appstore </string>"
                              "<key>kPzVersion</key><string>1.2</string>"
                              "<key>kAppkey</key><string> 0123456789abcdef0123</string>"
                              "<key>kAppSecret</key><string>fedcba9876543210fedc</string>"
                              "<key>kOther</key><integer>7</integer>"
                              "</dict></plist>\n";
    return {
        seed(kSdkReaderAccountStore, AccountManager::documentFromAccounts({a, b})),
        seed(kSdkReaderAccountStore, "[\"{\\\"name\\\":\\\"x\\\"}\",7,\"{}\"]"),
        seed(kSdkReaderUserDefaults, "{\"kAppChannel\":\"appstore\",\"point\":12,\"devicetoken\":\"\"}"),
        seed(kSdkReaderConfigList, plist),
    };
}
