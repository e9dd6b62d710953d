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

std::string htmlPath() {
    return sdkDataFolder() + "/help.html";
}
