// The bitmap decoder: each pixel kind, run-length streams and refusals. The
// files are built byte by byte; expected pixels are RGB with the picture's
// bottom row first.
#include <gtest/gtest.h>

#include <memory>

#include "G_Bmp_Decoder.h"
#include "G_Texture.h"
#include "image_writers.h"

using namespace GEngine;
using imgtest::Bytes;

namespace {

imgtest::BmpSpec bmp(int32_t w, int32_t h, uint16_t bits, uint32_t compression, Bytes between, Bytes data) {
    imgtest::BmpSpec s;
    s.width = w;
    s.height = h;
    s.bits = bits;
    s.compression = compression;
    s.between = between;
    s.data = data;
    return s;
}

// Palette entries are stored blue, green, red, reserved.
const Bytes kPalette4 = {0, 0, 0, 0, 0x30, 0x20, 0x10, 0, 0x33, 0x22, 0x11, 0, 0x36, 0x25, 0x14, 0};

struct BmpCase {
    const char* name;
    imgtest::BmpSpec spec;
    uint32_t width, height;
    Bytes expected;
};

std::vector<BmpCase> bmpCases() {
    std::vector<BmpCase> c;
    c.push_back({"24 bits, width 1: rows of 4 bytes, BGR to RGB",
                 bmp(1, 2, 24, 0, {}, {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0}), 1, 2,
                 {0x30, 0x20, 0x10, 0x60, 0x50, 0x40}});
    c.push_back({"32 bits drop the fourth byte whatever the compression",
                 bmp(2, 1, 32, 3, {}, {1, 2, 3, 99, 4, 5, 6, 98}), 2, 1, {3, 2, 1, 6, 5, 4}});
    c.push_back({"16 bits without compression are 5-5-5", bmp(2, 1, 16, 0, {}, {0xFF, 0x7F, 0x1F, 0x00}), 2, 1,
                 {0xF8, 0xF8, 0xF8, 0x00, 0x00, 0xF8}});
    c.push_back({"16 bits with 5-6-5 bit fields",
                 bmp(2, 1, 16, 3, {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}, {0xFF, 0xFF, 0xE0, 0x07}), 2, 1,
                 {0xF8, 0xFC, 0xF8, 0x00, 0xFC, 0x00}});
    c.push_back({"16 bits with another compression are black", bmp(1, 1, 16, 5, {}, {0xFF, 0x7F, 0, 0}), 1, 1,
                 {0, 0, 0}});
    // 1 bit, width 3: indices come from the top bits; the rest of the byte is ignored.
    c.push_back({"1 bit, width 3",
                 bmp(3, 1, 1, 0, {0, 0, 0, 0, 0x30, 0x20, 0x10, 0}, {0xA0 | 0x1F, 0, 0, 0}), 3, 1,
                 {0x10, 0x20, 0x30, 0, 0, 0, 0x10, 0x20, 0x30}});
    imgtest::BmpSpec four = bmp(3, 1, 4, 0, kPalette4, {0x12, 0x30, 0, 0});
    four.colorsUsed = 4;
    c.push_back({"4 bits", four, 3, 1,
                 {0x10, 0x20, 0x30, 0x11, 0x22, 0x33, 0x14, 0x25, 0x36}});
    imgtest::BmpSpec shortPalette = bmp(2, 1, 8, 0, {0, 0, 0, 0, 0x30, 0x20, 0x10, 0}, {1, 5, 0, 0});
    shortPalette.colorsUsed = 2;
    c.push_back({"8 bits, an index beyond the palette is black", shortPalette, 2, 1, {0x10, 0x20, 0x30, 0, 0, 0}});
    c.push_back({"a negative height stores top-down rows in reverse",
                 bmp(1, -2, 24, 0, {}, {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0}), 1, 2,
                 {0x60, 0x50, 0x40, 0x30, 0x20, 0x10}});

    // RLE8 on an 8-wide picture: five of colour 7 in row 0, end of line, two of
    // colour 9 in row 1, end of bitmap.
    Bytes pal8(10 * 4, 0);
    pal8[7 * 4] = 0x70;  // colour 7: blue 0x70
    pal8[9 * 4 + 2] = 0x90;  // colour 9: red 0x90
    imgtest::BmpSpec rle8 = bmp(8, 2, 8, 1, pal8, {0x05, 0x07, 0x00, 0x00, 0x02, 0x09, 0x00, 0x01});
    rle8.colorsUsed = 10;
    Bytes rleExpected(8 * 2 * 3, 0);
    for (int x = 0; x < 5; x++) rleExpected[x * 3 + 2] = 0x70;
    for (int x = 0; x < 2; x++) rleExpected[(8 + x) * 3] = 0x90;
    c.push_back({"RLE8 runs and end of line", rle8, 8, 2, rleExpected});

    // RLE8 absolute run of odd length (padded), then a delta, then a run cut at the row's end.
    imgtest::BmpSpec abs8 = rle8;
    abs8.width = 4;
    // The first delta passes the row's end (next row, column 0), the second moves one column.
    abs8.data = {0x00, 0x03, 7, 9, 7, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00, 0x02, 0x01, 0x00, 0x09, 0x09, 0x00, 0x01};
    Bytes absExpected(4 * 2 * 3, 0);
    absExpected[0 * 3 + 2] = 0x70;
    absExpected[1 * 3] = 0x90;
    absExpected[2 * 3 + 2] = 0x70;
    for (int x = 1; x < 4; x++) absExpected[(4 + x) * 3] = 0x90;
    c.push_back({"RLE8 absolute run, deltas and a run cut at the row's end", abs8, 4, 2, absExpected});

    // RLE4: a run alternating nibbles, then an absolute run of three nibbles.
    imgtest::BmpSpec rle4 = bmp(4, 2, 4, 2, kPalette4, {0x03, 0x12, 0x00, 0x00, 0x00, 0x03, 0x32, 0x10, 0x00, 0x01});
    rle4.colorsUsed = 4;
    c.push_back({"RLE4 runs and absolute nibbles", rle4, 4, 2,
                 {0x10, 0x20, 0x30, 0x11, 0x22, 0x33, 0x10, 0x20, 0x30, 0, 0, 0,  //
                  0x14, 0x25, 0x36, 0x11, 0x22, 0x33, 0x10, 0x20, 0x30, 0, 0, 0}});
    return c;
}

std::unique_ptr<G_ABaseTexture> decodeBmp(const Bytes& b) {
    return std::unique_ptr<G_ABaseTexture>(appDecodeTexture(b.data(), static_cast<int>(b.size()), G_IMAGE_SNIFF));
}

TEST(BmpDecode, PixelKindsAndRunLengthStreams) {
    for (const BmpCase& c : bmpCases()) {
        SCOPED_TRACE(c.name);
        Bytes file = imgtest::writeBmp(c.spec);
        while (file.size() < 57) file.push_back(0);  // the decoder wants 57 bytes at least
        auto img = decodeBmp(file);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->m_nImageType, 3);
        EXPECT_EQ(img->m_nBytesPerPixel, 3);
        EXPECT_EQ(img->m_nPixelFormat, G_GL_RGB);
        EXPECT_EQ(img->m_nLevelCount, 1);
        EXPECT_EQ(img->getWidth(0), c.width);
        EXPECT_EQ(img->getHeight(0), c.height);
        const TTextureLevel& l = img->m_stLevels[0];
        EXPECT_EQ(Bytes(l.m_pData, l.m_pData + l.m_nSize), c.expected);
    }
}

