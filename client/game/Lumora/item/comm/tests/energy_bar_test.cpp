// The value bars: increase and decrease steps and their events, the
// multi-level fill, the value text formats, the flash text, the three-slice
// drawing on the recording; values a server may send; the rolling experience
// bar on the test clock with a seeded random source; the gauge that fills a
// frame from the bottom.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "CAction.h"
#include "CommonUtils.h"
#include "EnergyBar.h"
#include "ImageText.h"
#include "RollEnergyBar.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "widget_fixture.h"

using namespace tessel;
using lumora_test::FakeClock;
using widgettest::PartSprite;

namespace {

// Hears EVENT_ENERGY_BAR.
struct BarListener : Component {
    // Keeps the kind and sender of every bar notification in arrival order, so a test can compare
    // the whole sequence at once. In the tests below 0 means the target was reached, 1 the
    // maximum, 2 the end of a decrease and 3 the end of the flash text.
    bool execute(int event, void* payload) override {
        if (event == EVENT_ENERGY_BAR && payload != nullptr) {
            const auto* n = static_cast<TEnergyBarNotify*>(payload);
            types.push_back(n->nType);
            senders.push_back(n->pBar);
            // Checked on each event heard, so a sender that leaves these two fields unfilled fails
            // whichever test caused the event.
            EXPECT_EQ(n->reserved[0], -1);
            EXPECT_EQ(n->reserved2[1], 0);
        }
        return true;
    }
    std::vector<int> types;
    std::vector<EnergyBar*> senders;
};

// Gives the bar and the flash text separate listeners, so the end of a flash cannot mix with the
// bar's own events. The bar is 200 wide: with a maximum of 100, one unit is 2 pixels.
class EnergyBarTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        bar.setBarSize(200, 20, 0, 0, 0);
        bar.m_pListener = &listener;
    }
    // The current value after each of n frames.
    std::vector<int64_t> currents(int n) {
        // The tick comes before the reading, so entry 0 is the value after one frame and the value
        // set beforehand is not in the list.
        std::vector<int64_t> out;
        for (int i = 0; i < n; ++i) {
            tick(bar);
            out.push_back(bar.m_llCurVal);
        }
        return out;
    }
    std::vector<int64_t> showns(int n) {
        std::vector<int64_t> out;
        for (int i = 0; i < n; ++i) {
            tick(bar);
            out.push_back(bar.m_llShowVal);
        }
        return out;
    }
    // Builds a flash text held for 3 frames, starting at y 50 with font height 20; the fade test
    // derives its expected positions and sizes from these numbers. A null label is allowed and is
    // itself a tested case.
    TEnergyBarFlashText* attachFlash(StringItem* label) {
        auto* flash = new TEnergyBarFlashText();
        flash->m_pLabel = label;
        flash->m_nHoldFrames = 3;
        flash->m_nFontHeight = 20;
        flash->m_nX = 10;
        flash->m_nY = 50;
        flash->m_pListener = &flashListener;
        bar.m_pFlashText = flash;
        return flash;
    }

    EnergyBar bar;
    BarListener listener;
    BarListener flashListener;
};

TEST_F(EnergyBarTest, AnIncreaseStepsBySixteenThenOnePercentAndReportsItsTarget) {
    bar.setMaxAndCurVal(100, 0);
    bar.addVal(50);
    EXPECT_EQ(bar.m_llTargetVal, 50);
    // Three steps of 16 reach 48; the 2 that are left are smaller than such a step, so the bar
    // goes on by 1 % of 100, which is 1 a frame.
    EXPECT_EQ(currents(5), (std::vector<int64_t>{16, 32, 48, 49, 50}));
    EXPECT_EQ(listener.types, (std::vector<int>{0}));
    EXPECT_EQ(listener.senders[0], &bar);
    EXPECT_EQ(bar.m_llShowVal, 50);
    // One frame more than needed: an event sent on every frame spent at the target would raise the
    // count to 2.
    tick(bar);
    EXPECT_EQ(listener.types.size(), 1u);
    EXPECT_EQ(bar.m_nAnimMode, EnergyBar::ANIM_INCREASE) << "the mode stays when the values meet";
}

