// The seven-day programme and the gift screens on "play", in one client, as a
// player goes: the home's seven-day icon opens the overview (day 1 claimable,
// the days to come grey); day 1's screen and its claim (104); back to the
// overview; the other-day screen of the day with four awards; back to the
// overview and home. Then the login-gift icon opens the login gifts with one
// claimable day, whose claim (204) shows its awards; the level tab shows the
// claimable level, whose claim (205) marks it; the back key returns home. Every
// command the walk sent is answered by play. The overview, the four-award day
// and the login list at its first claimable day are kept as screenshots under
// screenshots/gifts/.
#include "../../comm/tests/home_screen.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CAction.h"
#include "CCollectionWin.h"
#include "CCommAwardPanel.h"
#include "CDayTaskItem.h"
#include "CSevenDayItem.h"
#include "FirstDayAwardScene.h"
#include "GiftMsg.h"
#include "LoginGiftItem.h"
#include "LoginGiftScene.h"
#include "OtherDayAwardScene.h"
#include "Page.h"
#include "RequestRecords.h"
#include "ScrollList.h"
#include "SevenDayTaskScene.h"
#include "StandinGiftScenario.h"
#include "StandinSevenDayScenario.h"
#include "TaskMsg.h"

namespace giftswalktest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// Helpers that use ASSERT macros return void, since a fatal assertion only returns from the
// function it stands in. Callers therefore wrap them in ASSERT_NO_FATAL_FAILURE; without it the
// walk would go on after a failed tap and use scenes that never opened.
class GiftsWalkTest : public HomeScreenTest {
protected:
    // The walk treats null as "this scene is not the current one", so the same call serves as a
    // wait condition and, once the wait ends, as the fetch of the scene.
    template <class S> S* shown(ESceneIndex index) { return screen.currentScene<S>(index); }
    // The result is taken before the extra tick, so it tells whether the requests came to rest;
    // the tick runs either way and gives the scene one more step after the last answer.
    bool settle() {
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    // Opens a scene by tapping one of the home's collection icons (the window opens first).
    void tapCollectionIcon(CNewHomeScene* h, Component* icon) {
        CCollectionWin* win = h->m_pCollectionWin;
        // The sprite is tapped only while the window is hidden, so the helper works whether or not
        // an earlier step left the window open.
        if (!win->isVisible())
            ASSERT_NO_FATAL_FAILURE(tapSprite(h, 12));
        ASSERT_TRUE(win->isVisible());
        ASSERT_TRUE(icon->isVisible());
        // The offset is the sum of the containers' positions, without the icon's own: a window at
        // x 100 holding a page at x 20 gives 120.
        ASSERT_NO_FATAL_FAILURE(
            tapComponent(icon, win->getX() + win->m_pPage->getX(), win->getY() + win->m_pPage->getY()));
    }
    // Pixels are on only around the shot and are always left off, whatever they were before. The
    // shot is checked with EXPECT, so a failed one is reported while the line that turns pixels
    // off still runs and the walk continues.
    void shootScreen(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "gifts");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // Compares by pointer, so a panel that the scene still keeps in its member but has taken off
    // its popups counts as closed. Callers check the panel for null before relying on the answer.
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }
    // Scrolls the gift list so the cell starts the view (within the list's end) and taps its sprite.
    void tapGiftCell(GiftSceneBase* s, StudioWindow* cell, int tag) {
        ASSERT_NE(cell, nullptr);
        ScrollList* list = s->m_pGiftList;
        // The cell's x is relative to the current view, so the present scroll is added back to get
        // an absolute target. With a client x of 10, a view at 50 and a cell at 310, the target is
        // 350.
        const int want = cell->getX() - list->m_nClientX + list->m_nViewPortX;
        // The upper limit is applied first, then zero: a target of 350 with a maximum of 200
        // scrolls to 200, and a negative target scrolls to 0. A cell near the end therefore may
        // not stand at the start of the view.
        list->setViewPortX(std::max(0, std::min(want, list->getMaxViewPortX())));
        screen.tick();
        // The cell's position is read after the scroll and its tick, so the tap uses the new
        // place. Here the cell's own offset is added to the list's, because the target is a sprite
        // inside the cell.
        ASSERT_TRUE(screen.tapSprite(cell, tag, list->getX() + cell->getX(), list->getY() + cell->getY()))
            << "no sprite " << tag;
        screen.tick();
    }
    // A missing sprite gives -1 instead of a null dereference, so callers can compare the frame
    // directly.
    static int frameOf(StudioWindow* w, int tag) {
        CSprite* sprite = ScreenHarness::spriteOf(w, tag);
        return sprite == nullptr ? -1 : sprite->GetSubIndex();
    }
};

