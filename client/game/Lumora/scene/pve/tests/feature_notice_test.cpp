// The feature-open notice on the stage road of "play": each notice's frame,
// animation and close button, the entrance stepped frame by frame (what shows
// when, the picture's spring and fade), the modal stacking, the tag-3 sprite and
// a notice shown twice. One started client; the OK table is RoadClicksTest's.
#include "road_screen.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "GNOpenMsg.h"
#include "PanelLayout.h"

namespace roadtest {

namespace feature_notice_test {

// The notice's animations appended to the panel: actions that are no studio element.
std::vector<CAction*> animationsOf(GNOpenMsg* panel) {
    std::vector<CAction*> out;
    // Only direct children are looked at, and the cast gives null for those that are no CAction.
    // The pointers are borrowed from the panel, which takes animations out again, so ask for a new
    // list after each tick or show.
    for (int i = 0; i < panel->getComponentsCount(); ++i)
        if (auto* a = dynamic_cast<CAction*>(panel->getComponent(i)))
            out.push_back(a);
    return out;
}

// Whether the animation is action 0 of that studio object: each object's action has a size of its own.
bool isActionOf(CAction* shown, CProject* project, int object) {
    // Goes by width and height, so it tells two objects apart only while their sizes differ. A
    // missing sprite or action gives false, which fails the caller's check instead of crashing.
    CABase* sprite = panelProjectSprite(project, object);
    CABase* action = sprite != nullptr ? sprite->GetAction(0) : nullptr;
    return action != nullptr && shown->getWidth() == action->getWidth() && shown->getHeight() == action->getHeight();
}

} // namespace feature_notice_test

namespace fnt = feature_notice_test;

// Adds nothing to RoadScreenTest; it gives these cases a suite name of their own, with the road,
// the taps and the keys coming from the base.
class FeatureOpenNotice : public RoadScreenTest {};

TEST_F(FeatureOpenNotice, EachNoticeShowsItsFrameAnimationAndButtonsAfterTheEntrance) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    const int64_t frameMs = appGetTimePerFrame();
    // The loop below counts time as tick * frameMs and would never reach 700 ms with a frame
    // length of 0.
    ASSERT_GT(frameMs, 0);
    const int32_t kMax = std::numeric_limits<int32_t>::max();
    const int32_t kMin = std::numeric_limits<int32_t>::min();
    // The order of the rows matters. The two extreme variants have no frame and must keep the
    // picture of the row before them, so both expect the 20 left by 11042; they still open a
    // notice with a close button, but without an animation.
    const struct {
        int notice, variant;
        int frame;     // -1: the art has none, the previous frame stays
        int animation; // 0: no such object, no animation
        bool close;
    } rows[] = {
        {11024, 0, 1, 1071, false},  {11024, 2, 3, 1073, true},  {11023, 4, 13, 1068, true},
        {11030, 0, 5, 1061, true},   {11025, 0, 0, 1061, true},  {11018, 0, 8, 1064, false},
        {11042, 2, 20, 1824, false}, {11024, kMax, -1, 0, true}, {11024, kMin, -1, 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.notice) + " variant " + std::to_string(row.variant));
        // Read before the show, which may change the frame. The road has no panel before its first
        // notice, hence the 0.
        const int before = r->m_pGNOpenMsg != nullptr ? r->m_pGNOpenMsg->m_pPicture->GetSubIndex() : 0;
        r->showGNOpenMsg(row.notice, row.variant);
        GNOpenMsg* n = r->m_pGNOpenMsg;
        ASSERT_NE(n, nullptr);
        ASSERT_NE(n->m_pPicture, nullptr);
        ASSERT_NE(n->m_pCaption, nullptr);
        ASSERT_NE(n->m_pOkBtn, nullptr);
        ASSERT_NE(n->m_pCloseBtn, nullptr);
        EXPECT_TRUE(r->hasPopComponent(n));
        EXPECT_TRUE(r->m_bPopMaskEnabled);
        EXPECT_EQ(r->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(n->getX(), (r->getWidth() - n->getWidth()) / 2);
        EXPECT_EQ(n->getY(), (r->getHeight() - n->getHeight()) / 2);
        EXPECT_EQ(n->m_nMsgId, row.notice);
        EXPECT_EQ(n->m_pOkBtn->getIntValue(0), row.notice);
        EXPECT_EQ(n->m_pOkBtn->getIntValue(1), row.variant);
        EXPECT_EQ(n->m_pPicture->getIntValue(0), row.variant);
        const int frame = row.frame >= 0 ? row.frame : before;
        EXPECT_EQ(n->m_pPicture->GetSubIndex(), frame);
        EXPECT_EQ(n->m_pCaption->GetSubIndex(), frame);
        EXPECT_EQ(n->m_pCaption->getX(), -50);
        EXPECT_EQ(n->m_pCaption->getY(), 10);
        // The starting values of the spring and the fade, checked before the first tick moves
        // them.
        EXPECT_FLOAT_EQ(n->m_pPicture->getScaleY(), 0.2f);
        EXPECT_FLOAT_EQ(n->m_pPicture->getAlpha(), 0.0f);

        // Frame by frame through the entrance, away from the two-frame edges of each step.
        float highest = 0.0f, lowestAfterPeak = 2.0f;
        bool animationSeen = false;
        // With frames of 40 ms the loop makes 17 ticks. No animation may show at ticks 1 and 2,
        // the caption and buttons must be hidden up to tick 11 (440 ms), and ticks 16 and 17 (640
        // and 680 ms) count as settled; what lies between is left open, since a step may fall a
        // frame or two to either side.
        for (int tick = 1; tick * frameMs <= 700; ++tick) {
            screen.tick();
            const int64_t at = tick * frameMs;
            const bool settled = at > 550 + 2 * frameMs;
            const bool early = at < 550 - 2 * frameMs;
            const std::vector<CAction*> shown = fnt::animationsOf(n);
            EXPECT_LE(shown.size(), 1u) << at << " ms";
            if (at < 150 - frameMs || settled)
                EXPECT_TRUE(shown.empty()) << at << " ms";
            if (!shown.empty()) {
                animationSeen = true;
                EXPECT_TRUE(fnt::isActionOf(shown[0], r->getProject(), row.animation)) << at << " ms";
                // The same place as the caption's: the animation stands there during the entrance
                // and the caption afterwards.
                EXPECT_EQ(shown[0]->getX(), -50);
                EXPECT_EQ(shown[0]->getY(), 10);
            }
            if (early) {
                EXPECT_FALSE(n->m_pCaption->isVisible()) << at << " ms";
                EXPECT_FALSE(n->m_pOkBtn->isVisible()) << at << " ms";
                EXPECT_FALSE(n->m_pCloseBtn->isVisible()) << at << " ms";
            }
            if (settled) {
                EXPECT_TRUE(n->m_pCaption->isVisible()) << at << " ms";
                EXPECT_TRUE(n->m_pOkBtn->isVisible()) << at << " ms";
                EXPECT_EQ(n->m_pCloseBtn->isVisible(), row.close) << at << " ms";
            }
            // Follows the spring: heights of 0.2, 0.7, 1.2, 0.8 and 1.0 give a peak of 1.2 and a
            // low of 0.8. The low is taken only once the peak has passed 1.1, and its start of 2.0
            // makes the check below fail if no dip ever comes.
            const float scaleY = n->m_pPicture->getScaleY();
            if (scaleY > highest)
                highest = scaleY;
            else if (highest > 1.1f && scaleY < lowestAfterPeak)
                lowestAfterPeak = scaleY;
        }
        // The checks on the animation inside the loop are skipped when none is there, so this line
        // is what catches one that never appeared.
        EXPECT_EQ(animationSeen, row.animation != 0);
        EXPECT_NEAR(highest, 1.2f, 0.05f) << "the picture springs past its size";
        EXPECT_NEAR(lowestAfterPeak, 0.8f, 0.05f) << "and back under it";
        EXPECT_FLOAT_EQ(n->m_pPicture->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(n->m_pPicture->getScaleY(), 1.0f);
        EXPECT_FLOAT_EQ(n->m_pPicture->getAlpha(), 1.0f);
        if (row.notice == 11023) {
            screen.setPixels(true);
            // Pixels are on for this one picture only; the tick gives the scene a frame with them
            // before the shot is taken.
            screen.tick();
            const ScreenHarness::Shot shot = screen.shoot("feature_open_notice", "road");
            EXPECT_TRUE(shot.ok()) << shot.problem;
            screen.setPixels(false);
        }
        // Closes the notice so that the next row opens it afresh; the panel itself stays, and its
        // last frame is read at the top of the loop.
        n->hide();
    }
}

TEST_F(FeatureOpenNotice, ShownTwiceItStandsOnceAndStartsOverWhileATapOutsideKeepsIt) {
    PointsScene* r = enterRoad(17);
    ASSERT_NE(r, nullptr);
    const int64_t frameMs = appGetTimePerFrame();
    ASSERT_GT(frameMs, 0);
    {
        SCOPED_TRACE("shown again during the entrance");
        r->showGNOpenMsg(11024, 2);
        GNOpenMsg* n = r->m_pGNOpenMsg;
        ASSERT_NE(n, nullptr);
        const int pops = r->getPopComponentsCount();
        // About 300 ms lies between the animation's start at 150 ms and its end at 550 ms, so
        // exactly one is on the panel.
        screen.tick(static_cast<int>(300 / frameMs));
        ASSERT_EQ(fnt::animationsOf(n).size(), 1u);
        r->showGNOpenMsg(11030, 0);
        EXPECT_EQ(r->getPopComponentsCount(), pops) << "one panel on the pop-ups";
        EXPECT_TRUE(fnt::animationsOf(n).empty()) << "the first animation is taken out";
        EXPECT_FALSE(n->m_pOkBtn->isVisible());
        EXPECT_EQ(n->m_pPicture->GetSubIndex(), 5);
        // Shows that the clock began again: with 40 ms frames both waits are 7 ticks, 560 ms in
        // all, which would be past the end of the first entrance, yet the OK button must still be
        // hidden.
        screen.tick(static_cast<int>(300 / frameMs));
        ASSERT_EQ(fnt::animationsOf(n).size(), 1u);
        EXPECT_TRUE(fnt::isActionOf(fnt::animationsOf(n)[0], r->getProject(), 1061));
        EXPECT_FALSE(n->m_pOkBtn->isVisible()) << "the entrance runs its whole length again";
        screen.tick(noticeEntranceTicks());
        EXPECT_TRUE(n->m_pOkBtn->isVisible());
        EXPECT_TRUE(n->m_pCloseBtn->isVisible()) << "11030 shows its close button";
    }
    {
        SCOPED_TRACE("modal");
        GNOpenMsg* n = r->m_pGNOpenMsg;
        // Needs the notice left open by the block above. The corner lies outside the panel, and
        // after this tap the same panel must still be there for the back key to close.
        screen.tap(5, 5);
        EXPECT_TRUE(r->hasPopComponent(n)) << "a tap outside closes nothing";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(r->hasPopComponent(n)) << "the back key closes it";
    }
    {
        SCOPED_TRACE("the tag-3 sprite without the owner's callback");
        const int pops = r->getPopComponentsCount();
        ASSERT_EQ(pops, 0);
        // Lives on the stack, so it is destroyed at the end of this block. It is closed by its
        // sprite, then shown again and left three ticks into its entrance; the check after the
        // block relies on the destructor taking it off the road.
        GNOpenMsg lone(r);
        lone.show(11019, 0);
        ASSERT_TRUE(r->hasPopComponent(&lone));
        screen.tick(noticeEntranceTicks());
        ASSERT_TRUE(lone.m_pCloseBtn->isVisible());
        tapSprite(&lone, GNOpenMsg::kCloseTag, lone.getX(), lone.getY());
        EXPECT_FALSE(r->hasPopComponent(&lone));
        lone.show(11024, 0);
        ASSERT_TRUE(r->hasPopComponent(&lone));
        screen.tick(3);
        ASSERT_EQ(r->getPopComponentsCount(), pops + 1);
    }
    EXPECT_EQ(r->getPopComponentsCount(), 0) << "a panel deleted during its entrance leaves the road's pop-ups";
    {
        SCOPED_TRACE("no owner");
        GNOpenMsg ownerless(nullptr);
        ownerless.show(11018, 0);
        // A show with an owner stores the notice's number here, so the 0 means that show gave up
        // before storing anything.
        EXPECT_EQ(ownerless.m_nMsgId, 0) << "nothing without an owner";
    }
}

} // namespace roadtest
