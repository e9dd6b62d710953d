/*
 * Paints placeholder pictures into an RGBA buffer and turns such buffers into PNG bytes through
 * libpng. Both forms of make run pixels first and hand its result to encode. In pixels the order
 * matters: the fill and border go down first, the caption, sign or number is drawn over them, and
 * the mirroring comes last so that it covers what was drawn. No state is kept between calls, and
 * failures surface as StudioWriteError.
 */
#include "PlaceholderPng.h"

#include "CaptionText.h"
#include "StudioBytes.h"

#include <png.h>

#include <algorithm>
#include <string>

namespace tessel {

namespace {

// 3 x 5 digit glyphs, one row per entry, bit 2 is the left column.
const uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Does no bounds check, so callers must keep x and y inside the picture. The index is widened to
// size_t before the multiplication.
void put(std::vector<uint8_t>& px, int width, int x, int y, const uint8_t rgba[4]) {
    std::copy(rgba, rgba + 4, px.begin() + (static_cast<size_t>(y) * width + x) * 4);
}

// libpng calls this with successive pieces of the file. The io pointer is the vector that encode
// registers with png_set_write_fn, so the pieces join up in order.
void writeToVector(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// A vector has nothing to flush, but a function is still needed: given a null one, libpng falls
// back to its default, which treats the io pointer as a FILE.
void flushNothing(png_structp) {}

// Each row's right half becomes the mirror image of its left half (the middle
// column of an odd width stays).
void reflectLeftHalf(std::vector<uint8_t>& px, int width, int height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x) {
            // With width 5, columns 0 and 1 are copied to 4 and 3, and column 2 is left alone.
            const auto from = px.begin() + (static_cast<size_t>(y) * width + x) * 4;
            std::copy(from, from + 4, px.begin() + (static_cast<size_t>(y) * width + (width - 1 - x)) * 4);
        }
}

// The number, in 3 x 5 cell glyphs.
void drawLabel(std::vector<uint8_t>& px, int width, int height, int label, const uint8_t ink[4]) {
    // label must not be negative, since a minus sign would index outside kDigits; pixels calls
    // this only for label >= 0.
    std::string digits = std::to_string(label);
    int n = static_cast<int>(digits.size());
    // Glyphs are 3 x 5 cells with one cell between them, at half the scale that
    // would fill the inside of the border, so the colour stays visible around them.
    int fit = std::min((width - 4) / (n * 4 - 1), (height - 4) / 5);
    // A picture too small for one-pixel cells inside its border stays without a number.
    if (fit < 1)
        return;
    // For label 12 in 32 x 32, fit is min(28 / 7, 28 / 5) = 4, so scale is 2, the text is 14 wide
    // and 10 high, and it starts at (9, 11).
    int scale = std::max(1, fit / 2);
    int textW = (n * 4 - 1) * scale;
    int x0 = (width - textW) / 2;
    int y0 = (height - 5 * scale) / 2;
    for (int i = 0; i < n; ++i) {
        const uint8_t* glyph = kDigits[digits[i] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                if (!(glyph[row] & (4 >> col)))
                    continue;
                for (int dy = 0; dy < scale; ++dy)
                    for (int dx = 0; dx < scale; ++dx)
                        put(px, width, x0 + (i * 4 + col) * scale + dx, y0 + row * scale + dy, ink);
            }
    }
}

} // namespace

std::vector<uint8_t> PlaceholderPng::pixels(int width, int height, uint32_t colour, int label,
                                            const std::string& caption, bool symmetric, StudioSign sign,
                                            std::vector<CaptionInk>* ink) {
    // Checked before the buffer is allocated, which also bounds it at 64 MiB.
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        throw StudioWriteError("placeholder size outside 1..4096: " + std::to_string(width) + " x " +
                               std::to_string(height));
    const uint8_t fill[4] = {uint8_t(colour >> 16), uint8_t(colour >> 8), uint8_t(colour), uint8_t(colour >> 24)};
    const uint8_t border[4] = {uint8_t(fill[0] / 2), uint8_t(fill[1] / 2), uint8_t(fill[2] / 2), fill[3]};
    // The weights add up to 1000, so luma stays within 0..255. The fill 0xFFF28E2B gives 160 and
    // black digits; 0xFF4E79A7 gives 113 and white ones.
    int luma = (fill[0] * 299 + fill[1] * 587 + fill[2] * 114) / 1000;
    const uint8_t digitInk[4] = {uint8_t(luma > 140 ? 0 : 255), uint8_t(luma > 140 ? 0 : 255),
                                 uint8_t(luma > 140 ? 0 : 255), 255};

    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            put(px, width, x, y, (x == 0 || y == 0 || x == width - 1 || y == height - 1) ? border : fill);

    std::vector<CaptionInk> lines;
    // A caption or sign wins over the number, even when label is set.
    if (!caption.empty() || sign != StudioSign::None)
        CaptionText::draw(px, width, height, caption, sign, ink != nullptr ? &lines : nullptr);
    else if (label >= 0)
        drawLabel(px, width, height, label, digitInk);
    // The ink boxes are reflected together with the pixels, or they would describe the caption as
    // it was before mirroring.
    if (symmetric) {
        reflectLeftHalf(px, width, height);
        CaptionText::reflectLeftHalf(lines, width);
    }
    // Appends, so entries the caller already holds stay. A throw while drawing leaves the caller's
    // list untouched.
    if (ink != nullptr)
        ink->insert(ink->end(), lines.begin(), lines.end());
    return px;
}

std::vector<uint8_t> PlaceholderPng::pixels(const StudioPicture& picture) {
    return pixels(picture.width, picture.height, picture.colour, picture.label, picture.caption, picture.symmetric,
                  picture.sign);
}

std::vector<uint8_t> PlaceholderPng::make(const StudioPicture& picture, std::vector<CaptionInk>* ink) {
    return encode(pixels(picture.width, picture.height, picture.colour, picture.label, picture.caption,
                         picture.symmetric, picture.sign, ink),
                  picture.width, picture.height);
}

std::vector<uint8_t> PlaceholderPng::make(int width, int height, uint32_t colour, int label, const std::string& caption,
                                          bool symmetric, StudioSign sign) {
    return encode(pixels(width, height, colour, label, caption, symmetric, sign), width, height);
}

// px must hold width * height * 4 bytes. It is taken by value and not resized here, so the row
// pointers into it stay valid until the image is written.
std::vector<uint8_t> PlaceholderPng::encode(std::vector<uint8_t> px, int width, int height) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        throw StudioWriteError("libpng: cannot create the writer");
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[y] = px.data() + static_cast<size_t>(y) * width * 4;
    // libpng reports an error by jumping back here, and the struct is then freed before the throw.
    // out and rows are constructed above this point so that the jump does not bypass their
    // destructors.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw StudioWriteError("libpng: encoding failed");
    }
    png_set_write_fn(png, &out, writeToVector, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace tessel
