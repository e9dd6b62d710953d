// GBK <-> UTF-8 by table lookup. The tables (gbk_tables.cpp, generated at build time)
// hold each character's target bytes packed into one 32-bit value, so a conversion is
// one lookup and two or three byte writes per character. Every walk stops at the input's
// terminating zero and never reads past it.
#include "G_CodeConverter.h"

#include <algorithm>
#include <cstring>

namespace GEngine {

namespace {

// UTF-8 entries up to this value are two bytes long, above it three (U+0451 is the
// highest GBK character with a two-byte form).
constexpr uint32_t kLastTwoByteUtf8 = 0xD191;
constexpr uint32_t kTableSize = 65535;

// Writes the low byte of value, or only counts it when there is no output buffer.
inline void put(char* out, int& count, uint32_t value) {
    if (out) {
        out[count] = static_cast<char>(value & 0xFF);
    }
    ++count;
}

} // namespace

G_CodeConverter* G_CodeConverter::getInstance() {
    static G_CodeConverter instance;
    return &instance;
}

int G_CodeConverter::gbk2utf8(const char* gbk, char* out) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(gbk);
    int count = 0;
    while (*p) {
        if (*p < 0x80) {
            put(out, count, mGbk2Utf8[*p]);
            ++p;
            continue;
        }
        // A lead byte with nothing after it has no character; the text ends there.
        if (p[1] == 0) {
            break;
        }
        uint32_t code = uint32_t(p[0]) << 8 | p[1];
        uint32_t entry = code < kTableSize ? mGbk2Utf8[code] : 0;
        if (entry > kLastTwoByteUtf8) {
            put(out, count, entry >> 16);
        }
        // An unmapped pair writes two zero bytes, which end the text for its readers.
        put(out, count, entry >> 8);
        put(out, count, entry);
        p += 2;
    }
    if (out) {
        out[count] = 0;
    }
    return count;
}

int G_CodeConverter::utf82gbk(const char* utf8, char* out) {
    const char* p = utf8;
    size_t left = std::strlen(utf8);
    int count = 0;
    while (left > 0) {
        unsigned short code = 0;
        int consumed = 0;
        // No character is longer than four bytes, so four is all the decoder needs to see.
        int remaining = static_cast<int>(std::min<size_t>(left, 4));
        if (utf82UnicodeChar(p, code, consumed, remaining) != 0) {
            ++p;
            --left;
            continue;
        }
        if (consumed == 1) {
            put(out, count, mUni2Gbk[code]);
        } else {
            // Four-byte characters lie above U+FFFF, where GBK has nothing.
            uint32_t entry = (consumed < 4 && code < kTableSize) ? mUni2Gbk[code] : 0;
            put(out, count, entry >> 8);
            put(out, count, entry);
        }
        p += consumed;
        left -= static_cast<size_t>(consumed);
    }
    if (out) {
        out[count] = 0;
    }
    return count;
}

int G_CodeConverter::utf82UnicodeChar(const char* text, unsigned short& code, int& consumed, int remaining) {
    if (remaining < 1) {
        return 2;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    int length;
    uint32_t cp;
    if (p[0] < 0x80) {
        length = 1;
        cp = p[0];
    } else if ((p[0] & 0xE0) == 0xC0) {
        length = 2;
        cp = p[0] & 0x1F;
    } else if ((p[0] & 0xF0) == 0xE0) {
        length = 3;
        cp = p[0] & 0x0F;
    } else if ((p[0] & 0xF8) == 0xF0) {
        length = 4;
        cp = p[0] & 0x07;
    } else {
        return 1;
    }
    // Checked byte by byte so that a zero terminator (not a continuation byte) stops the read.
    for (int i = 1; i < length; ++i) {
        if (i >= remaining || (p[i] & 0xC0) != 0x80) {
            return 2;
        }
        cp = cp << 6 | (p[i] & 0x3F);
    }
    code = static_cast<unsigned short>(cp);
    consumed = length;
    return 0;
}

} // namespace GEngine

void Rgb::fromIntColor(uint32_t color) {
    r = static_cast<float>((color >> 16) & 0xFF) / 255.0f;
    g = static_cast<float>((color >> 8) & 0xFF) / 255.0f;
    b = static_cast<float>(color & 0xFF) / 255.0f;
}
