#include "SdkHelper.h"

#include <regex>

#include "CCEditBoxImplLinux.h"
#include "SdkFiles.h"
#include "app_os.h"

bool checkUserName(const std::string& text) {
    return isValidate(text, "^[A-Za-z][a-zA-Z0-9]{5,15}");
}

bool checkPassword(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80)
            continue;               // a continuation byte
        units += c >= 0xF0 ? 2 : 1; // four-byte characters are a surrogate pair
    }
    return units >= 6 && units <= 20;
}

bool checkMobile(const std::string& text) {
    static const char* const kPatterns[] = {
        "^1(3[0-9]|5[0-35-9]|8[025-9])\\d{8}$",
        "^1(34[0-8]|(47|3[5-9]|5[017-9]|8[278])\\d)\\d{7}$",
        "^1((33|53|8[09])[0-9]|349)\\d{7}$",
        "^1(3[0-2]|5[256]|8[56])\\d{8}$",
    };
    for (const char* pattern : kPatterns)
        if (isValidate(text, pattern))
            return true;
    return false;
}

bool isValidate(const std::string& text, const std::string& pattern) {
    try {
        return std::regex_match(text, std::regex(pattern));
    } catch (const std::regex_error&) {
        appLog("sdk: a pattern is not a regular expression");
        return false;
    }
}

unsigned unicodeLength(const std::string& text) {
    return static_cast<unsigned>(tessel::CCEditBoxImplLinux::utf8ToGB18030(text).size());
}

std::string URLEncodedString(const std::string& text) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        }
    }
    return out;
}

namespace SdkHelper_cpp {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace SdkHelper_cpp

std::string URLDecodedString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = SdkHelper_cpp::hexValue(text[i + 1]);
            const int low = SdkHelper_cpp::hexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string htmlPath() {
    return sdkDataFolder() + "/help.html";
}