TEST_F(EnergyBarTest, AnIncreasePastTheMaximumStopsThereAndReportsBoth) {
    // From 90 a step of 16 would give 106, so this frame has to be held to 100. The list
    // comparison also fixes the order, maximum first and target second.
    bar.setMaxAndCurVal(100, 90);
    bar.addVal(30);
    EXPECT_EQ(currents(1), (std::vector<int64_t>{100}));
    EXPECT_EQ(listener.types, (std::vector<int>{1, 0}));
}

// Without a floor of one the step here would be 0, the bar would stay at 10 and event 0 would not
// come.
TEST_F(EnergyBarTest, AnIncreaseMovesAtLeastOne) {
    bar.setMaxAndCurVal(50, 10);
    bar.addVal(1); // 1 % of 50 truncates to 0
    EXPECT_EQ(currents(1), (std::vector<int64_t>{11}));
    EXPECT_EQ(listener.types, (std::vector<int>{0}));
}

TEST_F(EnergyBarTest, ADecreaseTrailsTheShownValueDown) {
    bar.setMaxAndCurVal(100, 100);
    // Writing the field moves the current value to 40 at once while the shown value is still 100.
    // In this mode the current value is the goal and the shown value walks down to it.
    bar.m_llCurVal = 40;
    bar.m_nAnimMode = EnergyBar::ANIM_DECREASE;
    // Seven steps of 8 lead from 100 to 44, then steps of 1 to 40. The twelfth frame stays at 40,
    // and the single event 2 shows that resting there does not report again.
    EXPECT_EQ(showns(12), (std::vector<int64_t>{92, 84, 76, 68, 60, 52, 44, 43, 42, 41, 40, 40}));
    EXPECT_EQ(listener.types, (std::vector<int>{2}));
}

