// Text to texture: GBK texts (the literals below are GBK at run time) measured
// and rendered with FreeType, uploaded, drawn and read back; glyph bitmaps and
// the font choice with FreeType and the installed fonts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "egl_test_context.h"
#include "gl_text_font.h"

namespace {

class GlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(160, 80)) << "no EGL context for GL ES 1.1";
        gl.clear(0, 0, 0);
    }
    void TearDown() override {
        for (GLTextTexture* t : made) {
            if (t->m_nTextureId) deleteTextureId(static_cast<unsigned>(t->m_nTextureId));
            delete t;
        }
    }
    GLTextTexture* render(const char* text, int x, int y, uint32_t color, int size) {
        GLTextTexture* t = new GLTextTexture;
        made.push_back(t);
        drawText(*t, text, x, y, color, size, 0, false, 0.0f, false);
        return t;
    }
    // Lit pixels (red above half) in each canvas row inside the text's rectangle.
    std::vector<int> litPerRow(const GLTextTexture& t) {
        std::vector<int> rows;
        for (int y = t.m_nY; y < t.m_nY + t.m_nHeight; y++) {
            int n = 0;
            for (int x = t.m_nX; x < t.m_nX + t.m_nWidth; x++) n += (gl.pixel(x, y) >> 24) > 0x80 ? 1 : 0;
            rows.push_back(n);
        }
        return rows;
    }

    EglTestContext gl;
    std::vector<GLTextTexture*> made;
};

TEST_F(GlTextTest, ATextTextureGrowsWithItsText) {
    GLTextTexture* one = render("中", 0, 0, 0xFFFFFFFFu, 20);
    GLTextTexture* four = render("中文测试", 0, 0, 0xFFFFFFFFu, 20);
    ASSERT_NE(one->m_nTextureId, 0);
    ASSERT_NE(four->m_nTextureId, 0);
    EXPECT_GT(one->m_nWidth, 15);
    EXPECT_GT(four->m_nWidth, 3 * one->m_nWidth);
    EXPECT_EQ(one->m_nHeight, four->m_nHeight);
    EXPECT_EQ(four->m_nTexWidth, four->m_nWidth);  // exact size, no power of two
    // The measured width is the one getCharWidth reports.
    EXPECT_EQ(four->m_nWidth, getCharWidth("中文测试", 20));
    EXPECT_GT(getCharWidth("中文测试", 30), getCharWidth("中文测试", 20));
}

TEST_F(GlTextTest, ARenderedTextShowsUprightInItsColour) {
    // "T" has its bar at the top: the top lit row must be the widest.
    GLTextTexture* t = render("T", 10, 10, 0xFFFF0000u, 40);
    ASSERT_NE(t->m_nTextureId, 0);
    drawBitmap(t->m_nTextureId, t->m_stVertices, t->m_stTexCoords);
    std::vector<int> rows = litPerRow(*t);
    size_t first = rows.size(), last = 0;
    for (size_t i = 0; i < rows.size(); i++) {
        if (rows[i] > 0) {
            first = std::min(first, i);
            last = i;
        }
    }
    ASSERT_LT(first, rows.size()) << "nothing was drawn";
    EXPECT_GT(rows[first], 3 * rows[last]);
    EXPECT_GT(last - first, 10u);
    // Coverage in alpha, the colour in RGB: lit pixels are red only.
    const uint32_t p = gl.pixel(t->m_nX + t->m_nWidth / 2, t->m_nY + static_cast<int>(first) + 1);
    EXPECT_GT(p >> 24, 0x80u);
    EXPECT_LT((p >> 16) & 0xFF, 0x10u);
    EXPECT_LT((p >> 8) & 0xFF, 0x10u);

    // A Chinese line is not blank either.
    GLTextTexture* zh = render("中文", 10, 50, 0xFFFF0000u, 20);
    drawBitmap(zh->m_nTextureId, zh->m_stVertices, zh->m_stTexCoords);
    int lit = 0;
    for (int n : litPerRow(*zh)) lit += n;
    EXPECT_GT(lit, 40);
}

