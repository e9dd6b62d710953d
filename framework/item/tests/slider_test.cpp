// Progress bars drawn from three-part sprites and sliders dragged by the
// thumb: clamping, the listener's events and degenerate sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Progress.h"
#include "Slider.h"
#include "widget_fixture.h"

using namespace tessel;
using namespace widgettest;

namespace {

// Parts: left cap 10 x 20, right cap 12 x 20, middle piece 4 x 20.
std::vector<std::pair<int, int>> barParts() {
    // The order counts: the tests read the parts back by index, 0 for the left cap, 1 for the
    // right cap and 2 for the middle.
    return {{10, 20}, {12, 20}, {4, 20}};
}

class ProgressTest : public WidgetTest {};

// Writes every callback as text into one log, so a test can check the order between different
// kinds of event as well as their values. std::to_string prints six decimals, hence entries such
// as "change 12.500000".
class Events : public Slider::OnSliderChangeListener {
public:
    void onProgressChanged(Slider&, float value) override { log.push_back("change " + std::to_string(value)); }
    void onStartTrackingTouch(Slider&, float value) override { log.push_back("start " + std::to_string(value)); }
    void onStopTrackingTouch(Slider&) override { log.push_back("stop"); }
    std::vector<std::string> log;
};

// A track 200 x 30 at (50, 60), a thumb sprite 20 x 10 (normal and pressed), a bar.
class SliderTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The track gets its rectangle before the slider is built, because the tests expect the
        // slider to have the same rectangle straight after construction.
        track.setPosition(50, 60);
        track.setSize(200, 30);
        // The slider owns the thumb: a sprite of its own over the test's parts.
        thumbParts = new PartSprite({{20, 10}, {20, 10}});
        thumb = new CSprite(nullptr);
        // Two action slots are sized first and then filled: 0 for the thumb at rest and 1 for the
        // thumb while it slides, which the drag test reads back through GetSubIndex.
        thumb->InitBaseActionSize(2);
        thumb->SetAction(thumbParts->parts[0].get(), 0);
        thumb->SetAction(thumbParts->parts[1].get(), 1);
        thumb->setSize(20, 10);
        slider = new Slider(&track, thumb, new Progress(&bar.sprite));
        slider->setOnSliderChangeListener(&events);
    }
    void TearDown() override {
        // The slider goes first, because the thumb it owns refers to sprites held by thumbParts.
        // The track, the bar and the listener are members of the fixture and outlive both deletes.
        delete slider;
        delete thumbParts;
        WidgetTest::TearDown();
    }
    // Presses the slider as its parent does: focused and touched.
    void press() {
        // Both flags matter to a drag: a test below clears the second one again after the press,
        // and the thumb then stays where it is.
        slider->setFocus(true);
        slider->setHavaTouchFocus(true);
    }

    CABase track;
    PartSprite bar{barParts()};
    PartSprite* thumbParts = nullptr;
    CSprite* thumb = nullptr;
    Slider* slider = nullptr;
    Events events;
};

} // namespace

// Worked through for 100: the caps keep 10 and 12, the middle covers 100 - 22 = 78 from a piece 4
// wide, and the right cap starts at 88. At 22 the caps alone would just fit, but that already
// counts as narrow: each gets 11, so the left one is even stretched to 1.1. At 15 each gets 7.5,
// and the right cap's position is truncated to 7.
TEST_F(ProgressTest, TheBarIsDrawnFromCapsAndAStretchedMiddle) {
    PartSprite sprite(barParts());
    Progress p(&sprite.sprite);
    p.setSize(300, 40);
    struct Case {
        int width;
        int left, right, middle;
        float leftScale, rightScale, middleScale;
        int rightAt;
    };
    // Wide: caps unscaled, middle stretched. Narrow: caps squeezed to half each.
    // Below the left cap's width: only the squeezed left cap. Zero: nothing.
    for (const Case& c : {Case{100, 1, 1, 1, 1.0f, 1.0f, 78.0f / 4.0f, 88}, Case{23, 1, 1, 1, 1.0f, 1.0f, 0.25f, 11},
                          Case{22, 1, 1, 0, 1.1f, 11.0f / 12.0f, 0, 11}, Case{15, 1, 1, 0, 0.75f, 7.5f / 12.0f, 0, 7},
                          Case{9, 1, 0, 0, 0.45f, 0, 0, 0}, Case{0, 0, 0, 0, 0, 0, 0, 0}}) {
        SCOPED_TRACE(c.width);
        // The component stays 300 wide throughout; the bar's length comes from this field alone.
        p.m_nProgressWidth = c.width;
        DrawRecorder::clear();
        p.draw();
        const std::vector<DrawCall> left = PartSprite::drawn(0);
        const std::vector<DrawCall> right = PartSprite::drawn(1);
        const std::vector<DrawCall> middle = PartSprite::drawn(2);
        ASSERT_EQ(static_cast<int>(left.size()), c.left);
        ASSERT_EQ(static_cast<int>(right.size()), c.right);
        ASSERT_EQ(static_cast<int>(middle.size()), c.middle);
        if (c.left) {
            EXPECT_EQ(left[0].cursorX, 0);
            EXPECT_EQ(left[0].cursorY, 10); // (40 - 20) / 2
            // The scale is read from the part itself once draw() has returned, so it is the one
            // the draw left behind.
            EXPECT_FLOAT_EQ(sprite.parts[0]->getScaleX(), c.leftScale);
        }
        if (c.right) {
            EXPECT_EQ(right[0].cursorX, c.rightAt);
            EXPECT_FLOAT_EQ(sprite.parts[1]->getScaleX(), c.rightScale);
        }
        if (c.middle) {
            EXPECT_EQ(middle[0].cursorX, 10);
            EXPECT_FLOAT_EQ(sprite.parts[2]->getScaleX(), c.middleScale);
        }
    }
    Progress none(nullptr);
    none.setSize(10, 10);
    none.m_nProgressWidth = 50;
    none.draw(); // no sprite: only the component's own painting
}

