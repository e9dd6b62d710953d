// The SDK's screen layer without a started client: drawn through the recorder,
// its scheduler stepped by hand as the game's root steps it each frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CCEditBox.h"
#include "SdkAlertView.h"
#include "SdkAnimation.h"
#include "SdkButton.h"
#include "SdkDropList.h"
#include "SdkCollectionView.h"
#include "SdkHorizMenu.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkNavigationController.h"
#include "SdkPageFactory.h"
#include "SdkPlaceholderPage.h"
#include "SdkScreen.h"
#include "SdkScrollView.h"
#include "SdkTableView.h"
#include "SdkTextField.h"
#include "StringItem.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"

namespace sdk_screen_test {

// Everything here runs against one shared screen and one shared recorder, so both are put back to
// a known state before and after each test. The fixed view of 800 x 480 makes a point 1.5 engine
// units (480 / 320) and the window 533.33 points wide; expected numbers in the tests below rest on
// that unless a test sets another size itself.
class SdkScreenCase : public ::testing::Test {
protected:
    void SetUp() override {
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480);
        // Comes after the view size is set, so whatever the reset screen reads of it is this
        // test's size and not one left by a test that changed it.
        SdkScreen::resetForTesting();
    }
    // A test may end with a toast, an alert or a page still up. Resetting here drops it before the
    // next test.
    void TearDown() override {
        SdkScreen::resetForTesting();
        DrawRecorder::reset();
    }
    // Moves the game's scheduler on by seconds, a frame at a time, drawing the window after each.
    static void step(float seconds) {
        // Time passes in whole frames, so the span is rounded up: step(0.15f) runs 5 frames, about
        // 0.167 s, and step(0.25f) runs 8, about 0.267 s. Tolerances on half-way values in the
        // tests must allow for that. The small margin in the loop keeps float error from adding a
        // frame, so step(0.1f) is 3 frames and not 4.
        const float frame = 1.0f / 30.0f;
        for (float t = 0; t < seconds - 1e-4f; t += frame) {
            // The scheduler moves first and the screen is drawn second, so each drawn frame shows
            // the values just reached. The tick also does the layer's housekeeping, such as
            // letting go of popped pages; a test that must see the scheduler work by itself calls
            // update directly instead of step.
            SdkScreen::shared().window()->getScheduler()->update(frame);
            SdkScreen::shared().onTick(false);
        }
    }
    // Gives the text of the recorded drawText calls in the order they were made. Text drawn in
    // earlier ticks is included as long as the recorder has not been cleared, so a match says that
    // it was drawn at some time, not that it is in the latest frame.
    static std::vector<std::string> drawnTexts() {
        std::vector<std::string> out;
        for (const DrawCall& c : DrawRecorder::callsOf("drawText")) {
            out.push_back(c.text);
        }
        return out;
    }
    // Compares whole strings byte for byte: the argument must be in the engine's encoding, and a
    // text that was drawn in several pieces would not be found.
    static bool drawn(const std::string& gbk) {
        for (const std::string& t : drawnTexts()) {
            if (t == gbk) {
                return true;
            }
        }
        return false;
    }
};

class RecordingDelegate : public SdkAlertDelegate {
public:
    void alertClickedButtonAtIndex(int tag, int index) override { taken.push_back({tag, index}); }
    // Pairs of alert tag and button index, in the order of the calls.
    std::vector<std::pair<int, int>> taken;
};

using SdkText = SdkScreenCase;
using SdkWidgets = SdkScreenCase;

// Literals without u8 are GBK in this program; the SDK's are UTF-8.
TEST_F(SdkText, ChineseLabelsToastsAndFieldTextsReachTheEngineAsGbk) {
    auto* label = new SdkLabel(SdkRect(10, 10, 200, 24));
    // u8 literals are used as plain char strings throughout these tests. That holds up to C++17;
    // from C++20 on they are char8_t and do not convert to std::string by default.
    label->setText(u8"拼命加载中...");
    SdkScreen::shared().rootViewController()->view()->addSubview(label);
    SdkScreen::shared().showToast(u8"请先登录");
    // One tick is enough to draw both the label and the toast; no scheduler time is needed.
    SdkScreen::shared().onTick(false);
    EXPECT_TRUE(drawn("拼命加载中...")) << "the label's GBK bytes";
    EXPECT_TRUE(drawn("请先登录")) << "the toast's GBK bytes";
    for (const std::string& t : drawnTexts()) {
        EXPECT_NE(t, std::string(u8"请先登录")) << "no UTF-8 reaches the engine";
    }
    EXPECT_EQ(SdkScreen::shared().toastsShown(), std::vector<std::string>{u8"请先登录"}) << "kept as the SDK's text";

    SdkTextField field;
    field.setText(u8"张三");
    // Filled by getText through a reference. The check does not use it: the string is built from
    // the returned pointer and ends at the first zero byte.
    int length = 0;
    EXPECT_EQ(std::string(field.editBox()->getText(length)), std::string("张三")) << "the edit box holds GBK";
    EXPECT_EQ(field.text(), std::string(u8"张三")) << "and the field answers UTF-8";
}

// The window is 320 points high whatever the view, so the scale is the view's height / 320 and the
// width in points follows from it. For 1024 x 640 that is 2.0 and 1024 / 2 = 512, and the frame
// (10, 20, 100, 40) becomes (20, 40, 200, 80) units.
TEST_F(SdkWidgets, PointsMapToEngineUnitsByTheWindowHeight) {
    struct Row {
        int viewW, viewH;
        float scale, windowWidthPoints;
        int x, y, w, h; // units of the frame (10, 20, 100, 40)
    };
    const Row rows[] = {
        {800, 480, 1.5f, 533.33f, 15, 30, 150, 60},
        {1024, 640, 2.0f, 512.0f, 20, 40, 200, 80},
        {480, 320, 1.0f, 480.0f, 10, 20, 100, 40},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.viewW);
        setViewWidth(r.viewW);
        setViewHeight(r.viewH);
        EXPECT_FLOAT_EQ(sdkPointScale(), r.scale);
        EXPECT_NEAR(sdkWindowWidthPoints(), r.windowWidthPoints, 0.01f);
        EXPECT_FLOAT_EQ(sdkWindowHeightPoints(), 320.0f);
        // Made after this row's size is set, so its units come from this row's scale. The window
        // read below is the one shared object across the rows, and it has to take on the new width
        // by itself.
        SdkView v(SdkRect(10, 20, 100, 40));
        EXPECT_EQ(v.getX(), r.x);
        EXPECT_EQ(v.getY(), r.y);
        EXPECT_EQ(v.getWidth(), r.w);
        EXPECT_EQ(v.getHeight(), r.h);
        EXPECT_NEAR(SdkScreen::shared().window()->frame().w, r.windowWidthPoints, 0.01f)
            << "the window follows the view";
    }
}

TEST_F(SdkWidgets, APictureTheBundleLacksDrawsAFlatRectangle) {
    const char* package = std::getenv("PZSDK_TEST_PACKAGE");
    // The variable must name a package that holds the pictures used here. Without it the test
    // fails instead of being skipped.
    ASSERT_NE(package, nullptr);
    // Has to come before the image is made, since hasImage is asked right after the constructor
    // with no tick between.
    appSetResRoot(package);
    struct Row {
        const char* name;
        bool found;
    };
    for (const Row& r : {Row{"logo.png", true}, Row{"no-such-picture.png", false}}) {
        SCOPED_TRACE(r.name);
        // Drops what the previous row drew, because the counts below are exact.
        DrawRecorder::clear();
        SdkImageView image(SdkRect(0, 0, 40, 20), r.name);
        EXPECT_EQ(image.hasImage(), r.found);
        image.draw();
        const auto fills = DrawRecorder::callsOf("fillRect");
        const auto bitmaps = DrawRecorder::callsOf("drawBitmap");
        if (r.found) {
            // Stops the test here if the count is wrong, so the index on the next line is never
            // out of range. In a drawBitmap record the texture's size comes first, which puts the
            // drawn width at index 4; a fillRect record has it at index 2. Both expect 40 points *
            // 1.5 = 60 units.
            ASSERT_EQ(bitmaps.size(), 1u);
            EXPECT_EQ(bitmaps[0].args[4], 60) << "stretched to the frame's units";
            EXPECT_TRUE(fills.empty());
        } else {
            ASSERT_EQ(fills.size(), 1u);
            EXPECT_EQ(fills[0].color, SdkImageView::kMissingColor);
            EXPECT_EQ(fills[0].args[2], 60);
            EXPECT_EQ(fills[0].args[3], 30);
            EXPECT_TRUE(bitmaps.empty());
        }
    }
}