TEST_F(GlTextTest, EmptyAndInvalidTexts) {
    EXPECT_EQ(getCharWidth("", 20), 1);
    GLTextTexture* t = render("", 3, 4, 0xFFFFFFFFu, 20);
    EXPECT_EQ(t->m_nTextureId, 0);
    EXPECT_EQ(t->m_nX, 0);
    _appRect r = {5, 6, 888888, 888888};
    EXPECT_EQ(appRenderText("\xC3(", r, "STHeitiSC-Medium", 20, false, 0, 1, false, nullptr), 1);
    EXPECT_EQ(r.right, 6.0f);  // not UTF-8: 1 x 1
    EXPECT_EQ(r.bottom, 7.0f);
}

TEST_F(GlTextTest, LongTextsWrapInsideANarrowRectangle) {
    // Drawn into a rectangle one character wide, two characters take two lines.
    const int w = getCharWidth("中", 20);
    _appRect measure = {0, 0, 888888, 888888};
    appRenderText("\xE4\xB8\xAD\xE4\xB8\xAD", measure, "", 20, false, 0, 1, false, nullptr);  // UTF-8
    const int lineH = static_cast<int>(measure.bottom);
    std::vector<unsigned char> px(static_cast<size_t>(w) * lineH * 2 * 4);
    _appRect rect = {0, 0, static_cast<float>(w), static_cast<float>(lineH * 2)};
    appRenderText("\xE4\xB8\xAD\xE4\xB8\xAD", rect, "", 20, false, 0xFF00FF00u, 0, false, px.data());
    auto coverage = [&](int fromRow, int toRow) {  // rows counted from the buffer's start (the bottom)
        int n = 0;
        for (int y = fromRow; y < toRow; y++) {
            for (int x = 0; x < w; x++) n += px[(static_cast<size_t>(y) * w + x) * 4 + 3] > 0x80 ? 1 : 0;
        }
        return n;
    };
    EXPECT_GT(coverage(0, lineH), 20);
    EXPECT_GT(coverage(lineH, 2 * lineH), 20);
    EXPECT_EQ(px[1], 0xFF);  // every pixel carries the colour; coverage is in alpha
}

}  // namespace

