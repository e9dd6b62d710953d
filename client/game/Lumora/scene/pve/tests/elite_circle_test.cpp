// The elite stage circle on a host scene of the test's own: where items stand,
// how far it turns, which ring quarters and items it holds, taps, drags and
// flings by real touches, and the advance to the next stage on the test clock.
#include "elite_screen.h"

#include <cmath>

#include "CAction.h"
#include "GameRandom.h"

namespace elitetest {

namespace {

// The width of ring picture k of object 686 in the demo project.
int ringWidth(int k) {
    // Successive pictures differ by 2 points in width, so a ring part's width alone tells which
    // picture it carries: 2 gives 344, 5 gives 350.
    return 340 + 2 * k;
}

} // namespace

// The helpers read the circle held by `host`, so a test calls showHost before it uses any of them.
class EliteCircleTest : public EliteScreenTest {
protected:
    // Degrees the circle has turned. Stages lie 18 degrees apart and stage index i is at the top
    // when this is -18 x i, so index 3 means -54 and 0 is the first stage.
    float angle() { return host->circle->m_fAngle; }
    int visibleFirst() {
        for (int i = 0; i < host->circle->m_nItemCount; ++i)
            if (item(i)->isVisible())
                return i;
        // No item shows, as on a circle without rows.
        return -1;
    }
    // Counts visible items without checking that they are adjacent; paired with visibleFirst it
    // pins down the window.
    int visibleCount() {
        int n = 0;
        for (int i = 0; i < host->circle->m_nItemCount; ++i)
            n += item(i)->isVisible() ? 1 : 0;
        return n;
    }
    // One tick per touch event, the clock moved so that events lie `gapMs` apart.
    void touchStep(int gapMs) {
        const uint64_t before = screen.now();
        screen.tick();
        const uint64_t spent = screen.now() - before;
        // The tick has already used up part of the gap, so only the remainder is added. The test
        // also keeps the unsigned subtraction from wrapping when a frame lasts longer than the
        // gap.
        if (gapMs > 0 && static_cast<uint64_t>(gapMs) > spent)
            screen.advance(static_cast<uint64_t>(gapMs) - spent);
    }
};

TEST_F(EliteCircleTest, GeometryBoundsRingAndVisibility) {
    // Thirty rows with stage 1 as the frontier, which makes the reached index 0.
    showHost(30, 1);
    CPveMapComponent* circle = host->circle;
    {
        SCOPED_TRACE("item places");
        // Places are whole points and not exact mirror images: 18 degrees lies 129 points right of
        // the top, -18 degrees 130 points left of it.
        const struct {
            float theta;
            int x, y;
        } places[] = {{0, 337, 48}, {18, 466, 68}, {-18, 207, 68}, {36, 583, 128}};
        for (const auto& p : places) {
            SCOPED_TRACE(p.theta);
            const opoint at = circle->getItemPos(p.theta);
            EXPECT_EQ(at.x, p.x);
            EXPECT_EQ(at.y, p.y);
        }
        EXPECT_EQ(item(0)->getX(), 337) << "stage 1 at the top";
        EXPECT_EQ(item(1)->getX(), 466);
        EXPECT_FLOAT_EQ(item(1)->getRotateAngle(), -18.0f) << "items lean with the circle";
    }
    {
        // Dragging right raises the angle, and 0 is its upper bound, so the circle has nowhere to
        // go.
        SCOPED_TRACE("at angle 0 a drag to the right changes nothing");
        screen.touchDown(300, 200);
        screen.tick();
        screen.touchMove(340, 200);
        screen.tick();
        screen.touchMove(380, 200);
        screen.tick();
        screen.touchUp(380, 200);
        screen.tick();
        EXPECT_FLOAT_EQ(angle(), 0.0f);
    }
    {
        SCOPED_TRACE("bounds");
        // updateView takes a change in degrees, not a target. The lower bound is the nearer of two
        // limits: (0 + 12) x 18 = 216 applies here, as the 30 items would allow 540.
        circle->updateView(-1000.0f);
        EXPECT_FLOAT_EQ(angle(), -216.0f) << "12 stages past the reached index 0";
        // With index 29 reached, the first limit becomes (29 + 12) x 18 = 738, so the item count's
        // 540 now decides.
        circle->m_nReachedIndex = 29;
        circle->updateView(-10000.0f);
        EXPECT_FLOAT_EQ(angle(), -540.0f) << "the number of items x 18";
        circle->updateView(10000.0f);
        EXPECT_FLOAT_EQ(angle(), 0.0f);
    }
    {
        SCOPED_TRACE("at angle 0 items 0 to 15 show, and ring quarters 0 to 3");
        EXPECT_EQ(visibleFirst(), 0);
        EXPECT_EQ(visibleCount(), 16);
        EXPECT_EQ(circle->m_nRingFirst, 0);
        EXPECT_EQ(circle->m_nRingLast, 3);
    }
    {
        SCOPED_TRACE("setFocusPveItem(10) from angle 0");
        // Kept to tell by identity whether the ring parts were made anew or left in place.
        CAction* firstRing = circle->m_pRings[0];
        circle->setFocusPveItem(10);
        EXPECT_FLOAT_EQ(angle(), -180.0f);
        // One quarter covers 90 degrees, or five stages: 180 / 90 = 2, and the four parts held are
        // quarters 2 to 5.
        EXPECT_EQ(circle->m_nCircleIndex, 2);
        EXPECT_EQ(circle->m_nRingFirst, 2);
        EXPECT_EQ(circle->m_nRingLast, 5);
        EXPECT_NE(circle->m_pRings[0], firstRing) << "a new quarter index rebuilds the ring";
        for (int k = 0; k < 4; ++k) {
            ASSERT_NE(circle->m_pRings[k], nullptr);
            EXPECT_EQ(circle->m_pRings[k]->getWidth(), ringWidth(2 + k)) << "quarter " << 2 + k;
            // Each part stands at -90 x its quarter, less the circle's own angle of -180. Quarter
            // 2 therefore lies at 0, quarter 3 at -90 and quarter 5 at -270.
            EXPECT_FLOAT_EQ(circle->m_pRings[k]->getRotateAngle(), -90.0f * static_cast<float>(2 + k) + 180.0f);
        }
        // With index 10 at the top the window reaches ten items to either side.
        EXPECT_EQ(visibleFirst(), 0);
        EXPECT_EQ(visibleCount(), 21) << "items 0 to 20";
        EXPECT_FALSE(item(21)->isVisible());
        // The slider value is the angle divided by -18, fractions included: 180 / 18 = 10, and 189
        // / 18 = 10.5 after the half step below.
        EXPECT_FLOAT_EQ(host->lastSlider, 10.0f) << "the stage at the top goes to the slider";
        CAction* kept = circle->m_pRings[0];
        // 189 / 90 still rounds down to quarter 2, so the ring parts must survive this turn.
        circle->updateView(-9.0f);
        EXPECT_EQ(circle->m_pRings[0], kept) << "the same quarter index keeps the ring";
        EXPECT_FLOAT_EQ(host->lastSlider, 10.5f);
    }
    {
        SCOPED_TRACE("clouds turn with the circle and stay within a turn");
        CCloudItem* cloud = circle->m_vClouds[3];
        const float before = cloud->m_fAngle;
        circle->updateView(-18.0f);
        EXPECT_FLOAT_EQ(cloud->m_fAngle, CCloudItem::reduceAngle(before - 18.0f));
        EXPECT_EQ(circle->m_vClouds.size(), 20u);
        // Whole turns are dropped and the sign is kept: -400 becomes -40, not 320.
        EXPECT_FLOAT_EQ(CCloudItem::reduceAngle(-400.0f), -40.0f);
        EXPECT_FLOAT_EQ(CCloudItem::reduceAngle(370.0f), 10.0f);
    }
}

TEST_F(EliteCircleTest, FiveItemsStopAtMinus90AndEveryListenerReadsTheSliderValue) {
    // Five items limit the turn to 5 x 18 = 90 degrees, well before the 216 that the reached index
    // would permit. The end is one step past the last item, so the slider reads 5 although the
    // last index is 4.
    showHost(5, 1);
    // Showing the host may post as well, so the counts below are taken relative to this one.
    const int posts = host->sliderPosts;
    host->circle->updateView(-1000.0f);
    EXPECT_FLOAT_EQ(angle(), -90.0f);
    EXPECT_EQ(host->sliderPosts, posts + 1);
    EXPECT_FLOAT_EQ(host->lastSlider, 5.0f);
    // A second scene listening beside the first (one waiting for deferred
    // deletion) reads the same value; neither frees it (ASan checks).
    EliteHost* other = new EliteHost(screen.mainProject());
    host->circle->updateView(18.0f);
    EXPECT_FLOAT_EQ(angle(), -72.0f);
    EXPECT_EQ(host->sliderPosts, posts + 2);
    EXPECT_EQ(other->sliderPosts, 1);
    EXPECT_FLOAT_EQ(other->lastSlider, 4.0f);
    // The next turn posts after this deletion, so it also covers a listener that no longer exists.
    delete other;
    // A scene no longer listening gets nothing.
    NotificationCenter::sharedNotificationCenter()->removeObserver(host, "PVE_MAP_SLIDRE");
    host->circle->updateView(18.0f);
    // The circle turns on without its listener; only the post count stays put.
    EXPECT_FLOAT_EQ(angle(), -54.0f);
    EXPECT_EQ(host->sliderPosts, posts + 2);
}

TEST_F(EliteCircleTest, TapsSelectAndDragsAndFlingsTurn) {
    // Frontier 3: stage 3 (index 2) current; index 4 a locked chest, index 5 a locked fight.
    // Frames last 100 ms on the test clock.
    showHost(30, 3);
    host->circle->m_nReachedIndex = 29; // every stage may come to the top
    ASSERT_TRUE(item(4)->isChest());
    ASSERT_EQ(item(5)->getLevelStatus(), LEVEL_LOCKED);
    host->circle->setFocusPveItem(4);
    const uint64_t before = screen.now();
    screen.tick();
    const uint64_t frameMs = screen.now() - before;
    struct Touch {
        const char* name;
        // `moved` is in points and `ms` runs from touch-down to release. A tap needs less than 10
        // points and less than 200 ms, so the rows sit on both sides of each limit: 9 and 10, 199
        // and 200.
        int target, moved, ms;
        bool tap;
    } touches[] = {
        {"9 points in 199 ms on a locked chest", 4, 9, 199, true},
        {"a passed fight", 1, -9, 150, true},
        {"10 points", 4, 10, 150, false},
        {"200 ms", 4, 0, 200, false},
        {"a locked fight is never selected", 5, 0, 100, false},
    };
    for (const Touch& t : touches) {
        SCOPED_TRACE(t.name);
        // Every row starts with index 2 selected, so a refused tap shows as an unchanged
        // selection. The list is cleared afterwards so that it holds only what the tap itself
        // shows.
        host->circle->updateItemSel(item(2));
        host->shown.clear();
        // Read afresh for each row, so a turn left over from an earlier row does not shift the
        // touch off its target.
        const opoint at = centreOf(t.target);
        // The release lies `moved` points beside the touch-down, t.ms later (a tick
        // moves the clock a frame before it hands over the event).
        screen.touchDown(at.x, at.y);
        screen.tick();
        // A frame longer than t.ms would wrap the unsigned subtraction below. The tick that
        // delivers the release supplies the missing frame: with 100 ms frames, 199 is 99 advanced
        // plus 100 ticked.
        ASSERT_GE(static_cast<uint64_t>(t.ms), frameMs);
        screen.advance(static_cast<uint64_t>(t.ms) - frameMs);
        screen.touchUp(at.x + t.moved, at.y);
        screen.tick();
        if (t.tap) {
            EXPECT_EQ(host->shown, std::vector<int>{t.target});
            EXPECT_EQ(host->circle->m_pSelItem, item(t.target));
            EXPECT_TRUE(item(t.target)->getSelected());
            EXPECT_FALSE(item(2)->getSelected()) << "one stage selected at a time";
        } else {
            EXPECT_TRUE(host->shown.empty());
            EXPECT_EQ(host->circle->m_pSelItem, item(2));
        }
        EXPECT_FALSE(host->circle->m_bAutoMove) << "slow touches do not fling";
    }
    {
        SCOPED_TRACE("a fling of velocity 130 turns 65 degrees in 13 frames");
        // Index 15 puts the angle at -270, leaving ample room before the bound at 0 cuts the fling
        // short.
        host->circle->setFocusPveItem(15);
        screen.tick();
        screen.touchDown(200, 200);
        touchStep(100);
        screen.touchMove(330, 200);
        touchStep(100);
        screen.touchUp(460, 200);
        // Taken after the drag has turned the circle but before the release is delivered, so the
        // difference measures the fling alone: 130 / 2 = 65 degrees, in steps of 5.
        const float before = angle();
        screen.tick();
        EXPECT_TRUE(host->circle->m_bAutoMove);
        int frames = 0;
        float last = before;
        // The angle is compared as well as the flag, so a last step made in the tick that clears
        // the flag is still counted. The cap of 30 ends a fling that never stops.
        for (int i = 0; i < 30 && (host->circle->m_bAutoMove || angle() != last); ++i) {
            if (angle() != last) {
                EXPECT_NEAR(angle() - last, 5.0f, 1e-3f) << "frame " << frames;
                ++frames;
                last = angle();
            }
            screen.tick();
        }
        EXPECT_NEAR(angle() - before, 65.0f, 1e-3f);
        EXPECT_EQ(frames, 13);
    }
    {
        SCOPED_TRACE("a fling of velocity 50 does not fling");
        // Unlike the fling above, this is read before the touch, so the drag's own turn counts.
        const float before = angle();
        screen.touchDown(200, 200);
        touchStep(100);
        screen.touchMove(250, 200);
        touchStep(100);
        screen.touchUp(300, 200);
        screen.tick();
        EXPECT_FALSE(host->circle->m_bAutoMove);
        screen.tick(3);
        EXPECT_GT(angle(), before) << "the drag itself turned toward stage 1";
        // Once the drag has been applied, further ticks must add nothing, which would expose a
        // slow fling even with the flag down.
        const float settled = angle();
        screen.tick(3);
        EXPECT_FLOAT_EQ(angle(), settled);
    }
}

TEST_F(EliteCircleTest, AdvanceTurnsInFiveStepsAndEndsOnTheSixthTick) {
    // Reached index 3 (frontier 4); the reply has moved the frontier to 5.
    showHost(30, 4);
    CPveMapComponent* circle = host->circle;
    ASSERT_EQ(circle->m_nReachedIndex, 3);
    ASSERT_FLOAT_EQ(angle(), -54.0f);
    // The frontier is raised before the advance starts, as the reply would do it; the advance
    // itself only brings the circle into line with the profile.
    data()->m_stProfile.heroLvl.currentStage = 5;
    host->shown.clear();
    circle->createVictoryAction();
    EXPECT_TRUE(circle->m_bVictoryMoving);
    // One stage is 18 degrees, split over five steps: -18 / 5 = -3.6.
    EXPECT_FLOAT_EQ(circle->m_fVictoryStep, -3.6f);
    // A drag pushed while it runs is ignored: every change is one step of the turn.
    screen.touchDown(200, 200);
    std::vector<float> angles;
    std::vector<uint64_t> stepTimes;
    float last = angle();
    // Only changes of the angle are recorded, so a drag that got through would appear as an extra
    // or uneven step. The move and the release are sent on later passes to fall inside the running
    // turn.
    for (int ticks = 0; circle->m_bVictoryMoving && ticks < 200; ++ticks) {
        if (ticks == 1)
            screen.touchMove(400, 200);
        if (ticks == 2)
            screen.touchUp(400, 200);
        screen.tick();
        if (angle() != last) {
            angles.push_back(angle());
            stepTimes.push_back(screen.now());
            last = angle();
        }
    }
    ASSERT_FALSE(circle->m_bVictoryMoving);
    ASSERT_EQ(angles.size(), 5u);
    // Expected angles are -57.6, -61.2, -64.8, -68.4 and -72, the last being index 4 at the top.
    for (size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], -54.0f - 3.6f * static_cast<float>(i + 1), 1e-3f) << "step " << i;
    for (size_t i = 1; i < stepTimes.size(); ++i)
        EXPECT_NEAR(static_cast<double>(stepTimes[i] - stepTimes[i - 1]), 100.0, 34.0) << "0.1 s apart";
    // 66 ms is the same 100 ms interval less the tolerance of 34 used above.
    EXPECT_GE(screen.now() - stepTimes.back(), 66u) << "the end comes on the tick after the fifth step";
    EXPECT_EQ(circle->m_nReachedIndex, 4);
    EXPECT_EQ(item(3)->getLevelStatus(), LEVEL_PASSED);
    EXPECT_EQ(item(4)->getLevelStatus(), LEVEL_BOX_CURRENT) << "index 4 is a chest";
    EXPECT_EQ(host->shown, std::vector<int>{4}) << "the tip shows the new frontier";
    EXPECT_EQ(text(host->tip->m_pTitleLabel), "奖励关");
    EXPECT_EQ(circle->m_pSelItem, item(4));
    EXPECT_TRUE(circle->m_bCloudMoving);
    {
        SCOPED_TRACE("a second advance from a chest opens it");
        // A chest left behind becomes opened rather than passed, while the fight after it becomes
        // current; the turn goes from -72 to -90.
        data()->m_stProfile.heroLvl.currentStage = 6;
        circle->createVictoryAction();
        ASSERT_TRUE(screen.tickUntil([&] { return !circle->m_bVictoryMoving; }, 60));
        EXPECT_EQ(item(4)->getLevelStatus(), LEVEL_BOX_OPENED);
        EXPECT_EQ(item(5)->getLevelStatus(), LEVEL_CURRENT);
        EXPECT_NEAR(angle(), -90.0f, 1e-3f);
    }
}

