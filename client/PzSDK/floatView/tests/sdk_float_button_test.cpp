// The floating button as the facade shows it on the SDK window, without a
// started client: touches go to the window as the overlay hands them on, the
// game's scheduler is stepped by hand, the stored point lives in the case's
// data root.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Account.h"
#include "CCScheduler.h"
#include "NetManager.h"
#include "PublisherStandin.h"
#include "PzFloatView.h"
#include "PzSDK.h"
#include "PzSDKValues.h"
#include "SdkAnimation.h"
#include "SdkImageView.h"
#include "SdkNavigationController.h"
#include "SdkScreen.h"
#include "SdkUserDefaults.h"
#include "SdkViewController.h"
#include "app_render.h"

namespace sdk_float_button_test {

class SdkPagesFloatButton : public pzsdk_testing::SdkStandinTest {
protected:
    void SetUp() override {
        SdkStandinTest::SetUp();
        // A 480 x 320 point window.
        setViewWidth(720);
        setViewHeight(480);
        SdkUserDefaults::reload();
        PzSDKValues::current() = PzSDKValues{standin().appKey(), standin().appSecret(), "appstore"};
        NetManager::resetForTesting();
        PzSDK::resetForTesting();
        SdkScreen::resetForTesting();
    }
    void TearDown() override {
        SdkScreen::resetForTesting();
        PzSDK::resetForTesting();
        NetManager::resetForTesting();
        SdkStandinTest::TearDown();
    }

    // Moves the game's scheduler on by seconds, a frame at a time.
    static void step(float seconds) {
        const float frame = 1.0f / 30.0f;
        for (float t = 0; t < seconds - 1e-4f; t += frame) {
            SdkScreen::shared().window()->getScheduler()->update(frame);
            SdkScreen::shared().onTick(false);
        }
    }
    static void touch(int type, float x, float y) {
        const float scale = sdkPointScale();
        SdkScreen::shared().onTouch(type, static_cast<int>(x * scale), static_cast<int>(y * scale));
    }
    static PzFloatView* shown() {
        PzSDK::showFloatView();
        return PzSDK::shareInstance().floatView;
    }
    static float centreX(const SdkView* v) { return v->frame().x + v->frame().w / 2; }
    static float centreY(const SdkView* v) { return v->frame().y + v->frame().h / 2; }
    static std::string stored() {
        std::string text;
        return SdkUserDefaults::stringForKey(PzFloatView::kPointKey, text) ? text : std::string("(none)");
    }
};

TEST_F(SdkPagesFloatButton, TheRestingPointIsTheNearestEdgeOrTheWayBackInside) {
    struct Row {
        const char* what;
        SdkRect frame;
        float wantX, wantY;
    };
    // A 40-point button on a 480 x 320 window, its centre in the frame's middle.
    const Row rows[] = {
        {"top is nearest: 30 against 100, 380 and 290", SdkRect(80, 10, 40, 40), 100, 20},
        {"left and right tie, top and bottom tie: top is the smaller", SdkRect(220, 140, 40, 40), 240, 20},
        {"left and top tie: left first", SdkRect(0, 0, 40, 40), 20, 20},
        {"right is nearest", SdkRect(430, 150, 40, 40), 460, 170},
        {"bottom is nearest", SdkRect(200, 275, 40, 40), 220, 300},
        {"right and bottom tie: right first", SdkRect(430, 270, 40, 40), 460, 290},
        {"partly off the right edge: pulled in, y kept", SdkRect(460, 100, 40, 40), 460, 120},
        {"off the top left corner: both axes pulled in", SdkRect(-15, -5, 40, 40), 20, 20},
        {"off the bottom", SdkRect(100, 300, 40, 40), 120, 300},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        float x = 0, y = 0;
        PzFloatView::destinationPointFor(480, 320, row.frame, row.frame.x + 20, row.frame.y + 20, x, y);
        EXPECT_FLOAT_EQ(x, row.wantX);
        EXPECT_FLOAT_EQ(y, row.wantY);
    }
}

TEST_F(SdkPagesFloatButton, TheStoredPointIsReadInTheTextFormOfAPointAndABadOneIsLeftAside) {
    struct Row {
        const char* text;
        bool ok;
        float x, y;
    };
    const Row rows[] = {
        {"{100, 20}", true, 100, 20}, {"{20.5,-3}", true, 20.5f, -3}, {" { 7 , 8 } ", true, 7, 8},
        {"{100, 20", false, 0, 0},    {"100, 20", false, 0, 0},       {"{a, b}", false, 0, 0},
        {"{1, 2} x", false, 0, 0},    {"{nan, 2}", false, 0, 0},      {"{1e300, 2}", false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        float x = -1, y = -1;
        EXPECT_EQ(PzFloatView::parsePointText(row.text, x, y), row.ok);
        if (row.ok) {
            EXPECT_FLOAT_EQ(x, row.x);
            EXPECT_FLOAT_EQ(y, row.y);
        }
    }
    EXPECT_EQ(PzFloatView::pointText(100, 20), "{100, 20}");
    EXPECT_EQ(PzFloatView::pointText(20.5f, 300), "{20.5, 300}");

    // A stored text that is not a point: the corner, and one log line naming it.
    SdkUserDefaults::setString(PzFloatView::kPointKey, "{oops}");
    testing::internal::CaptureStderr();
    PzFloatView* button = shown();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("{oops}"), std::string::npos) << log;
    EXPECT_EQ(button->frame(), SdkRect(0, 0, 40, 40));
}

TEST_F(SdkPagesFloatButton, ADragSnapsToAnEdgeStoresThePointAndTheButtonComesBackThere) {
    PzFloatView* button = shown();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->superview()->bounds(), SdkRect(0, 0, 480, 320)) << "on the SDK window, in its points";
    EXPECT_FLOAT_EQ(centreX(button), 20.0f) << "no stored point: the top-left corner";
    EXPECT_FLOAT_EQ(centreY(button), 20.0f);
    EXPECT_EQ(button->imageView->imageName(), "logo.png");
    EXPECT_EQ(button->imageView->frame(), SdkRect(0, 0, 40, 40));

