// The drawing state's arithmetic (fit, scissor, tint and alpha stacks, text
// quads) as the recorder keeps it, which is the same code the GL version runs,
// and the recorder's deterministic text measures that UI tests rely on.
#include <gtest/gtest.h>

#include <cstring>

#include "app_gl.h"
#include "app_render.h"
#include "draw_recorder.h"
#include "gl_math.h"

namespace {

class DrawStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480);
    }
    void TearDown() override {
        appResetPlatformForTesting();
        DrawRecorder::reset();
    }
    static std::vector<int> box() {
        return {globalScissorBox[0], globalScissorBox[1], globalScissorBox[2], globalScissorBox[3]};
    }
};

TEST(ViewFit, StretchesKeepsTheRatioOrCentresTheLogicalCanvas) {
    struct Case {
        int pw, ph;
        bool zoom, keep;
        float zw, zh;
        int x, y, w, h;
    };
    const Case cases[] = {
        {960, 576, true, false, 1.2f, 1.2f, 0, 0, 960, 576},
        {1024, 768, true, false, 1.28f, 1.6f, 0, 0, 1024, 768},
        {1024, 768, true, true, 1.28f, 1.28f, 0, 77, 1024, 614},
        {1024, 768, false, false, 1.0f, 1.0f, 112, 144, 800, 480},
    };
    for (const Case& c : cases) {
        const glmath::ViewFit f = glmath::fitView(c.pw, c.ph, 0, 0, 800, 480, c.zoom, c.keep);
        EXPECT_FLOAT_EQ(f.zoomWidth, c.zw) << c.pw << "x" << c.ph;
        EXPECT_FLOAT_EQ(f.zoomHeight, c.zh) << c.pw << "x" << c.ph;
        EXPECT_EQ((std::vector<int>{f.x, f.y, f.width, f.height}), (std::vector<int>{c.x, c.y, c.w, c.h}))
            << c.pw << "x" << c.ph << " keep " << c.keep;
    }
    const glmath::ViewFit shifted = glmath::fitView(800, 480, 5, 7, 800, 480, true, false);
    EXPECT_EQ(shifted.x, 5);
    EXPECT_EQ(shifted.y, 7);
}

TEST_F(DrawStateTest, ScissorNarrowsToTheRectangleAtTheCursorAndEndRestores) {
    initGUIEnv(800, 480, 0, 0);
    appGlLoadIdentity();
    appGlTranslate(100, 50);
    int outer[4];
    appBeginScissor(0, 0, 20, 20, outer);
    EXPECT_EQ(box(), (std::vector<int>{100, 410, 20, 20})); // GL rows count up from the bottom

    int inner[4];
    appBeginScissor(10, 10, 100, 100, inner); // reaches beyond the outer box: clipped to it
    EXPECT_EQ(box(), (std::vector<int>{110, 410, 10, 10}));
    appEndScissor(inner);
    EXPECT_EQ(box(), (std::vector<int>{100, 410, 20, 20}));
    appEndScissor(outer);
    EXPECT_EQ(box(), (std::vector<int>{0, 0, 800, 480}));
}

TEST_F(DrawStateTest, AScissorWhollyOutsideTheBoxIsEmpty) {
    initGUIEnv(800, 480, 0, 0);
    appGlLoadIdentity();
    int saved[4];
    appBeginScissor(900, 10, 50, 50, saved);
    EXPECT_EQ(globalScissorBox[2], 0);
    appEndScissor(saved);
    appBeginScissor(10, 600, 50, 50, saved);
    EXPECT_EQ(globalScissorBox[3], 0);
    EXPECT_GE(globalScissorBox[1], 0);
    appEndScissor(saved);
    EXPECT_EQ(box(), (std::vector<int>{0, 0, 800, 480}));
}

TEST_F(DrawStateTest, ScissorScalesWithTheZoomAndTheViewportOffset) {
    zoomKeepRadio = true;
    initGUIEnv(1800, 960, 0, 0); // zoom 2, viewport 1600 x 960 from x 100
    appGlLoadIdentity();
    int saved[4];
    appBeginScissor(10, 10, 20, 20, saved);
    EXPECT_EQ(box(), (std::vector<int>{120, 900, 40, 40}));
    appEndScissor(saved);
}

