// The SDK's window over the real client, driven through the screen harness's
// touch and key queue: what the overlay takes from the game, taps on the
// layer's buttons and alerts, typing into its fields, return, and toasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Component.h"
#include "CustomTextField.h"
#include "ScreenHarness.h"
#include "SdkAlertView.h"
#include "SdkButton.h"
#include "SdkNavigationController.h"
#include "SdkPlaceholderPage.h"
#include "SdkScreen.h"
#include "SdkScreenDriver.h"
#include "app_render.h"

namespace sdk_screen_client_test {

// A game screen that counts what reaches it.
class CountingScene : public tessel::Component {
public:
    // Fills the harness's screen, so a touch the overlay lets through lands here wherever it
    // falls.
    CountingScene() { setSize(screentest::ScreenHarness::kWidth, screentest::ScreenHarness::kHeight); }
    bool touchEventDown(int, int) override {
        ++downs;
        return true;
    }
    bool touchEventUp(int, int) override {
        ++ups;
        return true;
    }
    bool keyPressed(int) override {
        ++keys;
        return true;
    }
    int downs = 0, ups = 0, keys = 0;
};

// Keeps each call as a (tag, index) pair in order, so a test that compares the whole list also
// catches a second, unwanted call.
class RecordingDelegate : public SdkAlertDelegate {
public:
    void alertClickedButtonAtIndex(int tag, int index) override { taken.push_back({tag, index}); }
    std::vector<std::pair<int, int>> taken;
};

// A form page of two captioned fields; return on the first moves to the second.
class FormPage : public SdkViewController {
public:
    std::string className() const override { return "FormPage"; }
    CustomTextField* name = nullptr;
    CustomTextField* password = nullptr;
    int returns = 0;

protected:
    // Runs on the first view() call, so name and password are null until the page has been shown
    // or its view asked for. The returned view owns both fields; the members only point at them.
    SdkView* loadView() override {
        auto* v = new SdkView(SdkRect(0, 0, 273, 268));
        v->setBackgroundColor(0xFFFFFFFFu);
        name = new CustomTextField(SdkRect(20, 40, 233, 36));
        name->setTitle(u8"帐号:");
        name->setOutlet("nameField");
        v->addSubview(name);
        password = new CustomTextField(SdkRect(20, 100, 233, 36));
        password->setTitle(u8"密码:");
        password->setSecureTextEntry(true);
        password->setOutlet("pwdField");
        v->addSubview(password);
        // Counts the return before moving the focus, so a test can tell a return that never came
        // from a focus that did not move.
        name->setOnReturn([this](SdkTextField*) {
            ++returns;
            password->becomeFirstResponder();
        });
        return v;
    }
};

// Starts a client with a counting game scene for each test. The harness is declared before the
// driver, which holds a reference to it and so must be built after it and destroyed first.
class SdkWidgets : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so the tests may rely
        // on a started harness and a scene.
        ASSERT_TRUE(harness.start()) << harness.error();
        harness.setPixels(false);
        scene = new CountingScene;
        harness.show(scene);
        harness.tick(2);
    }
    // The screen is shared by the whole process, so pop-ups, alerts and toasts left by one test
    // would otherwise show up in the next.
    void TearDown() override { SdkScreen::resetForTesting(); }

    screentest::ScreenHarness harness;
    SdkScreenDriver driver{harness};
    CountingScene* scene = nullptr;
};

