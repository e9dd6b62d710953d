// Text helpers: numbers and UTF-8 lengths (from the lead byte alone). The widths
// live in TextUtilWidth.cpp, so code that only converts numbers needs no drawing.
#include "TextUtil.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>


namespace tessel {

namespace {

// Length of a UTF-8 character from its lead byte.
int utf8Skip(unsigned char c) {
    // Covers ASCII and also the continuation bytes 0x80 to 0xBF, so a stray one is stepped over
    // alone.
    if (c < 0xC0) return 1;
    if (c < 0xE0) return 2;
    if (c < 0xF0) return 3;
    if (c < 0xF8) return 4;
    if (c < 0xFC) return 5;
    if (c < 0xFE) return 6;
    // 0xFE and 0xFF start no sequence; a step of 1 keeps the scan moving.
    return 1;
}

// The next character's start, stopping at the terminator of a cut-short sequence.
const char* nextChar(const char* p) {
    int n = utf8Skip(static_cast<unsigned char>(*p));
    for (int i = 1; i < n; i++) {
        // For E4 B8 followed by the terminator, n is 3 and p[2] is 0, so the result is p + 2,
        // where the callers' loops end.
        if (p[i] == 0) return p + i;
    }
    return p + n;
}

}  // namespace

std::string TextUtil::intToString(int v) {
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%d", v);
    return buffer;
}

std::string TextUtil::longToString(long long v) {
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%lld", v);
    return buffer;
}

int TextUtil::strToInt(const std::string& s) {
    if (s.empty()) return 0;
    errno = 0;
    long v = strtol(s.c_str(), nullptr, 10);
    // These two tests clamp where long is wider than int; where both are 32 bits, strtol has
    // already saturated at the same limits.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// strtoll itself saturates out-of-range text at the long long limits and gives 0 when there is no
// number.
long long TextUtil::strToLong(const std::string& s) { return strtoll(s.c_str(), nullptr, 10); }

int TextUtil::cc_utf8_strlen(const char* p, int max) {
    if (!p || max == 0) return 0;
    int len = 0;
    const char* start = p;
    if (max < 0) {
        for (; *p; p = nextChar(p)) len++;
        return len;
    }
    // Within max bytes, counting only complete characters.
    while (*p && p - start < max) {
        const char* next = nextChar(p);
        // With max 4 and two three-byte characters, the second would end at byte 6, so the count
        // stays 1.
        if (next - start > max) break;
        len++;
        p = next;
    }
    return len;
}

int TextUtil::utf8_get_char(const char* p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    int len, mask;
    if (c < 0x80) {
        return c;
    } else if (c < 0xC0) {
        // A continuation byte cannot start a character.
        return -1;
    } else if (c < 0xE0) {
        len = 2;
        mask = 0x1F;
    } else if (c < 0xF0) {
        len = 3;
        mask = 0x0F;
    } else if (c < 0xF8) {
        len = 4;
        mask = 0x07;
    } else if (c < 0xFC) {
        len = 5;
        mask = 0x03;
    } else if (c < 0xFE) {
        len = 6;
        mask = 0x01;
    } else {
        return -1;
    }
    // The mask strips the length marker from the lead byte and leaves its payload bits.
    unsigned result = c & mask;
    for (int i = 1; i < len; i++) {
        const unsigned char b = static_cast<unsigned char>(p[i]);
        // The terminator fails this test too, so a cut-short sequence returns -1 before anything
        // behind it is read.
        if ((b & 0xC0) != 0x80) return -1;
        // Each further byte adds six bits: E4 B8 AD goes from 4 to 0x138 to 0x4E2D.
        result = (result << 6) | (b & 0x3F);
    }
    return static_cast<int>(result);
}

unsigned short* TextUtil::utf8_to_utf16(const char* p, int max, int* count) {
    const int len = cc_utf8_strlen(p, max);
    unsigned short* out = new unsigned short[static_cast<size_t>(len) + 1];
    for (int i = 0; i < len; i++) {
        // An invalid sequence yields -1, which is stored as 0xFFFF. The walk steps with the same
        // nextChar as the count did, so exactly len units are filled.
        out[i] = static_cast<unsigned short>(utf8_get_char(p));
        p = nextChar(p);
    }
    out[len] = 0;
    if (count) *count = len;
    return out;
}

std::vector<unsigned short> TextUtil::utf16_vec_from_utf16_str(const unsigned short* str) {
    std::vector<unsigned short> v;
    // Null text gives an empty vector, and the terminator is not copied.
    for (; str && *str; str++) v.push_back(*str);
    return v;
}

bool TextUtil::isspace_unicode(unsigned short c) {
    return (c >= 9 && c <= 13) || c == 32 || c == 133 || c == 160 || c == 5760 || (c >= 8192 && c <= 8202) ||
           c == 8232 || c == 8233 || c == 8239 || c == 8287 || c == 12288;
}

}  // namespace tessel
