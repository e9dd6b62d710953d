// Toast and tips on the demo project's backgrounds: placement by text width,
// the show sequence stepped frame by frame, replacement, dismissal, and the
// banner's top offset on taller canvases.
#include "scene_base_fixture.h"

#include "CAction.h"
#include "StringItem.h"

using namespace tessel;
using namespace scenetest;

namespace {

const float kStep = 0.1f;

bool onRoot(Component* c) {
    SystemManager* root = SystemManager::getSystemInstance();
    return root->getComponentIndexOf(c) >= 0;
}

class ToastTest : public SceneBaseTest {
protected:
    // Whole frames of kStep seconds.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            frame(kStep);
        }
    }
};

TEST_F(ToastTest, ShortTextUsesTheShortBackgroundAndSitsAbove280) {
    Toast::show("ok", false, 2.0f, 0.0f);
    Toast* toast = Toast::getInstance();
    ASSERT_TRUE(onRoot(toast));
    EXPECT_EQ(toast->getX(), 150);
    EXPECT_EQ(toast->getWidth(), 500);
    EXPECT_EQ(toast->getY() + toast->getHeight(), 280);
    EXPECT_EQ(toast->getHeight(), toast->m_pLabel->getHeight() + 40);
    ASSERT_NE(toast->m_pShortBg, nullptr);
    ASSERT_NE(toast->m_pLongBg, nullptr);
    EXPECT_TRUE(toast->m_pShortBg->isVisible());
    EXPECT_FALSE(toast->m_pLongBg->isVisible());
    EXPECT_EQ(toast->m_pLabel->getX(), (500 - toast->m_pLabel->getWidth()) / 2);
    // The label draws above the backgrounds.
    EXPECT_EQ(toast->getComponent(toast->getComponentsCount() - 1), toast->m_pLabel);
    EXPECT_FLOAT_EQ(toast->getAlpha(), 0.0f);
}

TEST_F(ToastTest, WidthBoundaryPicksTheBackground) {
    Toast* toast = Toast::getInstance();
    // Grow a text until it passes W - 300; the last one that fits is short.
    std::string text = "a";
    int lastFitting = -1;
    for (int i = 0; i < 200; ++i) {
        Toast::show(text, false, 2.0f, 0.0f);
        if (toast->m_pLabel->getWidth() > 500) {
            break;
        }
        lastFitting = toast->m_pLabel->getWidth();
        EXPECT_EQ(toast->getWidth(), 500) << text.size();
        text += "a";
    }
    ASSERT_GT(lastFitting, 0);
    EXPECT_EQ(toast->getX(), 10);
    EXPECT_EQ(toast->getWidth(), 780);
    EXPECT_TRUE(toast->m_pLongBg->isVisible());
    EXPECT_FALSE(toast->m_pShortBg->isVisible());
}

// An action's first frame only starts it, so frame n ends at (n - 1) x 0.1 s.
TEST_F(ToastTest, SequenceLastsDelayPlusTwoPointSixSeconds) {
    Toast::show("hello", false, 2.0f, 0.5f);
    Toast* toast = Toast::getInstance();
    const int startY = toast->getY();
    run(4); // 0.3 s: in the delay
    EXPECT_FLOAT_EQ(toast->getAlpha(), 0.0f);
    run(5); // 0.8 s: faded and grown in by 0.7 s
    EXPECT_FLOAT_EQ(toast->getAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(toast->getScaleX(), 1.0f);
    run(18); // 2.6 s: still shown in place
    EXPECT_TRUE(onRoot(toast));
    EXPECT_EQ(toast->getY(), startY);
    run(3); // 2.9 s: leaving
    EXPECT_TRUE(onRoot(toast));
    EXPECT_LT(toast->getY(), startY);
    run(4); // 3.3 s: drifted up 22 and faded out by 3.1 s, then removed
    EXPECT_FALSE(onRoot(toast));
    EXPECT_EQ(toast->getY(), startY - 22);
}

TEST_F(ToastTest, SecondShowRestartsAndHideRemovesAtOnce) {
    Toast::show("first", false, 2.0f, 0.0f);
    Toast* toast = Toast::getInstance();
    run(10);
    Toast::show("second", false, 2.0f, 0.0f);
    EXPECT_STREQ(toast->m_pLabel->getString(), "second");
    EXPECT_FLOAT_EQ(toast->getAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(toast->getScaleX(), 0.2f);
    EXPECT_EQ(SystemManager::getSystemInstance()->getComponentIndexOf(toast),
              SystemManager::getSystemInstance()->getComponentsCount() - 1);
    run(20);
    EXPECT_TRUE(onRoot(toast)); // the first sequence's end never ran
    Toast::hide();
    EXPECT_FALSE(onRoot(toast));
    run(20); // nothing left to run
    EXPECT_FALSE(onRoot(toast));
}

TEST_F(ToastTest, PlainToastAfterRichOneIsWhiteAndSize22) {
    Toast::show("[meta fontColor=\"4278190335\" fontSize=\"30\" /]blue", true, 2.0f, 0.0f);
    Toast* toast = Toast::getInstance();
    EXPECT_TRUE(bSupportRichTxt);
    Toast::show("plain", false, 2.0f, 0.0f);
    EXPECT_FALSE(bSupportRichTxt);
    EXPECT_EQ(toast->m_pLabel->getFrontColor(), 0xFFFFFFFFu);
    EXPECT_EQ(toast->m_pLabel->getFontHeight(), 22);
}

using TipsTest = ToastTest;

TEST_F(TipsTest, BannerTopFollowsTheCanvasHeight) {
    const int cases[][2] = {{480, 0}, {530, 25}, {580, 50}};
    for (const auto& c : cases) {
        root->setLogicalHeight(c[0]);
        Tips::show("title", "text", 5.0f, 0.0f);
        Tips* tips = Tips::getInstance();
        EXPECT_EQ(tips->getY(), c[1]) << c[0];
        EXPECT_EQ(tips->getX(), (800 - 320) / 2);
        EXPECT_EQ(tips->getWidth(), 320);
        EXPECT_EQ(tips->getHeight(), 68);
        EXPECT_STREQ(tips->m_pTitleLabel->getString(), "title");
        EXPECT_EQ(tips->m_pTitleLabel->getFrontColor(), 0xFFFF9933u);
    }
}

TEST_F(TipsTest, SequenceFadesInStaysThenSlidesOutOfView) {
    Tips::show("t", "x", 1.0f, 0.0f);
    Tips* tips = Tips::getInstance();
    EXPECT_FLOAT_EQ(tips->getAlpha(), 0.0f);
    run(5); // 0.4 s: faded in
    EXPECT_NEAR(tips->getAlpha(), 1.0f, 1e-4f);
    run(9); // 1.3 s: shown in place
    EXPECT_EQ(tips->getY(), 0);
    EXPECT_TRUE(onRoot(tips));
    Toast::hide(); // a touch hides toasts, never the banner
    EXPECT_TRUE(onRoot(tips));
    run(7); // 1.9 s: up by its height by 1.8 s, then removed
    EXPECT_FALSE(onRoot(tips));
    EXPECT_EQ(tips->getY(), -68);
}

} // namespace
