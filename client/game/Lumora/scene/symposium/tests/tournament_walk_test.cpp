// The tournament's walk on "play" as it stands, in one client, as a player goes:
// the home's tournament icon opens the scene on the main window of play's
// running tournament, whose first showing asks for the player's record (168,
// answered by play with the record over it and the one before) and selects the
// round of 512, counting down; the previous tab shows the tournament before,
// where every stage row shows its bracket, and a zone button, a list row and a
// row of the own fights each replay their fight on the real battle scene, which
// returns to the tournament without a result panel; the rules button opens
// the rules pop-up, which the back key closes; the current tab's preliminary
// shows the current tournament's own list; the back button returns home; the
// icon opens the scene again, as the manager kept it, and the back key returns
// home. Every command is answered by play. The main window, the previous
// tournament's king bracket and zone 2, and the own fights are kept as
// screenshots under screenshots/tournament/.
#include "../../comm/tests/home_screen.h"

#include <algorithm>

#include "CCommAwardPanel.h"
#include "CSymposium32FightItem.h"
#include "CSymposium32ListWin.h"
#include "CSymposium4ListWin.h"
#include "CSymposiumAwardItem.h"
#include "CSymposiumAwardPanel.h"
#include "CSymposiumHomeIcon.h"
#include "CSymposiumKingListWin.h"
#include "CSymposiumListItem.h"
#include "CSymposiumMainWin.h"
#include "CSymposiumRegPanel.h"
#include "CSymposiumScene.h"
#include "CXFightScene.h"
#include "FightDefs.h"
#include "GroupGuessPanel.h"
#include "GuessDetailPanel.h"
#include "GuessPanelBase.h"
#include "GuessResultRows.h"
#include "List.h"
#include "MyCompetition.h"
#include "ScrollList.h"
#include "StandinTournamentScenario.h"
#include "StudioDialog.h"
#include "SymposiumClock.h"
#include "TextItem.h"
#include "Top4GuessPanel.h"