// Title and colour fall back separately. Disabled has a title of its own but no colour, so it
// keeps the normal white; selected has a colour but no title, so it shows the normal title in
// green.
TEST_F(SdkWidgets, ButtonTitlesFollowTheStateAndFallBackToNormal) {
    SdkButton b(SdkRect(0, 0, 80, 30));
    b.setTitle(u8"登录");
    b.setTitle(u8"不可用", kSdkStateDisabled);
    b.setTitleColor(0xFF00FF00u, kSdkStateSelected);
    struct Row {
        bool enabled, selected;
        const char* title;
        uint32_t color;
    };
    const Row rows[] = {
        {true, false, u8"登录", 0xFFFFFFFFu},
        {false, false, u8"不可用", 0xFFFFFFFFu},
        {true, true, u8"登录", 0xFF00FF00u},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title);
        // One button serves all the rows, so both flags are set each time: the third row has to
        // undo the disabling of the second. The label must follow these calls at once, as nothing
        // is ticked or drawn in between.
        b.setEnabled(r.enabled);
        b.setSelected(r.selected);
        EXPECT_EQ(b.currentTitle(), r.title);
        EXPECT_EQ(b.titleLabel()->text(), r.title) << "what is drawn";
        EXPECT_EQ(b.titleLabel()->textColor(), r.color);
        // The engine's label keeps the button's height, so its one line is centred there.
        EXPECT_EQ(b.titleLabel()->engineLabel()->getHeight(), b.getHeight());
    }
}

// Two calls are queued, each given a page to hold. The first adds 1 after 3 seconds; the second
// would add 100 after 1 second but is cancelled, so any trace of it shows clearly in the counter.
// The weak pointers tell when the queue lets go of each page.
TEST_F(SdkWidgets, DelayedCallsRunOnTheGameClockAndKeepTheirPageAlive) {
    auto page = std::make_shared<SdkViewController>();
    std::weak_ptr<SdkViewController> watch = page;
    int ran = 0;
    sdkAfter(
        3.0f, [&ran] { ++ran; }, page);
    auto other = std::make_shared<SdkViewController>();
    std::weak_ptr<SdkViewController> watchOther = other;
    const int cancelled = sdkAfter(
        1.0f, [&ran] { ran += 100; }, other);
    // With the test's own references gone, the queued calls are the only holders left, so the weak
    // pointers now report on the queue alone.
    page.reset();
    other.reset();
    sdkCancelDelayed(cancelled);
    EXPECT_TRUE(watchOther.expired()) << "a cancelled call lets go of its page";
    // 87 frames, just short of the 3 seconds and well past the cancelled call's 1 second. The 6
    // frames of the next step cross the due time.
    step(2.9f);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(watch.expired()) << "held until the call has run";
    step(0.2f);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(watch.expired());
    step(5.0f);
    EXPECT_EQ(ran, 1) << "once";
    EXPECT_EQ(sdkPendingDelayedCount(), 0);
}