TEST(BmpDecode, RunLengthStreamsEndWhereTheDataEnds) {
    // A run whose colour byte is missing, then nothing: no read beyond the data.
    imgtest::BmpSpec s = bmp(4, 4, 8, 1, Bytes(1024, 0), {0x04});
    Bytes file = imgtest::writeBmp(s);
    auto img = decodeBmp(file);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->m_stLevels[0].m_nSize, 4u * 4 * 3);
}

TEST(BmpDecode, Refusals) {
    struct Refusal {
        const char* name;
        Bytes file;
    };
    Bytes ok24 = imgtest::writeBmp(bmp(1, 1, 24, 0, {}, {1, 2, 3, 0}));
    ASSERT_EQ(ok24.size(), 58u);
    ASSERT_NE(decodeBmp(ok24), nullptr);
    std::vector<Refusal> cases;
    cases.push_back({"56 bytes", Bytes(ok24.begin(), ok24.begin() + 56)});
    cases.push_back({"width 0", imgtest::writeBmp(bmp(0, 1, 24, 0, {}, Bytes(8, 0)))});
    cases.push_back({"height 16384", imgtest::writeBmp(bmp(1, 16384, 24, 0, {}, Bytes(8, 0)))});
    cases.push_back({"height -16384", imgtest::writeBmp(bmp(1, -16384, 24, 0, {}, Bytes(8, 0)))});
    cases.push_back({"12 bits per pixel", imgtest::writeBmp(bmp(1, 1, 12, 0, {}, Bytes(8, 0)))});
    cases.push_back({"bit fields with 8 bytes of room", imgtest::writeBmp(bmp(1, 1, 16, 3, Bytes(8, 0xFF), Bytes(4, 0)))});
    cases.push_back({"palette larger than its room", imgtest::writeBmp(bmp(1, 1, 8, 0, Bytes(16, 0), Bytes(4, 0)))});
    cases.push_back({"RLE8 with 4 bits", imgtest::writeBmp(bmp(1, 1, 4, 1, Bytes(64, 0), Bytes(4, 0)))});
    cases.push_back({"pixel data ending before the last row", imgtest::writeBmp(bmp(2, 3, 24, 0, {}, Bytes(16, 0)))});
    // The RGB size of this header does not fit in 32 bits.
    cases.push_back({"too large", imgtest::writeBmp(bmp(0x7FFFFFFF, 16383, 24, 0, {}, Bytes(8, 0)))});
    for (const Refusal& r : cases) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(decodeBmp(r.file), nullptr);
    }
}

TEST(BmpDecode, NotReadFromFiles) {
    EXPECT_FALSE(G_Bmp_Decoder::getInstance()->decodeTextureWithExistingFile(stdin, nullptr));
    G_Bmp img(0);
    img.m_sImageName = "/nonexistent.bmp";
    EXPECT_EQ(img.getWidth(0), 0u);
}

}  // namespace
