// A label rendered for real (FreeType, headless EGL) and read back: the lines
// land where the layout put them.
#include <gtest/gtest.h>

#include "StringItem.h"
#include "egl_test_context.h"

using namespace tessel;

namespace {

// Columns and rows of the canvas area that hold lit (red above half) pixels.
struct Lit {
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Lit litArea(EglTestContext& gl) {
    Lit l;
    for (int y = 0; y < gl.height(); ++y) {
        for (int x = 0; x < gl.width(); ++x) {
            if ((gl.pixel(x, y) >> 24) > 0x80) {
                l.minX = x < l.minX ? x : l.minX;
                l.maxX = x > l.maxX ? x : l.maxX;
                l.minY = y < l.minY ? y : l.minY;
                l.maxY = y > l.maxY ? y : l.maxY;
            }
        }
    }
    return l;
}

TEST(StringItemGlTest, RightAlignedWrappedLinesRenderWhereLaidOut) {
    EglTestContext gl;
    ASSERT_TRUE(gl.open(160, 80)) << "no EGL context for GL ES 1.1";
    gl.clear(0, 0, 0);
    {
        StringItem label;
        label.setFrontColor(0xFFFFFFFF);
        label.setString("中文\n中", 160, false);
        ASSERT_EQ(label.getLineCount(), 2);
        label.setAlign(2);
        label.draw();
        const Lit lit = litArea(gl);
        ASSERT_GE(lit.maxX, 0) << "nothing was drawn";
        // Right alignment: the text ends at the right edge and starts past the middle.
        EXPECT_GT(lit.minX, 160 / 2);
        EXPECT_GE(lit.maxX, 160 - 6);
        // Two lines of size 20 with a spacing of 4 below a margin of 2.
        EXPECT_LT(lit.minY, 2 + 20);
        EXPECT_GT(lit.maxY, 2 + 24);
        EXPECT_LT(lit.maxY, 2 + 24 + 24);
    }
}

} // namespace