TEST_F(SdkWidgets, AnAnimationStillRunningAtExitLetsTheProcessEndCleanly) {
    // The page is held only by the completion of its own view's animation:
    // letting go of it at exit cancels that view's animations as it goes.
    EXPECT_EXIT(
        {
            auto page = std::make_shared<SdkViewController>();
            SdkView* v = page->view();
            sdkAnimate(
                1.0f, [v] { v->setAlphaValue(0); }, [page](bool) {});
            page.reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A view carries two sets of values. alphaValue answers the target as soon as the block has run,
// while getAlpha and getX give what the engine shows and move with the scheduler. The completion
// gets true when the animation reaches its end and false when a later one takes its place.
TEST_F(SdkWidgets, AnimationsMoveAlphaAndFramesOverTheirDuration) {
    auto* v = new SdkView(SdkRect(0, 0, 100, 20));
    SdkScreen::shared().rootViewController()->view()->addSubview(v);
    std::vector<bool> ends;
    sdkAnimate(
        0.3f,
        [v] {
            v->setAlphaValue(0);
            v->setFrame(SdkRect(100, 0, 100, 20));
        },
        [&ends](bool finished) { ends.push_back(finished); });
    EXPECT_FLOAT_EQ(v->alphaValue(), 0.0f) << "the view answers its end at once";
    EXPECT_FLOAT_EQ(v->getAlpha(), 1.0f) << "and shows its start";
    EXPECT_EQ(v->getX(), 0);
    step(0.15f);
    // Five frames are about 0.167 s of 0.3 s, so at an even pace alpha would be near 0.44; the
    // tolerance covers that. The x checked below is in engine units: 100 points are 150 units, so
    // the way there is about half done between 40 and 110.
    EXPECT_NEAR(v->getAlpha(), 0.5f, 0.12f);
    EXPECT_GT(v->getX(), 40);
    EXPECT_LT(v->getX(), 110);
    // Six more frames make about 0.367 s in total, past the end of 0.3 s, so the exact end values
    // can be asked for.
    step(0.2f);
    EXPECT_FLOAT_EQ(v->getAlpha(), 0.0f);
    EXPECT_EQ(v->getX(), 150);
    EXPECT_EQ(ends, std::vector<bool>{true});

    // A later move of the same view takes over: the first ends unfinished.
    ends.clear();
    sdkAnimate(
        1.0f, [v] { v->setAlphaValue(1); }, [&ends](bool finished) { ends.push_back(finished); });
    // Only a tenth of the first animation's second passes, so it is certainly still running when
    // the next one starts. Both completions write to the same list, which shows that the
    // broken-off one reports before the one that replaced it.
    step(0.1f);
    sdkAnimate(
        0.1f, [v] { v->setAlphaValue(0.5f); }, [&ends](bool finished) { ends.push_back(finished); });
    step(0.2f);
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(v->getAlpha(), 0.5f);
    // Outside a block a change is at once.
    v->setAlphaValue(1);
    EXPECT_FLOAT_EQ(v->getAlpha(), 1.0f);
    EXPECT_EQ(sdkRunningAnimationCount(), 0);
}

// A page known by the name it is given, both as its class name and as its title, so that the
// stack's names and the bar's text can be compared with short strings. Its own type also lets a
// dynamic_cast tell it from the placeholder page.
class NamedPage : public SdkViewController {
public:
    // The title is taken from the member and not from the parameter, whose value has already been
    // moved away when the body runs.
    explicit NamedPage(std::string name) : m_sName(std::move(name)) { setTitle(m_sName); }
    std::string className() const override { return m_sName; }

private:
    std::string m_sName;
};

// A page whose content starts under the bar (the payment centre).
class UnderBarPage : public NamedPage {
public:
    UnderBarPage() : NamedPage("U") {}
    bool extendsUnderBar() const override { return true; }
};

TEST_F(SdkWidgets, NavigationPushesPopsAndPopsToTheRoot) {
    auto root = std::make_shared<NamedPage>("A");
    auto nav = SdkNavigationController::create(root);
    // The bar takes 44 of the 268 points, so a page below it is 224 high.
    nav->setViewFrame(SdkRect(0, 0, 273, 268));
    EXPECT_TRUE(nav->barLeftButton()->isHidden()) << "nothing to go back to";
    EXPECT_EQ(nav->barTitleLabel()->text(), "A");

    nav->pushViewController(std::make_shared<NamedPage>("B"), true);
    EXPECT_TRUE(nav->lastChangeAnimated());
    // Twelve frames let the animated push run out before the next page goes on top, so that the
    // later count of shown views is not disturbed by a slide still under way.
    step(0.4f);
    auto c = std::make_shared<NamedPage>("C");
    std::weak_ptr<SdkViewController> watchC = c;
    nav->pushViewController(c, false);
    EXPECT_FALSE(nav->lastChangeAnimated());
    // Leaves the stack as the holder of C, so that the weak pointer can tell when the page is
    // really let go after the pop.
    c.reset();
    EXPECT_EQ(nav->stackClassNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(nav->barTitleLabel()->text(), "C");
    EXPECT_EQ(nav->barLeftButton()->currentTitle(), u8"< 返回");
    // The front subview is the container that the pages' views are put in; the bar is a separate
    // subview of the stack's view.
    EXPECT_EQ(nav->view()->subviews().front()->subviews().size(), 1u) << "only the top page's view is shown";
    // Pages lie in the stack's whole view: a page starts below the bar.
    EXPECT_EQ(nav->topViewController()->view()->frame(), SdkRect(0, 44, 273, 268 - 44)) << "below the bar";

    auto popped = nav->popViewControllerAnimated(false);
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->className(), "C");
    // The popped page has lost its link to the stack already, although the page itself is still
    // alive.
    EXPECT_EQ(popped->navigationController(), nullptr);
    popped.reset();
    EXPECT_FALSE(watchC.expired()) << "a popped page lives to the layer's next tick";
    SdkScreen::shared().onTick(false);
    EXPECT_TRUE(watchC.expired());

    nav->pushViewController(std::make_shared<NamedPage>("D"), false);
    // Even when animated, the list of pages changes at once: the names read on the next line are
    // down to the root. The views follow with the slide, so they are counted only after the step.
    nav->popToRootViewControllerAnimated(true);
    EXPECT_EQ(nav->stackClassNames(), std::vector<std::string>{"A"});
    // Popping the last page gives null and changes nothing, so a caller has to expect null.
    EXPECT_EQ(nav->popViewControllerAnimated(false), nullptr) << "the root stays";
    step(0.4f);
    EXPECT_EQ(nav->view()->subviews().front()->subviews().size(), 1u);

    nav->setNavigationBarHidden(true);
    EXPECT_EQ(root->view()->frame(), SdkRect(0, 0, 273, 268)) << "a hidden bar gives the page the whole view";

    // With the bar shown, a page that extends under it takes the whole view
    // and the bar stays over it; one pushed above it starts below the bar.
    nav->setNavigationBarHidden(false);
    auto under = std::make_shared<UnderBarPage>();
    nav->pushViewController(under, false);
    EXPECT_EQ(under->view()->frame(), SdkRect(0, 0, 273, 268));
    EXPECT_EQ(nav->view()->subviews().back(), nav->view()->viewWithOutlet("navigationBar")) << "the bar on top";
    auto above = std::make_shared<NamedPage>("E");
    nav->pushViewController(above, true);
    step(0.4f);
    EXPECT_EQ(above->view()->frame(), SdkRect(0, 44, 273, 268 - 44));
    // Taking the top page off must lay out the one beneath by its own rule again: the whole 268
    // points and not the 224 that the page above it had.
    nav->popViewControllerAnimated(false);
    EXPECT_EQ(under->view()->frame(), SdkRect(0, 0, 273, 268));
}

// Follows a popup from presenting to the release of its page. Modality ends as soon as it is
// dismissed, but the page and the overlay stay until the fade is over; a page dismissed with 0 has
// no fade and takes the overlay down at once.
TEST_F(SdkWidgets, ThePopupIsCentredOverADimmedGameAndTakesTheTouches) {
    SdkScreen& screen = SdkScreen::shared();
    EXPECT_FALSE(screen.isOverlayInstalled());
    auto nav = SdkNavigationController::create(std::make_shared<NamedPage>("AutoLoginViewController"));
    nav->setNavigationBarHidden(true);
    nav->setViewFrame(SdkRect(0, 0, 273, 268));
    std::weak_ptr<SdkViewController> watch = nav;
    screen.presentPopup(nav, 2);
    EXPECT_TRUE(screen.isOverlayInstalled());
    EXPECT_TRUE(screen.isModalShown());
    EXPECT_EQ(screen.popup(), nav);
    // The popup is centred in the window: x is (533.33 - 273) / 2, about 130.17, and y is (320 -
    // 268) / 2 = 26.
    const float w = sdkWindowWidthPoints();
    EXPECT_NEAR(nav->view()->frame().x, (w - 273) / 2, 0.01f);
    EXPECT_FLOAT_EQ(nav->view()->frame().y, 26.0f);
    EXPECT_EQ(nav->view()->frame().w, 273.0f);
    step(0.4f);

    screen.dismissPopup(2);
    // The test's own reference must go before the lifetime is checked, or the weak pointer could
    // not expire.
    nav.reset();
    EXPECT_EQ(screen.popup(), nullptr);
    EXPECT_FALSE(screen.isModalShown()) << "the game has its touches back at once";
    EXPECT_FALSE(watch.expired()) << "kept while it fades";
    step(0.5f);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(screen.isOverlayInstalled()) << "nothing left to show";

    // Without the overlay's tick the scheduler's frame lets go of a page closed at once.
    auto quick = std::make_shared<NamedPage>("LoginViewController");
    std::weak_ptr<SdkViewController> watchQuick = quick;
    screen.presentPopup(quick, 0);
    screen.dismissPopup(0);
    quick.reset();
    EXPECT_FALSE(screen.isOverlayInstalled());
    // Calls the scheduler alone and not step, which would also tick the screen and so hide which
    // of the two let go of the page.
    screen.window()->getScheduler()->update(1.0f / 30.0f);
    EXPECT_TRUE(watchQuick.expired());
}

// Presenting and dismissing change the links between the pages, the top page and the modal state
// immediately, while the completions wait for the slide to end. Code that runs between the two
// sees the new state with the old picture still moving.
TEST_F(SdkWidgets, ModalPagesSlideOverTheRootAndTheWaitToastHoldsTheTouches) {
    SdkScreen& screen = SdkScreen::shared();
    auto root = screen.rootViewController();
    auto page = std::make_shared<NamedPage>("ChargeCenterViewController");
    std::weak_ptr<SdkViewController> watch = page;
    int presented = 0, dismissed = 0;
    root->presentViewController(page, true, [&presented] { ++presented; });
    EXPECT_EQ(root->presentedViewController(), page);
    EXPECT_EQ(page->presentingViewController(), root.get());
    EXPECT_EQ(screen.topPage(), page);
    EXPECT_TRUE(screen.isModalShown());
    EXPECT_EQ(presented, 0) << "it is still sliding";
    step(0.4f);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(page->view()->frame(), SdkRect(0, 0, sdkWindowWidthPoints(), 320)) << "the whole window";
    page->dismissViewControllerAnimated(true, [&dismissed] { ++dismissed; });
    // From here on only the outgoing slide keeps the page alive, and it must let go of it once it
    // is done.
    page.reset();
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(screen.topPage(), nullptr);
    step(0.4f);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(watch.expired());

    screen.showActivityToast(u8"拼命加载中...");
    EXPECT_TRUE(screen.isActivityToastShown());
    EXPECT_TRUE(screen.isModalShown()) << "no touch reaches what waits under it";
    screen.hideActivityToast();
    EXPECT_FALSE(screen.isModalShown());
    step(0.1f);
    EXPECT_FALSE(screen.isOverlayInstalled());
}

TEST_F(SdkWidgets, AlertsServeTheCoresAlertInterface) {
    // Put up first so that the alert has a wait to end; the check after the alert would prove
    // nothing otherwise.
    SdkScreen::shared().showActivityToast(std::string());
    RecordingDelegate delegate;
    SdkAlert alert;
    alert.title = u8"错误";
    alert.message = u8"登录出错";
    alert.buttons = {u8"确定"};
    alert.tag = 7;
    alert.delegate = &delegate;
    sdkShowAlert(alert);
    SdkAlertView* top = SdkScreen::shared().topAlert();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->title(), u8"错误");
    EXPECT_EQ(top->message(), u8"登录出错");
    ASSERT_EQ(top->buttons().size(), 1u);
    EXPECT_EQ(top->buttons()[0]->currentTitle(), u8"确定");
    EXPECT_FALSE(SdkScreen::shared().isActivityToastShown()) << "the alert ends the wait under it";
    EXPECT_TRUE(SdkScreen::shared().isModalShown());
    // The alert's text reaches the recorder only when the screen is drawn, hence the tick before
    // looking for the message in the engine's encoding.
    SdkScreen::shared().onTick(false);
    EXPECT_TRUE(drawn("登录出错"));
}

// With no maker registered for a name, the factory still returns a page. It reports the class name
// that was asked for and carries the arguments, completion included, so a caller's callback is not
// lost.
TEST_F(SdkWidgets, ThePageFactoryMakesRegisteredPagesElseAPlaceholderThatKeepsWhatItWasGiven) {
    int completions = 0;
    SdkPageArgs args;
    args.completion = [&completions](const nlohmann::json&, const SdkError*) { ++completions; };
    args.mode = 1;
    args.serverId = u8"服务器1";
    args.extraInfo = "zoneid=3&uin=2048";
    args.price = 10.0f;
    args.desc = u8"购买元宝100个";
    auto page = sdkMakePage("ChargeCenterViewController", args);
    auto* placeholder = dynamic_cast<SdkPlaceholderPage*>(page.get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(page->className(), "ChargeCenterViewController");
    EXPECT_EQ(placeholder->args().mode, 1);
    EXPECT_EQ(placeholder->args().serverId, u8"服务器1");
    EXPECT_EQ(placeholder->args().extraInfo, "zoneid=3&uin=2048");
    EXPECT_FLOAT_EQ(placeholder->args().price, 10.0f);
    EXPECT_EQ(placeholder->args().desc, u8"购买元宝100个");
    ASSERT_TRUE(placeholder->args().completion);
    placeholder->args().completion(nlohmann::json(), nullptr);
    EXPECT_EQ(completions, 1) << "the very completion it was given";
    // Asked for its effect and not its result: the page's view is brought up before the shown text
    // is read.
    page->view();
    EXPECT_NE(placeholder->shownText().find("ChargeCenterViewController"), std::string::npos);
    EXPECT_NE(placeholder->shownText().find(SdkPlaceholderPage::kNotRegistered), std::string::npos);

    sdkRegisterPage("LoginViewController",
                    [](const SdkPageArgs&) { return std::make_shared<NamedPage>("LoginViewController"); });
    // The page is a temporary, but it lives to the end of this whole expression, so the raw
    // pointer from get is valid for the cast and the comparison.
    EXPECT_NE(dynamic_cast<NamedPage*>(sdkMakePage("LoginViewController", args).get()), nullptr);
    // Registering null takes the name out again. The registry is not part of any one page, so this
    // also keeps the test's maker from staying behind for later tests.
    sdkRegisterPage("LoginViewController", nullptr);
    EXPECT_NE(dynamic_cast<SdkPlaceholderPage*>(sdkMakePage("LoginViewController", args).get()), nullptr);
}

// A touch of the window at a point (in points), as the overlay gets it.
void touchAt(int type, float x, float y) {
    // The scale is read on each call, so this works at whatever view size a test has set. The
    // products are cut to whole units: y = 65 gives 97.5 and arrives as 97, so aim away from
    // edges.
    const float scale = sdkPointScale();
    SdkScreen::shared().onTouch(type, static_cast<int>(x * scale), static_cast<int>(y * scale));
}

// Down and up at the same place with no move and no tick between, so it cannot turn into a drag.
void tapAt(float x, float y) {
    touchAt(INPUT_TOUCH_DOWN, x, y);
    touchAt(INPUT_TOUCH_UP, x, y);
}

// Rows named "row N" in subtitle cells of the reuse name "cell", each with a
// delete button at its end; it counts the cells it made and what was tapped.
class RowSource : public SdkTableViewDataSource, public SdkTableViewDelegate {
public:
    int tableViewNumberOfRows(SdkTableView*) override { return rows; }
    SdkTableViewCell* tableViewCellForRow(SdkTableView* table, int row) override {
        // Null means that the pool has no cell to spare; only then is one made and counted.
        SdkTableViewCell* cell = table->dequeueReusableCellWithIdentifier("cell");
        if (cell == nullptr) {
            cell = new SdkTableViewCell(kSdkCellStyleSubtitle, "cell");
            auto* del = new SdkButton(SdkRect(0, 0, 40, 40));
            // Reads the cell's text when the button is tapped instead of remembering the row it
            // was made for, because a reused cell may show another row by then. The source is
            // captured by address and has to outlive the table's touches.
            del->addAction([this, cell](SdkButton*) { deleted.push_back(cell->detailTextLabel()->text()); });
            cell->setAccessoryView(del);
            ++made;
        }
        // Done for new and reused cells alike, since a reused one still carries the text of its
        // former row.
        cell->detailTextLabel()->setText("row " + std::to_string(row));
        return cell;
    }
    void tableViewDidSelectRow(SdkTableView*, int row) override { selected.push_back(row); }

    int rows = 0;
    int made = 0;
    std::vector<int> selected;
    std::vector<std::string> deleted;
};

TEST_F(SdkWidgets, ScrollViewsMoveTheirContentAtOnceOrOverAThirdOfASecond) {
    // The content is laid out in the scroll view's own points, so the button at y = 60 first sits
    // at 20 + 60 = 80 in the window. Scrolled by 50 it is at 30, which is where windowOrigin and
    // touches must find it, even while the picture is still moving.
    auto* scroll = new SdkScrollView(SdkRect(10, 20, 200, 100));
    SdkScreen::shared().rootViewController()->view()->addSubview(scroll);
    auto* inner = new SdkButton(SdkRect(0, 60, 50, 20));
    int taps = 0;
    inner->addAction([&taps](SdkButton*) { ++taps; });
    scroll->addSubview(inner);
    EXPECT_TRUE(scroll->clipsToBounds()) << "what lies outside its bounds is not drawn";

    scroll->setContentOffset(0, 50, true);
    EXPECT_FLOAT_EQ(scroll->contentOffsetY(), 50.0f) << "the offset answers its end at once";
    float ox = 0, oy = 0;
    inner->windowOrigin(ox, oy);
    EXPECT_FLOAT_EQ(oy, 30.0f) << "and touches find the content there";
    step(0.15f);
    // About 0.167 s of a third of a second, so roughly half of the 50 points are done; the wide
    // bounds leave the pace of the movement open.
    EXPECT_GT(scroll->shownOriginY(), 10.0f);
    EXPECT_LT(scroll->shownOriginY(), 40.0f);
    step(0.2f);
    EXPECT_FLOAT_EQ(scroll->shownOriginY(), 50.0f);
    tapAt(30, 40); // the button's middle, 50 points up from where it was laid
    EXPECT_EQ(taps, 1);
    // The button covered 80 to 100 before the scroll, so 90 was inside it then.
    tapAt(30, 90);
    EXPECT_EQ(taps, 1) << "its place before the scroll holds nothing now";

    // Not animated: at once, past the end too (a page lifts a field over the keyboard).
    scroll->setContentOffset(0, 0);
    EXPECT_FLOAT_EQ(scroll->shownOriginY(), 0.0f);
    scroll->setContentOffset(0, 500);
    EXPECT_FLOAT_EQ(scroll->contentOffsetY(), 500.0f);
}

TEST_F(SdkWidgets, TablesStackTheirRowsReuseTheirCellsAndFindTheRowUnderATouch) {
    RowSource source;
    // Five rows of 37 points make 185. The table shows 111, so the farthest scroll is 185 - 111 =
    // 74, which is also the largest offset tried below.
    source.rows = 5;
    auto* table = new SdkTableView(SdkRect(20, 10, 200, 111));
    table->setDataSource(&source);
    table->setDelegate(&source);
    table->setRowHeight(37);
    table->setBounces(false);
    SdkScreen::shared().rootViewController()->view()->addSubview(table);
    table->reloadData();
    ASSERT_EQ(table->numberOfRows(), 5);
    // A cell is asked for every row, also for the two below the edge, but cellForRow answers only
    // for rows in view: row 3 gives null until the table is scrolled.
    EXPECT_EQ(source.made, 5);
    EXPECT_EQ(table->visibleCells().size(), 3u) << "three of 37 points show in 111";
    EXPECT_EQ(table->cellForRow(3), nullptr);
    EXPECT_FLOAT_EQ(table->contentHeight(), 185.0f);
    SdkTableViewCell* second = table->cellForRow(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->frame(), SdkRect(0, 37, 200, 37));
    // The button is 40 high in a row of 37, so centring gives (37 - 40) / 2 = -1.5, and its x is
    // 200 - 40 = 160.
    EXPECT_EQ(second->accessoryView()->frame(), SdkRect(160, -1.5f, 40, 40)) << "at the right end, centred";

    // The row under a point, in the table's points and in the window's.
    const struct {
        float x, y, offset;
        int row;
    } points[] = {{5, 0, 0, 0},    {5, 36.9f, 0, 0}, {5, 37, 0, 1},  {5, 110, 0, 2}, {5, 0, 74, 2},
                  {5, 110, 74, 4}, {5, -1, 0, -1},   {-1, 5, 0, -1}, {200, 5, 0, -1}};
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + " at " + std::to_string(p.offset));
        table->setContentOffset(0, p.offset);
        // A row owns its top edge but not its bottom one: 36.9 is row 0 and 37 is row 1. The
        // offset is added first, so y = 110 at offset 74 is 184, in row 4. The right edge, x =
        // 200, is already outside and gives -1.
        EXPECT_EQ(table->indexPathForRowAtPoint(p.x, p.y), p.row);
        // The table lies at (20, 10) in the window, so the same point has to be moved by that
        // much.
        EXPECT_EQ(table->indexPathForRowAtWindowPoint(p.x + 20, p.y + 10), p.row);
    }
    table->setContentOffset(0, 0);

    // A tap selects its row; the row's button takes its own tap.
    tapAt(40, 10 + 37 + 18);
    EXPECT_EQ(source.selected, std::vector<int>{1});
    EXPECT_EQ(table->indexPathForSelectedRow(), 1);
    EXPECT_TRUE(table->cellForRow(1)->isSelected());
    table->deselectRowAtIndexPath(1, false);
    EXPECT_EQ(table->indexPathForSelectedRow(), -1);
    EXPECT_FALSE(table->cellForRow(1)->isSelected());
    // x is 180 within the table, inside the button's 160 to 200; y is 92, which is in row 2. The
    // button uses up the tap, so the selection list does not grow.
    tapAt(20 + 180, 10 + 74 + 18);
    EXPECT_EQ(source.deleted, std::vector<std::string>{"row 2"});
    EXPECT_EQ(source.selected, std::vector<int>{1});

    // A drag scrolls (no bouncing: it stops at the last row) and selects nothing.
    touchAt(INPUT_TOUCH_DOWN, 40, 100);
    // The first move already goes 40 points, enough to make this a drag; the second asks for 300
    // in all, far beyond the 74 there are.
    touchAt(INPUT_TOUCH_MOVE, 40, 60);
    touchAt(INPUT_TOUCH_MOVE, 40, -200);
    touchAt(INPUT_TOUCH_UP, 40, -200);
    EXPECT_FLOAT_EQ(table->contentOffsetY(), 74.0f);
    EXPECT_EQ(source.selected, std::vector<int>{1});
    EXPECT_NE(table->cellForRow(4), nullptr);

    // A reload asks again and takes its cells from the pool: none made anew.
    source.rows = 4;
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 4);
    EXPECT_EQ(source.made, 5);
    EXPECT_EQ(table->indexPathForSelectedRow(), -1);
    source.rows = 0;
    table->reloadData();
    EXPECT_EQ(table->numberOfRows(), 0);
    EXPECT_EQ(table->indexPathForRowAtPoint(5, 5), -1);
}

