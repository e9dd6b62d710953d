#include "PayHelpCache.h"

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "NetManager.h"
#include "SdkFiles.h"
#include "SdkHelper.h"
#include "SdkJson.h"
#include "SdkUserDefaults.h"
#include "app_os.h"

namespace PayHelpCache_cpp {

bool validUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        if (i + extra >= text.size())
            return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        const unsigned char second = static_cast<unsigned char>(extra > 0 ? text[i + 1] : 0);
        if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second >= 0xA0) || (c == 0xF0 && second < 0x90) ||
            (c == 0xF4 && second >= 0x90))
            return false; // overlong forms, surrogates, beyond U+10FFFF
        i += extra + 1;
    }
    return true;
}

// The integer value of a version text: optional blanks and sign, then the
// leading digits (0 when none), saturated to 64 bits.
long long intValue(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value > (INT64_MAX - (text[i] - '0')) / 10) {
            value = INT64_MAX;
            break;
        }
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

} // namespace PayHelpCache_cpp

namespace pay_help_cache {

bool readDocument(std::string& out) {
    out.clear();
    std::string bytes;
    if (!sdkReadSmallFile(htmlPath(), bytes, kMaxDocumentBytes))
        return false;
    if (!PayHelpCache_cpp::validUtf8(bytes)) {
        appLog("sdk: the cached help document is not UTF-8");
        return false;
    }
    out = std::move(bytes);
    return true;
}

std::string versionToSend() {
    std::string version;
    std::string document;
    if (!SdkUserDefaults::stringForKey(kVersionKey, version) || !readDocument(document))
        return "0";
    return version;
}

bool applyAnswer(const std::string& sentVersion, const nlohmann::json& answer) {
    const nlohmann::json* content = sdkJsonMember(answer, "content");
    if (content == nullptr || !content->is_string()) {
        appLog("sdk: the help answer has no text content; the cache stays");
        return false;
    }
    const std::string version = sdkJsonText(answer, "version");
    std::string cached;
    readDocument(cached);
    const long long sent = PayHelpCache_cpp::intValue(sentVersion);
    if (!(sent == 0 || sent < PayHelpCache_cpp::intValue(version) || cached.empty()))
        return false;
    if (!sdkWriteFileAtomically(htmlPath(), content->get<std::string>()))
        return false;
    SdkUserDefaults::setString(kVersionKey, version);
    SdkUserDefaults::synchronize();
    return true;
}

void refresh(std::function<void()> done) {
    const std::string sent = versionToSend();
    NetManager::shareManager().payProfileHelpWithVersion(
        sent, [sent, done](const nlohmann::json& result, const SdkError* error) {
            if (error == nullptr)
                applyAnswer(sent, result);
            else
                appLog("sdk: the help request failed (%d); the cache stays", error->code);
            if (done)
                done();
        });
}

} // namespace pay_help_cache
