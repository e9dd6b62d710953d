#include "CaptionText.h"

#include "StudioBytes.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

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

// Every character has a glyph: the font's fallback would draw an empty box.
void checkGlyphs(FT_Face face, const std::vector<std::vector<uint32_t>>& lines, const std::string& utf8) {
    for (const auto& line : lines)
        for (uint32_t c : line)
            if (FT_Get_Char_Index(face, c) == 0) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                throw StudioWriteError(std::string("caption: the font has no ") + code + ": " + utf8);
            }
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

// A sign before text is about as tall as the text's ideographs, with a third of
// the size between them; alone it takes three fifths of the inside.
int signSide(int size) {
    return size * 4 / 5;
}
int signRoom(StudioSign sign, int size) {
    return sign == StudioSign::None ? 0 : signSide(size) + std::max(2, size / 3);
}

bool fits(FT_Face face, const std::vector<std::vector<uint32_t>>& lines, int width, int height, int firstExtra) {
    if (lineHeight(face) * static_cast<int>(lines.size()) > height - 2 * kMarginY)
        return false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lineWidth(face, lines[i]) + (i == 0 ? firstExtra : 0) > width - 2 * kMarginX)
            return false;
    }
    return true;
}

int pickSize(FT_Face face, const std::vector<std::vector<uint32_t>>& lines, int width, int height, StudioSign sign) {
    for (int size = CaptionText::kMaxSize; size > CaptionText::kMinSize; --size) {
        setSize(face, size);
        if (fits(face, lines, width, height, signRoom(sign, size)))
            return size;
    }
    setSize(face, CaptionText::kMinSize);
    return CaptionText::kMinSize;
}

// Whether the point (a, b) of a side x side box lies on the sign, all in the
// same units; a stroke of stroke units. Each test is unchanged by a -> side - a,
// so the sign is its own mirror image.
bool onSign(StudioSign sign, int64_t a, int64_t b, int64_t side, int64_t stroke) {
    if (a < 0 || b < 0 || a > side || b > side)
        return false;
    switch (sign) {
    case StudioSign::Round:
        return (2 * a - side) * (2 * a - side) + (2 * b - side) * (2 * b - side) <= side * side;
    case StudioSign::Cross: // bars of width stroke along both diagonals
        return 2 * (a - b) * (a - b) <= stroke * stroke || 2 * (a + b - side) * (a + b - side) <= stroke * stroke;
    case StudioSign::Square:
        return a < stroke || b < stroke || a > side - stroke || b > side - stroke;
    case StudioSign::None:
        break;
    }
    return false;
}

// The sign's coverage, side pixels square, its top left corner at half-pixel
// coordinates (left2 / 2, top2 / 2): each pixel is the share of its 4 x 4 samples
// on the sign. Integer sample positions keep a centred sign exactly symmetric.
void drawSign(std::vector<uint8_t>& cover, int width, int height, StudioSign sign, int left2, int top2, int side) {
    if (sign == StudioSign::None || side < 1)
        return;
    const int n = 4;
    // Sample (i, j) of pixel (x, y) sits at ((2n x + 2i + 1) / 2n, ...), so the
    // box's edges and the samples share units of 1 / 2n pixel.
    const int64_t boxLeft = int64_t{n} * left2, boxTop = int64_t{n} * top2, box = int64_t{2 * n} * side;
    const int64_t stroke = box * (sign == StudioSign::Square ? 16 : 20) / 100;
    const int x0 = std::max(0, left2 / 2 - 1), x1 = std::min(width - 1, (left2 + 2 * side) / 2 + 1);
    const int y0 = std::max(0, top2 / 2 - 1), y1 = std::min(height - 1, (top2 + 2 * side) / 2 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i)
                    hits += onSign(sign, int64_t{2 * n} * x + 2 * i + 1 - boxLeft,
                                   int64_t{2 * n} * y + 2 * j + 1 - boxTop, box, stroke);
            uint8_t& at = cover[static_cast<size_t>(y) * width + x];
            at = std::max(at, static_cast<uint8_t>(hits * 255 / (n * n)));
        }
}

// The ink over the coverage, with the outline as its 3 x 3 spread.
void inkOver(std::vector<uint8_t>& rgba, int width, int height, const std::vector<uint8_t>& cover) {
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
                blend(at, CaptionText::kOutline, spread);
            if (cover[at] > 0)
                blend(at, CaptionText::kInk, cover[at]);
        }
    }
}