namespace tournamenttest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// Fixture for one long walk, with helpers that tap, shoot and play replays. The ASSERT macros
// inside the helpers end only the helper itself, so the test wraps the calls in
// ASSERT_NO_FATAL_FAILURE where a failed step must stop the walk.
class TournamentWalkTest : public HomeScreenTest {
protected:
    CSymposiumScene* tournament() { return screen.currentScene<CSymposiumScene>(SCENE_SYMPOSIUM); }
    void tapComponentOf(CSymposiumScene* s, Component* c) {
        ASSERT_NE(s, nullptr);
        tapComponent(c);
    }
    // A window pointer that is still null counts as not shown, so a caller can assert on it before
    // using the window's members.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    // Taps a stage row of the main window where the player sees it, the list scrolled to show it.
    void tapRow(CSymposiumScene* s, int r) {
        // What was asked before is answered: the waiting indicator would take the tap.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        // One frame runs after the last answer, so that the row position read below is taken after
        // the scene has had a turn with the reply.
        screen.tick();
        CSymposiumMainWin* w = s->m_pMainWin;
        ASSERT_NE(w, nullptr);
        List* list = w->m_pList;
        // The index counts every entry of m_vRows, and at() throws on a bad one instead of reading
        // past the end.
        CSymposiumListItem* row = w->m_vRows.at(static_cast<size_t>(r));
        // The list places its rows less the view's offset, so a row's y is where it
        // shows; a touch puts a view past the end back, so the scroll stops there.
        list->setViewPortY(std::min(row->getY() + list->m_nViewPortY, list->getMaxViewPortY()));
        // An example of the scroll: a row showing at 300 while the offset is 100 lies at 400 in
        // the content. With a greatest offset of 350 the list stops there, and the row then shows
        // at 50.
        screen.tick();
        // The row's position is relative to the list and the list's to the window, so both offsets
        // are added. The tap must come after the scroll, because scrolling moves the row.
        tapComponent(row, w->getX() + list->getX(), w->getY() + list->getY());
        screen.tick();
    }
    // Pixels are switched on for the shot alone, with two frames in between so that there is a
    // drawn picture to keep. The result is checked with EXPECT, so a failed shot still reaches the
    // line that switches pixels off again.
    void shootScreen(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // Taps card i of a betting panel where its list shows it, scrolled into view first.
    void tapCard(GuessPanelBase* p, size_t i) {
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        ASSERT_LT(i, p->m_pList->getList().size());
        Component* c = p->m_pList->getList()[i];
        ScrollList* list = p->m_pList;
        // A card's x is already less the view's offset, so below 0 or past the field's width means
        // that it is partly cut. Cards that fit are tapped without moving the list.
        if (c->getX() < 0 || c->getX() + c->getWidth() > list->getScrollFieldWidth()) {
            // The greatest offset is held at 0 or more because std::clamp needs its upper bound
            // not to be below its lower. For a field of 600, content of 1000 and a card of width
            // 200 at 500, the offset becomes 400 and the card then shows at 100.
            const int most = std::max(0, list->m_nContentWidth - list->getScrollFieldWidth());
            list->setViewPortX(std::clamp(list->m_nViewPortX + c->getX(), 0, most));
            screen.tick();
        }
        // The card's x is read again here, after the scroll. The tap lands at the middle of its
        // width and 10 above its bottom edge, with the list's and the panel's offsets added.
        screen.tap(p->getX() + list->getX() + c->getX() + c->getWidth() / 2,
                   p->getY() + list->getY() + c->getY() + c->getHeight() - 10);
        screen.tick();
    }
    // Differs from shootScreen in first requiring the main window to be visible, so that a picture
    // of some other state is not kept under its name.
    void shootMainWindow(CSymposiumScene* s, const std::string& name) {
        ASSERT_TRUE(s->m_pMainWin->isVisible());
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // The replay plays to its end (its dialogues tapped away) and returns along
    // the history to the tournament without a result panel.
    void fightBackTo(CSymposiumScene* s) {
        // The caller has only waited for the report's answer; this frame lets the battle scene
        // become the current one before it is looked up.
        screen.tick();
        auto* battle = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(battle, nullptr) << "the fight is on show";
        EXPECT_EQ(history().back(), SCENE_FIGHT) << "pushed";
        EXPECT_EQ(battle->getFightType(), FIGHT_TYPE_REPLAY);
        // Gathered over all frames of the replay. Looking once at the end would miss a result
        // panel, because by then the battle scene is no longer current.
        bool result = false;
        // The condition also does work on each call: it notes a result panel and taps an open
        // dialogue away, without which the replay would wait. The bound of 6000 turns a replay
        // that never ends into a failure instead of a hang.
        ASSERT_TRUE(screen.tickUntil(
            [&] {
                // Cast anew on each call, since the current scene changes from the battle to the
                // tournament during the wait.
                if (auto* b = dynamic_cast<CXFightScene*>(screen.current())) {
                    result = result || b->getResultPanel() != nullptr;
                    if (b->isFightDialogShowed())
                        screen.tap(400, 200);
                }
                // Compares the scene object itself, so coming back to a newly made tournament
                // scene would not end the wait.
                return screen.current() == s;
            },
            6000));
        EXPECT_FALSE(result) << "a replay shows no result panel";
        EXPECT_EQ(history().back(), SCENE_SYMPOSIUM);
        // Requests sent on the return are settled here, so the caller's next tap does not meet the
        // waiting indicator.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        // Reached only when no assertion above has ended the helper, so the count at the end of
        // the test stands for replays that really came back.
        ++m_nFights;
    }
    int m_nFights = 0;
    // Looks for the panel by address and never reads through the pointer, so it can also be asked
    // about a panel that has just been closed.
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }
};

// The blocks build on each other and cannot be reordered freely: each starts from the tab, the
// selected row and the cached reports that the earlier ones left. SCOPED_TRACE names the block in
// which a check failed.
TEST_F(TournamentWalkTest, TheIconTheTabsTheRulesAndTheWayBackOfPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    // Kept for the end of the walk, where the same count shows that coming home twice more asked
    // nothing again.
    const size_t joins = requestsOf(CMD_QUERY_JOIN_WU_LIN_RACE).size();
    EXPECT_EQ(joins, 1u) << "the home asks once whether the player joined";

    // Declared outside the blocks because the later ones all work on this scene, and the last one
    // checks that the icon brings back the same object.
    CSymposiumScene* s = nullptr;
    {
        SCOPED_TRACE("the icon: the running tournament's main window, one 168 answered by play");
        tapComponent(h->m_pSymposiumIcon);
        screen.tick(2);
        s = tournament();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(history().back(), SCENE_SYMPOSIUM);
        // Two numbers are kept apart: the running tournament and the one selected by the tabs.
        // They agree on opening, and the previous tab moves the selected one back by one.
        EXPECT_EQ(s->getCurSymposiumIndex(), standin::kPlayTournamentNumber);
        EXPECT_EQ(s->getOptSymposiumIndex(), standin::kPlayTournamentNumber);
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_PRELIMINARY);
        ASSERT_NE(s->m_pMainWin, nullptr);
        EXPECT_TRUE(s->m_pMainWin->isVisible());
        ASSERT_TRUE(pumpUntilAnswered(CMD_GET_PK_RECORD));
        screen.tick();
        EXPECT_EQ(requestsOf(CMD_GET_PK_RECORD).size(), 1u);
        EXPECT_EQ(data()->m_stWulinPkRecord.currSymposiumIndex, standin::kPlayTournamentNumber);
        EXPECT_EQ(data()->m_stWulinPkRecord.lastSymposiumIndex, standin::kPlayTournamentNumber - 1);
        // The first showing sends more than the record query, so everything has to be answered
        // before the indicator can be expected to be gone.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        EXPECT_FALSE(s->m_pWaitingDialog != nullptr && onPopups(s, s->m_pWaitingDialog))
            << "the indicator of the candidates' request is gone with its answer";
        CSymposiumMainWin* w = s->m_pMainWin;
        EXPECT_EQ(w->m_pFocusItem, w->m_vRows.at(2)) << "phase 1 selects the round of 512";
        EXPECT_EQ(w->m_vRows.at(2)->getSymposiumListItemStatus(), SYMPOSIUM_STATUS_COUNTDOWN);
        // The candidates come with this command's reply, so the list is checked only after the
        // answer and one more frame.
        ASSERT_TRUE(pumpUntilAnswered(CMD_GET_GUESS_PLAYER_PRE));
        screen.tick();
        EXPECT_FALSE(w->m_p32ListWin->m_pList->getList().empty()) << "play's candidates";
    }
    {
        SCOPED_TRACE("the main window as a player sees it");
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("main", "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("the previous tab: every stage row shows its bracket, each list answered by play");
        // From here on the previous tournament is selected, until the block that taps
        // m_pThisTurnBtn. The fights, the own competition, the guess results and the awards in
        // between depend on it.
        tapComponent(s->m_pLastTurnBtn);
        EXPECT_EQ(s->getOptSymposiumIndex(), standin::kPlayTournamentNumber - 1);
        CSymposiumMainWin* w = s->m_pMainWin;
        EXPECT_TRUE(w->isVisible());
        // Rows 0, 6 and 11 are left out. The rest fall into three groups, each with its own
        // window: 1 to 5 use m_p32ListWin, 7 to 10 use m_p4ListWin, and 12 to 14 use
        // m_pKingListWin.
        for (int r : {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14}) {
            // Adds the row number to a failure's message, which would otherwise be the same for
            // all twelve rows.
            SCOPED_TRACE(r);
            ASSERT_NO_FATAL_FAILURE(tapRow(s, r));
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            screen.tick();
            EXPECT_EQ(w->m_pFocusItem, w->m_vRows[static_cast<size_t>(r)]);
            if (r <= 5) {
                ASSERT_TRUE(shown(w->m_p32ListWin));
                EXPECT_FALSE(w->m_p32ListWin->m_pList->getList().empty());
            } else if (r <= 10) {
                ASSERT_TRUE(shown(w->m_p4ListWin));
                EXPECT_EQ(w->m_p4ListWin->m_vItems.size(), 8u);
                EXPECT_NE(w->m_p4ListWin->m_pKingItem, nullptr) << "the zone's winner";
            } else {
                ASSERT_TRUE(shown(w->m_pKingListWin));
                EXPECT_EQ(w->m_pKingListWin->m_pList->getList().size(), 3u);
                EXPECT_NE(w->m_pKingListWin->m_pKingItem, nullptr);
            }
        }
    }
    {
        SCOPED_TRACE("the king bracket and zone 2's finished bracket as a player sees them");
        // No tap is needed for the first picture, since the loop above ended on row 14 and the
        // king bracket is still open. Row 9, tapped next, stays selected for the zone button's
        // block.
        ASSERT_NO_FATAL_FAILURE(shootMainWindow(s, "previous-king"));
        ASSERT_NO_FATAL_FAILURE(tapRow(s, 9));
        ASSERT_NO_FATAL_FAILURE(shootMainWindow(s, "previous-zone-2"));
    }
    {
        SCOPED_TRACE("a zone button: its match's report, answered by play, plays to its end back here");
        CSymposiumMainWin* w = s->m_pMainWin;
        CSymposium4ListWin* zone = w->m_p4ListWin;
        // Earlier steps may already have sent this command, so its count is taken before the tap
        // and the wait is for one more. With 0 before, it waits for the first answer; with 2, for
        // the third. The blocks below use the same pattern.
        const size_t reports = requestsOf(CMD_SYMPOSIUM_PK_REPORT_STAGE5).size();
        tapComponent(zone->m_pButtons[0], w->getX() + zone->getX(), w->getY() + zone->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_SYMPOSIUM_PK_REPORT_STAGE5, reports + 1));
        ASSERT_NO_FATAL_FAILURE(fightBackTo(s));
    }
    {
        SCOPED_TRACE("a list row of the preliminary: its report plays");
        CSymposiumMainWin* w = s->m_pMainWin;
        // The zone window is still open after the replay, so the preliminary has to be selected
        // again before its list can be read.
        ASSERT_NO_FATAL_FAILURE(tapRow(s, 1));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        CSymposium32ListWin* list = w->m_p32ListWin;
        ASSERT_FALSE(list->m_pList->getList().empty());
        auto* fight = dynamic_cast<CSymposium32FightItem*>(list->m_pList->getList().front());
        ASSERT_NE(fight, nullptr);
        const size_t reports = requestsOf(CMD_SYMPOSIUM_PK_REPORT_STAGE0).size();
        // The fight button is found through four nested positions: window, list window, list and
        // row. Leaving one out would move the tap to another place on the screen.
        tapSprite(fight, CSymposium32FightItem::kFightButtonSprite,
                  w->getX() + list->getX() + list->m_pList->getX() + fight->getX(),
                  w->getY() + list->getY() + list->m_pList->getY() + fight->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_SYMPOSIUM_PK_REPORT_STAGE0, reports + 1));
        ASSERT_NO_FATAL_FAILURE(fightBackTo(s));
    }
    {
        SCOPED_TRACE("my competition of the previous tournament: a fight row's report plays");
        CSymposiumMainWin* w = s->m_pMainWin;
        tapSprite(w, CSymposiumMainWin::kMyCompetitionSprite, w->getX(), w->getY());
        screen.tick();
        MyCompetition* panel = s->m_pMyCompetition;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(onPopups(s, panel));
        // The third fight row stands half under the list's bottom edge, so the player
        // sees the list scrolls: its heads', results' and watch button's words are cut.
        for (const char* word : {"主角", "胜", "负", "观看"})
            screen.allowCut(word);
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("previous-my-competition", "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
        // The round of 512's: the preliminary's and the zone's own fights are cached by now.
        CSymposium32FightItem* fight = nullptr;
        // Keeps the last row of the wanted stage. The stage matters because a cached report sends
        // no request, and the wait below would then never see its count rise.
        for (Component* c : panel->m_pList->getList()) {
            auto* row = dynamic_cast<CSymposium32FightItem*>(c);
            if (row != nullptr && row->getFightStage() == SYMPOSIUM_STAGE_512)
                fight = row;
        }
        ASSERT_NE(fight, nullptr);
        // The report commands follow one another by stage, so the number is the first one plus the
        // row's stage; the row tapped and the command awaited cannot drift apart.
        const uint32_t cmd = CMD_SYMPOSIUM_PK_REPORT_STAGE0 + static_cast<uint32_t>(fight->getFightStage());
        const size_t reports = requestsOf(cmd).size();
        List* list = panel->m_pList;
        tapSprite(fight, CSymposium32FightItem::kFightButtonSprite, panel->getX() + list->getX() + fight->getX(),
                  panel->getY() + list->getY() + fight->getY());
        ASSERT_TRUE(pumpUntilAnswered(cmd, reports + 1));
        ASSERT_NO_FATAL_FAILURE(fightBackTo(s));
        // The pop-up is still open after the replay. It is closed here because the next block taps
        // a button of the main window.
        panel->close();
        screen.tick();
    }
    {
        SCOPED_TRACE("the previous tournament's guess button: its bet results (173), and the top-4 claim (146)");
        CSymposiumMainWin* w = s->m_pMainWin;
        // A request still out would keep the indicator over the button, so the walk settles before
        // it counts and taps.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        const size_t results = requestsOf(CMD_QUERY_GUESS_RET).size();
        tapSprite(w, CSymposiumMainWin::kMyGuessSprite, w->getX(), w->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_GUESS_RET, results + 1));
        screen.tick();
        GuessDetailPanel* panel = s->m_pGuessDetailPanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(onPopups(s, panel));
        shootScreen("previous-guess-results");
        // The panel's list holds rows of other kinds too, so the top-4 row is picked by its type
        // and not by its place.
        RetTop4Guess* top4 = nullptr;
        for (Component* c : panel->m_pList->getList())
            if (auto* row = dynamic_cast<RetTop4Guess*>(c))
                top4 = row;
        ASSERT_NE(top4, nullptr);
        const size_t claims = requestsOf(CMD_GUESS_TOP4_AWARD).size();
        tapSprite(top4, RetTop4Guess::kClaimSprite, panel->getX() + panel->m_pList->getX() + top4->getX(),
                  panel->getY() + panel->m_pList->getY() + top4->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_GUESS_TOP4_AWARD, claims + 1));
        screen.tick();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, panel));
    }
    {
        SCOPED_TRACE("the award button: the placing awards scrolled to the claimable column, whose claim (148) pays");
        CSymposiumMainWin* w = s->m_pMainWin;
        tapSprite(w, CSymposiumMainWin::kAwardsSprite, w->getX(), w->getY());
        screen.tick();
        CSymposiumAwardPanel* panel = s->m_pAwardPanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(onPopups(s, panel));
        shootScreen("award-panel-claimable");
        // The panel's own flag decides which column is tapped, so the test does not depend on
        // which placing the record holds.
        CSymposiumAwardItem* claimable = nullptr;
        for (Component* c : panel->m_pList->getList())
            if (auto* column = dynamic_cast<CSymposiumAwardItem*>(c); column != nullptr && column->m_bCanClaim)
                claimable = column;
        ASSERT_NE(claimable, nullptr) << "play's record leaves the previous placing to claim";
        const size_t claims = requestsOf(CMD_GET_WU_LIN_RANK_AWARD).size();
        tapSprite(claimable, CSymposiumAwardItem::kClaimSprite,
                  panel->getX() + panel->m_pList->getX() + claimable->getX(),
                  panel->getY() + panel->m_pList->getY() + claimable->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_GET_WU_LIN_RANK_AWARD, claims + 1));
        screen.tick();
        // The reply to the claim opens a second panel that shows what was received, so it is
        // looked for only after the answer.
        ASSERT_NE(s->m_pCommAwardPanel, nullptr);
        EXPECT_TRUE(onPopups(s, s->m_pCommAwardPanel)) << "the awards shown";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    {
        SCOPED_TRACE(
            "the current tournament's preliminary: its own list (149 of the current number), the player's match");
        tapComponent(s->m_pThisTurnBtn);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_EQ(s->getOptSymposiumIndex(), standin::kPlayTournamentNumber);
        // Counted after the tab's own requests are settled. The exact count of one more then
        // proves that the row asked for the current tournament's list and did not reuse the one
        // cached for the previous tournament.
        const size_t lists = requestsOf(CMD_MATCH_PLAYERS_STAGE0).size();
        ASSERT_NO_FATAL_FAILURE(tapRow(s, 1));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_EQ(requestsOf(CMD_MATCH_PLAYERS_STAGE0).size(), lists + 1);
        // Reads the tournament number back out of the request that was sent, since a right count
        // alone would not show which tournament was asked for.
        EXPECT_EQ(recordOf<ORVL::TGetMatchPlayer550ParamIn>(requestsOf(CMD_MATCH_PLAYERS_STAGE0).back()).symposiumIndex,
                  standin::kPlayTournamentNumber);
        CSymposiumMainWin* w = s->m_pMainWin;
        ASSERT_TRUE(shown(w->m_p32ListWin));
        const std::vector<Component*>& rows = w->m_p32ListWin->m_pList->getList();
        ASSERT_EQ(rows.size(), standin::playCurrentPreliminary().matches.size());
        auto* first = dynamic_cast<CSymposium32FightItem*>(rows.front());
        ASSERT_NE(first, nullptr);
        // The player's own match comes from the record under key 550, and at() throws if the
        // record lacks it. The first list row must show the same pair, with the player as the
        // winner.
        const ORVL::TMatchPlayerDb own = standin::playTournamentRecord().currRecords.at(550).match;
        EXPECT_EQ(first->getMatchPlayer().player1.uid, own.player1.uid);
        EXPECT_EQ(first->getMatchPlayer().player2.uid, own.player2.uid) << "the current preliminary's opponent";
        EXPECT_EQ(first->getMatchPlayer().winnerUid, standin::playTournamentSelf().uid);
    }
    {
        SCOPED_TRACE("the current tournament in phase 1: the guess button's sect panel and a bet (142)");
        tapComponent(s->m_pThisTurnBtn);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_PRELIMINARY);
        CSymposiumMainWin* w = s->m_pMainWin;
        // The same button opens a different panel by tournament and phase: the bet results for the
        // previous one, the sect panel here in phase 1, and the top-4 panel in phase 2.
        tapSprite(w, CSymposiumMainWin::kMyGuessSprite, w->getX(), w->getY());
        screen.tick();
        GroupGuessPanel* panel = s->m_pGroupGuessPanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(onPopups(s, panel));
        ASSERT_FALSE(panel->m_pList->getList().empty()) << "play's sects";
        // A card is chosen before the confirm, which sends the bet and also closes the panel.
        ASSERT_NO_FATAL_FAILURE(tapCard(panel, 0));
        const size_t bets = requestsOf(CMD_RAISE_GROUP).size();
        tapSprite(panel, GroupGuessPanel::kConfirmTag, panel->getX(), panel->getY());
        ASSERT_TRUE(pumpUntilAnswered(CMD_RAISE_GROUP, bets + 1));
        screen.tick();
        EXPECT_FALSE(onPopups(s, panel)) << "closed by the confirm";
    }
    {
        SCOPED_TRACE("three hours on, phase 2: the top-4 panel with four cards chosen");
        // Three hours are 10,800,000 milliseconds. A further second with its own frame follows the
        // jump, and what the change of phase asks for is answered before the state is checked.
        screen.advance(3 * 3600 * 1000);
        screen.tick();
        screen.advance(1000);
        screen.tick();
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_ZONES);
        CSymposiumMainWin* w = s->m_pMainWin;
        tapSprite(w, CSymposiumMainWin::kMyGuessSprite, w->getX(), w->getY());
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        Top4GuessPanel* panel = s->m_pTop4GuessPanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(onPopups(s, panel));
        ASSERT_GE(panel->m_pList->getList().size(), 4u) << "play's last 32";
        for (size_t i = 0; i < 4; ++i)
            ASSERT_NO_FATAL_FAILURE(tapCard(panel, i));
        // Counts the cards that say they are selected, not the taps, so a tap that missed or undid
        // an earlier choice would show as fewer than four.
        size_t chosen = 0;
        for (Component* c : panel->m_pList->getList())
            if (auto* card = dynamic_cast<GuessCard*>(c); card != nullptr && card->isSelected())
                ++chosen;
        EXPECT_EQ(chosen, 4u);
        shootScreen("top4-four-chosen");
        // Leaves by the back key without confirming, so this block sends no bet.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, panel));
    }
    {
        SCOPED_TRACE("the rules button: the rules pop-up with play's text, closed by the back key");
        // This sprite belongs to the scene itself, so no window offset is passed.
        tapSprite(s, CSymposiumScene::kRulesSprite);
        ASSERT_NE(s->m_pRegPanel, nullptr);
        EXPECT_TRUE(onPopups(s, s->m_pRegPanel));
        const auto& rows = data()->m_stConfData.scrollMsgsById;
        ASSERT_TRUE(rows.count(CSymposiumScene::kRulesTextId)) << "play holds the rules text";
        // Checked before the comparison because building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(s->m_pRegPanel->m_pTextItem->getString(), nullptr);
        EXPECT_EQ(std::string(s->m_pRegPanel->m_pTextItem->getString()),
                  rows.at(CSymposiumScene::kRulesTextId).content);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, s->m_pRegPanel));
        EXPECT_EQ(tournament(), s) << "the back key closed the pop-up only";
    }
    {
        SCOPED_TRACE("back returns home");
        tapComponent(s->m_pReturnBtn);
        screen.tick(2);
        ASSERT_NE(home(), nullptr);
    }
    {
        SCOPED_TRACE("the icon again: the scene as the manager kept it; the back key returns home");
        // The home is looked up again instead of trusting the pointer from the start of the walk,
        // which may not be the scene now on show.
        h = home();
        // The home's queries answered first: the limited gift query holds the waiting indicator while it is out.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        // The count is taken once the home is idle, and it must stay the same: the record query
        // belongs to the first showing only.
        const size_t records = requestsOf(CMD_GET_PK_RECORD).size();
        tapComponent(h->m_pSymposiumIcon);
        screen.tick(2);
        ASSERT_EQ(tournament(), s);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_GET_PK_RECORD).size(), records) << "no second record query";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(home(), nullptr);
    }
    // One replay each from the zone button, the preliminary's list and the own competition.
    EXPECT_EQ(m_nFights, 3) << "three fights in all";
    EXPECT_EQ(requestsOf(CMD_QUERY_JOIN_WU_LIN_RACE).size(), joins) << "the home asks once per run";
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace tournamenttest
