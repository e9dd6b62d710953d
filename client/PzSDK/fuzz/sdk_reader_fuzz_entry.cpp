/*
 * Runs one input through one of the SDK's text readers and aborts when the result breaks a
 * property that has to hold. sdkReaderFuzzOne takes off the first byte, switches on it and passes
 * the rest to a helper, which returns quietly when its reader refuses the text. Several helpers
 * read, write back, read again and compare; others check what was read against its source, and two
 * only require that the reader comes back. sdkReaderFuzzSeeds builds starting inputs in the same
 * layout, so seed() and the switch have to agree on it. Inputs share nothing here but constant
 * null JSON values and tables.
 */
#include "sdk_reader_fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "Account.h"
#include "AccountManager.h"
#include "AccountPageKit.h"
#include "ChargeChannels.h"
#include "ChargeMethod.h"
#include "ChargeProfileItem.h"
#include "HovSDKTalkingData.h"
#include "NetManager.h"
#include "OAHovURLRequest.h"
#include "PzWebViewController.h"
#include "SdkAccountPages.h"
#include "SdkAppPackage.h"
#include "SdkJson.h"
#include "SdkUrlCoding.h"
#include "SdkUserDefaults.h"
#include "SdkWebView.h"

namespace sdk_reader_fuzz_entry_cpp {

// abort() raises a signal that libFuzzer reports as a crash and saves the input for, so the
// message has to go to stderr before it. Control never comes back, and callers therefore need no
// return after a finding.
void finding(const char* what) {
    std::fprintf(stderr, "sdk reader fuzz: %s\n", what);
    std::abort();
}

// The first pass may drop or tidy entries, so once is not compared with the raw text; only the
// second pass has to reproduce the first. There is no early return, because accountsFromDocument
// gives no sign of failure here: text that is no store document goes through both passes as well.
void accountStore(const std::string& text) {
    const std::string once = AccountManager::documentFromAccounts(AccountManager::accountsFromDocument(text));
    const std::string twice = AccountManager::documentFromAccounts(AccountManager::accountsFromDocument(once));
    if (once != twice)
        finding("a store document does not write back stably");
}

// parseDocument hands back text that is itself a document, so its output can be fed in again. Text
// refused on the first reading is an expected outcome and ends the run.
void userDefaults(const std::string& text) {
    std::string once;
    if (!SdkUserDefaults::parseDocument(text, once))
        return;
    std::string twice;
    // Once the reader has accepted something, refusing its own output is as much a finding as
    // changing it. The refusal is tested first, so twice is compared only when it was filled.
    if (!SdkUserDefaults::parseDocument(once, twice) || once != twice)
        finding("a defaults file does not write back stably");
}

// Nothing is compared: the run passes as long as the parser comes back, whatever it put in values.
// XML and binary lists both enter through here.
void configList(const std::string& bytes) {
    std::map<std::string, std::string> values;
    sdkParseConfigList(bytes, values);
}

// Only three fields are written back, so other parameters, such as oauth_callback_confirmed in a
// seed, fall away after the first reading. The values are encoded again: k%2B1 is read as k+1 and
// has to go back as k%2B1, and without the encoding an & inside a value would end it early.
void tokenReply(const std::string& text) {
    const OAToken once = OAToken::fromReply(text);
    const std::string written = "oauth_token=" + URLEncodedString(once.key) +
                                "&oauth_token_secret=" + URLEncodedString(once.secret) +
                                "&oauth_session_handle=" + URLEncodedString(once.sessionHandle);
    const OAToken twice = OAToken::fromReply(written);
    if (once.key != twice.key || once.secret != twice.secret || once.sessionHandle != twice.sessionHandle)
        finding("a token reply does not write back stably");
}

// Every field the HTTP API's handlers read, read the way they read it.
void apiReply(const std::string& text) {
    nlohmann::json reply;
    if (!sdkParseJson(text, reply, "fuzzed"))
        return;
    // Null stands in for an absent member, so the reads below also run on a reply that lacks
    // result, game or player, instead of following a null pointer. r refers either to this value
    // or into reply, so reply has to stay unchanged while r is in use.
    static const nlohmann::json kNone;
    const nlohmann::json* result = sdkJsonMember(reply, "result");
    const nlohmann::json& r = result != nullptr ? *result : kNone;
    const nlohmann::json* game = sdkJsonMember(r, "game");
    const nlohmann::json* player = sdkJsonMember(r, "player");
    sdkJsonText(game != nullptr ? *game : kNone, "id");
    sdkJsonText(player != nullptr ? *player : kNone, "id");
    UserInfo::userInfoWithContent(player != nullptr ? *player : kNone);
    // Only members that are strings in the reply are compared. The seeds also put the number 7
    // under sessionid and the list [1] under msg; how such types are turned into text is left to
    // sdkJsonText.
    for (const char* key : {"openid", "sessionid", "token_key", "token_secret", "url", "msg"}) {
        const std::string value = sdkJsonText(r, key);
        const nlohmann::json* member = sdkJsonMember(r, key);
        if (member != nullptr && member->is_string() && value != member->get<std::string>())
            finding("a text field does not read as its text");
    }
    // These results are dropped. The calls matter for meeting members of odd types, such as
    // is_latest given as the text "0" in a seed.
    sdkJsonInteger(r, "is_latest", 0);
    sdkJsonInteger(r, "is_force", 0);
    sdkJsonText(reply, "err_detail");
    // The account centre keeps the protection info and its pages read it.
    const nlohmann::json* protection = account_page::resultOf(reply);
    // When resultOf gives null, an empty object takes its place, so both protection reads run for
    // each reply that parses.
    const nlohmann::json info = protection != nullptr ? *protection : nlohmann::json::object();
    sdkSecurityLevel(info);
    sdkJsonString(info, "mobile");
    // The same body as an order reply: its completion, its channel's info, its id.
    nlohmann::json order, orderInfo;
    // orderOf gets the raw text and parses it itself, so what it returns can be checked against
    // the values read separately from reply above.
    const std::string id = NetManager::orderOf(text, order, orderInfo);
    // An orderInfo that is still null means no info was taken, and testing that first keeps
    // *result from being read in that case.
    if (!orderInfo.is_null() && orderInfo != *result)
        finding("an order's info is not its reply's result");
    // An empty id is accepted even if the result holds one, since orderOf may refuse an order; a
    // non-empty id has to match.
    if (!id.empty() && id != sdkJsonText(r, "id"))
        finding("an order id is not its result's id read as text");
}

void statsReply(const std::string& text) {
    std::vector<std::string> parts;
    if (!HovSDKTalkingData::parseDeviceInformation(text, parts))
        return;
    // parseDeviceInformation refuses fewer than six pieces and cuts longer lists down, so a text
    // of eight pieces also arrives here as six.
    if (parts.size() != 6)
        finding("a device information reply is not six parts");
    // The reader splits at the literal text %2C, so a part that still holds it would mean a
    // separator was passed over.
    for (const std::string& part : parts)
        if (part.find("%2C") != std::string::npos)
            finding("a device information part holds the separator");
}

// Both outcomes are accepted and the token is not looked at; the run only requires that the reader
// comes back.
void qqAddress(const std::string& text) {
    OAToken token;
    NetManager::tokenFromQQAddress(text, token);
}

void paymentProfile(const std::string& text) {
    nlohmann::json reply;
    if (!sdkParseJson(text, reply, "fuzzed"))
        return;
    static const nlohmann::json kNone;
    const nlohmann::json* result = sdkJsonMember(reply, "result");
    std::vector<std::shared_ptr<ChargeProfileItem>> items, offered;
    // items takes the entries read and offered the ones to show for the supported methods. A
    // missing result goes in as JSON null, so that path is run too.
    chargeOfferedItems(result != nullptr ? *result : kNone, chargeSupportedMethods(), items, offered);
    if (offered.size() > items.size())
        finding("more channels offered than entries read");
    // An offered entry without a payMethod is a finding in itself, and testing it first keeps the
    // id comparison from reading through a null pointer.
    for (const std::shared_ptr<ChargeProfileItem>& item : offered)
        if (!item->payMethod || item->payMethod->methodId != item->identifier)
            finding("an entry is offered under another channel");
}

// Sizes are compared in bytes: &amp; goes from five to one, while a Chinese character in a heading
// takes three before and after. Any text counts as a document, so there is no early return.
void helpDocument(const std::string& text) {
    // Tags, entities and blank runs only ever shrink.
    if (sdkHtmlDocumentText(text).size() > text.size())
        finding("a help document's text is longer than the document");
}

// The first line is the address that answered, the rest the Location.
void webAddress(const std::string& text) {
    // Without a newline cut is npos: substr(0, npos) then takes the whole text as the address.
    // location needs the explicit test, because npos + 1 wraps to 0 and would make it the whole
    // text too.
    const size_t cut = text.find('\n');
    const std::string from = text.substr(0, cut);
    const std::string location = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    const std::string target = sdkWebViewRedirectTarget(from, location);
    // A target the web view would load (scheme, "://") is its own base.
    const size_t colon = target.find(':');
    // compare throws when its start lies beyond the end of the string, so the npos test has to
    // come first. A target that ends at its colon is fine: the compared piece is empty and simply
    // differs from "://".
    const bool loadable = colon != std::string::npos && target.compare(colon, 3, "://") == 0;
    if (loadable && sdkWebViewRedirectTarget(target, "") != target)
        finding("a redirect target does not resolve to itself");
    OAParameters info;
    // This reader gets the whole input, newline and second line included, not just the address
    // used above.
    if (!PzWebViewController::infoFromQQAddress(text, info))
        return;
    static const char* const kOrder[] = {"state", "device_identifier", "channel_id", "imei", "game_id"};
    // Values may be missing but not repeated or moved. next only goes forward: for imei and then
    // game_id it passes 0, 1 and 2, matches at 3, goes on to 4, matches again and ends at 5. A
    // second imei after the first would find no match from 4 on, reach 5 and be reported.
    size_t next = 0;
    for (const auto& pair : info) {
        // The bound is tested before kOrder[next], which would otherwise be read past its fifth
        // entry.
        while (next < 5 && pair.first != kOrder[next])
            next++;
        if (next == 5)
            finding("a QQ login address gives a value out of place");
        next++;
    }
}

// The kind has to become a one-character string, so that the result starts with the raw byte
// sdkReaderFuzzOne switches on and not with its digits. Zero bytes in text are kept, since
// std::string carries its own length.
std::string seed(SdkReaderKind kind, const std::string& text) {
    return std::string(1, static_cast<char>(kind)) + text;
}

// A value nested depth levels in arrays (objects when keyed), around a string
// whose brackets do not count.
std::string nested(int depth, bool keyed) {
    // With depth 2 and no keys this gives two opening brackets, the string and two closing ones.
    // When keyed, each level is an object whose one member is result, the name the reply readers
    // look up first.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += keyed ? "{\"result\":" : "[";
    // Unescaped, the string reads [{"]}. Its inner quote is escaped, so a depth count that took
    // that quote for the end of the string would go on to count the brackets after it.
    text += "\"[{\\\"]}\"";
    for (int i = 0; i < depth; ++i)
        text += keyed ? "}" : "]";
    return text;
}

} // namespace sdk_reader_fuzz_entry_cpp