// Any percentage of a zero maximum is 0, so the floor of one has to carry the shown value from 10
// to 0. The eleventh frame checks that it does not go below 0.
TEST_F(EnergyBarTest, ADecreaseOnAZeroMaximumStepsByOne) {
    bar.m_llMaxVal = 0;
    bar.m_llShowVal = 10;
    bar.m_llCurVal = 0;
    bar.m_nAnimMode = EnergyBar::ANIM_DECREASE;
    EXPECT_EQ(showns(11), (std::vector<int64_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
    EXPECT_EQ(listener.types, (std::vector<int>{2}));
}

TEST_F(EnergyBarTest, AMultiLevelFillReportsEachFullLevelThenItsEnd) {
    StringItem flashLabel;
    TEnergyBarFlashText* flash = attachFlash(&flashLabel);
    // Each entry is the maximum of one level, and the end value counts within the last one. The
    // bar fills from 50 to 100, then up to 200, and finally stops at 120 of 300, which gives the
    // events 1, 1, 0.
    bar.m_vMultiMax = {100, 200, 300};
    bar.m_nMultiStartVal = 50;
    bar.m_nMultiEndVal = 120;
    bar.m_bMultiAdd = true;
    // Loads the first level by hand: its maximum is 100, it starts from 50 and its target is the
    // full level. The later levels follow from ticks alone.
    bar.nextMultiAddVal();
    EXPECT_EQ(bar.m_llMaxVal, 100);
    EXPECT_EQ(bar.m_llCurVal, 50);
    EXPECT_EQ(bar.m_llTargetVal, 100);
    EXPECT_EQ(currents(1), (std::vector<int64_t>{57})) << "7 % while levels are left";
    // The bound of 100 frames turns a fill that stalls into a failed comparison below instead of
    // an endless loop.
    for (int i = 0; i < 100 && listener.types.size() < 3; ++i) {
        tick(bar);
    }
    EXPECT_EQ(listener.types, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(bar.m_llMaxVal, 300);
    EXPECT_EQ(bar.m_llCurVal, 120);
    EXPECT_FALSE(flash->m_bFlashing) << "no flash during a multi-level fill";
}

TEST_F(EnergyBarTest, TheValueTextFormats) {
    bar.setMaxAndCurVal(200, 50);
    // The shown value differs from the current one on purpose: only then can type 0, which writes
    // 40, be told from type 1, which writes 50. Type 3 writes what is missing, 200 - 50 = 150, and
    // types 4 and 7 write 50 of 200 as 25%.
    bar.m_llShowVal = 40;
    const struct {
        int type;
        const char* text;
    } cases[] = {{0, "40/200"}, {1, "50/200"}, {2, "50"}, {3, "需 150"}, {4, "25%"}, {7, "25%"}};
    for (const auto& c : cases) {
        bar.m_eValTextType = c.type;
        EXPECT_EQ(bar.valText(), c.text) << c.type;
    }
    bar.m_llMaxVal = 0;
    bar.m_llCurVal = 1;
    bar.m_eValTextType = 4;
    EXPECT_EQ(bar.valText(), "100%") << "a maximum of 0 counts as 1";

    bar.setMaxAndCurVal(200, 50);
    EXPECT_EQ(bar.m_pValText, nullptr) << "no label while the text is not visible";
    // The type is set before the text becomes visible, because showing it creates the label and
    // fills it in the current format.
    bar.m_eValTextType = 1;
    bar.setValTextVisible(true);
    ASSERT_NE(bar.m_pValText, nullptr);
    EXPECT_STREQ(bar.m_pValText->getString(), "50/200");
    EXPECT_EQ(bar.m_pValText->m_nUnfocusableTextColor, 0xFFFFFFFFu);
}

// The flash runs through 6 frames in, the 3 hold frames set in attachFlash and 7 frames out, 16 in
// all. The end is reported on the frame after those.
TEST_F(EnergyBarTest, TheFlashTextFadesInHoldsAndFadesOutGrowing) {
    StringItem label;
    TEnergyBarFlashText* flash = attachFlash(&label);
    bar.setMaxAndCurVal(100, 0);
    bar.addVal(30);
    EXPECT_EQ(flash->m_sText, "+ 30");
    EXPECT_STREQ(label.getString(), "+ 30");
    EXPECT_FLOAT_EQ(label.getAlpha(), 0.0f);
    int frame = 0;
    for (; frame < 6; ++frame) {
        tick(bar);
        // The label rises one pixel a frame while it fades in, from 50 on the first frame to 45 on
        // the sixth, and keeps that height during the hold.
        EXPECT_EQ(label.getY(), 50 - frame) << frame;
    }
    EXPECT_FLOAT_EQ(label.getAlpha(), 1.0f) << "in over 6 frames";
    for (; frame < 9; ++frame) {
        tick(bar);
        EXPECT_EQ(label.getY(), 45);
        EXPECT_FLOAT_EQ(label.getAlpha(), 1.0f);
    }
    for (int k = 1; k <= 7; ++k, ++frame) {
        tick(bar);
        // While fading out the font grows by 2 a frame, from 22 to 34, and the label climbs from
        // 43 to 37.
        EXPECT_EQ(label.getFontHeight(), 20 + 2 * k);
        EXPECT_EQ(label.getY(), 44 - k);
    }
    EXPECT_FLOAT_EQ(label.getAlpha(), 0.0f) << "out over 7 frames";
    EXPECT_TRUE(flashListener.types.empty());
    // The seventeenth frame. The label was already transparent one frame earlier without any
    // event, so a listener must not take alpha 0 as the end.
    tick(bar);
    EXPECT_EQ(flashListener.types, (std::vector<int>{3}));
    EXPECT_EQ(flashListener.senders[0], &bar);
    tick(bar);
    EXPECT_EQ(flashListener.types.size(), 1u);

    bar.m_eValTextType = 4;
    bar.setMaxAndCurVal(100, 0);
    // addValTo takes the value to reach, not the amount to add; from 0 both are 30. With a maximum
    // of 100 that is also 30 percent, and text type 4 adds the sign.
    bar.addValTo(30);
    EXPECT_EQ(flash->m_sText, "+ 30%");
}

// The two reasons are tried one at a time: first a real gain without a label, then a label with a
// gain of 0. The untouched null string shows that the second call wrote nothing at all.
TEST_F(EnergyBarTest, NothingFlashesWithoutALabelOrForZero) {
    TEnergyBarFlashText* flash = attachFlash(nullptr);
    bar.setMaxAndCurVal(100, 0);
    bar.addVal(30);
    EXPECT_FALSE(flash->m_bFlashing);
    StringItem label;
    flash->m_pLabel = &label;
    bar.addVal(0);
    EXPECT_FALSE(flash->m_bFlashing);
    EXPECT_EQ(label.getString(), nullptr);
}

TEST_F(EnergyBarTest, HidingTheValueTextHidesTheLabelButNotTheImageDigits) {
    // A digit sprite is what makes the bar write its value as image digits; the plain label still
    // exists but its string stays null.
    PartSprite digits(std::vector<std::pair<int, int>>(12, {8, 12}));
    TEnergyBarUIParams params;
    params.m_pDigitSprite = &digits.sprite;
    bar.setImages(params);
    bar.setMaxAndCurVal(100, 42);
    bar.m_eValTextType = 2;
    bar.setValTextVisible(true);
    ASSERT_NE(bar.m_pValDigits, nullptr);
    EXPECT_STREQ(bar.m_pValDigits->getString(), "42");
    EXPECT_EQ(bar.m_pValText->getString(), nullptr) << "the digits take the text";
    bar.setValTextVisible(false);
    EXPECT_FALSE(bar.m_pValText->isVisible());
    EXPECT_TRUE(bar.m_pValDigits->isVisible());
    // The field is changed directly and the update called by hand, so the old 42 can only mean
    // that updateValText leaves the digits alone while the text is hidden.
    bar.m_llCurVal = 7;
    bar.updateValText();
    EXPECT_STREQ(bar.m_pValDigits->getString(), "42") << "no text changes while hidden";
}

// The top layer of parts left 6, right 8 and middle 4 wide, 20 high, with a cap
// 10 x 24.
class EnergyBarDrawTest : public EnergyBarTest {
protected:
    void SetUp() override {
        EnergyBarTest::SetUp();
        cap.setSize(10, 24);
        // The cap is a plain component with a colour of its own, by which capCalls finds its fill
        // among those of the bar's slices.
        cap.setBackColor(kCapColour);
        TEnergyBarUIParams params;
        params.m_pBar = &top.sprite;
        params.m_pCap = &cap;
        bar.setImages(params);
    }
    void drawAt(int cur) {
        bar.setMaxAndCurVal(100, cur);
        // Cleared right before drawing, so the recording holds this one draw and not an earlier
        // one from the same test.
        DrawRecorder::clear();
        bar.draw();
    }
    static std::vector<int> xs(const std::vector<DrawCall>& calls) {
        std::vector<int> out;
        for (const DrawCall& c : calls) {
            out.push_back(c.cursorX);
        }
        return out;
    }
    std::vector<DrawCall> capCalls() {
        std::vector<DrawCall> out;
        for (const DrawCall& c : DrawRecorder::callsOf("fillRect")) {
            if (c.color == kCapColour) {
                out.push_back(c);
            }
        }
        return out;
    }
    static constexpr uint32_t kCapColour = 0xFF00FF00u;
    // The order is left end, right end, middle, so drawn(1) is the right end and drawn(2) the
    // middle slice.
    PartSprite top{{{6, 20}, {8, 20}, {4, 20}}};
    Component cap;
};

TEST_F(EnergyBarDrawTest, AHalfBarEndsWithTheMiddleSliceAndTheCapFiveInside) {
    drawAt(50); // 100 pixels
    EXPECT_EQ(xs(PartSprite::drawn(0)), (std::vector<int>{0}));
    EXPECT_TRUE(PartSprite::drawn(1).empty()) << "no right end on a part-filled layer";
    // The left end covers 0 to 6, the stretched middle 6 to 96, and an unstretched middle slice 96
    // to 100 closes the layer. The stretch is 100 - 6 - 4 = 90 pixels from a slice 4 wide, hence
    // the factor 90 / 4, and only that one draw is scaled.
    EXPECT_EQ(xs(PartSprite::drawn(2)), (std::vector<int>{6, 96}));
    const std::vector<DrawCall> scales = DrawRecorder::callsOf("appBeginScale");
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_FLOAT_EQ(scales[0].floats[0], 90.0f / 4.0f);
    EXPECT_FLOAT_EQ(scales[0].floats[1], 1.0f);
    ASSERT_EQ(capCalls().size(), 1u);
    // The cap is 10 wide, so starting 5 inside centres it on the layer's end at 100. Being 24 high
    // on a bar of 20, it starts at -4 and both bottoms meet.
    EXPECT_EQ(capCalls()[0].cursorX, 95);
    EXPECT_EQ(capCalls()[0].cursorY, 20 - 24);
}

TEST_F(EnergyBarDrawTest, AFullBarUsesTheRealRightEnd) {
    drawAt(100); // 200 pixels
    EXPECT_EQ(xs(PartSprite::drawn(0)), (std::vector<int>{0}));
    // The right end is 8 wide and starts at 200 - 8 = 192, which leaves 200 - 6 - 8 = 186 pixels
    // for the stretched middle.
    EXPECT_EQ(xs(PartSprite::drawn(1)), (std::vector<int>{192}));
    EXPECT_EQ(xs(PartSprite::drawn(2)), (std::vector<int>{6}));
    EXPECT_FLOAT_EQ(DrawRecorder::callsOf("appBeginScale")[0].floats[0], 186.0f / 4.0f);
    EXPECT_EQ(capCalls()[0].cursorX, 195);

    // With the flag off a part-filled layer also closes with the real right end, at 100 - 8 = 92.
    bar.m_bPartialRightEnd = false;
    drawAt(50);
    EXPECT_EQ(xs(PartSprite::drawn(1)), (std::vector<int>{92})) << "the right end, when asked for";
}

TEST_F(EnergyBarDrawTest, ALayerNarrowerThanItsEndsDrawsThemInsideTheClip) {
    // The left end and the closing middle slice are 6 + 4 wide, so nothing is left to stretch and
    // no scale call may appear. The clip is as wide as the layer, the cap is left out, and the
    // scissor begun has to be ended once.
    drawAt(5); // 10 pixels: the ends alone take 10
    const std::vector<DrawCall> clips = DrawRecorder::callsOf("appBeginScissor");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(std::vector<int>(clips[0].args.begin(), clips[0].args.begin() + 4), (std::vector<int>{0, 0, 10, 30}));
    EXPECT_EQ(xs(PartSprite::drawn(0)), (std::vector<int>{0}));
    EXPECT_EQ(xs(PartSprite::drawn(2)), (std::vector<int>{6})) << "the middle slice as the right end";
    EXPECT_TRUE(DrawRecorder::callsOf("appBeginScale").empty());
    EXPECT_TRUE(capCalls().empty());
    EXPECT_EQ(DrawRecorder::callsOf("appEndScissor").size(), 1u);

    drawAt(0);
    EXPECT_TRUE(DrawRecorder::callsOf("fillRect").empty()) << "an empty layer draws nothing";
}

TEST_F(EnergyBarDrawTest, AnImageLackingAPartIsNotDrawn) {
    PartSprite twoParts({{6, 20}, {8, 20}});
    TEnergyBarUIParams params;
    params.m_pBar = &twoParts.sprite;
    bar.setImages(params);
    // Drawn at the full value, so the empty recording comes from the lacking third part and not
    // from an empty bar.
    drawAt(100);
    EXPECT_TRUE(DrawRecorder::callsOf("fillRect").empty());
}

// ---- values a server may send ----

// The top layer's drawn width (of 200) for hostile maxima and values, and the
// gauge's height in its frame: both stay inside their frames.
class ValueBarTest : public EnergyBarDrawTest {
protected:
    // Where the drawn layer ends: its right end, the real one or the middle slice.
    int drawnWidth(int max, int cur) {
        // Returns the right edge of what was drawn: the last slice's x plus its width, 8 for the
        // right end or 4 for the middle. At 50 of 100 the middle is drawn at 6 and 96, so the last
        // one gives 96 + 4 = 100; without any slice the width is 0.
        bar.setMaxAndCurVal(max, cur);
        DrawRecorder::clear();
        bar.draw();
        if (!PartSprite::drawn(1).empty()) {
            return PartSprite::drawn(1).back().cursorX + 8;
        }
        const std::vector<DrawCall> middles = PartSprite::drawn(2);
        return middles.empty() ? 0 : middles.back().cursorX + 4;
    }
};

TEST_F(ValueBarTest, AnEnergyBarHoldsItsValueToZeroAndAMaximumOfAtLeastOne) {
    // The maximum is raised to at least 1 first and the value is then held between 0 and it, so 5
    // of 0 becomes 1 of 1 and fills the bar. INT32_MAX / 2 of INT32_MAX falls just short of half
    // and is cut to 99 pixels; value times width does not fit in 32 bits there.
    const struct {
        int max, cur, width;
    } cases[] = {
        {100, 50, 100},
        {100, -50, 0},
        {100, INT32_MIN, 0},
        {100, INT32_MAX, 200},
        {0, 0, 0},
        {0, 5, 200}, // a maximum of 0 counts as 1
        {-100, 0, 0},
        {-100, -50, 0},
        {INT32_MIN, 0, 0},
        {INT32_MIN, INT32_MIN, 0},
        {INT32_MAX, INT32_MAX / 2, 99},
        {INT32_MAX, INT32_MAX, 200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawnWidth(c.max, c.cur), c.width) << c.cur << "/" << c.max;
    }
}

// Unlike the energy bar, a maximum of 0 or less leaves the gauge empty even for a positive value.
// The frame's bottom is 20 + 100 = 120, so the top must always be 120 minus the height.
TEST_F(ValueBarTest, AGaugeHoldsItsValueToZeroAndItsMaximum) {
    CABase frame;
    frame.setPosition(5, 20);
    frame.setSize(30, 100);
    XProgressBar gauge(&frame, new CAction(nullptr), nullptr);
    const struct {
        int cur, max, height;
    } cases[] = {
        {-50, 100, 0},      {INT32_MIN, 100, 0},       {INT32_MAX, 100, 100}, {50, -100, 0},
        {50, INT32_MIN, 0}, {INT32_MIN, INT32_MIN, 0}, {5, INT32_MAX, 0},     {INT32_MAX, INT32_MAX, 100},
    };
    for (const auto& c : cases) {
        gauge.setProgress(c.cur, c.max);
        EXPECT_EQ(gauge.getHeight(), c.height) << c.cur << "/" << c.max;
        EXPECT_EQ(gauge.getY(), 120 - c.height) << c.cur << "/" << c.max;
        // The stored value is held too, not just the height, so later readers of m_nCur see no
        // negative number.
        EXPECT_GE(gauge.m_nCur, 0) << c.cur << "/" << c.max;
    }
}

// ---- the rolling bar ----

class RollEnergyBarTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        place.setPosition(30, 40);
        place.setSize(400, 20);
    }
    // The seeded random start the roll will draw.
    static int seededStart(uint32_t seed) {
        // Draws the number once to learn it, then seeds again so the roll draws the same one. No
        // other random draw may come between this call and the roll's start.
        gameSeedRand(seed);
        const int start = randomNum(0, 100);
        gameSeedRand(seed);
        return start;
    }
    CABase place;
    TEnergyBarUIParams images;
};

TEST_F(RollEnergyBarTest, TwoRollsClimbToFullTwiceThenFillFromTheStartValue) {
    // Two rolls, start value 30, final value 70, maximum 100; the position and the bar width are
    // taken from the place component.
    RollEnergyBar roll(2, 30, 70, 100, images, &place);
    EXPECT_EQ(roll.getX(), 30);
    EXPECT_EQ(roll.m_pBar->m_nBarWidth, 400);
    EXPECT_EQ(roll.m_pBar->m_llCurVal, 70) << "the final value until started";
    const int start = seededStart(11);
    roll.start();
    EXPECT_EQ(roll.m_pBar->m_llCurVal, start);
    EXPECT_EQ(roll.m_pBar->m_llMaxVal, 100);

    std::vector<int64_t> shown;
    for (int i = 0; i < 200 && !roll.m_bDone; ++i) {
        tick(roll);
        shown.push_back(roll.m_pBar->m_llCurVal);
    }
    ASSERT_TRUE(roll.m_bDone);
    std::vector<int64_t> expected;
    // The first roll begins at the random start, which is already on display, so its first frame
    // shows start + 8. The last step is cut to exactly 100.
    for (int64_t v = start + 8; v < 100; v += 8) {
        expected.push_back(v);
    }
    expected.push_back(100);
    // The second roll starts at 0 because the frame after a full bar shows it empty; 0, 8 and so
    // on to 96, then 100, make 14 frames.
    for (int64_t v = 0; v < 100; v += 8) {
        expected.push_back(v);
    }
    expected.push_back(100);
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<int64_t>(shown.begin(), shown.begin() + expected.size()), expected);
    EXPECT_EQ(shown[expected.size()], 30) << "then the last level from its start value";
    // Five steps of 8 lead from 30 to 70, so twenty frames are ample. The bounds below allow for a
    // last step that overshoots by less than 8.
    for (int i = 0; i < 20; ++i) {
        tick(roll);
    }
    EXPECT_GE(roll.m_pBar->m_llCurVal, 70);
    EXPECT_LT(roll.m_pBar->m_llCurVal, 78) << "less than one step past the final value";
    // Under the two seconds at which the next test's roll is cut off, so this one ended by itself.
    EXPECT_LT(FakeClock::now() - roll.m_llStartTime, 2000u);
}

