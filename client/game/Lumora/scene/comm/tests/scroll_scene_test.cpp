// The paged scene on the real client, headless through the screen harness: a
// three-page test screen on page 2 (a right drag brings page 1 in from the
// left, a left drag page 3 from the right). Counts of frames are counted in
// ticks: the tick that dispatches an input event also runs the frame's handle.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app_render.h"

#include "paged_screen.h"

using namespace tessel;
using pagedtest::PagedScreen;

namespace {

// Drives a PagedScreen with scripted touches and keys, one tick at a time, and checks page
// positions, the current and target page, the recorded hooks and what reaches the children. gtest
// builds a new fixture for each test, so every test starts its own client and screen, at rest on
// the page that startPage names. Most tests go through drag and release; others call moveLeft,
// moveRight or directMove, or set the move fields by hand. Expected positions depend on the exact
// number of ticks, so an added or dropped tick shifts them.
class ScrollSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen.start()) << screen.error();
        CProject* project = screen.addProject(pagedtest::kProjectName, pagedtest::testProject());
        ASSERT_NE(project, nullptr) << screen.error();
        // startPage is called here and not in a constructor, where the override of a derived
        // fixture would not be reached yet.
        paged = new PagedScreen(project, startPage());
        screen.show(paged);
        screen.tick();
    }
    // Must name a page from 1 to 3, the ones PagedScreen builds.
    virtual int startPage() { return 2; }

    // Down at (x, 240) and a move to each of xs, one tick per event.
    void drag(int x, std::initializer_list<int> xs) {
        screen.touchDown(x, 240);
        screen.tick();
        for (int to : xs) {
            screen.touchMove(to, 240);
            screen.tick();
        }
    }
    // The tick here already runs the first frame of the move that the release starts: a page 10
    // pixels out is back in place when this returns.
    void release(int x) {
        screen.touchUp(x, 240);
        screen.tick();
    }

    screentest::ScreenHarness screen;
    PagedScreen* paged = nullptr;
};

// Page 1 has no page before it: getNextRightSceneId answers 0 there, so a right drag finds no
// neighbour.
class OnFirstPage : public ScrollSceneTest {
    int startPage() override { return 1; }
};

TEST_F(ScrollSceneTest, ShowsTheCurrentPageAtTheOriginAndKeepsNoBackTarget) {
    EXPECT_EQ(paged->m_nPageWidth, 800);
    EXPECT_EQ(paged->m_nPageHeight, 480);
    EXPECT_TRUE(paged->pageShown(2));
    EXPECT_FALSE(paged->pageShown(1));
    EXPECT_FALSE(paged->pageShown(3));
    EXPECT_EQ(paged->pageX(2), 0);
    TScenePara para{};
    para.returnScene = SCENE_PET_MAIN;
    paged->showMap(&para);
    EXPECT_EQ(paged->m_nBackTargetScene, 0) << "a paged scene keeps no back target";
}

TEST_F(ScrollSceneTest, TheSwipeStartsAtTwentyPixelsAndFollowsTheFinger) {
    // 19 pixels, one short of the threshold.
    drag(400, {419});
    EXPECT_EQ(paged->m_nTargetPage, -1);
    EXPECT_EQ(paged->pageX(2), 0);
    EXPECT_FALSE(paged->pageShown(1));

    screen.touchMove(420, 240);
    screen.tick();
    EXPECT_EQ(paged->m_nTargetPage, 1);
    EXPECT_TRUE(paged->pageShown(1));
    // The full 20 pixels count once the swipe starts, the threshold is not taken off: page 1
    // stands at 20 - 800 = -780, always one page width left of page 2.
    EXPECT_EQ(paged->pageX(1), -780);
    EXPECT_EQ(paged->pageX(2), 20);
    EXPECT_EQ(paged->hooks, (std::vector<std::string>{"rightInit"}));

    screen.touchMove(455, 240);
    screen.tick();
    EXPECT_EQ(paged->pageX(1), -745);
    EXPECT_EQ(paged->pageX(2), 55);
    // The move is not the children's: the probe under the finger heard nothing of it.
    EXPECT_TRUE(paged->probe->moves.empty());
    // isMoving tells of the animated move only, not of pages that follow a finger.
    EXPECT_FALSE(paged->isMoving());
}