TEST_F(SdkWidgets, TheDropListGrowsBehindItsFieldThenTakesTheBackdropAndShrinksAway) {
    RowSource source;
    source.rows = 8;
    auto* page = new SdkView(SdkRect(100, 20, 273, 268));
    SdkScreen::shared().rootViewController()->view()->addSubview(page);
    auto* field = new SdkView(SdkRect(30, 40, 200, 30));
    auto* below = new SdkButton(SdkRect(30, 90, 200, 30));
    page->addSubview(field);
    page->addSubview(below);
    int backdropTaps = 0;
    {
        // Lives in an inner scope so that its destruction can be watched: the page must then be
        // back to its own two subviews.
        SdkDropList list(&source, &source);
        list.setBackdropAction([&backdropTaps] { ++backdropTaps; });
        EXPECT_EQ(list.tableView(), nullptr) << "made on the first opening";

        list.open(field, 3);
        SdkTableView* table = list.tableView();
        // The pointer is used to the end of the scope, through closings that take the table out of
        // the page, since the list keeps the same table for later openings.
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(list.isOpen());
        EXPECT_EQ(table->superview(), page);
        // A reference to the page's own list, not a copy. The later checks through it see the
        // backdrop appear in front of the table's place without fetching the list again.
        const std::vector<SdkView*>& order = page->subviews();
        EXPECT_EQ(order[0], table) << "behind the field";
        EXPECT_EQ(order[1], field);
        // The top is the field's bottom, 40 + 30 = 70, and the height is the smaller of 8 rows and
        // the limit of 3, so 3 * 37 = 111. The frame answers this at once, while the height in
        // units checked below is still growing.
        EXPECT_EQ(table->frame(), SdkRect(30, 70, 200, 111)) << "under the field, three rows at most";
        EXPECT_EQ(table->rowHeight(), 37.0f);
        EXPECT_EQ(list.backdrop()->superview(), nullptr) << "not before it has grown";
        step(0.15f);
        EXPECT_GT(table->getHeight(), 0);
        EXPECT_LT(table->getHeight(), sdkPointsToUnits(111));
        step(0.2f);
        EXPECT_EQ(table->getHeight(), sdkPointsToUnits(111));
        ASSERT_EQ(list.backdrop()->superview(), page);
        EXPECT_EQ(order[0], list.backdrop()) << "behind the table";
        EXPECT_EQ(order[1], table);
        EXPECT_EQ(list.backdrop()->frame(), SdkScreen::shared().window()->bounds());

        // A touch outside the list lands on the backdrop, not on what lies under it.
        tapAt(100 + 130, 20 + 250);
        // In the page's points the tap was at (130, 250), below the table's end at 70 + 111 = 181.
        EXPECT_EQ(backdropTaps, 1);
        list.close();
        EXPECT_FALSE(list.isOpen());
        step(0.35f);
        EXPECT_EQ(table->superview(), nullptr);
        EXPECT_EQ(list.backdrop()->superview(), nullptr);

        // Kept for the next opening; one opened again while it closes stays open.
        source.rows = 2;
        list.open(field, 3);
        EXPECT_EQ(list.tableView(), table);
        EXPECT_EQ(table->numberOfRows(), 2);
        list.close();
        // A limit of 0 does not cut the list down to nothing: both rows show, 2 * 37 = 74. The
        // step that follows runs past the time the interrupted closing needed, so a leftover
        // completion of it would take the table away here.
        list.open(field, 0);
        step(0.35f);
        EXPECT_EQ(table->superview(), page);
        EXPECT_EQ(table->frame().h, 74.0f);
        EXPECT_EQ(list.backdrop()->superview(), page);
        // The new count is picked up by the next opening, which asks the source again.
        source.rows = 0;
        list.close();
        step(0.35f);
        list.open(field, 3);
        step(0.35f);
        EXPECT_EQ(table->frame().h, 0.0f) << "no rows, no height";
    }
    // The list went with its owner, its views too.
    ASSERT_EQ(page->subviews().size(), 2u);
    EXPECT_EQ(page->subviews()[0], field);
}

