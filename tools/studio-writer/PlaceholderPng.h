// Placeholder art for generated projects: a flat colour rectangle with a
// one-pixel darker border and either a caption and sign (CaptionText) or a number drawn
// in a contrasting colour, encoded as PNG (RGBA, 8 bits), byte-for-byte the same
// for the same arguments.
#pragma once

#include "CaptionText.h"
#include "StudioModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

class PlaceholderPng {
public:
    // colour is 0xAARRGGBB; label < 0 draws no number; a caption (UTF-8) or a
    // sign is drawn in place of the number. symmetric reflects the left half onto
    // the right, for art a screen also draws mirrored: only a sign alone or a
    // caption of glyphs that are themselves symmetric keeps its look. Throws
    // StudioWriteError for a size outside 1..4096 and for a caption CaptionText
    // refuses.
    static std::vector<uint8_t> make(int width, int height, uint32_t colour, int label,
                                     const std::string& caption = std::string(), bool symmetric = false,
                                     StudioSign sign = StudioSign::None);
    // The raw RGBA pixels, top row first (what make encodes); ink, when given,
    // receives where each line of the caption shows (CaptionText).
    static std::vector<uint8_t> pixels(int width, int height, uint32_t colour, int label,
                                       const std::string& caption = std::string(), bool symmetric = false,
                                       StudioSign sign = StudioSign::None, std::vector<CaptionInk>* ink = nullptr);
    // The same for a picture's placeholder (its bytes, if any, are not looked at).
    static std::vector<uint8_t> make(const StudioPicture& picture, std::vector<CaptionInk>* ink = nullptr);
    static std::vector<uint8_t> pixels(const StudioPicture& picture);
    // RGBA pixels, top row first, as a PNG file's bytes.
    static std::vector<uint8_t> encode(std::vector<uint8_t> rgba, int width, int height);
};

} // namespace tessel
