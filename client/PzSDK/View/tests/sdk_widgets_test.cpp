// The SDK's form widgets, measured and drawn through the recorder.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "CCEditBox.h"
#include "CustomTextField.h"
#include "HelpReusableView.h"
#include "PzNavigationController.h"
#include "SdkButton.h"
#include "SdkLabel.h"
#include "SdkScreen.h"
#include "StringItem.h"
#include "app_render.h"
#include "draw_recorder.h"

namespace sdk_widgets_test {

class SdkWidgets : public ::testing::Test {
protected:
    // The recorder is emptied so that drawText calls from an earlier test cannot satisfy this one.
    // The view size fixes the scale the expected numbers rest on: 480 units high at 1.5 units a
    // point is 320 points.
    void SetUp() override {
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480); // 1.5 units a point
        SdkScreen::resetForTesting();
    }
    // Resets the screen again so that the next test does not start with what this one left there.
    void TearDown() override { SdkScreen::resetForTesting(); }
};

TEST_F(SdkWidgets, TheCaptionedFieldStartsItsText15PointsRightOfTheCaption) {
    // The caption as the engine measures it in 14 points (21 units), GBK.
    tessel::StringItem measure;
    // Measures at 21 units, which is 14 points, and divides by 1.5 so that the result is in points
    // like the rectangles below.
    auto width = [&measure](const char* gbk) { return measure.getGBKStringWidth(gbk, 21) / 1.5f; };
    struct Row {
        const char* caption;
        float fieldWidth;
        float textX;
    };
    // The text starts at the caption's width plus 15, and that width is capped at the field's. In
    // the last row the cap gives 100 + 15 = 115, so the width expected below is 100 - 115 = -15.
    const Row rows[] = {
        {"", 233, 15},
        {u8"帐号:", 233, width("帐号:") + 15},
        {u8"验证码:", 233, width("验证码:") + 15},
        // A caption wider than the field counts the field's width.
        {u8"一个比输入框还要宽的很长很长的说明文字", 100, 100 + 15},
    };
    // Guards the table: if both captions measured alike, the rows could not show that the text
    // start follows the caption.
    ASSERT_GT(width("验证码:"), width("帐号:"));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        CustomTextField field(SdkRect(0, 0, r.fieldWidth, 36));
        field.setTitle(r.caption);
        const SdkRect b = field.bounds();
        const SdkRect text = field.textRectForBounds(b);
        EXPECT_NEAR(text.x, r.textX, 0.01f);
        EXPECT_NEAR(text.w, r.fieldWidth - r.textX, 0.01f);
        EXPECT_EQ(text.h, 36.0f);
        EXPECT_EQ(field.editingRectForBounds(b), text);
        // The caption's rectangle does not depend on the caption: it starts at 10 and takes the
        // rest of the field, 223 points for a field of 233.
        EXPECT_EQ(field.leftViewRectForBounds(b), SdkRect(10, 0, r.fieldWidth - 10, 36));
        EXPECT_EQ(field.titleLabel()->text(), r.caption);
        EXPECT_EQ(field.leftView(), field.titleLabel());
        EXPECT_EQ(field.titleLabel()->fontSize(), 14.0f);
        // The edit box lies where the text goes.
        EXPECT_EQ(field.editBox()->getX(), static_cast<int>(std::lround(r.textX * 1.5f)));
        // One line high, its top a third of the font above the middle, so its
        // text stands on the caption's line.
        EXPECT_NEAR(field.editBox()->getY(), (18 - 14.0f / 3) * 1.5f, 1.0f);
        // The edit box is laid out in whole units, hence the tolerance of one unit here and for
        // its top.
        EXPECT_NEAR(field.editBox()->getHeight(), 14.0f * SdkTextField::kLineHeight * 1.5f, 1.0f);
    }
}

