// TextUtil: the engine's small text functions: widths of GBK text at a font
// size (through the platform's text engine), number and text conversions, and
// UTF-8 decoding. A GBK character is two bytes when its first byte has the high
// bit set, else one. Main thread (widths); the rest any thread.
#pragma once

#include <string>
#include <vector>

namespace tessel {

class TextUtil {
public:
    static int getGBKCharWidth(const char* p, unsigned fontSize);  // the first character's width
    static int getGBKStringWidth(const char* p, unsigned fontSize);
    static int getStringWidth(const char* p, int fontSize);  // 0 for null

    static std::string intToString(int v);
    static std::string longToString(long long v);
    // Base 10 after leading blanks, an optional sign, up to the first non-digit;
    // 0 when there is no number; clamped to the int range.
    static int strToInt(const std::string& s);
    static long long strToLong(const std::string& s);

    // UTF-8 characters up to the terminator (max < 0) or within max bytes; 0 for
    // null text or max 0. Never steps over the terminator.
    static int cc_utf8_strlen(const char* p, int max);
    // The code point at p, or -1 when p does not start a valid character.
    static int utf8_get_char(const char* p);
    // new[] array of 16-bit units (code points truncated), 0-terminated; count set when given.
    static unsigned short* utf8_to_utf16(const char* p, int max, int* count);
    static std::vector<unsigned short> utf16_vec_from_utf16_str(const unsigned short* str);
    static bool isspace_unicode(unsigned short c);
};

}  // namespace tessel
