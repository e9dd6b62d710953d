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

class CaptionText {
public:
    // The text's colours, 0xRRGGBB.
    static constexpr uint32_t kInk = 0xFFFFFF;
    static constexpr uint32_t kOutline = 0x181818;
    // The font's pixel size stays within these; a caption that does not fit at
    // the smallest is cut at the picture's edges.
    static constexpr int kMaxSize = 28;
    static constexpr int kMinSize = 8;

    // Draws utf8 and the sign over RGBA pixels, width x height, top row first.
    // Throws StudioWriteError for text that is not UTF-8 or has a character the
    // font lacks (it would show as an empty box), and when the font cannot be read.
    static void draw(std::vector<uint8_t>& rgba, int width, int height, const std::string& utf8,
                     StudioSign sign = StudioSign::None);
    // The pixel size draw picks for the text in a picture of that size.
    static int fitSize(int width, int height, const std::string& utf8, StudioSign sign = StudioSign::None);
};

} // namespace tessel
