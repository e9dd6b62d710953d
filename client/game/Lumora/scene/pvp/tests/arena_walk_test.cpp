// The arena's walk on "play" as it stands, in one client, as a player goes: the
// home's arena button (its dot on, a free refresh being left) opens the season
// hub, whose opening brings the friend-assist pay panel (collected, 120), the
// wage (collected, 67) and last season's award (claimed, 66), and whose award
// button shows the season awards; its robbery entry opens the board, a convoy
// the confirm panel, whose fight (65) plays on the real battle scene, and the
// board then plays the change run; the free refresh (62), an extra try (220),
// a war drum (221) and a fight with a friend's help (118) follow; the back key
// returns to the hub and the home. Then the home's show has its board query
// refused: the hub asks again, and the board shows play's board. Every command
// is answered by play. The hub, the award panel, the board before and after the
// fight and the confirm panel are kept as screenshots under screenshots/arena/.
#include "../../comm/tests/home_screen.h"

#include "BaseList.h"
#include "CCommAwardPanel.h"
#include "CJiebiaoAddFightPanel.h"
#include "CJiebiaoAddTimePanel.h"
#include "CScene.h"
#include "CXFightScene.h"
#include "CommRefresh.h"
#include "FighttingResultPanel.h"
#include "fight_to_result_ok.h"
#include "GetFriendMoney.h"
#include "JieBiaoHelp.h"
#include "JieBiaoHelpItem.h"
#include "JieBiaoItem.h"
#include "JieBiaoPopPanel.h"
#include "JieBiaoScene.h"
#include "PvpAward.h"
#include "PvpScene.h"
#include "RefreshConfirmPanel.h"
#include "StandinArenaHubScenario.h"
#include "StandinArenaScenario.h"
#include "StandinChatScenario.h"
#include "StandinRobberyPanelsScenario.h"

namespace arenatest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// Walks the arena on top of the home tests' fixture. The helpers assert inside void functions, and
// a failed ASSERT there returns only from the helper, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE to end the walk as well.
class ArenaWalkTest : public HomeScreenTest {
protected:
    // The screen kept as screenshots/arena/<name>.png, checked to be painted.
    void shoot(const std::string& name) {
        // Painting is off for the walk and on only around a picture, with two ticks run in between
        // so frames are drawn before the shot is taken. A bad picture is an EXPECT, so the walk
        // goes on.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "arena");
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
    }
    // Waits for the request and its answer, then ticks once so the reply is handled.
    void answered(uint32_t cmd, size_t count) {
        // The count is a running total for the command over the whole walk, not the number of new
        // requests. For a command sent before, pass the earlier total plus one, or the wait is met
        // at once.
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    // The scene is looked up at each call. The walk keeps the pointer it first got and compares it
    // after coming back, which shows that the same scene object is on show again.
    PvpScene* hub() { return screen.currentScene<PvpScene>(SCENE_PVP); }
    JieBiaoScene* board() { return screen.currentScene<JieBiaoScene>(SCENE_JIE_BIAO); }
    // The panel's own position is passed along, so the sprite is tapped where the panel stands on
    // screen.
    void tapPanel(StudioWindow* panel, int number) {
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, number, panel->getX(), panel->getY());
    }
    void tapCell(JieBiaoItem* cell) {
        ASSERT_NE(cell, nullptr);
        tapComponent(cell);
    }
    // The battle plays its report to its end (its dialogues tapped away); its result's OK
    // returns to the board, which hears the win.
    void fightToTheBoard(JieBiaoScene* b) {
        // The board must be the scene the fight was started from: the pointer is checked against
        // the current scene before its lock count is read.
        ASSERT_NO_FATAL_FAILURE(fighttest::playFightToResultOk(screen, SCENE_JIE_BIAO));
        ASSERT_EQ(board(), b) << "the result's OK returns to the board";
        // The change run holds the board's input until it is done.
        ASSERT_TRUE(screen.tickUntil([&] { return b->m_nInputLockCount == 1; }, 30)) << "the run";
        // The wait for the lock to be taken has to come first. The count is also 0 before the run
        // starts, so waiting for 0 alone could pass at once, with the run still to come.
        ASSERT_TRUE(screen.tickUntil([&] { return b->m_nInputLockCount == 0; }, 300));
    }
};