    // Down at the middle, then moves: the centre follows the finger in whole points.
    touch(INPUT_TOUCH_DOWN, 20, 20);
    EXPECT_TRUE(button->scaledDown);
    touch(INPUT_TOUCH_MOVE, 60.6f, 20);
    EXPECT_TRUE(button->moved);
    EXPECT_FALSE(button->scaledDown);
    touch(INPUT_TOUCH_MOVE, 100.6f, 30.4f);
    EXPECT_FLOAT_EQ(centreX(button), 100.0f);
    EXPECT_FLOAT_EQ(centreY(button), 30.0f);
    step(0.4f);
    touch(INPUT_TOUCH_UP, 100, 30);
    EXPECT_FALSE(button->moved);
    // Top is nearest: it glides there over 0.5 s and the place is kept at once.
    EXPECT_FLOAT_EQ(centreX(button), 100.0f);
    EXPECT_FLOAT_EQ(centreY(button), 20.0f);
    EXPECT_EQ(stored(), "{100, 20}");
    EXPECT_TRUE(button->hasLayerAnimation());
    EXPECT_NEAR(button->shownY() + 20, 30.0f, 0.5f);
    step(0.25f);
    EXPECT_NEAR(button->shownY() + 20, 25.0f, 1.0f);
    step(0.3f);
    EXPECT_FLOAT_EQ(button->shownY(), 0.0f);

    // Hidden and shown again, and after a new start: where it was let go.
    PzSDK::hideFloatView();
    step(0.1f);
    button = shown();
    EXPECT_FLOAT_EQ(centreX(button), 100.0f);
    EXPECT_FLOAT_EQ(centreY(button), 20.0f);
    PzSDK::hideFloatView();
    SdkUserDefaults::reload();
    button = shown();
    EXPECT_FLOAT_EQ(centreX(button), 100.0f);
    EXPECT_FLOAT_EQ(centreY(button), 20.0f);
}

