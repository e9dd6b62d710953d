/*
 * Converts between bytes and Base64 text, three bytes to four characters at a time. Both
 * directions gather a group in a 24-bit number, first byte or character highest, and cut it up
 * again. Decoding builds its result aside and hands it over only when the whole text was valid.
 */
#include "TC_Base64.h"

namespace taf {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of a character, or -1 outside the alphabet. '=' gives -1 too, which is how
// misplaced padding gets refused.
int value(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

}  // namespace

std::string TC_Base64::encode(const std::string& data, bool) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        unsigned v = (unsigned char)data[i] << 16 | (unsigned char)data[i + 1] << 8 | (unsigned char)data[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = data.size() - i;
    if (rest) {
        // The missing bytes count as zero bits: "f" (0x66) gives 25 and 32, so "Zg" and then "==".
        unsigned v = (unsigned char)data[i] << 16;
        if (rest == 2)
            v |= (unsigned char)data[i + 1] << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string TC_Base64::decode(const std::string& data) {
    std::string out;
    decode(data, out);
    return out;
}

bool TC_Base64::decode(const std::string& data, std::string& out) {
    if (data.size() % 4 != 0)
        return false;
    std::string result;
    result.reserve(data.size() / 4 * 3);
    for (size_t i = 0; i < data.size(); i += 4) {
        bool last = i + 4 == data.size();
        int pad = 0;
        // Only the last group may be padded.
        if (last && data[i + 3] == '=')
            pad = data[i + 2] == '=' ? 2 : 1;
        unsigned v = 0;
        for (int k = 0; k < 4 - pad; ++k) {
            int d = value(static_cast<unsigned char>(data[i + k]));
            if (d < 0)
                return false;
            v |= static_cast<unsigned>(d) << (18 - 6 * k);
        }
        // For "Zg==", 25 << 18 | 32 << 12 shifted right by 16 is 102, the letter f.
        result += static_cast<char>(v >> 16);
        if (pad < 2)
            result += static_cast<char>((v >> 8) & 0xFF);
        if (pad < 1)
            result += static_cast<char>(v & 0xFF);
    }
    out.swap(result);
    return true;
}

}  // namespace taf
