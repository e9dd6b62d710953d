// The roll message bar on the shared 530 x 20 geometry with a scripted source,
// counted in ticks of its handle: moving, resting, asking again, the shared
// counter between two bars; and the scene base's shared bar: made once, placed
// by the screen's position when it shows, taken off when it hides.
#include "scene_base_fixture.h"

#include <deque>
#include <map>

#include "RollText.h"
#include "TextItem.h"

using namespace tessel;
using namespace scenetest;

namespace {

// A bar whose texts come from a script per source type; an empty script has none due.
struct ScriptedBar : RollText {
    ScriptedBar() : RollText(ROLL_VERTICAL) { initBound(130, 455, 530, 20); }
    // An empty queue answers 0 and leaves text untouched; otherwise the front entry is handed over
    // once, so a script of one text answers 1 and then 0.
    int fetchText(std::string& text) override {
        // Logged before the queue is looked at, so asks that find nothing are counted too.
        askedAt.push_back(sm_iTickCount);
        // operator[] makes an empty queue for a type the test never scripted, which then reads as
        // none due.
        std::deque<std::string>& due = script[m_nType];
        if (due.empty()) {
            return 0;
        }
        text = due.front();
        due.pop_front();
        return 1;
    }
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            handle(0.016f);
        }
    }
    // The bar is 20 high, so -20 is just below it, 0 puts the first line in view and 20 the
    // second.
    int offset() const { return m_pTextItem->m_nViewPortY; }
    std::string shown() const { return m_pTextItem->getString(); }

    std::map<int, std::deque<std::string>> script;
    std::vector<int64_t> askedAt; // the shared counter at each ask
};

class RollTextTest : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        // The counter is static and survives from one test to the next; the asks are checked
        // against absolute values, so each test has to start from 0.
        RollText::sm_iTickCount = 0;
    }
};

// The first ask comes at counter 1 and loading sets the counter back to 0, so after n ticks it
// reads n - 1. A last line rests from its move's start at 0: at 101 more than 100 ticks have
// passed and the rest ends, and the next ask follows one tick later, at 102. An ask that finds
// nothing does not reset the counter, hence 103.
TEST_F(RollTextTest, AOneLineTextRisesRestsAndAsksAgainAfterAHundredTicks) {
    ScriptedBar bar;
    bar.script[ROLL_TYPE_WORLD] = {"hello"};
    bar.tick();
    EXPECT_EQ(bar.m_nCount, 1);
    EXPECT_EQ(bar.m_nStep, 1);
    EXPECT_EQ(bar.offset(), -19) << "starts below the bar and moves in the loading tick";
    bar.tick(18);
    EXPECT_EQ(bar.offset(), -1);
    bar.tick();
    EXPECT_EQ(bar.offset(), 0) << "fully in view after 20 ticks";
    EXPECT_EQ(bar.m_nState, RollText::STATE_RESTING);
    bar.tick(81);
    EXPECT_EQ(bar.askedAt.size(), 1u) << "rests until 100 ticks after its move began";
    bar.tick(3);
    ASSERT_EQ(bar.askedAt.size(), 3u) << "nothing due: asked every tick";
    EXPECT_EQ(bar.askedAt[1], 102);
    EXPECT_EQ(bar.askedAt[2], 103);
    EXPECT_EQ(bar.shown(), "hello") << "the old text stays while none is due";
}