TEST_F(SdkWidgets, LayerAnimationsShowScaleAndPlaceThenTheViewsOwn) {
    auto* v = new SdkView(SdkRect(0, 0, 40, 40));
    SdkScreen::shared().rootViewController()->view()->addSubview(v);
    // The view's own scale is set to the end value before the animation is added. The animation
    // only covers it for a while, so when it is over the view goes on showing 0.95 without a jump.
    v->setLayerScale(0.95f);
    sdkAddLayerScaleAnimation(v, 1.0f, 0.95f, 0.2f);
    EXPECT_FLOAT_EQ(v->shownScale(), 1.0f);
    EXPECT_TRUE(v->hasLayerAnimation());
    step(0.1f);
    EXPECT_NEAR(v->shownScale(), 0.975f, 0.01f);
    step(0.15f);
    EXPECT_FLOAT_EQ(v->shownScale(), 0.95f);
    EXPECT_FLOAT_EQ(v->getScaleX(), 0.95f);
    EXPECT_FALSE(v->hasLayerAnimation());

    // A move of the view under way gives way to a place animation, which ends on the view's own place.
    sdkAnimate(0.3f, [v] { v->setCenter(200, 100); });
    // Set outside a block while the move to (200, 100) is still pending. For a view of 40 x 40 the
    // centre (100, 20) means the frame (80, 0), and that is where the view must rest at the end
    // instead of at the older target.
    v->setCenter(100, 20);
    sdkAddLayerPositionAnimation(v, 20, 20, 100, 20, 0.5f);
    // The animation works with centres while shownX is the left edge: centre 20 less half the
    // width is 0.
    EXPECT_FLOAT_EQ(v->shownX(), 0.0f);
    step(0.25f);
    // Eight frames are about 0.267 s of 0.5 s, so the centre would be near 20 + 80 * 0.533 = 62.7,
    // within the tolerance around 60.
    EXPECT_NEAR(v->shownX() + 20, 60.0f, 4.0f);
    EXPECT_FLOAT_EQ(v->shownY(), 0.0f);
    step(0.3f);
    EXPECT_FLOAT_EQ(v->shownX(), 80.0f);
    EXPECT_EQ(v->frame(), SdkRect(80, 0, 40, 40));
    EXPECT_EQ(sdkRunningAnimationCount(), 0);

    v->setRotationDegrees(90);
    EXPECT_FLOAT_EQ(v->getRotateAngle(), 90.0f);
    EXPECT_EQ(v->getRotateX(), sdkPointsToUnits(20)) << "about its middle";
}