namespace {

// ---- glyph bitmaps and the font choice, with FreeType and the installed fonts ----

const char* const kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* const kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool exists(const char* path) {
    return access(path, R_OK) == 0;
}

FT_Bitmap bitmapOf(std::vector<unsigned char>& bytes, unsigned rows, unsigned width, int pitch, unsigned char mode) {
    FT_Bitmap bm{};
    bm.rows = rows;
    bm.width = width;
    bm.pitch = pitch;
    bm.buffer = bytes.data();
    bm.pixel_mode = mode;
    bm.num_grays = mode == FT_PIXEL_MODE_MONO ? 2 : 256;
    return bm;
}

// The alpha bytes of a w x h RGBA buffer (bottom row first) as top-down rows of '#' (255), '.' (0) or '+'.
std::vector<std::string> alphaRows(const std::vector<unsigned char>& pixels, int w, int h) {
    std::vector<std::string> rows;
    for (int y = h - 1; y >= 0; y--) {
        std::string row;
        for (int x = 0; x < w; x++) {
            const unsigned char a = pixels[(static_cast<size_t>(y) * w + x) * 4 + 3];
            row += a == 255 ? '#' : a == 0 ? '.' : '+';
        }
        rows.push_back(row);
    }
    return rows;
}

// Glyph rows are read by their pixel mode: 1-bit rows pack eight pixels a byte
// (reading them as bytes gave wrong pixels and ran past the buffer's end on the
// last row), grey rows one byte a pixel; other modes copy nothing.
TEST(GlyphCoverageTest, OneBitAndGreyRowsLandWhereTheGlyphIs) {
    // A 10 x 2 one-bit glyph in a buffer of exactly its size (2 bytes a row):
    // pixels 0, 7 and 9 of the top row, all ten of the bottom row.
    std::vector<unsigned char> mono = {0x81, 0x40, 0xFF, 0xC0};
    FT_Bitmap bm = bitmapOf(mono, 2, 10, 2, FT_PIXEL_MODE_MONO);
    std::vector<unsigned char> pixels(12 * 3 * 4, 0);
    ASSERT_TRUE(copyGlyphCoverage(bm, 1, 1, 12, 3, pixels.data()));
    EXPECT_EQ(alphaRows(pixels, 12, 3), (std::vector<std::string>{"............", ".#......#.#.", ".##########."}));

    // Grey: a 3 x 1 glyph half off the left edge; a lower coverage never replaces a higher one.
    std::vector<unsigned char> grey = {0x10, 0xFF, 0x00};
    bm = bitmapOf(grey, 1, 3, 3, FT_PIXEL_MODE_GRAY);
    ASSERT_TRUE(copyGlyphCoverage(bm, -1, 0, 12, 3, pixels.data()));
    EXPECT_EQ(alphaRows(pixels, 12, 3)[0], "#...........");

    bm.pixel_mode = FT_PIXEL_MODE_LCD;
    std::vector<unsigned char> before = pixels;
    EXPECT_FALSE(copyGlyphCoverage(bm, 0, 2, 12, 3, pixels.data()));
    EXPECT_EQ(pixels, before);
}

// FreeType's own 1-bit rendering of a Chinese glyph, in a buffer of exactly its size.
TEST(GlyphCoverageTest, AOneBitGlyphFromTheFontCopiesOnlyWholePixels) {
    if (!exists(kChineseFont)) GTEST_SKIP() << kChineseFont << " is not installed";
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, kChineseFont, 0, &face), 0);
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, 24), 0);
    ASSERT_EQ(FT_Load_Char(face, 0x4E2D, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);  // 中
    FT_Bitmap bm = face->glyph->bitmap;
    ASSERT_EQ(bm.pixel_mode, FT_PIXEL_MODE_MONO);
    std::vector<unsigned char> exact(bm.buffer, bm.buffer + static_cast<size_t>(bm.pitch) * bm.rows);
    bm.buffer = exact.data();
    const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 0);
    ASSERT_TRUE(copyGlyphCoverage(bm, 0, 0, w, h, pixels.data()));
    int lit = 0, partial = 0;
    for (size_t i = 3; i < pixels.size(); i += 4) {
        lit += pixels[i] == 255;
        partial += pixels[i] != 255 && pixels[i] != 0;
    }
    EXPECT_EQ(partial, 0);
    // 中: a long vertical stroke through the middle column and a box around it.
    EXPECT_GT(lit, w + h);
    EXPECT_LT(lit, w * h / 2);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

// A font is taken only when it has Chinese glyphs; without one, the first font
// that opens is used and one line says Chinese text will be empty boxes.
TEST(TextFontTest, AFontWithoutChineseIsUsedOnlyAsALastResortAndSaysSo) {
    if (!exists(kChineseFont) || !exists(kLatinFont)) {
        GTEST_SKIP() << kChineseFont << " or " << kLatinFont << " is not installed";
    }
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    struct Case {
        std::vector<std::string> candidates;
        std::string chosen;
        const char* logged;
    } cases[] = {
        {{kLatinFont, kChineseFont}, kChineseFont, "text: font "},
        {{"", "/nonexistent/font.ttf", kChineseFont}, kChineseFont, "text: font "},
        {{kLatinFont}, kLatinFont, "has no Chinese glyphs, Chinese text draws as empty boxes"},
        {{"/nonexistent/font.ttf"}, "", "no font could be loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        std::string path = "unset";
        testing::internal::CaptureStderr();
        FT_Face face = openTextFont(library, c.candidates, &path);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(path, c.chosen);
        EXPECT_EQ(face != nullptr, !c.chosen.empty());
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        if (face) FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

}  // namespace
