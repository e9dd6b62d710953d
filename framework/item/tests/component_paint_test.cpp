#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Component.h"
#include "app_gl.h"
#include "draw_recorder.h"

using namespace tessel;

namespace {

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override { DrawRecorder::reset(); }
    void TearDown() override { DrawRecorder::reset(); }

    // The recorded operation names, in order.
    static std::vector<std::string> ops() {
        std::vector<std::string> out;
        for (const DrawCall& call : DrawRecorder::calls()) {
            out.push_back(call.op);
        }
        return out;
    }
};

struct Fill {
    int cursorX, cursorY, x, y, w, h;
    uint32_t color;
};

std::vector<Fill> fills() {
    std::vector<Fill> out;
    for (const DrawCall& call : DrawRecorder::callsOf("fillRect")) {
        out.push_back({call.cursorX, call.cursorY, call.args[0], call.args[1], call.args[2], call.args[3], call.color});
    }
    return out;
}

void expectFill(const Fill& f, int cx, int cy, int x, int y, int w, int h, uint32_t color) {
    EXPECT_EQ(f.cursorX, cx);
    EXPECT_EQ(f.cursorY, cy);
    EXPECT_EQ(f.x, x);
    EXPECT_EQ(f.y, y);
    EXPECT_EQ(f.w, w);
    EXPECT_EQ(f.h, h);
    EXPECT_EQ(f.color, color);
}

} // namespace

TEST_F(PaintTest, StagesBeginInOrderAndEndInReverse) {
    Component c;
    c.initBound(5, 6, 40, 30);
    c.setBackColor(0xFF0000FF);
    c.setClipRectSetting(true);
    c.setClipRectStartXY(2, 3);
    c.setRotate(30.0f, 1, 2);
    c.setAlpha(0.5f);
    c.setScale(2.0f);
    c.setScaleCenter(3, 4);
    c.m_nTintColor = 0xFF808080;
    c.draw();
    EXPECT_EQ(ops(), (std::vector<std::string>{"appGlTranslate", "appBeginScissor", "appBeginRotate", "appBeginAlpha",
                                               "appBeginScale", "appBeginTexColor", "fillRect", "appEndTexColor",
                                               "appEndScale", "appEndAlpha", "appEndRotate", "appEndScissor",
                                               "appGlTranslate"}));
    const std::vector<DrawCall>& calls = DrawRecorder::calls();
    EXPECT_EQ(calls[0].args, (std::vector<int>{5, 6}));
    EXPECT_EQ(std::vector<int>(calls[1].args.begin(), calls[1].args.begin() + 4), (std::vector<int>{2, 3, 40, 30}));
    EXPECT_EQ(calls[2].args, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(calls[2].floats[0], 30.0f);
    EXPECT_FLOAT_EQ(calls[3].floats[0], 0.5f);
    EXPECT_EQ(calls[4].args, (std::vector<int>{3, 4}));
    EXPECT_EQ(calls[5].color, 0xFF808080u);
    EXPECT_EQ(calls.back().args, (std::vector<int>{-5, -6}));
    EXPECT_EQ(globalCursorX, 0);
    EXPECT_FLOAT_EQ(globalAlpha, 1.0f);
}

TEST_F(PaintTest, NearIdentityTransformsAddNoStage) {
    struct Case {
        float alpha, angle, scale;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0.999995f, 0.0f, 1.0f, {"fillRect"}},
        {1.0f, 0.000005f, 1.0f, {"fillRect"}},
        {1.0f, 0.0f, 1.000001f, {"fillRect"}},
        {0.5f, 0.0f, 1.0f, {"appBeginAlpha", "fillRect", "appEndAlpha"}},
        {1.0f, -90.0f, 1.0f, {"appBeginRotate", "fillRect", "appEndRotate"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.alpha);
        DrawRecorder::clear();
        Component c;
        c.setSize(10, 10);
        c.setBackColor(0xFFFFFFFF);
        c.setAlpha(k.alpha);
        c.setRotateAngle(k.angle);
        c.setScale(k.scale);
        c.draw();
        EXPECT_EQ(ops(), k.expected);
    }
}

TEST_F(PaintTest, InvisibleComponentDrawsNothingAndUnsetColoursAreNotPainted) {
    Component c;
    c.setSize(10, 10);
    c.setBackColor(0x00FF0000); // alpha byte 0: not set
    c.setFrameColor(0x00FFFFFF);
    c.draw();
    EXPECT_TRUE(DrawRecorder::calls().empty());
    c.setBackColor(0x01000000);
    c.setVisible(false);
    c.draw();
    EXPECT_TRUE(DrawRecorder::calls().empty());
}

TEST_F(PaintTest, ChildrenDrawInOrderAtTheirOffsetsAndFrameComesAfterThem) {
    Component parent, first, second;
    parent.initBound(5, 5, 100, 100);
    parent.setBackColor(0xFF000001);
    parent.setFrameColor(0xFF00FF00);
    first.initBound(10, 20, 5, 5);
    first.setBackColor(0xFF000002);
    second.initBound(0, 0, 5, 5);
    second.setBackColor(0xFF000003);
    parent.append(&first);
    parent.append(&second);
    parent.draw();
    std::vector<Fill> f = fills();
    ASSERT_EQ(f.size(), 3u);
    expectFill(f[0], 5, 5, 0, 0, 100, 100, 0xFF000001);
    expectFill(f[1], 15, 25, 0, 0, 5, 5, 0xFF000002);
    expectFill(f[2], 5, 5, 0, 0, 5, 5, 0xFF000003);
    std::vector<DrawCall> frames = DrawRecorder::callsOf("drawRect");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].color, 0xFF00FF00u);
    EXPECT_EQ(ops().back(), "appGlTranslate");
    EXPECT_EQ(ops()[ops().size() - 2], "drawRect") << "the frame is drawn over the children";
}