// ---- the grid, the tab menu and stretchable pictures ----

// A touch in window points, as the overlay gets it in units.
void touch(int type, float x, float y) {
    // The scale is written out as 1.5 here, so this fits only the fixture's view of 800 x 480; a
    // test that changes the size has to use touchAt.
    SdkScreen::shared().onTouch(type, static_cast<int>(x * 1.5f), static_cast<int>(y * 1.5f));
}

void tapView(SdkView* v, float dx = 0) {
    float x = 0, y = 0;
    // The origin is read once, before the touch. A view that scrolls under the finger therefore
    // does not shift the later positions, and dx is the finger's true way across the window.
    v->windowOrigin(x, y);
    touch(INPUT_TOUCH_DOWN, x + v->frame().w / 2, y + v->frame().h / 2);
    touch(INPUT_TOUCH_MOVE, x + v->frame().w / 2 + dx, y + v->frame().h / 2);
    touch(INPUT_TOUCH_UP, x + v->frame().w / 2 + dx, y + v->frame().h / 2);
}

// Sections of amounts: a header and footer each, item sizes per section.
class GridSource : public SdkCollectionViewDataSource, public SdkCollectionViewDelegateFlowLayout {
public:
    std::vector<int> items{7, 1};
    // Sizes and line spacings are looked up by section like the item counts, so the three lists
    // need an entry for each section. A test that adds a section must extend them all.
    std::vector<SdkSize> sizes{SdkSize(66, 36), SdkSize(478, 30)};
    std::vector<float> lineSpacing{6, 0};
    float header = 30, footer = 30;
    int cellsMade = 0;
    std::vector<SdkIndexPath> selected, deselected;

    int numberOfSectionsInCollectionView(SdkCollectionView*) override { return static_cast<int>(items.size()); }
    int numberOfItemsInSection(SdkCollectionView*, int s) override { return items[static_cast<size_t>(s)]; }
    SdkCollectionViewCell* cellForItemAtIndexPath(SdkCollectionView* g, const SdkIndexPath& p) override {
        // The grid hands out a pooled cell or calls the registered maker, so the count in that
        // maker is of cells made, not of cells asked for.
        return g->dequeueReusableCell("cell", p);
    }
    SdkCollectionReusableView* viewForSupplementaryElementOfKind(SdkCollectionView* g, const std::string& kind,
                                                                 const SdkIndexPath& p) override {
        return g->dequeueReusableSupplementaryView(kind, kind == kSdkCollectionElementKindSectionHeader ? "top" : "end",
                                                   p);
    }
    SdkSize sizeForItemAtIndexPath(SdkCollectionView*, const SdkIndexPath& p) override {
        return sizes[static_cast<size_t>(p.section)];
    }
    float minimumLineSpacingForSectionAtIndex(SdkCollectionView*, int s) override {
        return lineSpacing[static_cast<size_t>(s)];
    }
    SdkSize referenceSizeForHeaderInSection(SdkCollectionView* g, int s) override {
        // An empty size means no header. Only the first section has one, and only the last has a
        // footer.
        return s == 0 ? SdkSize(g->frame().w, header) : SdkSize();
    }
    SdkSize referenceSizeForFooterInSection(SdkCollectionView* g, int s) override {
        return s + 1 == static_cast<int>(items.size()) ? SdkSize(g->frame().w, footer) : SdkSize();
    }
    void didSelectItemAtIndexPath(SdkCollectionView*, const SdkIndexPath& p) override { selected.push_back(p); }
    void didDeselectItemAtIndexPath(SdkCollectionView*, const SdkIndexPath& p) override { deselected.push_back(p); }