// The first line's move ends at counter 41, once more than 40 ticks have passed, and its rest ends
// at 142. The second line starts moving in that same tick, which is why its offset is already 1.
// Its rest counts from 142, ends at 243, and the ask comes at 244.
TEST_F(RollTextTest, TheSecondLineMovesAfterTheFirstLinesMoveAndRest) {
    ScriptedBar bar;
    bar.script[ROLL_TYPE_WORLD] = {"one\ntwo"};
    bar.tick(20);
    ASSERT_EQ(bar.m_nCount, 2);
    EXPECT_EQ(bar.offset(), 0);
    EXPECT_EQ(bar.m_nState, RollText::STATE_MOVING) << "a line that is not the last moves for 40 ticks";
    bar.tick(122); // counter 141: 40 of moving, 100 of rest
    EXPECT_EQ(bar.offset(), 0);
    EXPECT_EQ(bar.m_nIndex, 0);
    bar.tick();
    EXPECT_EQ(bar.m_nIndex, 1);
    EXPECT_EQ(bar.offset(), 1);
    bar.tick(19);
    EXPECT_EQ(bar.offset(), 20);
    EXPECT_EQ(bar.m_nState, RollText::STATE_RESTING);
    bar.tick(82);
    EXPECT_EQ(bar.askedAt.size(), 1u);
    bar.tick();
    EXPECT_EQ(bar.askedAt, (std::vector<int64_t>{1, 244})) << "the last line rests from its move's start";
}

// An empty string gives a line count of 0 yet takes the path of a line that is not the last: move
// over at 41, rest over at 142, ask at 143.
TEST_F(RollTextTest, ATextShorterThanALineStillMovesAndRests) {
    ScriptedBar bar;
    bar.script[ROLL_TYPE_WORLD] = {""};
    bar.tick();
    EXPECT_EQ(bar.m_nCount, 0);
    bar.tick(142);
    EXPECT_EQ(bar.askedAt.size(), 1u);
    bar.tick();
    EXPECT_EQ(bar.askedAt, (std::vector<int64_t>{1, 143})) << "one move of 40 ticks and one rest of 100";
}

TEST_F(RollTextTest, SetTypeReplacesTheTextAtOnceOnlyWhenTheNewSourceHasOne) {
    ScriptedBar bar;
    bar.script[ROLL_TYPE_WORLD] = {"world"};
    // One loading tick to -19 and four more steps give -15.
    bar.tick(5);
    bar.setType(ROLL_TYPE_LEAGUE);
    EXPECT_EQ(bar.shown(), "world");
    EXPECT_EQ(bar.offset(), -15) << "the old text stays where it is";
    EXPECT_EQ(bar.m_nState, RollText::STATE_WAITING);
    bar.script[ROLL_TYPE_LEAGUE] = {"league"};
    // Setting the type the bar already has asks the source again. The new text takes its first
    // step inside setType, so it stands at -19 without any tick.
    bar.setType(ROLL_TYPE_LEAGUE);
    EXPECT_EQ(bar.shown(), "league");
    EXPECT_EQ(bar.offset(), -19);
    EXPECT_EQ(bar.m_nState, RollText::STATE_MOVING);
}

// Loading the second bar's text resets the shared counter while the first bar still holds the
// start time 41. Its next tick computes 1 - 41 = -40, which has to end the rest; waiting for the
// counter to pass 141 again would stall the bar for as long as other bars keep loading.
TEST_F(RollTextTest, ASecondBarsNewTextMakesTheFirstBarsTimeOver) {
    ScriptedBar first;
    first.script[ROLL_TYPE_WORLD] = {"one\ntwo"};
    first.tick(50);
    ASSERT_EQ(first.m_nState, RollText::STATE_RESTING);
    ASSERT_EQ(first.m_llStateTime, 41);
    ScriptedBar second;
    second.script[ROLL_TYPE_WORLD] = {"other"};
    second.tick();
    EXPECT_EQ(RollText::sm_iTickCount, 0);
    first.tick();
    EXPECT_EQ(first.m_nIndex, 1) << "a negative elapsed time is past the rest";
    EXPECT_EQ(first.m_nState, RollText::STATE_MOVING);
}