TEST_F(EliteCircleTest, AdvanceOnTheLastStageAndLongChains) {
    // 220 rows: the ring reaches quarter index 43 and beyond, past the 45-entry table.
    showHost(220, 220);
    CPveMapComponent* circle = host->circle;
    ASSERT_EQ(circle->m_nReachedIndex, 219);
    EXPECT_FLOAT_EQ(angle(), -18.0f * 219.0f);
    // 219 x 18 = 3942 degrees, and 3942 / 90 rounds down to 43. Pictures repeat every eight
    // quarters, so quarters 43 to 46 use pictures 3 to 6.
    EXPECT_EQ(circle->m_nRingFirst, 43);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(circle->m_pRings[k]->getWidth(), ringWidth((43 + k) % 8)) << "quarter " << 43 + k;
    EXPECT_EQ(visibleFirst(), 209);
    EXPECT_EQ(visibleCount(), 11) << "items 209 to 219, the window of 21 running past the end";
    {
        SCOPED_TRACE("the last stage targets the last item again");
        // Stage 221 has no row, so the target is held at index 219 and there is nothing left to
        // turn. The advance still runs to its end and shows the last item's tip.
        data()->m_stProfile.heroLvl.currentStage = 221;
        host->shown.clear();
        circle->createVictoryAction();
        EXPECT_FLOAT_EQ(circle->m_fVictoryRemain, 0.0f);
        ASSERT_TRUE(screen.tickUntil([&] { return !circle->m_bVictoryMoving; }, 60));
        EXPECT_FLOAT_EQ(angle(), -18.0f * 219.0f);
        EXPECT_EQ(circle->m_nReachedIndex, 219);
        EXPECT_EQ(host->shown, std::vector<int>{219});
    }
}