TEST_F(PaintTest, EachPopUpIsDrawnOverItsOwnMaskSoTheLowerOneIsUnderTwo) {
    Component screen, lower, upper, child;
    screen.setSize(100, 80);
    screen.setBackColor(0xFF000001);
    child.initBound(1, 1, 2, 2);
    child.setBackColor(0xFF000002);
    screen.append(&child);
    lower.initBound(10, 10, 20, 20);
    lower.setBackColor(0xFF00000A);
    upper.initBound(30, 30, 20, 20);
    upper.setBackColor(0xFF00000B);
    screen.addPopComponent(&lower, true);
    screen.addPopComponent(&upper, true);
    screen.draw();
    std::vector<Fill> f = fills();
    ASSERT_EQ(f.size(), 6u);
    expectFill(f[0], 0, 0, 0, 0, 100, 80, 0xFF000001);
    expectFill(f[1], 1, 1, 0, 0, 2, 2, 0xFF000002);
    expectFill(f[2], 0, 0, 0, 0, 100, 80, 0xA0000000); // mask under the lower pop-up
    expectFill(f[3], 10, 10, 0, 0, 20, 20, 0xFF00000A);
    expectFill(f[4], 0, 0, 0, 0, 100, 80, 0xA0000000); // mask over the lower, under the upper
    expectFill(f[5], 30, 30, 0, 0, 20, 20, 0xFF00000B);

    // A pop-up that asks for no mask gets none under it; the lower one keeps its own.
    DrawRecorder::clear();
    upper.m_bMaskedAsPop = false;
    screen.draw();
    f = fills();
    ASSERT_EQ(f.size(), 5u);
    expectFill(f[2], 0, 0, 0, 0, 100, 80, 0xA0000000);
    expectFill(f[3], 10, 10, 0, 0, 20, 20, 0xFF00000A);
    expectFill(f[4], 30, 30, 0, 0, 20, 20, 0xFF00000B);

    DrawRecorder::clear();
    upper.m_bMaskedAsPop = true;
    screen.m_bPopMaskEnabled = false;
    screen.draw();
    EXPECT_EQ(fills().size(), 4u);
}

TEST_F(PaintTest, AbsoluteFocusSwapsTheBackgroundAndOutlinesTheBounds) {
    Component button, back, focusBack, pressed;
    button.setSize(30, 20);
    button.setBackColor(0xFF000001);
    button.setFocusBackColor(0xFF000002);
    button.setFocusBoundColor(0xFFFF0000);
    back.setSize(1, 1);
    back.setBackColor(0xFF0000B0);
    focusBack.setSize(1, 1);
    focusBack.setBackColor(0xFF0000F0);
    pressed.setSize(1, 1);
    pressed.setBackColor(0xFF0000C0);
    button.m_pBackComponent = &back;
    button.m_pFocusBackComponent = &focusBack;
    button.m_pPressedComponent = &pressed;

    button.draw();
    std::vector<Fill> f = fills();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].color, 0xFF000001u);
    EXPECT_EQ(f[1].color, 0xFF0000B0u);
    EXPECT_TRUE(DrawRecorder::callsOf("drawRect").empty());

    // Pressed but not focused: normal background, pressed look on top.
    DrawRecorder::clear();
    button.setHavaTouchFocus(true);
    button.draw();
    f = fills();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[2].color, 0xFF0000C0u);

    // Focused and pressed: the focus look replaces the background, plus two outlines.
    DrawRecorder::clear();
    button.setFocus(true);
    ASSERT_TRUE(button.haveAbsoluteFocus());
    button.draw();
    f = fills();
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].color, 0xFF000002u);
    EXPECT_EQ(f[1].color, 0xFF0000F0u);
    EXPECT_EQ(f[2].color, 0xFF0000C0u);
    std::vector<DrawCall> outlines = DrawRecorder::callsOf("drawRect");
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(std::vector<int>(outlines[0].args.begin(), outlines[0].args.begin() + 4),
              (std::vector<int>{0, 0, 30, 20}));
    EXPECT_EQ(std::vector<int>(outlines[1].args.begin(), outlines[1].args.begin() + 4),
              (std::vector<int>{1, 1, 28, 18}));
}

TEST_F(PaintTest, PressingMarksDirtyOnlyWhenThePressedLookDiffers) {
    Component plain, styled;
    plain.setSize(10, 10);
    styled.setSize(10, 10);
    styled.setFocusBoundColor(0xFF000000);
    plain.clearFreshRect();
    styled.clearFreshRect();
    plain.setHavaTouchFocus(true);
    styled.setHavaTouchFocus(true);
    EXPECT_EQ(plain.getFreshEX(), 0);
    EXPECT_EQ(styled.getFreshEX(), 10);
}

TEST(ComponentDeathTest, AlphaOutsideZeroToOneIsACallerError) {
    Component c;
    EXPECT_DEBUG_DEATH(c.setAlpha(1.5f), "vAlpha >= 0.0f && vAlpha <= 1.0f");
    EXPECT_DEBUG_DEATH(c.setAlpha(-0.1f), "vAlpha");
}
