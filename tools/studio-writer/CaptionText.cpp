#include "CaptionText.h"

#include "StudioBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace tessel {

namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Pixels kept free inside the picture's edges: the border and a little air.
const int kMarginX = 4;
const int kMarginY = 2;

// Opened on first use and kept for the writer's run.
FT_Face font() {
    static FT_Library library = nullptr;
    static FT_Face face = nullptr;
    if (face != nullptr)
        return face;
    if (library == nullptr && FT_Init_FreeType(&library) != 0) {
        library = nullptr;
        throw StudioWriteError("captions: FreeType cannot start");
    }
    if (FT_New_Face(library, kFontPath, 0, &face) != 0) {
        face = nullptr;
        throw StudioWriteError(std::string("captions need the font ") + kFontPath +
                               " (Debian package fonts-wqy-microhei)");
    }
    return face;
}

// Strict UTF-8, split into lines at '\n'.
std::vector<std::vector<uint32_t>> decodeLines(const std::string& utf8) {
    std::vector<std::vector<uint32_t>> lines(1);
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        uint32_t c = *p++;
        int extra = 0;
        uint32_t min = 0;
        if (c >= 0xF8) {
            throw StudioWriteError("caption is not UTF-8: " + utf8);
        } else if (c >= 0xF0) {
            extra = 3, c &= 0x07, min = 0x10000;
        } else if (c >= 0xE0) {
            extra = 2, c &= 0x0F, min = 0x800;
        } else if (c >= 0xC0) {
            extra = 1, c &= 0x1F, min = 0x80;
        } else if (c >= 0x80) {
            throw StudioWriteError("caption is not UTF-8: " + utf8);
        }
        if (end - p < extra)
            throw StudioWriteError("caption is not UTF-8: " + utf8);
        for (int i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xC0) != 0x80)
                throw StudioWriteError("caption is not UTF-8: " + utf8);
            c = c << 6 | (*p & 0x3F);
        }
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            throw StudioWriteError("caption is not UTF-8: " + utf8);
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

void setSize(FT_Face face, int size) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0)
        throw StudioWriteError("captions: the font has no size " + std::to_string(size));
}

// Outlines, never the font's embedded bitmaps, so every size looks alike.
const FT_Int32 kLoadFlags = FT_LOAD_NO_BITMAP;

int lineWidth(FT_Face face, const std::vector<uint32_t>& line) {
    long width = 0;
    for (uint32_t c : line) {
        if (FT_Load_Char(face, c, kLoadFlags) == 0)
            width += face->glyph->advance.x >> 6;
    }
    return static_cast<int>(width);
}

int lineHeight(FT_Face face) {
    return static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
}

bool fits(FT_Face face, const std::vector<std::vector<uint32_t>>& lines, int width, int height) {
    if (lineHeight(face) * static_cast<int>(lines.size()) > height - 2 * kMarginY)
        return false;
    for (const auto& line : lines) {
        if (lineWidth(face, line) > width - 2 * kMarginX)
            return false;
    }
    return true;
}

int pickSize(FT_Face face, const std::vector<std::vector<uint32_t>>& lines, int width, int height) {
    for (int size = CaptionText::kMaxSize; size > CaptionText::kMinSize; --size) {
        setSize(face, size);
        if (fits(face, lines, width, height))
            return size;
    }
    setSize(face, CaptionText::kMinSize);
    return CaptionText::kMinSize;
}

} // namespace

int CaptionText::fitSize(int width, int height, const std::string& utf8) {
    return pickSize(font(), decodeLines(utf8), width, height);
}

void CaptionText::draw(std::vector<uint8_t>& rgba, int width, int height, const std::string& utf8) {
    const std::vector<std::vector<uint32_t>> lines = decodeLines(utf8);
    FT_Face face = font();
    pickSize(face, lines, width, height);

    // Glyph coverage over the whole picture, then the outline as its 3 x 3 spread.
    std::vector<uint8_t> cover(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    const int lineH = lineHeight(face);
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int top = (height - lineH * static_cast<int>(lines.size())) / 2;
    for (const auto& line : lines) {
        int pen = (width - lineWidth(face, line)) / 2;
        const int baseline = top + ascender;
        for (uint32_t c : line) {
            if (FT_Load_Char(face, c, kLoadFlags | FT_LOAD_RENDER) != 0)
                continue;
            const FT_GlyphSlot g = face->glyph;
            const FT_Bitmap& bm = g->bitmap;
            for (unsigned row = 0; row < bm.rows; ++row) {
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int x = pen + g->bitmap_left + static_cast<int>(col);
                    const int y = baseline - g->bitmap_top + static_cast<int>(row);
                    if (x < 0 || y < 0 || x >= width || y >= height)
                        continue;
                    const uint8_t v = bm.buffer[static_cast<long>(row) * bm.pitch + col];
                    uint8_t& at = cover[static_cast<size_t>(y) * width + x];
                    at = std::max(at, v);
                }
            }
            pen += static_cast<int>(g->advance.x >> 6);
        }
        top += lineH;
    }

    auto blend = [&](size_t at, uint32_t rgb, int alpha) {
        uint8_t* px = &rgba[at * 4];
        const int channel[3] = {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                                static_cast<int>(rgb & 0xFF)};
        for (int i = 0; i < 3; ++i)
            px[i] = static_cast<uint8_t>((channel[i] * alpha + px[i] * (255 - alpha) + 127) / 255);
        px[3] = std::max<uint8_t>(px[3], static_cast<uint8_t>(alpha));
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int spread = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx >= 0 && sy >= 0 && sx < width && sy < height)
                        spread = std::max<int>(spread, cover[static_cast<size_t>(sy) * width + sx]);
                }
            }
            const size_t at = static_cast<size_t>(y) * width + x;
            if (spread > 0)
                blend(at, kOutline, spread);
            if (cover[at] > 0)
                blend(at, kInk, cover[at]);
        }
    }
}

} // namespace tessel