TEST_F(SliderTest, TheSliderTakesTheTracksRectangleAndCentresTheThumb) {
    EXPECT_EQ(slider->getX(), 50);
    EXPECT_EQ(slider->getY(), 60);
    EXPECT_EQ(slider->getWidth(), 200);
    EXPECT_EQ(slider->getHeight(), 30);
    // Centred in the track's height: (30 - 10) / 2 = 10.
    EXPECT_EQ(thumb->getY(), 10);
    EXPECT_EQ(slider->m_pProgress->getWidth(), 200);
    EXPECT_EQ(slider->getComponentsCount(), 2);
    EXPECT_EQ(slider->getComponent(0), slider->m_pProgress);
    EXPECT_EQ(slider->getComponent(1), thumb);
}

TEST_F(SliderTest, DraggingTheThumbClampsToMinAndMaxAndReportsStartChangesAndStop) {
    slider->m_fMin = 10.0f;
    slider->m_fMax = 20.0f;
    press();
    // Touch coordinates are relative to the slider, not to the track's position of (50, 60). The
    // handlers return false even when they start, move or end a slide.
    EXPECT_FALSE(slider->touchEventDown(5, 15)); // on the thumb (0 .. 20, 10 .. 20)
    EXPECT_TRUE(slider->m_bSliding);
    EXPECT_EQ(thumb->GetSubIndex(), 1);
    struct Step {
        int x;
        float value;
        int thumbX;
    };
    // The travel is 200 - 20 = 180 pixels.
    for (const Step& s : {Step{90, 15.0f, 90}, Step{-40, 10.0f, 0}, Step{180, 20.0f, 180}, Step{500, 20.0f, 180},
                          Step{45, 12.5f, 45}}) {
        SCOPED_TRACE(s.x);
        EXPECT_FALSE(slider->touchEventMoved(s.x, 15));
        EXPECT_FLOAT_EQ(slider->m_fValue, s.value);
        EXPECT_EQ(thumb->getX(), s.thumbX);
        // The filled width always includes the thumb.
        EXPECT_EQ(slider->m_pProgress->m_nProgressWidth, s.thumbX + 20);
    }
    EXPECT_FALSE(slider->touchEventUp(45, 15));
    EXPECT_FALSE(slider->m_bSliding);
    EXPECT_EQ(thumb->GetSubIndex(), 0);
    // The start event carries 0 although the minimum is 10 by then, since assigning m_fMin
    // directly does not touch the value. Each move reports a change, also the one from 180 to 500,
    // which leaves the value at 20.
    EXPECT_EQ(events.log,
              (std::vector<std::string>{"start 0.000000", "change 15.000000", "change 10.000000", "change 20.000000",
                                        "change 20.000000", "change 12.500000", "stop"}));
}

TEST_F(SliderTest, ATouchThatStartsOutsideTheThumbNeverSlides) {
    press();
    // The press decides: 100 lies outside the thumb's 0 to 20, so the later move across the thumb
    // starts nothing, and without a start there is no stop event either.
    slider->touchEventDown(100, 15);
    slider->touchEventMoved(5, 15); // over the thumb now
    slider->touchEventMoved(120, 15);
    slider->touchEventUp(120, 15);
    EXPECT_FALSE(slider->m_bSliding);
    EXPECT_EQ(thumb->getX(), 0);
    EXPECT_TRUE(events.log.empty());
}

TEST_F(SliderTest, WithoutTheAbsoluteFocusAMoveReportsButDoesNotSlide) {
    press();
    slider->touchEventDown(5, 15);
    slider->setHavaTouchFocus(false);
    slider->touchEventMoved(90, 15);
    EXPECT_EQ(thumb->getX(), 0);
    // The start from the press and the change from the move.
    EXPECT_EQ(events.log.size(), 2u);
}

// With an empty range a value has no fraction of the way to stand for, as that would divide by 3 -
// 3 = 0. The thumb goes to the end of its travel, 200 - 20 = 180, and the bar is filled to 180 +
// 20 = 200.
TEST_F(SliderTest, EqualMinAndMaxPutTheThumbAtTheRightEnd) {
    slider->m_fMin = 3.0f;
    slider->m_fMax = 3.0f;
    slider->doSlideProgress(3.0f);
    EXPECT_EQ(thumb->getX(), 180);
    EXPECT_EQ(slider->m_pProgress->m_nProgressWidth, 200);
    slider->doSlide(-10);
    EXPECT_FLOAT_EQ(slider->m_fValue, 3.0f);
}

TEST_F(SliderTest, ASliderNoWiderThanItsThumbHasNoTravel) {
    CABase narrow;
    narrow.setSize(10, 10);
    // Not deleted here, because the slider owns its thumb.
    CSprite* smallThumb = new CSprite(nullptr);
    smallThumb->setSize(20, 10);
    Slider s(&narrow, smallThumb, new Progress(nullptr));
    // The travel would be 10 - 20 = -10, so there is no position to derive a value from. Left of,
    // at and right of zero, the value must still stay within the limits, and it ends at 1.
    for (int x : {-5, 0, 5}) {
        s.doSlide(x);
        EXPECT_GE(s.m_fValue, s.m_fMin);
        EXPECT_LE(s.m_fValue, s.m_fMax);
    }
    EXPECT_FLOAT_EQ(s.m_fValue, 1.0f);
}