    SdkCollectionView* make(const SdkRect& frame) {
        SdkCollectionViewFlowLayout layout;
        layout.sectionInset = SdkEdgeInsets(10, 10, 10, 10);
        layout.minimumInteritemSpacing = 11;
        // A fallback only: the delegate answers with 6 and 0 for the two sections, and those are
        // what the rows are laid out with.
        layout.minimumLineSpacing = 11;
        auto* grid = new SdkCollectionView(frame, layout);
        grid->setDataSource(this);
        grid->setDelegate(this);
        grid->registerCell("cell", [this](const SdkRect& f) {
            ++cellsMade;
            return new SdkCollectionViewCell(f);
        });
        for (const char* kind : {kSdkCollectionElementKindSectionHeader, kSdkCollectionElementKindSectionFooter}) {
            // The loop variable is a plain char pointer, so one side is turned into a std::string
            // to compare the text instead of the addresses.
            grid->registerSupplementaryView(kind,
                                            kind == std::string(kSdkCollectionElementKindSectionHeader) ? "top" : "end",
                                            [](const SdkRect& f) { return new SdkCollectionReusableView(f); });
        }
        SdkScreen::shared().rootViewController()->view()->addSubview(grid);
        // Comes after the source, the delegate and the makers are in place, since loading calls on
        // all of them. The grid is returned as a plain pointer for looking at; callers do not
        // delete it.
        grid->reloadData();
        return grid;
    }
};

using SdkGrid = SdkScreenCase;

TEST_F(SdkGrid, RowsFillTheSectionWidthBetweenItsInsetsWithHeadersAndFootersAroundThem) {
    GridSource source;
    SdkCollectionView* grid = source.make(SdkRect(0, 0, 500, 200));
    // Width 480 inside the insets takes six 66-point items at 11 apart; the
    // spare 84 points are shared by the five gaps (16.8 each).
    struct Row {
        SdkIndexPath path;
        SdkRect frame;
    };
    // Going down: the header's 30 and the inset's 10 put the first row at 40, and 36 + 6 more put
    // the second at 82. The first section's bottom inset and the second's top inset then both
    // count, giving 82 + 36 + 10 + 10 = 138. The single item of 478 is centred in 480, hence x =
    // 11. The empty frame stands for an item that does not exist.
    const Row rows[] = {
        {{0, 0}, SdkRect(10, 40, 66, 36)},
        {{0, 1}, SdkRect(10 + 82.8f, 40, 66, 36)},
        {{0, 5}, SdkRect(500 - 10 - 66, 40, 66, 36)},
        {{0, 6}, SdkRect(10 + (480 - 66) / 2.0f, 40 + 36 + 6, 66, 36)}, // alone in its row: centred
        {{1, 0}, SdkRect(11, 82 + 36 + 10 + 10, 478, 30)},
        {{1, 1}, SdkRect()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.path.section << "/" << r.path.item);
        const SdkRect f = grid->layoutFrameForItem(r.path);
        EXPECT_NEAR(f.x, r.frame.x, 0.01f);
        EXPECT_NEAR(f.y, r.frame.y, 0.01f);
        EXPECT_EQ(f.w, r.frame.w);
        EXPECT_EQ(f.h, r.frame.h);
        if (r.frame.w > 0) {
            ASSERT_NE(grid->cellForItemAtIndexPath(r.path), nullptr);
            EXPECT_EQ(grid->cellForItemAtIndexPath(r.path)->frame(), f) << "the cell sits where the layout put it";
        } else {
            EXPECT_EQ(grid->cellForItemAtIndexPath(r.path), nullptr);
        }
    }
    EXPECT_EQ(grid->layoutFrameForSupplementary(kSdkCollectionElementKindSectionHeader, 0), SdkRect(0, 0, 500, 30));
    EXPECT_EQ(grid->layoutFrameForSupplementary(kSdkCollectionElementKindSectionHeader, 1), SdkRect());
    EXPECT_EQ(grid->layoutFrameForSupplementary(kSdkCollectionElementKindSectionFooter, 0), SdkRect());
    EXPECT_EQ(grid->layoutFrameForSupplementary(kSdkCollectionElementKindSectionFooter, 1),
              SdkRect(0, 138 + 30 + 10, 500, 30));
    EXPECT_EQ(grid->supplementaryView(kSdkCollectionElementKindSectionFooter, 1)->reuseIdentifier(), "end");
    // The footer starts at 178 and is 30 high, so the content ends at 208.
    EXPECT_EQ(grid->contentSize(), SdkSize(500, 208));
}

TEST_F(SdkGrid, AReloadHandsTheSameViewsOutAgainAndKeepsASelectionThatStillExists) {
    GridSource source;
    SdkCollectionView* grid = source.make(SdkRect(0, 0, 500, 200));
    // Seven items and one, each with a cell of its own.
    EXPECT_EQ(source.cellsMade, 8);
    grid->selectItemAtIndexPath({0, 6}, false, kSdkScrollPositionNone);
    EXPECT_TRUE(grid->cellForItemAtIndexPath({0, 6})->isSelected());

    source.items = {3, 1};
    grid->reloadData();
    EXPECT_EQ(source.cellsMade, 8) << "four cells wait for reuse";
    EXPECT_EQ(grid->numberOfItemsInSection(0), 3);
    EXPECT_TRUE(grid->indexPathsForSelectedItems().empty()) << "item 6 is gone";

    source.items = {9, 1};
    // Selected between the change of the source and the reload. Item 2 exists in both the old and
    // the new count, so it is valid at either time, and the reload must carry the selection over.
    grid->selectItemAtIndexPath({0, 2}, false, kSdkScrollPositionNone);
    grid->reloadData();
    // Ten cells are needed and eight exist, four in use and four in the pool.
    EXPECT_EQ(source.cellsMade, 10) << "only the two cells more are new";
    EXPECT_TRUE(grid->cellForItemAtIndexPath({0, 2})->isSelected());
    EXPECT_FALSE(grid->cellForItemAtIndexPath({0, 3})->isSelected()) << "a reused cell starts unselected";

    // A name nobody registered gives no view (logged), not a crash.
    EXPECT_EQ(grid->dequeueReusableCell("unknown", {0, 0}), nullptr);
}

TEST_F(SdkGrid, ATapSelectsOneItemAndTellsTheDelegateWhileSelectingByCodeScrollsAndTellsNobody) {
    GridSource source;
    source.items = {30, 1}; // five rows: taller than the grid
    SdkCollectionView* grid = source.make(SdkRect(0, 0, 500, 120));
    tapView(grid->cellForItemAtIndexPath({0, 1}));
    tapView(grid->cellForItemAtIndexPath({0, 2}));
    // The second tap moves the selection: the delegate hears of both items chosen and of the first
    // one being given up.
    EXPECT_EQ(source.selected, (std::vector<SdkIndexPath>{{0, 1}, {0, 2}}));
    EXPECT_EQ(source.deselected, (std::vector<SdkIndexPath>{{0, 1}}));
    EXPECT_EQ(grid->indexPathsForSelectedItems(), (std::vector<SdkIndexPath>{{0, 2}}));
    EXPECT_FALSE(grid->cellForItemAtIndexPath({0, 1})->isSelected());

    // A drag that starts on a cell scrolls the grid and selects nothing.
    source.selected.clear();
    // The second item of the second row, at y = 82 to 118, so it is still inside the 120 points
    // that the grid shows.
    SdkCollectionViewCell* c = grid->cellForItemAtIndexPath({0, 7});
    float x = 0, y = 0;
    c->windowOrigin(x, y);
    touch(INPUT_TOUCH_DOWN, x + 30, y + 20);
    touch(INPUT_TOUCH_MOVE, x + 30, y + 5);
    touch(INPUT_TOUCH_MOVE, x + 30, y - 20);
    touch(INPUT_TOUCH_UP, x + 30, y - 20);
    EXPECT_TRUE(source.selected.empty());
    // From 20 below the cell's top to 20 above it is 40 points. The tolerance allows for touches
    // being cut to whole units.
    EXPECT_NEAR(grid->contentOffsetY(), 40, 1.0f);

    source.selected.clear();
    grid->selectItemAtIndexPath({0, 24}, true, kSdkScrollPositionTop);
    EXPECT_TRUE(source.selected.empty());
    step(0.5f);
    // Item 24 is in the fifth row, at 40 + 4 * 42 = 208. The content is 334 high, so the grid can
    // scroll to 334 - 120 = 214 and the row does reach the top. The other section's item is at
    // 264, beyond that limit, so the next selection stops at 214.
    EXPECT_NEAR(grid->contentOffsetY(), grid->layoutFrameForItem({0, 24}).y, 0.01f) << "the item's row at the top";
    grid->selectItemAtIndexPath({1, 0}, false, kSdkScrollPositionTop);
    EXPECT_NEAR(grid->contentOffsetY(), grid->contentSize().h - 120, 0.01f) << "kept within the content";
    EXPECT_EQ(grid->indexPathsForSelectedItems(), (std::vector<SdkIndexPath>{{1, 0}}));
}