TEST_F(ScrollSceneTest, ARightReleaseAtThirtyBringsPageOneInBySixtyAFrame) {
    drag(400, {430});
    ASSERT_EQ(paged->pageX(1), -770);
    // Sent without release(), whose own tick would run frame 1 before the loop could check it.
    screen.touchUp(430, 240);
    for (int frame = 1; frame <= 12; ++frame) {
        screen.tick();
        EXPECT_EQ(paged->pageX(1), -770 + 60 * frame) << frame;
        EXPECT_EQ(paged->pageX(2), 30 + 60 * frame) << frame;
    }
    // Twelve frames leave page 1 at -770 + 720 = -50, so a full step would overshoot to 10; the
    // last step is cut to end at 0.
    screen.tick(); // 13
    EXPECT_EQ(paged->pageX(1), 0);
    EXPECT_EQ(paged->m_nCurPage, 2) << "the move ends on the frame after the page is in place";
    EXPECT_TRUE(paged->isMoving());
    screen.tick(); // 14
    EXPECT_EQ(paged->hooks, (std::vector<std::string>{"rightInit", "rightOver"}));
    EXPECT_EQ(paged->m_nCurPage, 1);
    EXPECT_EQ(paged->m_nTargetPage, -1);
    EXPECT_FALSE(paged->isMoving());
    EXPECT_TRUE(paged->pageShown(1));
    EXPECT_FALSE(paged->pageShown(2));
    // The page that left is hidden and also put back at the origin.
    EXPECT_EQ(paged->pageX(2), 0);
}

TEST_F(ScrollSceneTest, BackBelowTheThresholdTheOldPageReboundsAsALeftMove) {
    drag(400, {440, 410});
    EXPECT_EQ(paged->pageX(2), 10);
    EXPECT_EQ(paged->pageX(1), -790);
    release(410);
    EXPECT_EQ(paged->pageX(2), 0) << "in place after one frame";
    EXPECT_EQ(paged->pageX(1), -800);
    EXPECT_TRUE(paged->isMoving());
    screen.tick();
    // The rebound ends with the hook of a left move though no leftInit came before it, and the
    // current page stays 2. A hook that ends a move therefore doesn't prove that the page changed.
    EXPECT_EQ(paged->hooks, (std::vector<std::string>{"rightInit", "leftOver"}));
    EXPECT_EQ(paged->m_nCurPage, 2);
    EXPECT_FALSE(paged->isMoving());
    EXPECT_FALSE(paged->pageShown(1));
}

TEST_F(ScrollSceneTest, ReleasedOverItsStartAPulledPageStillRebounds) {
    drag(400, {440});
    // No move to 400 is sent first, so page 2 is still 40 pixels out when the finger lifts at a
    // distance of 0 from its start.
    release(400);
    screen.tick(2);
    EXPECT_EQ(paged->m_nCurPage, 2);
    EXPECT_EQ(paged->pageX(2), 0);
    EXPECT_FALSE(paged->pageShown(1));
    EXPECT_FALSE(paged->isMoving());
}

TEST_F(ScrollSceneTest, CrossingBackOverTheStartSwitchesToTheLeftNeighbour) {
    drag(400, {430, 370});
    EXPECT_EQ(paged->m_nTargetPage, 3);
    // 370 is 30 left of the start, so page 3 stands at 800 - 30 = 770, while page 1 is hidden and
    // reset to the origin.
    EXPECT_EQ(paged->pageX(3), 770);
    EXPECT_EQ(paged->pageX(2), -30);
    EXPECT_FALSE(paged->pageShown(1));
    EXPECT_EQ(paged->pageX(1), 0);
    EXPECT_EQ(paged->hooks, (std::vector<std::string>{"rightInit", "leftInit"}));
    // Then released past the threshold: page 3 comes in.
    release(370);
    // The 770 pixels take 13 frames at 60 each and one more to end the move; the release ran the
    // first, so 15 more ticks are enough.
    screen.tick(15);
    EXPECT_EQ(paged->m_nCurPage, 3);
    EXPECT_EQ(paged->hooks.back(), "leftOver");
}

