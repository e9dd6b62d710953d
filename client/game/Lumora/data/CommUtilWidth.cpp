// Width-limited texts of the common utilities: nicknames and labels cut to a
// pixel width. Widths come from the engine's text measurer (TextUtil), so this
// file needs a drawing implementation linked (the GL one, or the recorder in
// tests). Main thread.
#include "CommUtil.h"

#include "TextUtil.h"

namespace tessel {

namespace {

// Bytes of the GBK character at i: two for a lead byte with a byte after it. A lead
// byte that ends the text is one character, so no walk steps past the end; the text
// may come from the server.
size_t charBytes(const std::string& text, size_t i) {
    return static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
}

// A one-byte control: C0 and DEL. Never inside a GBK character (trail bytes are 0x40 up, not 0x7F).
bool isControl(char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// Only blanks and controls: spaces, full-width spaces, line breaks, tabs and the other controls.
bool onlyBlanks(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = charBytes(text, i);
        const std::string c = text.substr(i, n);
        if (c != " " && c != "　" && !(n == 1 && isControl(c[0])))
            return false;
        i += n;
    }
    return true;
}

} // namespace

std::string formatNickname(const std::string& name, std::string fallback, unsigned int fontSize, unsigned int maxWidth,
                           bool) {
    const std::string& chosen = onlyBlanks(name) ? fallback : name;
    std::string text;
    text.reserve(chosen.size());
    for (char c : chosen) {
        if (!isControl(c))
            text += c;
    }
    subTextBylimitWidth(text, fontSize, maxWidth);
    return text;
}

void subTextBylimitWidth(std::string& text, unsigned int fontSize, unsigned int maxWidth) {
    static const std::string kEllipsis = "…";
    const int64_t ellipsis = TextUtil::getGBKCharWidth(kEllipsis.c_str(), fontSize);
    const int64_t limit = maxWidth;
    int64_t width = 0;
    std::string out;
    for (size_t i = 0; i < text.size() && width <= limit;) {
        const size_t n = charBytes(text, i);
        // Measured on a copy, so a lone lead byte is measured alone.
        const std::string c = text.substr(i, n);
        width += TextUtil::getGBKCharWidth(c.c_str(), fontSize);
        if (width + ellipsis < limit)
            out += c;
        i += n;
    }
    if (width > limit)
        text = out + kEllipsis;
}

} // namespace tessel