TEST_F(EliteCircleTest, NoRowsMeansNoItemsAndNothingShown) {
    showHost(0, 1);
    CPveMapComponent* circle = host->circle;
    EXPECT_EQ(circle->m_nItemCount, 0);
    EXPECT_EQ(circle->getPveItem(0), nullptr);
    EXPECT_FLOAT_EQ(angle(), 0.0f);
    // An advance with no item to move to must still finish and clear its flag, or the wait below
    // would time out.
    circle->createVictoryAction();
    ASSERT_TRUE(screen.tickUntil([&] { return !circle->m_bVictoryMoving; }, 60));
    EXPECT_TRUE(host->shown.empty());
    EXPECT_EQ(host->currItem, -1);
    screen.tap(397, 120);
    screen.tick();
    EXPECT_TRUE(host->shown.empty());
}

TEST_F(EliteCircleTest, TheCircleTurnedAndAChestTipArePainted) {
    // Pixels are switched on before the host is shown, so that what the shot reads has been
    // painted.
    screen.setPixels(true);
    showHost(30, 5);
    // Frontier 5 makes index 4 the current stage, and that index is a chest.
    host->circle->setFocusPveItem(4); // the chest to claim at the top
    host->updatePveLevelItem(item(4));
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("elite_circle");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(5, 5), 0x85D6F3)) << "the sky behind the circle";
    EXPECT_TRUE(ScreenHarness::nearRgb(shot.rgbAt(340, 100), 0x4E7AAA)) << "the selected stage's frame at the top";
    // Any light pixel within the 100 x 40 area passes: this proves that a caption is there, not
    // what it says.
    EXPECT_GT(shot.lightIn(80 + 525, 310 + 20, 100, 40), 0) << "the claim button's caption";
}