TEST_F(OnFirstPage, WithoutARightNeighbourADragMovesNothingAndTheReleaseTapsTheSprite) {
    drag(400, {450});
    EXPECT_TRUE(paged->probe->moves.empty()) << "no page moved, and still no move reached a child";
    EXPECT_EQ(paged->m_nTargetPage, -1);
    EXPECT_EQ(paged->pageX(1), 0);
    EXPECT_FALSE(paged->pageShown(2));
    release(450);
    ASSERT_EQ(paged->clicks.size(), 1u);
    auto* sprite = dynamic_cast<CABase*>(paged->clicks[0]);
    ASSERT_NE(sprite, nullptr);
    // The click is told to be the sprite's by its x of 100.
    EXPECT_EQ(sprite->getX(), pagedtest::kSpriteX);
    EXPECT_TRUE(paged->hooks.empty());
}

TEST_F(ScrollSceneTest, AMoveRefusesAnotherMoveKeysAndSwipes) {
    ASSERT_TRUE(paged->moveLeft(0, true));
    EXPECT_EQ(paged->m_nTargetPage, 3);
    screen.tick();
    const int page3 = paged->pageX(3);
    EXPECT_EQ(page3, 740);
    // The answer is true either way, so the target page and the direction flag have to show that
    // the running move was kept.
    EXPECT_TRUE(paged->moveRight(0, true)) << "refused, answering true";
    EXPECT_EQ(paged->m_nTargetPage, 3);
    EXPECT_FALSE(paged->m_bMoveRight);
    EXPECT_FALSE(paged->pageShown(1));

    screen.pressKey(APP_KEY_DOWN);
    screen.tick(2);
    EXPECT_TRUE(paged->probe->keys.empty()) << "keys are swallowed during a move";

    screen.touchDown(400, 240);
    screen.tick();
    // -1 is the value while no swipe is being followed.
    EXPECT_EQ(paged->m_nTouchStartX, -1) << "no swipe starts during a move";
    screen.touchUp(400, 240);
    // Page 3 needs 14 frames for its 800 pixels and a 15th to end, so the key and touch above,
    // within the first four ticks, fell inside the move.
    screen.tick(20);
    ASSERT_FALSE(paged->isMoving());
    EXPECT_EQ(paged->m_nCurPage, 3);

    screen.pressKey(APP_KEY_DOWN);
    screen.tick(2);
    EXPECT_EQ(paged->probe->keys, (std::vector<int>{APP_KEY_DOWN}));
}

TEST_F(ScrollSceneTest, APopUpOrTheInputLockStartsNoSwipe) {
    Component popUp;
    popUp.setSize(100, 100);
    paged->addPopComponent(&popUp, false);
    drag(400, {450});
    EXPECT_EQ(paged->m_nTouchStartX, -1);
    EXPECT_EQ(paged->m_nTargetPage, -1);
    release(450);
    // popUp is a local and the screen outlives it, so it must be taken off before the test
    // returns; the checks below also need it gone.
    paged->removePopComponent(&popUp);

    paged->m_nInputLockCount = 1;
    drag(400, {450});
    EXPECT_EQ(paged->m_nTouchStartX, -1);
    EXPECT_EQ(paged->m_nTargetPage, -1);
    EXPECT_EQ(paged->pageX(2), 0);
    release(450);
    paged->m_nInputLockCount = 0;

    // The same drag as in both refused cases, which shows that the pop-up and the lock were what
    // held it back.
    drag(400, {450});
    EXPECT_EQ(paged->m_nTargetPage, 1) << "with neither, the swipe starts";
}

// Vertical moves are set up by the subclass and animated here, 100 a frame.
TEST_F(ScrollSceneTest, UpAndDownMovesStepByAHundred) {
    paged->m_nTargetPage = 3;
    paged->getPage(3)->setPosition(0, 480);
    paged->getPage(3)->setVisible(true);
    // Setting the flag starts the animation, so the target page is placed and shown before it.
    paged->m_bMoveUp = true;
    std::vector<int> ys;
    for (int i = 0; i < 5; ++i) {
        screen.tick();
        ys.push_back(paged->pageY(3));
        EXPECT_EQ(paged->pageY(2), paged->pageY(3) - 480);
    }
    // The last step is cut from 100 to 80 to stop at 0, and the hook follows on the sixth tick, as
    // with sideways moves.
    EXPECT_EQ(ys, (std::vector<int>{380, 280, 180, 80, 0}));
    EXPECT_TRUE(paged->hooks.empty());
    screen.tick();
    EXPECT_EQ(paged->hooks, (std::vector<std::string>{"upOver"}));
    EXPECT_EQ(paged->m_nCurPage, 3);

    paged->m_nTargetPage = 1;
    paged->getPage(1)->setPosition(0, -480);
    paged->getPage(1)->setVisible(true);
    paged->m_bMoveDown = true;
    screen.tick(5);
    EXPECT_EQ(paged->pageY(1), 0);
    EXPECT_EQ(paged->pageY(3), 480);
    screen.tick();
    EXPECT_EQ(paged->hooks.back(), "downOver");
    EXPECT_EQ(paged->m_nCurPage, 1);
    EXPECT_FALSE(paged->isMoving());
}

