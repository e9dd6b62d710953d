/*
 * Converts text to its percent-escaped form and back, one byte at a time, so a character of
 * several UTF-8 bytes becomes several escapes: "é" (C3 A9) gives "%C3%A9".
 */
#include "SdkUrlCoding.h"

std::string URLEncodedString(const std::string& text) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The byte is taken as unsigned because a negative char would make c >> 4 a negative index
    // into kDigits.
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

namespace SdkUrlCoding_cpp {

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace SdkUrlCoding_cpp

std::string URLDecodedString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: "%41" passes (0 + 2 < 3) and gives 4 * 16 + 1 =
        // 65, "A", while "%4" is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = SdkUrlCoding_cpp::hexValue(text[i + 1]);
            const int low = SdkUrlCoding_cpp::hexValue(text[i + 2]);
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