// A full roll takes 14 frames of 16 ms, so thirty need some 400 frames while two seconds hold 125.
// The clock must therefore end it, and it then jumps straight to 70 of 100.
TEST_F(RollEnergyBarTest, ThirtyRollsStopAtTheFinalValueAfterTwoSeconds) {
    RollEnergyBar roll(30, 30, 70, 100, images, &place);
    gameSeedRand(3);
    roll.start();
    const uint64_t started = FakeClock::now();
    while (FakeClock::now() - started < 1984) {
        tick(roll);
        ASSERT_FALSE(roll.m_bDone);
    }
    EXPECT_GT(roll.m_nRollTimes, 0);
    tick(roll); // 2000 ms
    EXPECT_TRUE(roll.m_bDone);
    EXPECT_EQ(roll.m_pBar->m_llCurVal, 70);
    EXPECT_EQ(roll.m_pBar->m_llMaxVal, 100);
    tick(roll);
    EXPECT_EQ(roll.m_pBar->m_llCurVal, 70);
}

TEST_F(RollEnergyBarTest, APretendStartShowsTheStartAndTheRollKeepsIt) {
    RollEnergyBar roll(1, 30, 70, 100, images, &place);
    // Seeds the generator for pretendStart, which draws the random start. The later start() must
    // reuse the number on display, or the bar would jump when the roll begins.
    const int start = seededStart(5);
    roll.pretendStart();
    EXPECT_EQ(roll.m_pBar->m_llCurVal, start);
    tick(roll);
    EXPECT_EQ(roll.m_pBar->m_llCurVal, start) << "not started";
    roll.start();
    EXPECT_EQ(roll.m_pBar->m_llCurVal, start) << "the roll begins from the display shown";
    tick(roll);
    // A random start above 92 would pass 100 with one step, so the expectation is capped like the
    // bar.
    EXPECT_EQ(roll.m_pBar->m_llCurVal, std::min(start + 8, 100));

    // With no rolls, start() goes directly to the last level at its start value 30, without a
    // random display.
    RollEnergyBar noRolls(0, 30, 70, 100, images, &place);
    noRolls.start();
    EXPECT_EQ(noRolls.m_pBar->m_llCurVal, 30);
}

TEST_F(RollEnergyBarTest, TheGaugeFillsItsFrameFromTheBottom) {
    CABase frame;
    frame.setPosition(5, 20);
    frame.setSize(30, 100);
    XProgressBar gauge(&frame, new CAction(nullptr), nullptr);
    EXPECT_FALSE(gauge.isFocusable());
    EXPECT_EQ(gauge.getX(), 5);
    // A new gauge is empty until the first setProgress.
    EXPECT_EQ(gauge.getHeight(), 0);
    const struct {
        int cur, max, height, top;
    } cases[] = {{30, 100, 30, 90}, {150, 100, 100, 20}, {5, 0, 0, 120}, {100, 100, 100, 20}};
    for (const auto& c : cases) {
        gauge.setProgress(c.cur, c.max);
        EXPECT_EQ(gauge.getHeight(), c.height) << c.cur << "/" << c.max;
        EXPECT_EQ(gauge.getY(), c.top) << c.cur << "/" << c.max;
        // The gauge itself moves and grows, so its fill stays at 0 inside it; moving the fill as
        // well would shift it twice.
        EXPECT_EQ(gauge.m_pFill->getY(), 0);
    }
}

} // namespace