TEST_F(ScrollSceneTest, DirectMoveJumpsWithoutAHookAndIgnoresPagesThatAreNotThere) {
    paged->directMove(3);
    EXPECT_EQ(paged->m_nCurPage, 3);
    EXPECT_TRUE(paged->pageShown(3));
    EXPECT_EQ(paged->pageX(3), 0);
    EXPECT_FALSE(paged->pageShown(2));
    EXPECT_TRUE(paged->hooks.empty());
    EXPECT_FALSE(paged->isMoving());

    // The numbers just outside the valid pages 1 to 3, one on each side.
    for (int page : {0, 4}) {
        testing::internal::CaptureStderr();
        paged->directMove(page);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("no page " + std::to_string(page)), std::string::npos) << log;
        EXPECT_EQ(paged->m_nCurPage, 3);
        EXPECT_EQ(paged->m_nTargetPage, -1);
        EXPECT_TRUE(paged->pageShown(3));
    }
}

// A jump while a move runs ends the move first: nothing keeps moving, keys reach
// the page again and every page rests at the origin, only the new one shown.
TEST_F(ScrollSceneTest, ADirectMoveEndsARunningMove) {
    // The cases share one screen and run in order, each starting on the page the last one jumped
    // to: 2, then 3, then 1. Only the first jumps to the page already coming in; the others jump
    // to a page that takes no part in the move.
    struct Case {
        const char* name;
        std::function<void()> start;
        int jumpTo;
    } cases[] = {
        {"left move, onto the page coming in", [&] { ASSERT_TRUE(paged->moveLeft(0, true)); }, 3},
        {"right move", [&] { ASSERT_TRUE(paged->moveRight(0, true)); }, 1},
        {"up move",
         [&] {
             // Picks a target other than the current page; in this order the current page is 1, so
             // the target is 3.
             paged->m_nTargetPage = paged->m_nCurPage == 3 ? 1 : 3;
             paged->getPage(paged->m_nTargetPage)->setPosition(0, 480);
             paged->getPage(paged->m_nTargetPage)->setVisible(true);
             paged->m_bMoveUp = true;
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        paged->hooks.clear();
        c.start();
        // Three frames cover 180 of 800 pixels sideways or 300 of 480 upwards, so the move is
        // still under way at the jump.
        screen.tick(3);
        // A failed ASSERT inside a start lambda only leaves the lambda; this check is what stops
        // the test if no move began.
        ASSERT_TRUE(paged->isMoving());
        paged->directMove(c.jumpTo);
        EXPECT_FALSE(paged->isMoving());
        EXPECT_EQ(paged->m_nCurPage, c.jumpTo);
        EXPECT_EQ(paged->m_nTargetPage, -1);
        // Frames after the jump, in which a move that was not fully ended would shift a page or
        // call its hook.
        screen.tick(3);
        for (int page = 1; page <= 3; ++page) {
            EXPECT_EQ(paged->pageX(page), 0) << page;
            EXPECT_EQ(paged->pageY(page), 0) << page;
            EXPECT_EQ(paged->pageShown(page), page == c.jumpTo) << page;
        }
        for (const std::string& hook : paged->hooks)
            EXPECT_EQ(hook.find("Over"), std::string::npos) << "the ended move calls no hook: " << hook;
        // The probe keeps its keys across the cases, so the count is compared with the one before
        // the press.
        const size_t keys = paged->probe->keys.size();
        screen.pressKey(APP_KEY_DOWN);
        screen.tick(2);
        EXPECT_EQ(paged->probe->keys.size(), keys + 1) << "keys reach the page";
    }
}

} // namespace
