/*
 * Copies GBK text while dropping, blanking or marking what a label would misread, and can strip
 * the marks again. A valid two-byte character is copied as a pair, its second byte still checked
 * for a mark.
 */
#include "PlainText.h"

namespace tessel {

namespace {

bool isPlainLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

bool isPlainTrail(unsigned char c) {
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// The label's markup starts at '[' and its typed line break at '\', whether the byte
// stands alone or ends a two-byte character: the label searches bytes.
bool needsPlainMark(unsigned char c) {
    return c == '[' || c == '\\';
}

} // namespace

std::string plainText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (isPlainLead(c) && i + 1 < text.size() && isPlainTrail(static_cast<unsigned char>(text[i + 1]))) {
                out += text[i];
                out += text[++i];
                // The bytes 0x81 0x5C come out as 0x81 0x5C 0x1F.
                if (needsPlainMark(static_cast<unsigned char>(text[i])))
                    out += kPlainTextMark;
            }
            // A broken lead drops alone: in 0x81 0x0A the line feed is looked at next and becomes
            // a blank.
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (c == '\n' || c == '\r' || c == '\t') {
            out += ' ';
        } else if (c >= 0x20 && c != 0x7F) {
            out += text[i];
            if (needsPlainMark(c))
                out += kPlainTextMark;
        }
    }
    return out;
}

std::string withoutPlainTextMarks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The mark lies below the trail byte range, so stripping it never splits a valid
        // character.
        if (c != kPlainTextMark)
            out += c;
    }
    return out;
}

} // namespace tessel