TEST_F(SdkPagesFloatButton, ItFadesTwoSecondsAfterItsStartAndEachLiftAndIsWholeWhileTouched) {
    PzFloatView* button = shown();
    EXPECT_FLOAT_EQ(button->getAlpha(), 1.0f);
    step(1.9f);
    EXPECT_FLOAT_EQ(button->getAlpha(), 1.0f);
    step(0.2f);
    EXPECT_LT(button->getAlpha(), 0.9f) << "fading over 0.2 s";
    step(0.2f);
    EXPECT_FLOAT_EQ(button->alphaValue(), 0.5f);
    EXPECT_FLOAT_EQ(button->getAlpha(), 0.5f);

    // Held: whole at the next turn, and scaled to 0.95 over 0.2 s.
    touch(INPUT_TOUCH_DOWN, 20, 20);
    EXPECT_FLOAT_EQ(button->layerScale(), 0.95f);
    EXPECT_FLOAT_EQ(button->shownScale(), 1.0f);
    step(0.1f);
    EXPECT_FLOAT_EQ(button->alphaValue(), 1.0f);
    step(0.15f);
    EXPECT_FLOAT_EQ(button->shownScale(), 0.95f);
    // Cancelled (no tap handler runs for a cancel without a move either way): back to 1.
    touch(INPUT_TOUCH_UP, 200, 200); // ends outside: still a tap on the button
    EXPECT_FLOAT_EQ(button->layerScale(), 1.0f);
    step(1.9f);
    EXPECT_FLOAT_EQ(button->getAlpha(), 1.0f);
    step(0.5f);
    EXPECT_FLOAT_EQ(button->getAlpha(), 0.5f) << "2 s after the lift";
    EXPECT_EQ(stored(), "(none)") << "a tap stores no place";
}

TEST_F(SdkPagesFloatButton, ATapOpensTheAccountCentreForALoggedInPlayerElseAsksForALogin) {
    PzFloatView* button = shown();
    touch(INPUT_TOUCH_DOWN, 20, 20);
    touch(INPUT_TOUCH_UP, 21, 20);
    EXPECT_EQ(SdkScreen::shared().popup(), nullptr);
    ASSERT_EQ(SdkScreen::shared().toastsShown().size(), 1u);
    EXPECT_EQ(SdkScreen::shared().toastsShown().back(), u8"请先登录");
    EXPECT_EQ(PzSDK::shareInstance().floatView, button) << "the button stays";

    NetManager::shareManager().userLogin = std::make_shared<UserInfo>();
    touch(INPUT_TOUCH_DOWN, 20, 20);
    touch(INPUT_TOUCH_UP, 20, 20);
    auto* nav = dynamic_cast<SdkNavigationController*>(SdkScreen::shared().popup().get());
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->topViewController()->className(), "SettingViewController");
    EXPECT_EQ(stored(), "(none)");
}

TEST_F(SdkPagesFloatButton, TheLogoTurnsWithTheInterfaceOrientation) {
    struct Row {
        int orientation;
        float degrees;
    };
    const Row rows[] = {
        {kSdkInterfaceOrientationPortrait, 0},
        {kSdkInterfaceOrientationPortraitUpsideDown, 180},
        {kSdkInterfaceOrientationLandscapeRight, 90},
        {kSdkInterfaceOrientationLandscapeLeft, 270},
        {0, 0},
        {9, 0},
    };
    PzFloatView* button = shown();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.orientation);
        PzSDK::willAnimateRotationToInterfaceOrientation(row.orientation);
        EXPECT_FLOAT_EQ(button->imageView->rotationDegrees(), row.degrees);
        EXPECT_FLOAT_EQ(button->rotationDegrees(), 0.0f) << "the picture turns, not the button";
    }
    // A button made later starts turned as the last rotation said.
    PzSDK::hideFloatView();
    PzSDK::willAnimateRotationToInterfaceOrientation(kSdkInterfaceOrientationLandscapeRight);
    EXPECT_FLOAT_EQ(shown()->imageView->rotationDegrees(), 90.0f);
}

} // namespace sdk_float_button_test