TEST_F(GiftsWalkTest, SevenDayAndGiftScreensOnPlayFromTheHomeAndBack) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    // Declared outside the blocks because later steps use it; it is fetched again after each
    // return to the overview.
    SevenDayTaskScene* overview = nullptr;
    {
        SCOPED_TRACE("the seven-day icon: seven cells, day 1 claimable, the days to come grey");
        ASSERT_NO_FATAL_FAILURE(tapCollectionIcon(h, h->m_pSevenTaskIcon));
        ASSERT_TRUE(screen.tickUntil([&] { return shown<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK) != nullptr; }, 200));
        ASSERT_TRUE(settle());
        overview = shown<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
        ASSERT_NE(overview, nullptr);
        // Fatal, because the loop below indexes seven cells.
        ASSERT_EQ(overview->m_pDayList->getList().size(), 7u);
        CSevenDayItem* first = overview->cellAt(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->m_pStatusMark->getIntValue(0), 1);
        EXPECT_TRUE(first->m_pStatusMark->isVisible());
        // Play's programme began yesterday: today is day 2, days 3 to 7 are to come.
        for (size_t day = 0; day < 7; ++day) {
            SCOPED_TRACE(day);
            ASSERT_NE(overview->cellAt(day), nullptr);
            // Comparing the two conditions checks both directions: index 1 (day 2) must not be
            // grey, and index 2 (day 3) must be.
            EXPECT_EQ(overview->cellAt(day)->m_pDayPicture->m_nTintColor == CSevenDayItem::kGrey, day >= 2);
        }
        shootScreen("seven-day-overview");
    }
    {
        SCOPED_TRACE("day 1's screen: its three rows, the claim (104) and its awards");
        ASSERT_TRUE(
            screen.tapComponent(overview->cellAt(0), overview->m_pDayList->getX(), overview->m_pDayList->getY()));
        ASSERT_TRUE(screen.tickUntil([&] { return shown<FirstDayAwardScene>(SCENE_FIRST_DAY_AWARD) != nullptr; }, 200));
        ASSERT_TRUE(settle());
        FirstDayAwardScene* s = shown<FirstDayAwardScene>(SCENE_FIRST_DAY_AWARD);
        ASSERT_NE(s, nullptr);
        CDayTaskItem* row = nullptr;
        // The row is found by its task id, so the test does not depend on the order of the rows,
        // and empty row slots are skipped.
        for (size_t i = 0; i < FirstDayAwardScene::kRows; ++i)
            if (s->rowAt(i) != nullptr && s->rowAt(i)->m_nTaskId == standin::kPlayFirstDayTasks[0])
                row = s->rowAt(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getTaskStatus(), 1);
        ScrollList* list = s->m_pTaskList;
        ASSERT_TRUE(screen.tapComponent(row->m_pClaimButton, list->getX() + row->getX(), list->getY() + row->getY()));
        ASSERT_TRUE(settle());
        // A count of exactly one also shows that the last record read next belongs to this tap.
        ASSERT_EQ(screen.requestsOf(CMD_GET_TASK_AWARD).size(), 1u);
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TGetTaskAwardParamIn>(screen, CMD_GET_TASK_AWARD).taskId,
                  standin::kPlayFirstDayTasks[0]);
        ASSERT_NE(s->m_pAwardPanel, nullptr);
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel));
        // With the award panel up, the back key closes the panel and not the scene; the return
        // button of the same scene is tapped afterwards.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, s->m_pAwardPanel));
        ASSERT_NE(s->m_pReturnButton, nullptr);
        ASSERT_TRUE(screen.tapComponent(s->m_pReturnButton));
        screen.tick(2);
    }
    {
        SCOPED_TRACE("back on the overview: day 1 with nothing to claim; the day of four awards");
        overview = shown<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
        ASSERT_NE(overview, nullptr);
        // Settling comes before the cells are read, so the status mark is checked only once
        // pending requests are answered.
        ASSERT_TRUE(settle());
        ASSERT_NE(overview->cellAt(0), nullptr);
        // The claimed task is taken; the second entered task is not yet met.
        EXPECT_EQ(overview->cellAt(0)->m_pStatusMark->getIntValue(0), 0);
        const size_t day = standin::kPlayFourAwardDay - 1;
        ASSERT_NE(overview->cellAt(day), nullptr);
        ASSERT_TRUE(
            screen.tapComponent(overview->cellAt(day), overview->m_pDayList->getX(), overview->m_pDayList->getY()));
        ASSERT_TRUE(screen.tickUntil([&] { return shown<OtherDayAwardScene>(SCENE_OTHER_DAY_AWARD) != nullptr; }, 200));
        ASSERT_TRUE(settle());
        OtherDayAwardScene* s = shown<OtherDayAwardScene>(SCENE_OTHER_DAY_AWARD);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nDayIndex, static_cast<int32_t>(day));
        // The day constant counts from 1 and the cells from 0, while this task table starts at day
        // 2. If the constant were 4, the cell index would be 3 and the table entry 2.
        EXPECT_EQ(s->m_nTaskId, standin::kPlayDayTasks[standin::kPlayFourAwardDay - 2]);
        EXPECT_EQ(s->m_vSubTaskIds.size(), 2u);
        shootScreen("other-day-four-awards");
        ASSERT_TRUE(screen.tapSprite(s, OtherDayAwardScene::kReturnTag));
        screen.tick(2);
    }
    {
        SCOPED_TRACE("the overview's return shows the home");
        overview = shown<SevenDayTaskScene>(SCENE_SEVEN_DAY_TASK);
        ASSERT_NE(overview, nullptr);
        ASSERT_TRUE(settle());
        ASSERT_NE(overview->m_pReturnButton, nullptr);
        ASSERT_TRUE(screen.tapComponent(overview->m_pReturnButton));
        ASSERT_TRUE(screen.tickUntil([&] { return home() != nullptr; }, 200));
        ASSERT_TRUE(settle());
    }
    LoginGiftScene* login = nullptr;
    {
        SCOPED_TRACE("the login-gift icon: one claimable day, the list at it; its claim (204) shows the awards");
        // The home is fetched again instead of reusing the pointer from before the other scenes
        // were shown.
        h = home();
        ASSERT_NE(h, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapCollectionIcon(h, h->m_pLoginAwardIcon));
        ASSERT_TRUE(screen.tickUntil([&] { return shown<LoginGiftScene>(SCENE_LOGIN_GIFT) != nullptr; }, 200));
        ASSERT_TRUE(settle());
        login = shown<LoginGiftScene>(SCENE_LOGIN_GIFT);
        ASSERT_NE(login, nullptr);
        std::vector<LoginGiftItem*> claimable;
        for (Component* c : login->m_pGiftList->getList()) {
            auto* cell = static_cast<LoginGiftItem*>(c);
            // A day counts as claimable by the frame its button shows, which is what the player
            // sees. All matches are collected, so the size check below also catches a second
            // claimable day.
            if (frameOf(cell, LoginGiftItem::kButtonTag) == LoginGiftItem::kClaimable)
                claimable.push_back(cell);
        }
        ASSERT_EQ(claimable.size(), 1u);
        LoginGiftItem* day = claimable[0];
        EXPECT_EQ(day->m_nDayKey, standin::kPlayClaimableLoginDay);
        // The screen opens with the claimable day in view.
        ScrollList* list = login->m_pGiftList;
        // Both edges must lie inside the list: in a list 500 wide, a cell 100 wide passes at x 0
        // to 400. This has to be checked before tapGiftCell, which scrolls the list itself and
        // would hide a wrong opening position.
        EXPECT_GE(day->getX(), 0);
        EXPECT_LE(day->getX() + day->getWidth(), list->getWidth());
        shootScreen("login-gifts-first-claimable");
        ASSERT_NO_FATAL_FAILURE(tapGiftCell(login, day, LoginGiftItem::kButtonTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_RECEIVE_LOGIN_AWARD).size(), 1u);
        const auto in =
            screentest::lastRequestRecord<ORVL::TReceiveTotalLoginRewardParamIn>(screen, CMD_RECEIVE_LOGIN_AWARD);
        EXPECT_EQ(in.day, standin::kPlayClaimableLoginDay);
        ASSERT_NE(login->m_pAwardPanel, nullptr);
        EXPECT_TRUE(onPopups(login, login->m_pAwardPanel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(login, login->m_pAwardPanel));
    }
    {
        SCOPED_TRACE("the level tab: the claimable level, whose claim (205) marks it");
        ASSERT_TRUE(screen.tapSprite(login, GiftSceneBase::kLevelTabTag));
        screen.tick(2);
        ASSERT_TRUE(settle());
        LvlGiftScene* s = shown<LvlGiftScene>(SCENE_LVL_GIFT);
        ASSERT_NE(s, nullptr);
        LvlGiftItem* cell = nullptr;
        for (Component* c : s->m_pGiftList->getList())
            if (static_cast<LvlGiftItem*>(c)->m_nLevel == standin::kPlayClaimableGiftLevel)
                cell = static_cast<LvlGiftItem*>(c);
        ASSERT_NE(cell, nullptr);
        // Checked before the claim, so that the mark found afterwards can only have come with it.
        EXPECT_FALSE(cell->m_bGot);
        ASSERT_NO_FATAL_FAILURE(tapGiftCell(s, cell, LvlGiftItem::kButtonTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_RECEIVE_LVL_AWARD).size(), 1u);
        EXPECT_EQ(screentest::lastRequestRecord<ORVL::TReceiveLevelRewardParamIn>(screen, CMD_RECEIVE_LVL_AWARD).level,
                  standin::kPlayClaimableGiftLevel);
        ASSERT_NE(s->m_pAwardPanel, nullptr);
        EXPECT_TRUE(onPopups(s, s->m_pAwardPanel));
        // The cell is looked up again by level, so the check does not rely on the earlier pointer
        // still being in the list after the claim's answer.
        LvlGiftItem* marked = nullptr;
        for (Component* c : s->m_pGiftList->getList())
            if (static_cast<LvlGiftItem*>(c)->m_nLevel == standin::kPlayClaimableGiftLevel)
                marked = static_cast<LvlGiftItem*>(c);
        ASSERT_NE(marked, nullptr);
        EXPECT_TRUE(marked->m_bGot);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, s->m_pAwardPanel));
    }
    {
        SCOPED_TRACE("the back key returns home");
        // The previous back press only closed the award panel; this one, with no panel up, leaves
        // the gift screen.
        screen.pressKey(SceneBase::kKeyBack);
        ASSERT_TRUE(screen.tickUntil([&] { return home() != nullptr; }, 200));
    }
    // Checked last, so it covers the requests of all the steps; the returned text is empty when
    // none is left, and otherwise appears in the failure message.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace giftswalktest
