// Texture upload rendered for real on a headless EGL context and read back.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <memory>

#include "G_OGLDriver.h"
#include "G_Png_Decoder.h"
#include "G_Texture.h"
#include "egl_test_context.h"
#include "image_writers.h"

using namespace GEngine;
using imgtest::Bytes;

namespace {

// Each test runs on a fresh fixture with its own 32 x 32 context. Since gl is a member, it
// outlives the test body's locals, so textures held there are destroyed while the context still
// exists.
class TextureUploadTest : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no GL call runs without
    // a context.
    void SetUp() override { ASSERT_TRUE(gl.open(32, 32)) << "no EGL context for GL ES 1.1"; }

    // Draws the whole texture over the canvas.
    void drawWhole(G_ABaseTexture* img, uint32_t w, uint32_t h) {
        // The last eight numbers are the corners (0, 0), (w, 0), (0, h) and (w, h), in the same
        // units as w and h. Callers pass the picture's own 3 x 5 even after the texture was
        // stretched to 4 x 8.
        drawBitmap(static_cast<int>(img->m_nTextureId), static_cast<int>(w), static_cast<int>(h), 0, 0, 32, 32, 0, 0,
                   static_cast<int>(w), 0, 0, static_cast<int>(h), static_cast<int>(w), static_cast<int>(h));
    }

    EglTestContext gl;
};

// The byte count of pixel must fit colorType: one for grey, two for grey with alpha, three for
// RGB. The default 3 x 5 is no power of two, so an upload has to stretch it.
imgtest::PngSpec uniformPng(int colorType, Bytes pixel, int w = 3, int h = 5) {
    imgtest::PngSpec s;
    s.width = w;
    s.height = h;
    s.colorType = colorType;
    for (int i = 0; i < w * h; i++) s.rows.insert(s.rows.end(), pixel.begin(), pixel.end());
    return s;
}

// A uniform RGB picture written to path and decoded from that file, so it can decode it again.
std::unique_ptr<G_ABaseTexture> decodePngFile(const std::string& path, Bytes pixel) {
    G_ABaseTexture* img = nullptr;
    // A failed write ends the test of this condition before any decode; either failure comes back
    // as null, which callers must check.
    if (!imgtest::writeFile(path, imgtest::writePng(uniformPng(PNG_COLOR_TYPE_RGB, pixel))) ||
        !G_Png_Decoder::getInstance()->decodeTexture(&img, 0, nullptr, path.c_str(), G_TEX_LINEAR,
                                                      G_TEX_CLAMP_TO_EDGE)) {
        return nullptr;
    }
    return std::unique_ptr<G_ABaseTexture>(img);
}

// Only bytes are handed over, with no path, so tests that release the pixels use decodePngFile
// instead.
std::unique_ptr<G_ABaseTexture> decodeBytes(const Bytes& b) {
    return std::unique_ptr<G_ABaseTexture>(appDecodeTexture(b.data(), static_cast<int>(b.size()), G_IMAGE_SNIFF));
}

TEST_F(TextureUploadTest, GreyPicturesUploadAsLuminanceAndShowTheirGrey) {
    struct Case {
        const char* name;
        int colorType;
        Bytes pixel;
        uint32_t format;
        uint32_t expected;  // over a black canvas
    };
    // Both cases end at the same grey: 0xC0 at alpha 0x80 over black gives 192 * 128 / 255, about
    // 96, which is 0x60.
    const Case cases[] = {
        {"grey", PNG_COLOR_TYPE_GRAY, {0x60}, G_GL_LUMINANCE, 0x606060FFu},
        {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, {0xC0, 0x80}, G_GL_LUMINANCE_ALPHA, 0x606060FFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto img = decodeBytes(imgtest::writePng(uniformPng(c.colorType, c.pixel)));
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->m_nPixelFormat, c.format);
        appGenerateTexture(img.get());
        EXPECT_EQ(G_OGLDriver::glErrorCode, 0u);
        ASSERT_NE(img->m_nTextureId, 0u);
        EXPECT_EQ(img->getWidth(0), 4u);  // stretched to power-of-two size
        EXPECT_EQ(img->getHeight(0), 8u);
        gl.clear(0, 0, 0);
        drawWhole(img.get(), 3, 5);
        const uint32_t p = gl.pixel(16, 16);
        // Shifts 8, 16 and 24 pick blue, green and red; the low alpha byte is not compared.
        for (int shift = 8; shift <= 24; shift += 8) {
            EXPECT_NEAR(static_cast<int>((p >> shift) & 0xFF), static_cast<int>((c.expected >> shift) & 0xFF), 2);
        }
    }
}

