// GBK (code page 936) to and from UTF-8 through two generated lookup tables.
// Texts are GBK inside the system; UTF-8 exists only at the platform edge.
// Stateless; any thread.
#pragma once

#include <cstdint>

namespace GEngine {

class G_CodeConverter {
public:
    static G_CodeConverter* getInstance();

    // Bytes written, not counting the terminating zero; out may be null to count.
    int gbk2utf8(const char* gbk, char* out);
    int utf82gbk(const char* utf8, char* out);
    // 0: ok (code, consumed set); 1: bad first byte; 2: cut short or bad continuation.
    int utf82UnicodeChar(const char* text, unsigned short& code, int& consumed, int remaining);

    static const uint32_t mGbk2Utf8[65535];
    static const uint32_t mUni2Gbk[65535];
};

}  // namespace GEngine

// A 0xAARRGGBB colour as three float channels; alpha is ignored.
class Rgb {
public:
    float r = 1.0f, g = 1.0f, b = 1.0f;
    void fromIntColor(uint32_t color);
};