// Zero means "no origin set" here, not a button at the right edge. The offset is counted back from
// the right edge, so 50 in a field of 233 puts the button at x = 183, and its top moves from 10 to
// 36 - 28 = 8.
TEST_F(SdkWidgets, TheCleanButtonOriginMovesTheClearButtonAndZeroGivesItBack) {
    CustomTextField field(SdkRect(0, 0, 233, 36));
    field.setTitle(u8"帐号:");
    const SdkRect own = field.clearButtonRectForBounds(field.bounds());
    EXPECT_EQ(own, SdkRect(233 - 24, 10, 16, 16)) << "the layer's own place";
    field.setCleanButtonOriginX(50);
    EXPECT_EQ(field.clearButtonRectForBounds(field.bounds()), SdkRect(233 - 50, 36 - 28, 16, 16));
    EXPECT_EQ(field.clearButton()->frame(), SdkRect(233 - 50, 36 - 28, 16, 16)) << "and the button is moved";
    field.setCleanButtonOriginX(0);
    EXPECT_EQ(field.clearButtonRectForBounds(field.bounds()), own);
    // Both the computed rectangle and the button's real frame are compared, since the setter has
    // to lay the button out again and not only change the answer.
    EXPECT_EQ(field.clearButton()->frame(), own);
}

TEST_F(SdkWidgets, TheHelpFooterCarriesAnOrangeInstructionsButtonAtTheRight) {
    HelpReusableView footer(SdkRect(0, 6, 300, 30));
    SdkButton* b = footer.button();
    ASSERT_NE(b, nullptr);
    // The button starts at 300 - 90 = 210 and is 80 wide, so it ends at 290, ten points short of
    // the footer's right edge.
    EXPECT_EQ(b->frame(), SdkRect(300 - 90, 6, 80, 30));
    EXPECT_EQ(b->titleForState(kSdkStateNormal), u8"充值说明");
    EXPECT_EQ(b->titleColorForState(kSdkStateNormal), HelpReusableView::kOrange);
    EXPECT_EQ(b->titleLabel()->fontSize(), 14.0f);
    footer.draw();
    bool drawnOrange = false;
    for (const DrawCall& c : DrawRecorder::callsOf("drawText")) {
        // Text and colour must match in the same draw call; an orange text elsewhere or the right
        // words in another colour does not count.
        drawnOrange = drawnOrange || (c.text == "充值说明" && c.color == HelpReusableView::kOrange);
    }
    EXPECT_TRUE(drawnOrange);
}

// A page with fixed rotation answers, so that a test can tell which page on the stack the
// navigation asked.
class RotatingPage : public SdkViewController {
public:
    RotatingPage(bool rotate, int orientations) : m_bRotate(rotate), m_nOrientations(orientations) {}
    bool shouldAutorotate() const override { return m_bRotate; }
    int supportedInterfaceOrientations() const override { return m_nOrientations; }

private:
    bool m_bRotate;
    int m_nOrientations;
};

TEST_F(SdkWidgets, ThePaymentNavigationAnswersRotationAsItsTopPage) {
    struct Row {
        bool rotate;
        int orientations;
    };
    // The root always answers true and landscape. The second row differs from it in both answers,
    // so it fails if the navigation asks the root instead of the top page.
    for (const Row& r :
         {Row{true, kSdkOrientationLandscape}, Row{false, kSdkOrientationPortrait}, Row{true, kSdkOrientationAll}}) {
        SCOPED_TRACE(r.orientations);
        auto nav = PzNavigationController::create(std::make_shared<RotatingPage>(true, kSdkOrientationLandscape));
        nav->pushViewController(std::make_shared<RotatingPage>(r.rotate, r.orientations), false);
        EXPECT_EQ(nav->shouldAutorotate(), r.rotate);
        EXPECT_EQ(nav->supportedInterfaceOrientations(), r.orientations);
        nav->popViewControllerAnimated(false);
        EXPECT_EQ(nav->supportedInterfaceOrientations(), kSdkOrientationLandscape) << "the landscape root again";
        EXPECT_EQ(nav->className(), "PzNavigationController");
    }
}

} // namespace sdk_widgets_test