TEST_F(DrawStateTest, TintReplacesAlphaMultipliesAndBothUnwind) {
    appBeginAlpha(0.5f);
    appBeginTexColor(0x80FFFFFFu);
    EXPECT_NEAR(globalAlpha, 0.25f, 0.002f);
    EXPECT_EQ(globalTexColor, 0x80FFFFFFu);
    appBeginTexColor(0xFF102030u);
    EXPECT_EQ(globalTexColor, 0xFF102030u); // replaced, not mixed
    EXPECT_NEAR(globalAlpha, 0.25f, 0.002f);
    appEndTexColor();
    appEndTexColor();
    EXPECT_EQ(globalTexColor, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(globalAlpha, 0.5f);
    appEndAlpha();
    EXPECT_FLOAT_EQ(globalAlpha, 1.0f);

    // Ending with nothing saved changes nothing.
    appEndAlpha();
    appEndTexColor();
    EXPECT_FLOAT_EQ(globalAlpha, 1.0f);
    EXPECT_EQ(globalTexColor, 0xFFFFFFFFu);
}

TEST_F(DrawStateTest, CallsRecordTheCursorAndAlphaTheyWereMadeUnder) {
    appGlLoadIdentity();
    appGlTranslate(5, 6);
    appBeginAlpha(0.5f);
    fillRect(1, 2, 3, 4, 0xFF00FF00u, 9);
    appEndAlpha();
    const std::vector<DrawCall> fills = DrawRecorder::callsOf("fillRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].args, (std::vector<int>{1, 2, 3, 4, 9}));
    EXPECT_EQ(fills[0].color, 0xFF00FF00u);
    EXPECT_EQ(fills[0].cursorX, 5);
    EXPECT_EQ(fills[0].cursorY, 6);
    EXPECT_FLOAT_EQ(fills[0].alpha, 0.5f);
    DrawRecorder::clear();
    EXPECT_TRUE(DrawRecorder::calls().empty());
    EXPECT_EQ(globalCursorX, 5); // clear keeps the state
}

TEST(TextTexture, QuadCoversTheTextWithItsBottomRowFirst) {
    GLTextTexture t;
    t.initTextTexture(7, 10, 20, 30, 12, 64, 32);
    EXPECT_EQ(t.m_nTextureId, 7);
    EXPECT_EQ((std::vector<int>{t.m_nSrcX, t.m_nSrcY, t.m_nSrcWidth, t.m_nSrcHeight}),
              (std::vector<int>{0, 20, 30, 12}));
    EXPECT_FLOAT_EQ(t.m_stTexCoords.t[3][0], 30.0f / 64.0f);
    EXPECT_FLOAT_EQ(t.m_stTexCoords.t[3][1], 12.0f / 32.0f);
    EXPECT_FLOAT_EQ(t.m_stVertices.v[0][1], -32.0f); // bottom-left at y + h
    EXPECT_FLOAT_EQ(t.m_stVertices.v[3][0], 40.0f);
    EXPECT_FLOAT_EQ(t.m_stVertices.v[3][1], -20.0f);
    EXPECT_EQ(t.m_nTextWidth, 30);
    EXPECT_EQ(t.m_nTextHeight, 12);
}

TEST_F(DrawStateTest, RecorderMeasuresTextDeterministically) {
    EXPECT_EQ(getCharWidth("", 20), 1);
    EXPECT_EQ(getCharWidth("ab", 20), 21);
    EXPECT_EQ(getCharWidth("中", 20), 21); // one GBK character
    EXPECT_EQ(getCharWidth("a中", 20), 31);

    _appRect r{0, 0, 888888, 888888};
    appRenderText("a\xE4\xB8\xAD", r, "font", 20, false, 0, 1, false, nullptr);
    EXPECT_FLOAT_EQ(r.right, 31.0f);
    EXPECT_FLOAT_EQ(r.bottom, 21.0f);
    _appRect bad{0, 0, 888888, 888888};
    appRenderText("\xE4\x28", bad, "font", 20, false, 0, 1, false, nullptr);
    EXPECT_FLOAT_EQ(bad.right, 1.0f);
    EXPECT_FLOAT_EQ(bad.bottom, 1.0f);
}

TEST_F(DrawStateTest, RecorderTextGetsAFreshTextureAndEmptyTextLeavesItAlone) {
    GLTextTexture t;
    drawText(t, "", 0, 0, 0xFFFFFFFFu, 20, 0, false, 0.0f, false);
    EXPECT_EQ(t.m_nTextureId, 0);
    EXPECT_TRUE(DrawRecorder::calls().empty());

    drawText(t, "ok", 3, 4, 0xFF112233u, 16, 0, true, 0.0f, false);
    EXPECT_NE(t.m_nTextureId, 0);
    EXPECT_EQ(t.m_nTextWidth, 17);
    EXPECT_EQ(t.m_nTextHeight, 17);
    const std::vector<DrawCall> texts = DrawRecorder::callsOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "ok");
    EXPECT_EQ(texts[0].texture, t.m_nTextureId);
    EXPECT_EQ(DrawRecorder::liveTextureCount(), 1);
    EXPECT_TRUE(deleteTextureId((unsigned)t.m_nTextureId));
    EXPECT_EQ(DrawRecorder::liveTextureCount(), 0);
    EXPECT_FALSE(deleteTextureId(0));
}

} // namespace
