// Drawing primitives rendered for real on a headless GL ES 1.1 context and read
// back with glReadPixels: the y flip, bitmaps and their source points, scissor
// narrowing, alpha blending, rotation and scale, frames and lines.
#include <gtest/gtest.h>

#include "egl_test_context.h"

namespace {

constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
// Read-back values, 0xRRGGBBAA.
constexpr uint32_t kBlack = 0x000000FFu;
constexpr uint32_t kBlueRead = 0x0000FFFFu;
constexpr uint32_t kRedRead = 0xFF0000FFu;
constexpr uint32_t kGreenRead = 0x00FF00FFu;

class GlDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(64, 48)) << "no EGL context for GL ES 1.1";
        gl.clear(0, 0, 0);
    }

    // A 2 x 1 RGBA texture: red on the left, green on the right; nearest filter.
    GLuint twoColourTexture() {
        const unsigned char px[8] = {255, 0, 0, 255, 0, 255, 0, 255};
        unsigned int name = 0;
        createTextureId(1, &name, 2, 1);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return name;
    }

    EglTestContext gl;
};

// Closing leaves nothing of the driver running: no current context and the
// display terminated, which joins llvmpipe's threads before the leak check at exit.
TEST(EglTestContextTest, CloseReleasesTheContextAndTerminatesTheDisplay) {
    EglTestContext gl;
    ASSERT_TRUE(gl.open(16, 16));
    fillRect(0, 0, 16, 16, kBlue, 0);
    EXPECT_EQ(gl.pixel(8, 8), kBlueRead);
    EXPECT_FALSE(surfacelessDisplayIsTerminated());
    gl.close();
    EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
    EXPECT_TRUE(surfacelessDisplayIsTerminated());
    // A context opens again after a close.
    ASSERT_TRUE(gl.open(16, 16));
    gl.clear(1, 0, 0);
    EXPECT_EQ(gl.pixel(0, 0), kRedRead);
}

TEST_F(GlDrawTest, AFillAtTheTopLeftLandsAtTheTopLeft) {
    fillRect(0, 0, 10, 10, kBlue, 0);
    EXPECT_EQ(gl.pixel(0, 0), kBlueRead);
    EXPECT_EQ(gl.pixel(9, 9), kBlueRead);
    EXPECT_EQ(gl.pixel(10, 10), kBlack);
    EXPECT_EQ(gl.pixel(0, 47), kBlack);  // bottom-left stays clear
}

TEST_F(GlDrawTest, BitmapSourcePointsPlaceAndMirrorTheImage) {
    GLuint tex = twoColourTexture();
    drawBitmap(static_cast<int>(tex), 2, 1, 0, 0, 20, 10, 0, 0, 2, 0, 0, 1, 2, 1);
    EXPECT_EQ(gl.pixel(2, 5), kRedRead);
    EXPECT_EQ(gl.pixel(17, 5), kGreenRead);
    // Points (w, 0), (0, 0), (w, h), (0, h): mirrored left to right.
    drawBitmap(static_cast<int>(tex), 2, 1, 0, 20, 20, 10, 2, 0, 0, 0, 2, 1, 0, 1);
    EXPECT_EQ(gl.pixel(2, 25), kGreenRead);
    EXPECT_EQ(gl.pixel(17, 25), kRedRead);
    EXPECT_TRUE(deleteTextureId(tex));
    EXPECT_FALSE(deleteTextureId(0));
}

TEST_F(GlDrawTest, ScissorNarrowsRelativeToTheCursorAndRestores) {
    appGlTranslate(10, 0);
    int saved[4];
    appBeginScissor(5, 5, 10, 10, saved);
    EXPECT_EQ(globalScissorBox[0], globalScreenX + 15);
    fillRect(-10, 0, 60, 40, kRed, 0);
    EXPECT_EQ(gl.pixel(15, 5), kRedRead);
    EXPECT_EQ(gl.pixel(24, 14), kRedRead);
    EXPECT_EQ(gl.pixel(14, 5), kBlack);
    EXPECT_EQ(gl.pixel(25, 14), kBlack);
    EXPECT_EQ(gl.pixel(15, 15), kBlack);

    // A nested box wholly outside draws nothing.
    int inner[4];
    appBeginScissor(40, 40, 5, 5, inner);
    EXPECT_TRUE(globalScissorBox[2] == 0 || globalScissorBox[3] == 0);
    fillRect(-10, 0, 60, 48, kGreen, 0);
    appEndScissor(inner);
    EXPECT_EQ(gl.pixel(15, 5), kRedRead);

    appEndScissor(saved);
    appGlTranslate(-10, 0);
    EXPECT_EQ(globalScissorBox[2], 64);
    fillRect(40, 30, 5, 5, kGreen, 0);
    EXPECT_EQ(gl.pixel(42, 32), kGreenRead);
}

TEST_F(GlDrawTest, AlphaAndTintBlendOverWhatIsThere) {
    appBeginAlpha(0.5f);
    fillRect(0, 0, 10, 10, 0xFFFFFFFFu, 0);
    appBeginTexColor(0x80FFFFFFu);  // inside the alpha: 0.5 x 0.5
    fillRect(20, 0, 10, 10, 0xFFFFFFFFu, 0);
    appEndTexColor();
    appEndAlpha();
    fillRect(40, 0, 10, 10, 0x80FF0000u, 0);
    EXPECT_EQ(globalAlpha, 1.0f);
    const uint32_t half = gl.pixel(5, 5);
    EXPECT_NEAR(static_cast<int>(half >> 24), 128, 2);
    EXPECT_NEAR(static_cast<int>(gl.pixel(25, 5) >> 24), 64, 3);  // a white fill at about a quarter
    const uint32_t redHalf = gl.pixel(45, 5);
    EXPECT_NEAR(static_cast<int>(redHalf >> 24), 128, 2);
    EXPECT_EQ((redHalf >> 8) & 0xFFFF, 0u);
}

TEST_F(GlDrawTest, RotationAndScaleTurnAroundTheirCentreAndPopBack) {
    appBeginRotate(180.0f, 10, 10);
    fillRect(0, 0, 5, 5, kRed, 0);  // lands at 15..20
    appEndRotate();
    EXPECT_EQ(gl.pixel(17, 17), kRedRead);
    EXPECT_EQ(gl.pixel(2, 2), kBlack);
    fillRect(0, 0, 2, 2, kGreen, 0);
    EXPECT_EQ(gl.pixel(1, 1), kGreenRead);

    appBeginScale(2.0f, 2.0f, 1.0f, 30, 30);
    fillRect(30, 30, 5, 5, kBlue, 0);  // 30..40 after scaling about (30, 30)
    appEndScale();
    EXPECT_EQ(gl.pixel(38, 38), kBlueRead);
    EXPECT_EQ(gl.pixel(41, 41), kBlack);
}

TEST_F(GlDrawTest, FramesAndLinesDrawOnlyTheirEdges) {
    drawRect(4, 4, 20, 20, kRed, 1);
    EXPECT_EQ(gl.pixel(4, 12), kRedRead);  // the left edge, 0.1 right of x
    EXPECT_EQ(gl.pixel(12, 12), kBlack);   // inside stays clear
    drawLine(30, 10, 50, 10, kGreen, 1);
    const bool lit = gl.pixel(40, 10) == kGreenRead || gl.pixel(40, 9) == kGreenRead;
    EXPECT_TRUE(lit);
    EXPECT_EQ(gl.pixel(40, 20), kBlack);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