void sdkReaderFuzzOne(const uint8_t* data, size_t size) {
    using namespace sdk_reader_fuzz_entry_cpp;
    // An empty input has no reader byte, and size - 1 would wrap round to a huge length.
    if (size == 0)
        return;
    // The length is passed along, so zero bytes stay in the text instead of ending it. An input of
    // one byte gives an empty text, which still goes to its reader.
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
    case kSdkReaderTokenReply:
        tokenReply(text);
        break;
    case kSdkReaderApiReply:
        apiReply(text);
        break;
    case kSdkReaderStatsReply:
        statsReply(text);
        break;
    case kSdkReaderQQAddress:
        qqAddress(text);
        break;
    case kSdkReaderPaymentProfile:
        paymentProfile(text);
        break;
    case kSdkReaderHelpDocument:
        helpDocument(text);
        break;
    case kSdkReaderWebAddress:
        webAddress(text);
        break;
    default:
        break;
    }
}

std::vector<std::string> sdkReaderFuzzSeeds() {
    using namespace sdk_reader_fuzz_entry_cpp;
    // The first account carries a full login record with a fractional time, the second below only
    // a name, so the store seed holds a complete and a sparse entry.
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
    // Two strings have a stray space at one end and one value is an integer, so the reader meets
    // more than tidy text entries.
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
    // sizeof counts the zero that ends the literal, hence the - 1. The length has to be given
    // because the bytes contain zeros, and building the string from the pointer alone would stop
    // at the first one; zeroKey below follows the same rule.
    const std::string binary(kBinary, sizeof kBinary - 1);
    // A binary list whose key holds a zero byte: the library's key reader
    // asserts on it, so the keys are looked up, never copied out.
    static const char kZeroKey[] =
        "\x62\x70\x6C\x69\x73\x74\x30\x30\xD6\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x5B\x6B\x41"
        "\x74\x70\x43\x68\x61\x6E\x6E\x65\x6C\x6B\x5A\x41\x70\x70\x53\x00\x00\x00\x46\x74\x57\x6B\x41\x70"
        "\x70\x6B\x65\x79\x55\x6B\x4E\x61\x6D\x65\x56\x6B\x4F\x74\x68\x65\x72\x5A\x6B\x50\x7A\x56\x65\x72"
        "\x73\x69\x6F\x6E\x59\x61\x70\x70\x73\x74\x6F\x84\x9A\xDF\xA0\x10\x14\x66\x65\x64\x63\x62\x61\x39"
        "\x38\x37\x36\x35\x34\x33\x32\x31\x30\x66\x65\x64\x63\x5F\x10\x14\x30\x30\x7C\x00\x00\x00\x38\x33"
        "\x39\x34\x61\x62\x63\x64\x65\x66\x30\x31\x32\x33\x62\x5C\x9A\x82\x1F\x10\x07\x21\x00\x00\x00\x08"
        "\x15\x21\x2C\x38\x26\x3A\x41\x4C\x56\x6D\x84\x89\x8B\x00\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE"
        "\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE"
        "\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE"
        "\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\xCE\x00\x00\x00\x00\x00"
        "\x01\x01\x00\x00\x00\x00\x00\x00\x00\x0D\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x8F";
    const std::string zeroKey(kZeroKey, sizeof kZeroKey - 1);
    // Several seeds hold values of an unexpected type, such as list_values given as text or a bare
    // 7 among the entries. In the first deep payment seed the nested value already sits inside
    // three levels (reply object, result list, entry), so kSdkJsonMaxDepth - 4 more brackets leave
    // the whole one level short of the limit.
    return {
        seed(kSdkReaderConfigList, binary),
        seed(kSdkReaderAccountStore, AccountManager::documentFromAccounts({a, b})),
        seed(kSdkReaderAccountStore, "[\"{\\\"name\\\":\\\"x\\\"}\",7,\"{}\"]"),
        seed(kSdkReaderUserDefaults, "{\"kAppChannel\":\"appstore\",\"point\":12,\"devicetoken\":\"\"}"),
        seed(kSdkReaderConfigList, plist),
        seed(kSdkReaderConfigList, zeroKey),
        seed(kSdkReaderTokenReply, "oauth_token=k%2B1&oauth_token_secret=s%3D2&oauth_callback_confirmed=true"),
        seed(kSdkReaderTokenReply, "oauth_token=k&oauth_session_handle=h&x"),
        seed(kSdkReaderApiReply, "{\"result\":{\"game\":{\"id\":3001},\"player\":{\"id\":\"10002\",\"nickname\":"
                                 "\"hero01\",\"level\":1.0,\"phone\":null}}}"),
        seed(kSdkReaderApiReply, "{\"result\":{\"openid\":\"open-1\",\"sessionid\":7,\"is_latest\":\"0\","
                                 "\"is_force\":1,\"url\":\"https://dl.example/\",\"msg\":[1]}}"),
        seed(kSdkReaderApiReply, "{\"err_code\":0,\"err_detail\":\"refused\"}"),
        seed(kSdkReaderApiReply, "{\"err_code\":0,\"result\":{\"id\":{\"a\":[1]},\"payment_url\":\"https://p/x\","
                                 "\"mobile\":\"13912345678\",\"security_question\":[]}}"),
        // Deep bodies: the deepest read, one level more, and as deep as the fuzzer's inputs go.
        seed(kSdkReaderApiReply, nested(kSdkJsonMaxDepth, true)),
        seed(kSdkReaderApiReply, nested(kSdkJsonMaxDepth + 1, true)),
        seed(kSdkReaderApiReply, nested(4000, false)),
        seed(kSdkReaderPaymentProfile,
             "{\"result\":[{\"identifier\":6,\"support_values\":" + nested(kSdkJsonMaxDepth - 4, false) + "}]}"),
        seed(kSdkReaderPaymentProfile, "{\"result\":[{\"identifier\":6,\"codes\":" + nested(700, true) + "}]}"),
        seed(kSdkReaderStatsReply, "{\"err_msg\":\"\",\"result\":" + nested(3000, false) + "}"),
        seed(kSdkReaderStatsReply,
             "{\"err_msg\":\"\",\"result\":\"Apple%2CModel%2C640*960%2CIOS%2C7.1%2CChina Mobile\"}"),
        seed(kSdkReaderStatsReply, "{\"err_msg\":\"\",\"result\":\"success!\"}"),
        seed(kSdkReaderQQAddress, "pzsdk://127.0.0.1/tencent/ok%7C12%7Cqq%7C%7B%22token_key%22%3A%22k%22%2C"
                                  "%22token_secret%22%3A%22s%22%7D"),
        seed(kSdkReaderQQAddress, "pzsdk:/tencent/ok|{\"token_key\":1}"),
        seed(kSdkReaderPaymentProfile, "{\"result\":[{\"name\":\"a\",\"identifier\":41,\"list_values\":[10,\"30\"],"
                                       "\"default_value\":30},{\"identifier\":\"6\",\"list_values\":\"x\"},"
                                       "{\"identifier\":99},7]}"),
        seed(kSdkReaderHelpDocument, u8"<html><style>p{}</style><h1>帮助</h1><p>a &amp; b<br/>c</p><!-- x --></html>"),
        seed(kSdkReaderWebAddress, "https://127.0.0.1:3/tencent/authorize?state=s&imei=i&redirect_uri="
                                   "https%3A%2F%2F127.0.0.1%3A3%2Fproxy.htm%3Fgame_id%3D17\n../a/./b?c#d"),
        seed(kSdkReaderWebAddress, "https://h/a/b#f\n//o/x"),
    };
}
