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
    // The same kind of list in the binary form (written by Python's plistlib),
    // with a UTF-16 string and an integer among the strings.
    static const char kBinary[] =
        "\x62\x70\x6C\x69\x73\x74\x30\x30\xD6\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x5B\x6B\x41"
        "\x70\x70\x43\x68\x61\x6E\x6E\x65\x6C\x5A\x6B\x41\x70\x70\x53\x65\x63\x72\x65\x74\x57\x6B\x41\x70"
        "\x70\x6B\x65\x79\x55\x6B\x4E\x61\x6D\x65\x56\x6B\x4F\x74\x68\x65\x72\x5A\x6B\x50\x7A\x56\x65\x72"
        "\x73\x69\x6F\x6E\x59\x61\x70\x70\x73\x74\x6F\x72\x65\x20\x5F\x10\x14\x66\x65\x64\x63\x62\x61\x39"
        "\x38\x37\x36\x35\x34\x33\x32\x31\x30\x66\x65\x64\x63\x5F\x10\x14\x30\x31\x32\x33\x34\x35\x36\x37"
        "\x38\x39\x61\x62\x63\x64\x65\x66\x30\x31\x32\x33\x62\x5C\x9A\x82\x1F\x10\x07\x53\x31\x2E\x32\x08"
        "\x15\x21\x2C\x34\x3A\x41\x4C\x56\x6D\x84\x89\x8B\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00"
        "\x00\x00\x00\x0D\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x8F";
    const std::string binary(kBinary, sizeof kBinary - 1);
    return {
        seed(kSdkReaderConfigList, binary),
        seed(kSdkReaderAccountStore, AccountManager::documentFromAccounts({a, b})),
        seed(kSdkReaderAccountStore, "[\"{\\\"name\\\":\\\"x\\\"}\",7,\"{}\"]"),
        seed(kSdkReaderUserDefaults, "{\"kAppChannel\":\"appstore\",\"point\":12,\"devicetoken\":\"\"}"),
        seed(kSdkReaderConfigList, plist),
    };
}