// The steps run in order and build on each other: the close button belongs to the pop-up of the
// step before, and the second button to the alert before it. After each, one tap and one back key
// show whether the game still gets input.
TEST_F(SdkWidgets, WhatTheOverlayTakesFromTheGame) {
    SdkScreen& screen = SdkScreen::shared();
    struct Step {
        const char* what;
        std::function<void()> setUp;
        bool gameGetsTouches;
        bool gameGetsKeys;
    };
    // Lives outside the steps because the alert is given a bare pointer to it and is answered in a
    // later step.
    RecordingDelegate delegate;
    // This extra reference keeps the page alive after its close button is tapped, so the page is
    // not destroyed in the middle of the steps.
    std::shared_ptr<SdkViewController> popup;
    const Step steps[] = {
        {"nothing shown", [] {}, true, true},
        {"a toast alone", [&] { screen.showToast(u8"请先登录"); }, true, true},
        {"a pop-up",
         [&] {
             popup = std::make_shared<SdkPlaceholderPage>("LoginViewController", SdkPageArgs());
             screen.presentPopup(popup, 2);
             harness.tick(15);
         },
         false, false},
        {"its close button tapped", [&] { ASSERT_TRUE(driver.tap(driver.findByOutlet("placeholderClose"))); }, true,
         true},
        {"an alert",
         [&] {
             SdkAlert alert;
             alert.title = u8"提示";
             alert.message = u8"请输入正确的卡号和密码";
             alert.buttons = {u8"取消", u8"重新输入"};
             alert.tag = 3;
             alert.delegate = &delegate;
             sdkShowAlert(alert);
         },
         false, false},
        {"its second button tapped", [&] { ASSERT_TRUE(driver.tapAlertButton(1)); }, true, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // An ASSERT inside a step's function leaves that function only, so the checks below still
        // run after it fails.
        s.setUp();
        harness.tick(2);
        // The counters run on through the whole test, so each step compares against its own
        // starting values.
        const int downs = scene->downs, keys = scene->keys;
        harness.tap(5, 5); // a corner no SDK view covers
        harness.pressKey(APP_KEY_BACK);
        harness.tick();
        EXPECT_EQ(scene->downs - downs, s.gameGetsTouches ? 1 : 0);
        EXPECT_EQ(scene->keys - keys, s.gameGetsKeys ? 1 : 0);
    }
    EXPECT_EQ(screen.popup(), nullptr) << "the placeholder's close took the pop-up away";
    // The complete list is compared: one entry shows that the alert answered once, and that the
    // taps in the corner while it was up did not count as a button.
    EXPECT_EQ(delegate.taken, (std::vector<std::pair<int, int>>{{3, 1}})) << "the tag and the button's index";
    EXPECT_EQ(driver.topAlert(), nullptr);
    EXPECT_EQ(driver.toastsShown(), std::vector<std::string>{u8"请先登录"});

    // The toast went after its 2 s on the test clock, and with it the overlay.
    harness.tickWithin(2500, [&] { return !screen.isOverlayInstalled(); });
    EXPECT_FALSE(screen.isOverlayInstalled());
    EXPECT_EQ(driver.findByClass("SdkToast"), nullptr);
}

// Covers a plain tap, a touch dragged off the button and a tap on a disabled one, with a running
// count so that each case shows as a change or the lack of one.
TEST_F(SdkWidgets, ButtonsRunTheirActionsOnTouchUpInsideOnly) {
    auto nav = SdkNavigationController::create(std::make_shared<SdkPlaceholderPage>("A", SdkPageArgs()));
    nav->setNavigationBarHidden(true);
    nav->setViewFrame(SdkRect(0, 0, 273, 268));
    SdkScreen::shared().presentPopup(nav, 0);
    auto* button = new SdkButton(SdkRect(20, 200, 100, 40));
    button->setTitle(u8"切换帐号");
    button->setTag(11);
    int taps = 0;
    // The action refers to the local counter, so the button must not run it after this test body
    // ends.
    button->addAction([&taps](SdkButton*) { ++taps; });
    nav->topViewController()->view()->addSubview(button);
    harness.tick(2);
    ASSERT_EQ(driver.findByTag(11), button);
    // The views are engine components: the harness's own finding reaches them.
    const auto buttons = harness.findAll<SdkButton>(SdkScreen::shared().window());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), button), buttons.end());

    ASSERT_TRUE(driver.tap(button));
    EXPECT_EQ(taps, 1);
    // A touch that leaves the button before it ends runs nothing.
    int x = 0, y = 0;
    driver.screenCentre(button, x, y);
    harness.touchDown(x, y);
    harness.tick();
    // The button is 100 points wide, so its edge lies 50 points from the middle; 200 to the side
    // clears it as long as a point is under 4 pixels.
    harness.touchMove(x + 200, y);
    harness.tick();
    harness.touchUp(x + 200, y);
    harness.tick();
    EXPECT_EQ(taps, 1);
    button->setEnabled(false);
    // The result is ignored: a disabled button is still shown, so the tap is sent and the count
    // alone tells whether the action ran.
    driver.tap(button);
    EXPECT_EQ(taps, 1) << "a disabled button";
    EXPECT_EQ(scene->downs, 0) << "nothing reached the game under the pop-up";
}

TEST_F(SdkWidgets, FieldsTakeTypedTextAndReturnMovesToTheNextField) {
    // The test keeps its own reference so that it can read the page's fields and its return count
    // directly.
    auto form = std::make_shared<FormPage>();
    auto nav = SdkNavigationController::create(form);
    nav->setNavigationBarHidden(true);
    nav->setViewFrame(SdkRect(0, 0, 273, 268));
    SdkScreen::shared().presentPopup(nav, 2);
    harness.tick(15);

    // Found by outlet through the shown tree, which also proves that the page has loaded its view
    // and is on screen.
    ASSERT_TRUE(driver.type(driver.find<CustomTextField>("nameField"), u8"张三")) << harness.error();
    EXPECT_EQ(form->name->text(), u8"张三");
    // Confirming the typed text counts as a return, so a single type() call both sets the text and
    // runs the handler.
    EXPECT_EQ(form->returns, 1);
    EXPECT_TRUE(form->password->isEditing()) << "return moved the focus to the password";
    ASSERT_TRUE(driver.type(form->password, "secret1")) << harness.error();
    EXPECT_EQ(form->password->text(), "secret1");
    // The password field has no return handler, so confirming its text ends the editing without
    // moving the focus on.
    EXPECT_FALSE(form->password->isEditing());

    // Types the field's own text again, so the handler runs a second time and the text stays as it
    // was.
    ASSERT_TRUE(driver.pressReturn(form->name)) << harness.error();
    EXPECT_EQ(form->returns, 2);
    EXPECT_EQ(form->name->text(), u8"张三") << "return keeps the text";
    ASSERT_TRUE(driver.type(form->password, "x")) << harness.error();
    // Just the two captions appear, in the order the fields were added; the typed name and
    // password are not read from labels and so stay out.
    EXPECT_EQ(driver.joinedTexts(nav->view()), u8"帐号:|密码:");
    EXPECT_EQ(scene->downs, 0) << "the prompt's taps did not reach the game";
}

} // namespace sdk_screen_client_test
