// The cornucopia's and the new-year turntable's walk on "play", in one client,
// as a player goes: the home's cornucopia sprite opens the cornucopia, whose
// claim of today's award (139) shows it; its turntable sprite opens the new-year
// turntable, whose draw (137) stops on the named prize, and closing the awards
// plays the level change into the next level's wheel; the back key returns
// home. Every command the walk sent is answered by play.
#include "../../comm/tests/home_screen.h"

#include "CCommAwardPanel.h"
#include "JuBaoPenScene.h"
#include "NewYearTurntableItem.h"
#include "NewYearTurntableScene.h"
#include "StandinNewYearScenario.h"

namespace cornucopiawalktest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class EventsExchangeWalkTest : public HomeScreenTest {};

TEST_F(EventsExchangeWalkTest, OnPlayTheCornucopiaClaimsAndTheNewYearTurntableDrawsIntoTheNextLevel) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    {
        SCOPED_TRACE("the home's cornucopia sprite opens the cornucopia, not pushed");
        // The history depth is taken before the tap, because an equal depth afterwards is the
        // evidence that the cornucopia took the home's place instead of being stacked on it.
        const size_t depth = history().size();
        CSprite* bowl = nullptr;
        // The loop runs on to the end, so the last sprite with id 1188 wins; with no match bowl
        // stays null and the assert stops the test before the tap.
        for (CSprite* s : screen.findAll<CSprite>(h))
            if (s->m_nId == 1188)
                bowl = s;
        ASSERT_NE(bowl, nullptr) << "the home has no sprite 1188";
        tapComponent(bowl);
        screen.tick(2);
        EXPECT_EQ(history().size(), depth);
    }
    auto* pen = screen.currentScene<JuBaoPenScene>(SCENE_JU_BAO_PEN);
    ASSERT_NE(pen, nullptr);
    {
        SCOPED_TRACE("today's award is claimed (139) and shown");
        // Integer arithmetic: the product is formed first and then divided, so a value of 3 would
        // read 450.
        EXPECT_EQ(ScreenHarness::labelText(pen->m_pTodayLabel),
                  std::to_string(1500 * standin::kPlayCornucopiaToday / 10));
        EXPECT_EQ(ScreenHarness::spriteOf(pen, JuBaoPenScene::kClaimSprite)->GetSubIndex(), 0);
        tapSprite(pen, JuBaoPenScene::kClaimSprite);
        ASSERT_TRUE(pumpUntilAnswered(139));
        screen.tick(2);
        // The newest 139 request is decoded to check what was sent, since the answer alone would
        // not show which bowl was claimed.
        const auto in = recordOf<ORVL::TGetCornucopiaAwardParamIn>(screen.requestsOf(139).back());
        EXPECT_EQ(in.bowl, standin::kPlayCornucopiaToday);
        ASSERT_NE(pen->m_pAwardPanel, nullptr);
        ASSERT_TRUE(pen->hasPopComponent(pen->m_pAwardPanel));
        // The tap lands at the panel's own position and must close it before the turntable sprite
        // beneath is tapped.
        tapSprite(pen->m_pAwardPanel, 0, pen->m_pAwardPanel->getX(), pen->m_pAwardPanel->getY());
        screen.tick(2);
        EXPECT_FALSE(pen->hasPopComponent(pen->m_pAwardPanel));
    }
    tapSprite(pen, JuBaoPenScene::kTurntableSprite);
    screen.tick(2);
    auto* wheel = screen.currentScene<NewYearTurntableScene>(SCENE_NEW_YEAR_TURNTABLE);
    ASSERT_NE(wheel, nullptr);
    {
        SCOPED_TRACE("the draw (137) stops on the named prize and the awards show");
        // The wheel's key count and prize cells are read only once no request is outstanding.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(ScreenHarness::labelText(wheel->m_pKeyCountText), "x" + std::to_string(standin::kPlayNewYearKeys));
        ASSERT_EQ(wheel->m_vPrizeCells.size(), 8u);
        tapSprite(wheel, NewYearTurntableScene::kDrawOneSprite);
        // The lock is checked before the reply is pumped, so it must come from the tap itself; it
        // has to be back at 0 when the awards show.
        EXPECT_EQ(wheel->m_nInputLockCount, 1);
        ASSERT_TRUE(pumpUntilAnswered(137));
        ASSERT_TRUE(screen.tickUntil(
            [&] { return wheel->m_pAwardPanel != nullptr && wheel->hasPopComponent(wheel->m_pAwardPanel); }, 3000));
        // The slot counts from zero, so 2 is the third cell.
        EXPECT_EQ(wheel->m_nCurSlot, 2);
        EXPECT_EQ(wheel->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("closing the awards plays the level change, then the next level's wheel");
        CCommAwardPanel* panel = wheel->m_pAwardPanel;
        tapSprite(panel, 0, panel->getX(), panel->getY());
        screen.tick();
        // A single tick has passed since the close, early enough to catch the animation while it
        // runs.
        EXPECT_EQ(wheel->m_nInputLockCount, 1) << "the animation holds the lock";
        EXPECT_GE(wheel->getComponentIndexOf(wheel->m_pMask), 0);
        ASSERT_TRUE(screen.tickUntil([&] { return wheel->m_nInputLockCount == 0; }, 600));
        // A negative index means the mask is no longer among the scene's components.
        EXPECT_LT(wheel->getComponentIndexOf(wheel->m_pMask), 0);
        EXPECT_EQ(ScreenHarness::labelText(wheel->m_pLevelNameText), "小有名气");
        // The cell count falls from 8 to 3, which shows that the wheel was rebuilt and not just
        // renamed; the size is asserted first because the next line indexes cell 1.
        ASSERT_EQ(wheel->m_vPrizeCells.size(), 3u);
        EXPECT_EQ(wheel->m_vPrizeCells[1]->m_stItem.itemId, standin::kPlayNewYearFirstPrize + 9);
    }
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick(2);
    ASSERT_NE(home(), nullptr);
    // Returning home may send requests of its own, so the walk settles before the list of
    // unanswered ones is compared with empty.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
    EXPECT_EQ(screen.unansweredRequests(), "");
}

} // namespace
} // namespace cornucopiawalktest
