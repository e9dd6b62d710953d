// Captions for placeholder art, so that a person can tell the generated buttons
// apart: UTF-8 text drawn with FreeType in the project's CJK font (WenQuanYi
// Micro Hei, which the install script provides), light with a dark outline so
// that it reads on any fill, each line centred and the whole scaled down until
// it fits inside the picture's border. A sign (a drawn shape) may stand before
// the first line, or alone, large, in the middle. The same text, sign and size
// give the same pixels. Lines are separated by '\n'.
#pragma once

#include "StudioModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// One line of a drawn caption as a person reads it: the box of its ink in the
// picture (coverage of at least a quarter; a sign before the line included),
// which of the box's columns hold ink, and its words (UTF-8).
struct CaptionInk {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> columns; // w entries, 1 where the column holds ink
    std::string utf8;
};

class CaptionText {
public:
    // The text's colours, 0xRRGGBB.
    static constexpr uint32_t kInk = 0xFFFFFF;
    static constexpr uint32_t kOutline = 0x181818;
    // The font's pixel size stays within these; a caption that does not fit at
    // the smallest is cut at the picture's edges.
    static constexpr int kMaxSize = 28;
    static constexpr int kMinSize = 8;

    // Draws utf8 and the sign over RGBA pixels, width x height, top row first,
    // and, when asked, appends each line's ink (none for a sign alone). Throws
    // StudioWriteError for text that is not UTF-8 or has a character the font
    // lacks (it would show as an empty box), and when the font cannot be read.
    static void draw(std::vector<uint8_t>& rgba, int width, int height, const std::string& utf8,
                     StudioSign sign = StudioSign::None, std::vector<CaptionInk>* ink = nullptr);
    // The ink of a caption once the picture's left half is reflected onto its
    // right (a symmetric placeholder).
    static void reflectLeftHalf(std::vector<CaptionInk>& ink, int width);
    // The pixel size draw picks for the text in a picture of that size.
    static int fitSize(int width, int height, const std::string& utf8, StudioSign sign = StudioSign::None);
};

} // namespace tessel
