// Text widths, measured per character so they add up exactly as the labels lay
// text out.
#include "TextUtil.h"

#include "app_gl.h"

namespace tessel {

namespace {

int gbkCharBytes(const char* p) { return (static_cast<unsigned char>(p[0]) & 0x80) && p[1] ? 2 : 1; }

}  // namespace

int TextUtil::getGBKCharWidth(const char* p, unsigned fontSize) {
    char buffer[3] = {0, 0, 0};
    buffer[0] = p[0];
    if (static_cast<unsigned char>(p[0]) & 0x80) buffer[1] = p[1];
    return getCharWidth(buffer, static_cast<int>(fontSize));
}

int TextUtil::getGBKStringWidth(const char* p, unsigned fontSize) {
    int width = 0;
    while (*p) {
        width += getGBKCharWidth(p, fontSize);
        p += gbkCharBytes(p);
    }
    return width;
}

int TextUtil::getStringWidth(const char* p, int fontSize) {
    return p ? getGBKStringWidth(p, static_cast<unsigned>(fontSize)) : 0;
}

}  // namespace tessel
