// Text replacement, big numbers, calculations and byte dumps of the common
// utilities.
#include "CommUtil.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace tessel {

std::string replaceStr(const std::string& text, const std::string& from, const std::string& to) {
    std::string out = text;
    replaceString(out, from, to);
    return out;
}

void replaceString(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return;
    std::string::size_type pos = text.find(from);
    while (pos != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Searching resumes behind the inserted text; starting at pos again would never end when
        // to contains from, as in "a" replaced by "aa".
        pos = text.find(from, pos + to.size());
    }
}

bool replaceFromEnd(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return false;
    std::string::size_type pos = text.rfind(from);
    if (pos == std::string::npos)
        return false;
    text.replace(pos, from.size(), to);
    return true;
}

void replaceStrWithMap(std::string& text, std::map<std::string, std::string> values) {
    // Each pass runs over the whole text, values already inserted included. A value holding "${a}"
    // is therefore expanded when it came in under a later key such as "b", but stays as it is
    // under "a" or an earlier key.
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        text = replaceStr(text, "${" + it->first + "}", it->second);
}

std::string getNumberText(int n) {
    // Debts are shortened as counts are; in 64 bits, so INT_MIN has a magnitude.
    const int64_t magnitude = n < 0 ? -static_cast<int64_t>(n) : n;
    // The division drops the remainder: 99999 stays "99999", 123456 becomes "12万" and -100000
    // becomes "-10万".
    if (magnitude < 100000)
        return std::to_string(n);
    return (n < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "万";
}

int num_round(float x) {
    const float r = x + 0.5f;
    // A NaN fails both range tests below and would reach the cast, whose result is then undefined.
    if (std::isnan(r))
        return 0;
    // As a float INT_MAX becomes 2147483648, which no longer fits an int, so equality must be
    // caught too.
    if (r >= static_cast<float>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<float>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

int gradeFrame(int32_t grade, int32_t first) {
    const int64_t frame = static_cast<int64_t>(first) + grade - 1;
    // Grade 3 with first 10 gives frame 12; a negative first can also lead below 0 and so to -1.
    return grade < 1 || frame < 0 || frame > INT32_MAX ? -1 : static_cast<int>(frame);
}

bool offsetId(int32_t base, int32_t offset, int32_t& out) {
    const int64_t sum = static_cast<int64_t>(base) + offset;
    if (sum < INT32_MIN || sum > INT32_MAX)
        return false;
    out = static_cast<int32_t>(sum);
    return true;
}

void ability2Attr(int level, const STPetAttr& in, STPetAttr& out, bool full) {
    // The integer part in 64 bits (server levels and aptitudes times the factors pass
    // int32), saturating where even that would overflow; then one single-precision
    // division, rounded.
    const int64_t a = static_cast<int64_t>(level) + 2;
    const int64_t d = full ? 1 : 2;
    // Level 10, value 100, factor 120: 12 * 100 * 120 = 144000, over 3285.7 is 43.8, so 44; when
    // not full, 72000 gives 22.
    auto attr = [a, d](int64_t value, int64_t factor) {
        int64_t whole = 0;
        // The factors are positive, so a and value alone decide the sign of the overflow;
        // num_round then clamps the quotient to the int limit.
        if (__builtin_mul_overflow(a, value, &whole) || __builtin_mul_overflow(whole, factor, &whole))
            whole = (a < 0) != (value < 0) ? INT64_MIN : INT64_MAX;
        return num_round(static_cast<float>(whole / d) / 3285.7f);
    };
    out.hp = attr(in.hp, 120);
    out.attack = attr(in.attack, 90);
    out.outerDefence = attr(in.outerDefence, 45);
    out.innerDefence = attr(in.innerDefence, 45);
}

std::string bin2str(const void* data, unsigned long len, const std::string& sep, unsigned long perLine) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    if (data == nullptr || len == 0)
        return out;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    for (unsigned long i = 0; i < len; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
        out += sep;
        // sep also follows the last byte of a line: 0a ff with sep " " and perLine 2 gives "0a ff
        // \n".
        if (perLine != 0 && (i + 1) % perLine == 0)
            out += "\n";
    }
    return out;
}

std::string bin2str(const std::string& bytes, const std::string& sep, unsigned long perLine) {
    return bin2str(bytes.data(), bytes.size(), sep, perLine);
}

} // namespace tessel
