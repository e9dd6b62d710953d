// The texture image: power-of-two normalisation with exact bilinear sums,
// placement, and pixel access.
#include <gtest/gtest.h>

#include <vector>

#include "G_Texture.h"

using namespace GEngine;

namespace {

// A one-level grey image of the given size whose pixel (x, y) is f(x, y).
template <typename F>
void fillGrey(G_ABaseTexture& t, uint32_t w, uint32_t h, F f) {
    std::vector<unsigned char> px(w * h);
    for (uint32_t y = 0; y < h; y++) {
        for (uint32_t x = 0; x < w; x++) px[y * w + x] = static_cast<unsigned char>(f(x, y));
    }
    t.initImage(px.data(), w * h, w, h, 1, 0);
    t.m_nLevelCount = 1;
}

TEST(Normalize, ThreeByFiveStretchesToFourByEightWithTruncatedTerms) {
    // x step 3/4, y step 5/8. Pixel (1, 1) samples (0.75, 0.625): weights 0.09375,
    // 0.15625, 0.28125, 0.46875, each product truncated before the sum.
    G_Png uniform(0);
    fillGrey(uniform, 3, 5, [](uint32_t, uint32_t) { return 255; });
    uniform.normalize(INTERPOLATION_BILINEAR, -1, -1);
    ASSERT_EQ(uniform.getWidth(0), 4u);
    ASSERT_EQ(uniform.getHeight(0), 8u);
    EXPECT_EQ(uniform.m_stLevels[0].m_nSize, 32u);
    EXPECT_EQ(uniform.getPixel(0, 0, BYTE_ORDER_MEMORY, 0), 255u);
    EXPECT_EQ(uniform.getPixel(1, 1, BYTE_ORDER_MEMORY, 0), 23u + 39 + 71 + 119);

    G_Png ramp(0);
    fillGrey(ramp, 3, 5, [](uint32_t x, uint32_t y) { return 10 * x + 50 * y; });
    ramp.normalize(INTERPOLATION_BILINEAR, -1, -1);
    // A = 0, B = 50, C = 10, D = 60: 0 + trunc(7.8125) + trunc(2.8125) + trunc(28.125).
    EXPECT_EQ(ramp.getPixel(1, 1, BYTE_ORDER_MEMORY, 0), 37u);
    // (3, 7) samples (2.25, 4.375): both neighbours lie outside, so all four are
    // pixel (2, 4) = 220: trunc(103.125) + trunc(61.875) + trunc(34.375) + trunc(20.625).
    EXPECT_EQ(ramp.getPixel(3, 7, BYTE_ORDER_MEMORY, 0), 218u);
    // (2, 0) samples (1.5, 0): C and A only.
    EXPECT_EQ(ramp.getPixel(2, 0, BYTE_ORDER_MEMORY, 0), 15u);
}

TEST(Normalize, TargetSizes) {
    struct Case {
        uint32_t w, h;
        int minW, minH;
        uint32_t tw, th;
    };
    const Case cases[] = {
        {256, 64, -1, -1, 256, 64}, {1500, 10, -1, -1, 1024, 16}, {1, 1, -1, -1, 1, 1},
        {3, 5, 40, -1, 64, 8},      {3, 5, -1, 20, 4, 32},       {1025, 1024, -1, -1, 1024, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        G_Png t(0);
        fillGrey(t, c.w, c.h, [](uint32_t x, uint32_t y) { return x ^ y; });
        const unsigned char* before = t.getImageData(0);
        t.normalize(INTERPOLATION_BILINEAR, c.minW, c.minH);
        EXPECT_EQ(t.getWidth(0), c.tw);
        EXPECT_EQ(t.getHeight(0), c.th);
        EXPECT_EQ(t.m_stLevels[0].m_nSize, c.tw * c.th);
        if (c.w == c.tw && c.h == c.th) {
            EXPECT_EQ(t.getImageData(0), before);  // left alone
        }
    }
}

// Pictures of four channels stretch channel by channel exactly as four one-channel
// pictures do (the single-channel sums are pinned above), at sizes that leave
// partial columns and rows at both edges.
TEST(Normalize, FourChannelsStretchAsFourSingleChannelPictures) {
    const uint32_t sizes[][2] = {{3, 5}, {37, 91}, {129, 3}, {1, 1}, {1025, 7}, {400, 380}};
    for (const auto& size : sizes) {
        const uint32_t w = size[0], h = size[1];
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        auto channel = [](uint32_t x, uint32_t y, uint32_t ch) {
            return static_cast<unsigned char>((x * 37 + y * 91 + ch * 113 + ((x * y + ch) % 7) * 29) ^ (ch * 0x5A));
        };
        std::vector<unsigned char> rgba(w * h * 4);
        for (uint32_t y = 0; y < h; y++) {
            for (uint32_t x = 0; x < w; x++) {
                for (uint32_t ch = 0; ch < 4; ch++) rgba[(y * w + x) * 4 + ch] = channel(x, y, ch);
            }
        }
        G_Png colour(0);
        colour.initImage(rgba.data(), w * h * 4, w, h, 4, 0);
        colour.m_nLevelCount = 1;
        colour.normalize(INTERPOLATION_BILINEAR, -1, -1);
        const uint32_t tw = colour.getWidth(0), th = colour.getHeight(0);
        for (uint32_t ch = 0; ch < 4; ch++) {
            G_Png grey(0);
            fillGrey(grey, w, h, [&](uint32_t x, uint32_t y) { return channel(x, y, ch); });
            grey.normalize(INTERPOLATION_BILINEAR, -1, -1);
            ASSERT_EQ(grey.getWidth(0), tw);
            ASSERT_EQ(grey.getHeight(0), th);
            int mismatches = 0;
            for (uint32_t i = 0; i < tw * th; i++) {
                mismatches += colour.getImageData(0)[i * 4 + ch] != grey.getImageData(0)[i];
            }
            EXPECT_EQ(mismatches, 0) << "channel " << ch;
        }
    }
}

TEST(Normalize, OnlyBilinearStretchesAndEmptyImagesStay) {
    G_Png t(0);
    fillGrey(t, 3, 5, [](uint32_t, uint32_t) { return 1; });
    t.normalize(static_cast<InterpolationType>(2), -1, -1);
    EXPECT_EQ(t.getWidth(0), 3u);
    G_Png empty(0);
    empty.normalize(INTERPOLATION_BILINEAR, -1, -1);
    EXPECT_EQ(empty.m_stLevels[0].m_nWidth, 0u);
}

TEST(Normalize, PlacementCopiesPixelsOntoAFilledCanvas) {
    G_Png t(0);
    fillGrey(t, 3, 3, [](uint32_t x, uint32_t y) { return 1 + x + 3 * y; });
    t.normalize(0x02 | 0x04, 0xEE, -1, -1);  // right edge, top rows
    ASSERT_EQ(t.getWidth(0), 4u);
    ASSERT_EQ(t.getHeight(0), 4u);
    EXPECT_EQ(t.getPixel(0, 0, BYTE_ORDER_MEMORY, 0), 0xEEu);
    EXPECT_EQ(t.getPixel(1, 1, BYTE_ORDER_MEMORY, 0), 1u);  // old (0, 0)
    EXPECT_EQ(t.getPixel(3, 3, BYTE_ORDER_MEMORY, 0), 9u);  // old (2, 2)

    G_Png centred(0);
    fillGrey(centred, 1, 1, [](uint32_t, uint32_t) { return 7; });
    centred.normalize(0x10 | 0x20, 0, 3, 3);  // a 1 x 1 picture on a 4 x 4 canvas
    EXPECT_EQ(centred.getPixel(1, 1, BYTE_ORDER_MEMORY, 0), 7u);  // odd pixel right, odd row on top
}

TEST(TexturePixels, AccessIsRefusedOutsideTheLevelAndForOtherLayouts) {
    G_Png t(0);
    std::vector<unsigned char> rgba(2 * 2 * 4, 0);
    t.initImage(rgba.data(), 16, 2, 2, 4, 0);
    t.m_nLevelCount = 1;
    t.setPixel_rgb(0, 0, 1, 2, 3, 0);
    EXPECT_EQ(t.getPixel(0, 0, BYTE_ORDER_HIGH, 0), 0u);
    t.setPixel_rgba(1, 0, 0x11, 0x22, 0x33, 0x44, 0);
    EXPECT_EQ(t.getPixel(1, 0, BYTE_ORDER_HIGH, 0), 0x11223344u);
    EXPECT_EQ(t.getPixel(1, 0, BYTE_ORDER_MEMORY, 0), 0x44332211u);
    t.setPixel(0, 1, 0xAABBCCDDu, BYTE_ORDER_MEMORY, 0);
    EXPECT_EQ(t.getImageData(0)[8], 0xDD);
    EXPECT_EQ(t.getPixel(2, 0, BYTE_ORDER_MEMORY, 0), 0xAABBCCDDu);  // the byte offset is checked, not the column
    EXPECT_EQ(t.getPixel(0, 2, BYTE_ORDER_HIGH, 0), 0u);             // past the last pixel
    EXPECT_EQ(t.getPixel(0, 0, static_cast<ByteOrder>(3), 0), 0u);
    EXPECT_EQ(t.getPixel(0, 0, BYTE_ORDER_HIGH, 11), 0u);
    float f = 1.5f;
    t.setPixel(1, 1, reinterpret_cast<const unsigned char*>(&f), 0);
    EXPECT_EQ(t.getPixelFloat(1, 1, 0), 1.5f);

    t.resetImageData(0x1234);
    EXPECT_EQ(t.getPixel(0, 0, BYTE_ORDER_HIGH, 0), 0x34343434u);
    t.releaseImage();
    EXPECT_EQ(t.getImageData(0), nullptr);
    EXPECT_EQ(t.getWidth(0), 2u);  // sizes outlive the pixels
    EXPECT_EQ(t.getPixel(0, 0, BYTE_ORDER_HIGH, 0), 0u);
}

}  // namespace