// Where one line's ink lies while it is drawn: its columns over the picture's
// width and its rows.
struct LineInk {
    std::vector<uint8_t> columns;
    int top = -1, bottom = -1;
    void add(int x, int y) {
        columns[static_cast<size_t>(x)] = 1;
        top = top < 0 ? y : std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// Coverage from which a pixel is ink a person reads, as the font's texts are measured.
const uint8_t kInkCoverage = 64;

// The line as a box with its columns; false when it has no ink.
bool boxOf(const std::vector<uint8_t>& columns, int top, int bottom, const std::string& utf8, CaptionInk* out) {
    int first = -1, last = -1;
    for (size_t x = 0; x < columns.size(); ++x)
        if (columns[x] != 0) {
            first = first < 0 ? static_cast<int>(x) : first;
            last = static_cast<int>(x);
        }
    if (first < 0 || top < 0)
        return false;
    out->x = first;
    out->w = last - first + 1;
    out->y = top;
    out->h = bottom - top + 1;
    out->columns.assign(columns.begin() + first, columns.begin() + last + 1);
    out->utf8 = utf8;
    return true;
}

// The words of each line, without the spaces that place them.
std::vector<std::string> splitLines(const std::string& utf8) {
    std::vector<std::string> lines(1);
    for (char c : utf8) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    for (std::string& line : lines) {
        const size_t first = line.find_first_not_of(' ');
        line = first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') - first + 1);
    }
    return lines;
}

} // namespace

void CaptionText::reflectLeftHalf(std::vector<CaptionInk>& ink, int width) {
    std::vector<CaptionInk> kept;
    for (const CaptionInk& line : ink) {
        std::vector<uint8_t> full(static_cast<size_t>(std::max(width, 0)), 0);
        for (int i = 0; i < line.w; ++i)
            if (line.x + i >= 0 && line.x + i < width)
                full[static_cast<size_t>(line.x + i)] = line.columns[static_cast<size_t>(i)];
        for (int x = 0; x < width / 2; ++x)
            full[static_cast<size_t>(width - 1 - x)] = full[static_cast<size_t>(x)];
        CaptionInk out;
        if (boxOf(full, line.y, line.y + line.h - 1, line.utf8, &out))
            kept.push_back(out);
    }
    ink = kept;
}

int CaptionText::fitSize(int width, int height, const std::string& utf8, StudioSign sign) {
    const std::vector<std::vector<uint32_t>> lines = decodeLines(utf8);
    FT_Face face = font();
    checkGlyphs(face, lines, utf8);
    return pickSize(face, lines, width, height, sign);
}

void CaptionText::draw(std::vector<uint8_t>& rgba, int width, int height, const std::string& utf8, StudioSign sign,
                       std::vector<CaptionInk>* ink) {
    const std::vector<std::vector<uint32_t>> lines = decodeLines(utf8);
    FT_Face face = font();
    checkGlyphs(face, lines, utf8);
    std::vector<uint8_t> cover(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    if (utf8.empty()) {
        const int side = std::min(width - 2 * kMarginX, height - 2 * kMarginY) * 3 / 5;
        drawSign(cover, width, height, sign, width - side, height - side, side);
        inkOver(rgba, width, height, cover);
        return;
    }

    // Glyph coverage over the whole picture, the sign before the first line.
    const std::vector<std::string> words = splitLines(utf8);
    const int size = pickSize(face, lines, width, height, sign);
    const int lineH = lineHeight(face);
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    int top = (height - lineH * static_cast<int>(lines.size())) / 2;
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::vector<uint32_t>& line = lines[n];
        LineInk lineInk;
        lineInk.columns.assign(static_cast<size_t>(width), 0);
        const int room = n == 0 ? signRoom(sign, size) : 0;
        int pen = (width - room - lineWidth(face, line)) / 2;
        if (room > 0) {
            const int side = signSide(size);
            drawSign(cover, width, height, sign, 2 * pen, 2 * top + lineH - side, side);
            // Nothing else is drawn yet: what is ink now is the sign's.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    if (cover[static_cast<size_t>(y) * width + x] >= kInkCoverage)
                        lineInk.add(x, y);
            pen += room;
        }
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
                    if (v >= kInkCoverage)
                        lineInk.add(x, y);
                }
            }
            pen += static_cast<int>(g->advance.x >> 6);
        }
        CaptionInk box;
        if (ink != nullptr && boxOf(lineInk.columns, lineInk.top, lineInk.bottom, words[n], &box))
            ink->push_back(box);
        top += lineH;
    }
    inkOver(rgba, width, height, cover);
}

} // namespace tessel