TEST_F(TextureUploadTest, ReleasedPixelsAreDecodedAgainFromTheFileOnUpload) {
    imgtest::TempDir dir;
    std::unique_ptr<G_ABaseTexture> owned = decodePngFile(dir.path + "/red.png", {0xFF, 0, 0});
    ASSERT_NE(owned, nullptr);
    G_ABaseTexture* img = owned.get();
    // With the pixels gone, the upload below has to go back to the file.
    img->releaseImage();
    EXPECT_EQ(img->generateTexture(), 0);
    ASSERT_NE(img->m_nTextureId, 0u);
    EXPECT_EQ(img->getWidth(0), 4u);
    gl.clear(0, 0, 0);
    drawWhole(img, 3, 5);
    // The stretch truncates each bilinear term, so full red may come out a little darker.
    const uint32_t p = gl.pixel(16, 16);
    // Four truncated terms lose less than 4 in total, so 255 stays at 252 or more, above 0xF8
    // (248).
    EXPECT_GE(p >> 24, 0xF8u);
    // Truncation cannot change a zero channel, so green and blue must be exact.
    EXPECT_EQ(p & 0x00FFFFFFu, 0x0000FFu);

    // A second upload keeps the name; deleting it frees the name.
    const uint32_t name = img->m_nTextureId;
    img->generateTexture();
    EXPECT_EQ(img->m_nTextureId, name);
    img->deleteTexture();
    EXPECT_EQ(img->m_nTextureId, 0u);
    // GL is asked about the saved name, because m_nTextureId is already 0.
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(TextureUploadTest, AReleasedPictureWhoseSourceIsGoneReportsTheFailedDecode) {
    imgtest::TempDir dir;
    const std::string path = dir.path + "/gone.png";
    std::unique_ptr<G_ABaseTexture> img = decodePngFile(path, {0, 0, 0xFF});
    ASSERT_NE(img, nullptr);
    img->releaseImage();
    // The file must exist for the first decode and be gone before the upload, or the second decode
    // would succeed.
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(img->generateTexture(), G_TEXTURE_DECODE_FAILED);
    EXPECT_EQ(img->m_nTextureId, 0u);
    EXPECT_EQ(img->getImageData(0), nullptr);
}

TEST_F(TextureUploadTest, MipmapStripsUploadEveryLevel) {
    // The 8 x 4 strip is drawn below as a 4 x 4 texture. Under a mipmap filter, GL draws a texture
    // that lacks a level as if texturing were off, so the green read back depends on a complete
    // chain.
    imgtest::PngSpec strip = uniformPng(PNG_COLOR_TYPE_RGB, {0, 0xFF, 0}, 8, 4);
    imgtest::TempDir dir;
    const std::string path = dir.path + "/strip.png";
    ASSERT_TRUE(imgtest::writeFile(path, imgtest::writePng(strip)));
    G_ABaseTexture* img = nullptr;
    ASSERT_TRUE(G_Png_Decoder::getInstance()->decodeTexture(&img, 0, nullptr, path.c_str(),
                                                             G_TEX_LINEAR_MIPMAP_LINEAR, G_TEX_CLAMP_TO_EDGE));
    std::unique_ptr<G_ABaseTexture> owned(img);
    EXPECT_EQ(G_OGLDriver::generateTexture(img), 0u);
    ASSERT_NE(img->m_nTextureId, 0u);
    gl.clear(0, 0, 0);
    // Drawn at a quarter of its size, the texture samples its smaller levels.
    drawBitmap(static_cast<int>(img->m_nTextureId), 4, 4, 0, 0, 2, 2, 0, 0, 4, 0, 0, 4, 4, 4);
    // The 2 x 2 target covers pixels 0 and 1 each way, so (1, 1) is still inside it.
    EXPECT_EQ(gl.pixel(1, 1), 0x00FF00FFu);
}

}  // namespace