TEST_F(EliteCircleTest, CloudsDrawTheirSpeedsFromTheSeededGeneratorAndDrift) {
    // The speeds are the generator's next twenty draws, r mod 4 hundredths plus 0.01 degrees a tick.
    gameSeedRand(77);
    std::vector<float> expected;
    for (int k = 0; k < CPveMapComponent::kCloudCount; ++k)
        expected.push_back(static_cast<float>(gameRand() % 4) * 0.01f + 0.01f);
    // Seeding again replays the sequence just read. This works only while showing the host draws
    // no other random number before the clouds' speeds.
    gameSeedRand(77);
    showHost(10, 1);
    const std::vector<CCloudItem*>& clouds = host->circle->m_vClouds;
    ASSERT_EQ(clouds.size(), expected.size());
    for (size_t k = 0; k < clouds.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(clouds[k]->m_fMoveSpeed, expected[k]);
        // Twenty clouds 18 degrees apart fill the whole turn, the last one at 342.
        EXPECT_FLOAT_EQ(clouds[k]->m_fAngle, 18.0f * static_cast<float>(k));
        EXPECT_EQ(clouds[k]->m_stCenter.x, 250);
        EXPECT_EQ(clouds[k]->m_stCenter.y, 650);
    }
    EXPECT_EQ(clouds[4]->getWidth(), clouds[1]->getWidth()) << "pictures k mod 3";
    EXPECT_NE(clouds[1]->getWidth(), clouds[2]->getWidth());
    // Idle, the clouds drift on the scheduler; a drag stops them until the next frame.
    ASSERT_TRUE(host->circle->m_bCloudMoving);
    // Cloud 0 starts at 0 and moves by hundredths of a degree, so a few ticks cannot wrap its
    // angle and a plain comparison holds.
    const float before = clouds[0]->m_fAngle;
    screen.tick(5);
    EXPECT_GT(clouds[0]->m_fAngle, before);
    EXPECT_FLOAT_EQ(clouds[0]->getRotateAngle(), -clouds[0]->m_fAngle);
    // Even a turn of 0 degrees counts as a drag: it lowers the circle's flag and the cloud's own.
    host->circle->updateView(0.0f);
    EXPECT_FALSE(host->circle->m_bCloudMoving);
    EXPECT_FALSE(clouds[0]->m_bMoving);
    screen.tick();
    EXPECT_TRUE(host->circle->m_bCloudMoving) << "started again by the next frame";
}

} // namespace elitetest