// One long walk in which each block builds on the state the earlier ones left, so the blocks can't
// be reordered. Conditions that later steps depend on are mostly ASSERTs, which end the whole test
// from inside a block; the rest are EXPECTs.
TEST_F(ArenaWalkTest, TheHubTheBoardAFightAndThePanelsOfPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);

    PvpScene* p = nullptr;
    {
        SCOPED_TRACE("the home's arena button, its dot on while a free refresh is left");
        // The home has already fetched the board here. The robbery block relies on it when it
        // checks that opening the board sends no new query.
        EXPECT_EQ(data()->m_stRankBattleInfo.freeRefreshesLeft, 1) << "play's board, asked for by the home";
        EXPECT_TRUE(PvpScene::checkJieBiao());
        EXPECT_TRUE(h->m_pPvpTip->isVisible());
        tapSprite(h, 1);
        screen.tick(2);
        p = hub();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(history().back(), SCENE_PVP);
    }
    {
        SCOPED_TRACE("the hub: the pay panel its profile extension brings, collected");
        // The pay panel is looked at only after this reply has been handled, since the reply is
        // what brings it up.
        ASSERT_NO_FATAL_FAILURE(answered(CMD_PROFILE_DB_EX, 1));
        EXPECT_EQ(p->m_pWaitingDialog, nullptr) << "the opening's queries go without the indicator";
        GetFriendMoney* pay = p->m_pFriendMoneyPanel;
        ASSERT_TRUE(p->hasPopComponent(pay));
        EXPECT_EQ(pay->m_pPayLabel->getString(), std::to_string(standin::kPlayRobberyAssistPay));
        ASSERT_NO_FATAL_FAILURE(tapPanel(pay, GetFriendMoney::kCollectTag));
        // Checked before the answer is waited for: the panel closes on the tap itself, while the
        // toast and the cleared amount come with the reply.
        EXPECT_FALSE(p->hasPopComponent(pay));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_FRIEND_HELP_MONEY, 1));
        EXPECT_EQ(toastText(), "获得" + std::to_string(standin::kPlayRobberyAssistPay) + "好友协助酬劳银两");
        EXPECT_EQ(data()->m_stProfileExt.assistMoney, 0);
    }
    {
        SCOPED_TRACE("the hub: the wage and last season's award waiting");
        EXPECT_STREQ(p->m_pWageLabel->getString(), ("银两 " + std::to_string(standin::kPlayHubWage)).c_str());
        EXPECT_TRUE(p->m_pSilverIcon->isVisible());
        EXPECT_TRUE(p->m_pSeasonAwardLabel->isVisible());
        EXPECT_STREQ(p->m_pSeasonAwardLabel->getString(), "上季度奖励");
        EXPECT_EQ(p->m_nCurSeason, standin::kPlayHubSeason);
        EXPECT_TRUE(p->m_pRobberyDot->isVisible());
        shoot("hub");
        // Clears the assist pay toast, so the text read next can only come from the wage reply.
        Toast::hide();
        tapSprite(p, PvpScene::kTagWage);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_PVP_MONEY, 1));
        EXPECT_EQ(toastText(),
                  "你获得了" + std::to_string(standin::kPlayHubWage) + "银两,提升镖局等级及战绩能获取更多工钱");
        EXPECT_FALSE(p->m_pSilverIcon->isVisible());
        tapSprite(p, PvpScene::kTagSeasonAward);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_PVP_SEASON_AWARD, 1));
        ASSERT_NE(p->m_pCommAwardPanel, nullptr);
        EXPECT_TRUE(p->hasPopComponent(p->m_pCommAwardPanel)) << "the band's awards";
        EXPECT_FALSE(p->m_pSeasonAwardLabel->isVisible()) << "taken";
        // While a panel is open the back key closes it and the hub stays. The count of 0 then
        // confirms that nothing covers the hub for the next tap.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(p->getPopComponentsCount(), 0);
    }
    {
        SCOPED_TRACE("the season award panel");
        tapSprite(p, PvpScene::kTagAwards);
        PvpAward* awards = p->m_pAwardPanel;
        ASSERT_TRUE(p->hasPopComponent(awards));
        EXPECT_EQ(awards->m_vItems.size(), 2u) << "the bands of play's season";
        EXPECT_STRNE(awards->m_pCountdownLabel->getString(), "00:00") << "counting down";
        shoot("award-panel");
        ASSERT_NO_FATAL_FAILURE(tapPanel(awards, PvpAward::kCloseTag));
        EXPECT_FALSE(p->hasPopComponent(awards));
    }

    JieBiaoScene* b = nullptr;
    {
        SCOPED_TRACE("the robbery board, from the board the home asked for today");
        // Counted just before the tap, so the comparison afterwards catches a query sent by
        // opening the board, however many the home and the hub sent earlier.
        const size_t asked = requestsOf(CMD_JU_ZHEN).size();
        tapSprite(p, PvpScene::kTagRobbery);
        screen.tick(2);
        b = board();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(history().back(), SCENE_JIE_BIAO);
        EXPECT_EQ(requestsOf(CMD_JU_ZHEN).size(), asked) << "rebuilt from the stored board";
        // An ASSERT because the rows are indexed directly further down.
        ASSERT_EQ(b->m_vItemRows.size(), standin::playArenaBoard().grid.size());
        shoot("board");
    }
    {
        SCOPED_TRACE("a convoy, its confirm panel, the fight and the change run");
        const size_t row = static_cast<size_t>(standin::kPlayArenaRow);
        JieBiaoItem* convoy = b->m_vItemRows[row][1];
        ASSERT_EQ(convoy->m_stGridInfo.cellType, ORVL::ROBBERY_CELL_GOLD);
        ASSERT_NO_FATAL_FAILURE(tapCell(convoy));
        ASSERT_TRUE(b->hasPopComponent(b->m_pPopPanel));
        shoot("confirm");
        ASSERT_NO_FATAL_FAILURE(tapPanel(b->m_pPopPanel, JieBiaoPopPanel::kFightTag));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_JU_ZHEN_PK, 1));
        // The request carries the same zero-based indices as m_vItemRows: the cell at [row][1] is
        // sent as that row and column 1.
        const auto asked = recordOf<ORVL::TPkGridPlayerParamIn>(requestsOf(CMD_JU_ZHEN_PK).back());
        EXPECT_EQ(asked.row, standin::kPlayArenaRow);
        EXPECT_EQ(asked.column, 1);
        ASSERT_NO_FATAL_FAILURE(fightToTheBoard(b));
        // A won row stays in place as an empty vector, on the board and in the stored grid alike,
        // so the indices of the other rows don't shift.
        ASSERT_TRUE(screen.tickUntil([&] { return b->m_vItemRows[row].empty(); }, 60)) << "its row drove off";
        EXPECT_TRUE(data()->juZhenGrid()[row].empty());
        ASSERT_TRUE(screen.tickUntil([&] { return !toastText().empty(); }, 90));
        // The reward is a fixed part plus 30 for each avatar level: at level 10 the toast names
        // kPlayArenaSilver + 300.
        EXPECT_EQ(toastText(),
                  "获得" + std::to_string(standin::kPlayArenaSilver + 30 * data()->getAvatarLvl()) + "银两");
        // The row's head and chest drive off the screen in 2 s.
        screen.tickWithin(2200, [] { return false; });
        // The condition of the wait above is never true, so it runs for its full 2200 ms, a little
        // longer than the drive takes.
        shoot("board-after");
        Toast::hide();
    }
    {
        SCOPED_TRACE("the free refresh: a new board (62)");
        tapSprite(b, 2);
        ASSERT_TRUE(b->hasPopComponent(b->m_pRefreshPanel));
        ASSERT_NO_FATAL_FAILURE(tapPanel(b->m_pRefreshPanel, RefreshConfirmPanel::kRefreshTag));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_JU_ZHEN_REFRESHED, 1));
        EXPECT_FALSE(b->hasPopComponent(b->m_pRefreshPanel));
        // The row the fight emptied is filled again, so cells must be read anew from m_vItemRows
        // after a refresh; the convoy pointer from the fight is not used again.
        EXPECT_FALSE(b->m_vItemRows[static_cast<size_t>(standin::kPlayArenaRow)].empty()) << "every row back";
    }
    {
        SCOPED_TRACE("an extra try (220) and a war drum (221)");
        tapSprite(b, JieBiaoScene::kAddTimesSprite);
        ASSERT_NE(b->m_pAddTimePanel, nullptr);
        ASSERT_TRUE(b->hasPopComponent(b->m_pAddTimePanel));
        ASSERT_NO_FATAL_FAILURE(tapPanel(b->m_pAddTimePanel, CJiebiaoAddTimePanel::kBuySprite));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_ADD_JIE_BIAO_TIMES, 1));
        EXPECT_FALSE(b->hasPopComponent(b->m_pAddTimePanel));
        EXPECT_EQ(data()->m_stRankBattleInfo.attemptsBought, standin::kPlayRobberyBoughtTries);
        tapSprite(b, JieBiaoScene::kDrumSprite);
        ASSERT_NE(b->m_pAddFightPanel, nullptr);
        ASSERT_TRUE(b->hasPopComponent(b->m_pAddFightPanel));
        ASSERT_NO_FATAL_FAILURE(tapPanel(b->m_pAddFightPanel, CJiebiaoAddFightPanel::kBuySprite));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_ADD_JIE_BIAO_FIGHTING, 1));
        // rfind with position 0 matches only at the start of the text, so this checks the prefix
        // and leaves the rest of the toast open.
        EXPECT_EQ(toastText().rfind("战队镖师属性已提升", 0), 0u) << toastText();
        Toast::hide();
        // Works whether or not the drum panel closed by itself, and stops once no panel is left.
        while (b->getPopComponentsCount() > 0) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick();
        }
    }
    {
        SCOPED_TRACE("friend help: a convoy fought with a friend's help (118)");
        JieBiaoItem* convoy = b->m_vItemRows[0][1];
        ASSERT_NO_FATAL_FAILURE(tapCell(convoy));
        ASSERT_TRUE(b->hasPopComponent(b->m_pPopPanel));
        ASSERT_NO_FATAL_FAILURE(tapPanel(b->m_pPopPanel, JieBiaoPopPanel::kHelpTag));
        JieBiaoHelp* help = b->m_pHelpPanel;
        ASSERT_TRUE(b->hasPopComponent(help));
        std::vector<Component*> rows = help->m_pList->getList();
        ASSERT_EQ(rows.size(), static_cast<size_t>(standin::kPlayFriendCount)) << "all of play's friends";
        // The list holds plain components, so the cast also checks that its first entry really is
        // a friend row.
        auto* first = dynamic_cast<JieBiaoHelpItem*>(rows.front());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getUin(), standin::kPlayRobberyFriendUids[0]) << "the strongest first";
        BaseList* list = help->m_pList;
        // The row lies inside the list and the list inside the panel, so the three offsets add up.
        // With the panel at (20, 100), the list at (10, 40) and the row at (0, 5), the tap is
        // placed from (30, 145).
        tapSprite(first, JieBiaoHelpItem::kAskSprite, help->getX() + list->getX() + first->getX(),
                  help->getY() + list->getY() + first->getY());
        ASSERT_NO_FATAL_FAILURE(answered(CMD_FRIEND_HELP, 1));
        const auto asked = recordOf<ORVL::TPkGridPlayerWithFriendParamIn>(requestsOf(CMD_FRIEND_HELP).back());
        EXPECT_EQ(asked.friendUid, standin::kPlayRobberyFriendUids[0]);
        // Read before the fight is played, because a win empties the convoy's row.
        EXPECT_EQ(asked.targetId, convoy->m_stGridInfo.uid);
        EXPECT_EQ(asked.row, 0);
        EXPECT_EQ(asked.column, 1);
        ASSERT_NO_FATAL_FAILURE(fightToTheBoard(b));
        // Compares the whole list: exactly this friend once, so the first fight, won without help,
        // must have added nobody.
        EXPECT_EQ(data()->m_stProfile.rankBattle.assistUids,
                  std::vector<std::string>{standin::kPlayRobberyFriendUids[0]});
    }
    {
        SCOPED_TRACE("back to the hub and the home");
        tapSprite(b, 0);
        screen.tick(2);
        ASSERT_EQ(hub(), p);
        // Replies can open panels on the hub, as the profile extension did on the first visit.
        // Waiting for them first keeps a panel from appearing after the loop below has closed the
        // others.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        while (p->getPopComponentsCount() > 0) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick();
        }
        // With no panel left to close, the same key now leaves the hub.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(home(), nullptr) << "the hub's back key leads home";
    }
    {
        SCOPED_TRACE("a board query the home's show had refused is asked again on the way to the board");
        data()->m_nStampJuZhen = data()->getServerNow() - 86400; // yesterday's board
        // With the stored grid emptied, a board built without a new answer would have no rows,
        // which the row count at the end of this block would catch.
        data()->m_stRankBattleInfo.grid.clear();
        const standin::ScenarioEntry refusal = standin::arenaRefusal(CMD_JU_ZHEN, 9);
        // Queued before the home is shown, so the home's query takes the refusal and the hub's
        // later one gets play's board.
        server().scenario().queueReply(refusal.cmd, refusal.reply);
        const size_t asked = requestsOf(CMD_JU_ZHEN).size();
        showAfresh(SCENE_HOME, nullptr, true);
        // A refused request counts as answered too, hence one more than before.
        ASSERT_NO_FATAL_FAILURE(answered(CMD_JU_ZHEN, asked + 1));
        h = home();
        ASSERT_NE(h, nullptr);
        // The stamp still says yesterday. Had the refusal renewed it, the board would count as
        // fetched today and the hub would have no reason to ask again.
        EXPECT_TRUE(checkNeedRefresh(*data(), REFRESH_JU_ZHEN, 0)) << "the refusal stamped nothing";
        tapSprite(h, 1);
        screen.tick(2);
        p = hub();
        ASSERT_NE(p, nullptr);
        // The hub's answer has to be in before the robbery entry is tapped, since the board is
        // built from the stored grid.
        ASSERT_NO_FATAL_FAILURE(answered(CMD_JU_ZHEN, asked + 2)) << "the hub asks for the board";
        while (p->getPopComponentsCount() > 0) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick();
        }
        tapSprite(p, PvpScene::kTagRobbery);
        screen.tick(2);
        b = board();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->m_vItemRows.size(), standin::playArenaBoard().grid.size()) << "play's board, not an empty one";
        tapSprite(b, 0);
        screen.tick(2);
        ASSERT_EQ(hub(), p);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(home(), nullptr);
    }

    // Checked last so that it covers the whole walk; on failure the returned text is printed.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace arenatest