class MenuSource : public SdkHorizMenuDataSource, public SdkHorizMenuDelegate {
public:
    std::vector<std::string> titles;
    // Indexes the menu reported through its delegate, in order; a selection made by code must
    // leave it as it is.
    std::vector<int> told;
    int numberOfItemsForMenu(SdkHorizMenu*) override { return static_cast<int>(titles.size()); }
    std::string titleForItemAtIndex(SdkHorizMenu*, int i) override { return titles[static_cast<size_t>(i)]; }
    void horizMenuItemSelectedAtIndex(SdkHorizMenu*, int i) override { told.push_back(i); }
};

using SdkTabMenu = SdkScreenCase;

TEST_F(SdkTabMenu, ATapSelectsTheTitleUnderItAndADragScrollsTheTitlesWiderThanTheMenu) {
    MenuSource source;
    source.titles = {u8"充值卡", u8"支付宝", u8"财付通", u8"银联", u8"另一种很长的支付方式"};
    auto* menu = new SdkHorizMenu(SdkRect(0, 0, 200, 50));
    menu->setDataSource(&source);
    menu->setDelegate(&source);
    SdkScreen::shared().rootViewController()->view()->addSubview(menu);
    menu->reloadData();
    ASSERT_EQ(menu->itemCount(), 5);
    EXPECT_EQ(menu->selectedIndex(), -1);
    EXPECT_EQ(menu->itemLabel(1)->text(), u8"支付宝");
    menu->setSelectedIndex(0, false);
    // There are five titles, so 9 is out of range; it is ignored and the selection stays on 0.
    menu->setSelectedIndex(9, false);
    EXPECT_EQ(menu->selectedIndex(), 0);
    EXPECT_TRUE(source.told.empty()) << "selecting by code tells nobody";
    EXPECT_EQ(menu->itemLabel(0)->textColor(), SdkHorizMenu::kSelectedTitleColor);

    tapView(menu->itemLabel(1));
    EXPECT_EQ(source.told, std::vector<int>{1});
    EXPECT_EQ(menu->selectedIndex(), 1);
    EXPECT_EQ(menu->itemLabel(0)->textColor(), SdkHorizMenu::kTitleColor);

    // Dragged left by 60 points: the titles move and nothing is chosen.
    touch(INPUT_TOUCH_DOWN, 150, 25);
    touch(INPUT_TOUCH_MOVE, 120, 25);
    touch(INPUT_TOUCH_MOVE, 90, 25);
    touch(INPUT_TOUCH_UP, 90, 25);
    EXPECT_EQ(source.told, std::vector<int>{1});
    EXPECT_NEAR(menu->contentOffsetX(), 60, 0.01f);
    // Far more than there is to scroll, to find the limit: the summed widths of the titles less
    // the menu's 200 points. It also brings the last title into view, which the tap below needs.
    menu->setContentOffsetX(1e6f);
    float width = 0;
    for (int i = 0; i < menu->itemCount(); ++i) {
        width += menu->itemLabel(i)->frame().w;
    }
    EXPECT_NEAR(menu->contentOffsetX(), width - 200, 0.01f) << "the last title ends at the menu's right";
    tapView(menu->itemLabel(4));
    EXPECT_EQ(source.told, (std::vector<int>{1, 4}));
}

TEST_F(SdkWidgets, AStretchablePictureKeepsItsCapsAndStretchesOnlyItsMiddle) {
    const char* package = std::getenv("PZSDK_TEST_PACKAGE");
    ASSERT_NE(package, nullptr);
    appSetResRoot(package);
    // button.png is 241 x 35 pixels; at 1.5 units a point the caps of 120 and
    // 17 points are 180 and 26 units.
    struct Row {
        float w;
        std::vector<int> columns; // the pieces' x edges on the screen, in units
    };
    // The edges follow from rounding to units: 241 points are 361.5, taken as 362, so the right
    // cap starts at 362 - 180 = 182 and the middle is 2 wide. At 100 points the caps would need
    // 360 of 150 units, so each gets 75 and the two inner edges meet.
    const Row rows[] = {
        {300, {0, 180, 270, 450}},
        {241, {0, 180, 182, 362}},
        {100, {0, 75, 75, 150}}, // narrower than the caps: both shrink alike, no middle
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.w);
        DrawRecorder::clear();
        SdkImageView image(SdkRect(0, 0, r.w, 35), "button.png");
        image.setCapInsets(SdkEdgeInsets(17, 120, 17, 120));
        ASSERT_TRUE(image.hasImage());
        image.draw();
        const auto pieces = DrawRecorder::callsOf("drawBitmap");
        const bool middle = r.columns[2] > r.columns[1];
        // Three columns by three rows, or two by three when no middle column is left.
        ASSERT_EQ(pieces.size(), middle ? 9u : 6u);
        for (const DrawCall& c : pieces) {
            // {texW, texH, x, y, w, h, x1, y1, x2, y2, x3, y3, ...}; the upload stretched the
            // picture to a power of two, so its pixels are read back in the picture's own.
            const float kx = 241.0f / c.args[0], ky = 35.0f / c.args[1];
            const int x = c.args[2], y = c.args[3], w = c.args[4], h = c.args[5];
            // The corners run top left, top right, then a bottom one, so the right edge is x2 at
            // index 8 and the bottom edge is y3 at index 11.
            const float srcL = c.args[6] * kx, srcR = c.args[8] * kx, srcT = c.args[7] * ky, srcB = c.args[11] * ky;
            if (x == 0) {
                EXPECT_EQ(w, r.columns[1]);
                EXPECT_NEAR(srcL, 0, 0.6f);
                EXPECT_NEAR(srcR, 120, 0.6f) << "the left cap whole";
            } else if (x == r.columns[2]) {
                EXPECT_EQ(w, r.columns[3] - r.columns[2]);
                EXPECT_NEAR(srcL, 121, 0.6f) << "the right cap whole";
                EXPECT_NEAR(srcR, 241, 0.6f);
            } else {
                EXPECT_EQ(x, r.columns[1]);
                EXPECT_NEAR(srcR - srcL, 1, 1.0f) << "only the middle column grows (a texture pixel or two)";
            }
            if (y == 0) {
                EXPECT_EQ(h, 26);
                EXPECT_NEAR(srcB - srcT, 17, 0.6f);
            } else if (y == 27) {
                EXPECT_EQ(h, 26) << "53 units high in all";
                EXPECT_NEAR(srcB - srcT, 17, 0.6f);
            } else {
                // The height is 35 * 1.5 = 52.5, taken as 53 units. Two caps of 26 leave a middle
                // row of a single unit at y = 26, and the bottom cap starts at 27.
                EXPECT_EQ(std::make_pair(y, h), std::make_pair(26, 1));
            }
        }
    }
    // Without caps the whole picture is stretched once.
    DrawRecorder::clear();
    SdkImageView plain(SdkRect(0, 0, 300, 35), "button.png");
    plain.draw();
    EXPECT_EQ(DrawRecorder::callsOf("drawBitmap").size(), 1u);
}

} // namespace sdk_screen_test