TEST_F(RollTextTest, SetPositionMovesTheBarWithoutMarkingIt) {
    ScriptedBar bar;
    // Taken after initBound, so only a change made by setPosition can show up in the comparison.
    const int before[4] = {bar.m_nFreshSX, bar.m_nFreshSY, bar.m_nFreshEX, bar.m_nFreshEY};
    bar.setPosition(55, 439);
    EXPECT_EQ(bar.getX(), 55);
    EXPECT_EQ(bar.getY(), 439);
    const int after[4] = {bar.m_nFreshSX, bar.m_nFreshSY, bar.m_nFreshEX, bar.m_nFreshEY};
    EXPECT_TRUE(std::equal(before, before + 4, after));
}

class SharedRollBar : public SceneBaseTest {
protected:
    // The bar is static and does not belong to the scene, so it leaves the component tree before
    // it is destroyed, and both happen before the base class deletes the scene.
    void TearDown() override {
        if (SceneBase::sm_pRollMsgBar != nullptr) {
            scene->remove(SceneBase::sm_pRollMsgBar);
        }
        SceneBase::destroyRollMsgBar();
        SceneBaseTest::TearDown();
    }
};

TEST_F(SharedRollBar, MadeOncePlacedByTheScreenAndTakenOffWhenItHides) {
    SceneBase::initRollMsgBar();
    RollText* bar = SceneBase::sm_pRollMsgBar;
    ASSERT_NE(bar, nullptr);
    // A second call must keep the existing bar, since scenes and this test hold its pointer.
    SceneBase::initRollMsgBar();
    EXPECT_EQ(SceneBase::sm_pRollMsgBar, bar);
    EXPECT_EQ(bar->m_eDirection, ROLL_VERTICAL);
    EXPECT_EQ(bar->getShowPriority(), 9);
    EXPECT_FALSE(bar->isFocusable());
    EXPECT_EQ(bar->getX(), 130);
    EXPECT_EQ(bar->getWidth(), 530);

    // The type and its first text take effect here, before the scene shows; position and size are
    // checked only after showNotify.
    scene->setHasRollMsgBar(true, ROLL_BAR_POS_SHORT, ROLL_TYPE_LEAGUE);
    EXPECT_EQ(bar->m_nType, ROLL_TYPE_LEAGUE);
    EXPECT_EQ(bar->m_nState, RollText::STATE_MOVING) << "the league source's first text is fetched at once";
    scene->showNotify();
    ASSERT_GE(scene->getComponentIndexOf(bar), 0);
    EXPECT_EQ(bar->getX(), 55);
    EXPECT_EQ(bar->getY(), 439);
    EXPECT_EQ(bar->getWidth(), 255);
    EXPECT_EQ(bar->getHeight(), 20);
    scene->hideNotify();
    EXPECT_LT(scene->getComponentIndexOf(bar), 0);

    scene->setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    scene->showNotify();
    // Showing twice without hiding in between must not add the bar a second time, which the count
    // below confirms.
    scene->showNotify();
    EXPECT_EQ(scene->getComponentIndexOf(bar), scene->getComponentsCount() - 1) << "appended once, on top";
    int copies = 0;
    for (int i = 0; i < scene->getComponentsCount(); ++i) {
        copies += scene->getComponent(i) == bar ? 1 : 0;
    }
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(bar->getX(), 130);
    EXPECT_EQ(bar->getY(), 455);
    EXPECT_EQ(bar->getWidth(), 530);
}

TEST_F(SharedRollBar, AScreenWithoutTheBarLeavesItAlone) {
    SceneBase::initRollMsgBar();
    scene->showNotify();
    EXPECT_LT(scene->getComponentIndexOf(SceneBase::sm_pRollMsgBar), 0);
    SceneBase::destroyRollMsgBar();
    EXPECT_EQ(SceneBase::sm_pRollMsgBar, nullptr);
    testing::internal::CaptureStderr();
    // With no bar made, the call writes a message to stderr and still records the flag, so the
    // showNotify after it has to cope with a wanted bar that does not exist.
    scene->setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("roll message bar"), std::string::npos);
    scene->showNotify();
    EXPECT_TRUE(scene->m_bHasRollMsgBar);
}

} // namespace
