// The tournament main window on the real client: its fifteen rows and their
// statuses by phase, the selection a phase gives and the one a tap makes, the
// banner, scrolling, a phase turning while it is open, the own-stage marks, the
// buttons and their toasts, the guess tip, what the bracket windows are bound
// with from the cache and the candidates, and the fight reports played from the
// cache or fetched. Rows and buttons are tapped through the harness; requests
// are read as the stand-in decoded them. One started client per case, rows
// under SCOPED_TRACE.
#include "tournament_screen.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CAction.h"
#include "CSymposium32FightItem.h"
#include "CSymposium32ListWin.h"
#include "CSymposium4ListWin.h"
#include "CSymposiumFightStatusBanner.h"
#include "CSymposiumKingFightItem.h"
#include "CSymposiumKingListWin.h"
#include "CSymposiumListItem.h"
#include "FightDefs.h"
#include "List.h"
#include "MyCompetition.h"
#include "NotificationCenter.h"
#include "SetPetTeamPanel.h"

namespace tournamenttest {
// Named after the file: its helpers share a unity batch with the bracket test's.
namespace main_window_test {

// Cases work on the live window through scene() and fetch it anew, because openAnew() and
// clearScene() leave earlier scene and window pointers stale. The helpers assert fatally, which
// ends just the helper, so cases wrap the calls in ASSERT_NO_FATAL_FAILURE to stop as well.
class TournamentMainWindowTest : public TournamentScreen {
protected:
    static constexpr uint32_t kGreenText = 0xFF00FF00u;

    // A missing label reads as "", so a comparison with real text fails instead of crashing. The
    // reverse holds too: a check for "" passes when the label is missing.
    static std::string text(StringItem* s) { return s != nullptr && s->getString() != nullptr ? s->getString() : ""; }
    // Null counts as hidden, so EXPECT_FALSE(shown(x)) also passes for a window that was not made
    // yet. Cases that need the window itself assert on the pointer first.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    // -99 stands for a missing sprite and differs from both frames the cases compare with, 0 for
    // an active button and 2 for a greyed one.
    static int frameOf(CSprite* s) { return s != nullptr ? s->m_nSubIndex : -99; }
    // The winner is passed as a uid: a when firstWins holds, else b. match("811", "812", false) is
    // a bout that 812 wins while 811 stays player 1.
    static ORVL::TMatchPlayerDb match(const std::string& a, const std::string& b, bool firstWins = true) {
        return ORVL::fixtures::matchPlayers(ORVL::fixtures::wulinPlayer(a), ORVL::fixtures::wulinPlayer(b),
                                            firstWins ? a : b);
    }
    // Phases of 3 h, then zones to 6 h and finals to 9 h after the start; the results shown for a day.
    static constexpr SymposiumClockKeys kLongKeys = {kBegin, kPeriod, kOddPeriod, 10800, 10800, 21600, 86400};
    // Must leave room for a tournament before it: the cases view 6 as the previous one, and use 11
    // and 12 as numbers that a record can hold without covering 6 or 7.
    static constexpr int32_t kNumber = 7;

    // With these keys 600 s after the start lies in phase 1, 10860 s in phase 2, 21660 s in phase
    // 3 and 32460 s in phase 4, each at least a minute from a turn. The clock must be set before a
    // case opens the scene.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(start());
        setClock(kLongKeys);
    }
    // Null while no tournament scene exists. row() and focusedRow() use the result unchecked, so a
    // case asserts on it after opening the scene.
    CSymposiumMainWin* win() { return scene() != nullptr ? scene()->m_pMainWin : nullptr; }
    // at() throws for an index outside the rows, so a short row list fails the case instead of
    // reading past the end.
    CSymposiumListItem* row(int r) { return win()->m_vRows.at(static_cast<size_t>(r)); }
    // Finds the selection by comparing pointers with the window's focus item. -1 means that the
    // focus item is none of the rows.
    int focusedRow() {
        for (size_t r = 0; r < win()->m_vRows.size(); ++r)
            if (win()->m_vRows[r] == win()->m_pFocusItem)
                return static_cast<int>(r);
        return -1;
    }
    // The scene opened anew at seconds after the start of tournament kNumber, every reply in.
    CSymposiumScene* openAt(int64_t secondsAfterStart) {
        // The time is set before the scene opens, so that the first phase the scene reads is the
        // one the case wants.
        setServerNow(startOf(kNumber) + secondsAfterStart);
        CSymposiumScene* s = openAnew();
        // EXPECT and not ASSERT: a fatal assertion needs a function returning void, and this one
        // returns the scene.
        EXPECT_TRUE(settle());
        return s;
    }
    // The server time becomes seconds after the start (either way); the scene
    // reads the phase in the first tick, the window notices it in the next second.
    void moveTo(int64_t secondsAfterStart) {
        // Every reply in first: a late one would set the server time back to its own.
        ASSERT_TRUE(settle());
        setServerNow(startOf(kNumber) + secondsAfterStart);
        screen.tick();
        screen.advance(1000);
        screen.tick();
        // A new phase asks for the record and its lists again: answered here, before a case queues its own.
        ASSERT_TRUE(settle());
    }
    // Taps a row where the player sees it, the list scrolled to show it.
    void tapRow(int r) {
        // What was asked before is in: the waiting indicator would take the tap.
        ASSERT_TRUE(settle());
        CSymposiumMainWin* w = win();
        // The sum below recovers the row's place in the whole list. A row 480 down reads y 400
        // while the view stands at 80, and 400 + 80 gives 480 again. In a list 200 high with 600
        // of rows the scroll then stops at 400.
        List* list = w->m_pList;
        // The list places its rows less the view's offset, so a row's y is where it
        // shows; a touch puts a view past the end back, so the scroll stops there.
        list->setViewPortY(std::min(row(r)->getY() + list->m_nViewPortY, list->getMaxViewPortY()));
        // The rows take their new places in this tick. Without it the tap would use the y from
        // before the scroll.
        screen.tick();
        // The offset is that of the window plus the list. The row's own position is left out here,
        // unlike the sprite tap in tapFightRow, which has to add it.
        ASSERT_TRUE(screen.tapComponent(row(r), w->getX() + list->getX(), w->getY() + list->getY()));
        screen.tick();
    }
    void tapButton(int sprite) {
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(tapSprite(win(), sprite));
        screen.tick();
    }
    // A fight row of a bracket list, tapped on its button where the player sees it.
    void tapFightRow(StudioWindow* bracket, List* list, size_t index) {
        ASSERT_TRUE(settle());
        // Used for the king window's list as well as the 32 window's, so the rows of both must
        // cast to this type. An index past the list throws.
        auto* fight = dynamic_cast<CSymposium32FightItem*>(list->getList().at(index));
        ASSERT_NE(fight, nullptr);
        // Each position is relative to its parent, so window, bracket, list and row are added up
        // to get where the button's row starts on the screen.
        ASSERT_TRUE(screen.tapSprite(fight, CSymposium32FightItem::kFightButtonSprite,
                                     win()->getX() + bracket->getX() + list->getX() + fight->getX(),
                                     win()->getY() + bracket->getY() + list->getY() + fight->getY()));
        screen.tick();
    }
    // The player's record as the 168 reply brings it, through the scene's request.
    void recordArrives(const ORVL::TWulinPkRecordDb& record) {
        queueBare(CMD_GET_PK_RECORD, record);
        scene()->requestMyCompletion(false);
        ASSERT_TRUE(settle());
    }
    // A row counts when either its flag or its visible mark is set, so comparing the whole set
    // catches a leftover of either kind on a wrong row. That the mark is really visible on the
    // right rows needs a check of its own.
    std::set<int> markedRows() {
        std::set<int> out;
        for (int r = 0; r < CSymposiumMainWin::kRows; ++r)
            if (row(r)->getSymposiumListItemHasMe() || shown(row(r)->m_pMeMark))
                out.insert(r);
        return out;
    }
    // Reads player 1 of each row in list order and skips components of other types, so a foreign
    // row shows up as a shorter result. Player 2 and the winner are not compared by it.
    static std::vector<std::string> firstUids(const std::vector<Component*>& rows) {
        std::vector<std::string> out;
        for (Component* c : rows)
            if (auto* fight = dynamic_cast<CSymposium32FightItem*>(c))
                out.push_back(fight->getMatchPlayer().player1.uid);
        return out;
    }
};

// The blocks share one client and build on each other: the bracket filled in the third is what the
// fourth expects to be kept, and request counts run on from the start. The scene is opened anew
// before the phase turn.
TEST_F(TournamentMainWindowTest, TheRowsTheirStatusesTheSelectionAndTheBanner) {
    CSymposiumScene* s = openAt(600);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_PRELIMINARY);
    ASSERT_NE(win(), nullptr);
    {
        SCOPED_TRACE("the fifteen rows, in order");
        // The second text is compared for title rows alone. The "" of the stage rows is a filler
        // that nothing checks.
        const struct Row {
            SymposiumItemType kind;
            const char* text;
            const char* second;
        } rows[] = {
            {SYMPOSIUM_ITEM_TITLE, "角逐32强", "(12:00开始)"},
            {SYMPOSIUM_ITEM_STAGE, "预选赛", ""},
            {SYMPOSIUM_ITEM_STAGE, "512进256", ""},
            {SYMPOSIUM_ITEM_STAGE, "256进128", ""},
            {SYMPOSIUM_ITEM_STAGE, "128进64", ""},
            {SYMPOSIUM_ITEM_STAGE, "64进32", ""},
            {SYMPOSIUM_ITEM_TITLE, "角逐4强", "(18:00开始)"},
            {SYMPOSIUM_ITEM_STAGE, "青龙区", ""},
            {SYMPOSIUM_ITEM_STAGE, "白虎区", ""},
            {SYMPOSIUM_ITEM_STAGE, "朱雀区", ""},
            {SYMPOSIUM_ITEM_STAGE, "玄武区", ""},
            {SYMPOSIUM_ITEM_TITLE, "盟主争霸", "(21:00开始)"},
            {SYMPOSIUM_ITEM_STAGE, "争霸左半区", ""},
            {SYMPOSIUM_ITEM_STAGE, "争霸右半区", ""},
            {SYMPOSIUM_ITEM_STAGE, "最终争霸赛", ""},
        };
        // Both sizes are fatal, since the loop below indexes the rows and the list up to 14.
        ASSERT_EQ(win()->m_vRows.size(), 15u);
        ASSERT_EQ(win()->m_pList->getList().size(), 15u);
        for (int r = 0; r < 15; ++r) {
            SCOPED_TRACE(r);
            // The same pointer must stand at the same index in both, because taps and the
            // selection go by m_vRows while the player sees the list.
            EXPECT_EQ(win()->m_pList->getList()[static_cast<size_t>(r)], row(r)) << "the list's order";
            EXPECT_EQ(row(r)->getSymposiumListItemType(), rows[r].kind);
            if (rows[r].kind == SYMPOSIUM_ITEM_TITLE) {
                EXPECT_EQ(text(row(r)->m_pTitleText), rows[r].text);
                EXPECT_EQ(text(row(r)->m_pSubTitleText), rows[r].second) << "open in phase 1";
            } else {
                EXPECT_EQ(text(row(r)->m_pNameText), rows[r].text);
            }
        }
    }
    {
        SCOPED_TRACE("first show in phase 1: row 2 selected, the round of 512's candidates asked for once");
        // In phase 1 the preliminary in row 1 is already finished and row 2 is the one counting
        // down, so the selection falls on the round to come.
        EXPECT_EQ(focusedRow(), 2);
        EXPECT_TRUE(row(2)->getSymposiumIsTouched());
        EXPECT_EQ(win()->getSymposiumListItemStage(), SYMPOSIUM_STAGE_512);
        ASSERT_NE(win()->m_p32ListWin, nullptr);
        EXPECT_TRUE(shown(win()->m_p32ListWin));
        EXPECT_EQ(sent(CMD_GET_GUESS_PLAYER_PRE), 1u);
        EXPECT_EQ(lastRecord<ORVL::TGetPreFinalPlayerParamIn>(CMD_GET_GUESS_PLAYER_PRE).symposiumIndex, kNumber);
        CSymposiumFightStatusBanner* banner = win()->m_pFightStatusBanner;
        EXPECT_EQ(text(banner->m_pTitleText), "512进256");
        EXPECT_EQ(text(banner->m_pDesText), "比武大会第二场");
        screen.tick();
        // 600 s into a first phase of 10800 s leaves 10200 s, which is 2 h 50 min.
        EXPECT_EQ(text(banner->m_pStatusText), "2:50:00后开战") << "(joined)";
        EXPECT_EQ(banner->m_pStatusText->getFrontColor(), kGreenText);
    }
    {
        SCOPED_TRACE("candidates received before: the scene posts at once, nothing is asked");
        // Written straight into the data, so the window finds candidates when row 2 is selected
        // again. Row 1 is tapped in between to make the tap on row 2 a change of selection.
        data->m_vGuessPlayersPre = {match("501", "502"), match("503", "504")};
        ASSERT_NO_FATAL_FAILURE(tapRow(1));
        ASSERT_NO_FATAL_FAILURE(tapRow(2));
        ASSERT_TRUE(settle());
        // The count runs from the start of the case, so still 1 means that the second visit sent
        // nothing.
        EXPECT_EQ(sent(CMD_GET_GUESS_PLAYER_PRE), 1u);
        EXPECT_EQ(firstUids(win()->m_p32ListWin->m_pList->getList()), (std::vector<std::string>{"501", "503"}));
    }
    {
        SCOPED_TRACE("phase 1: a preparing row toasts and keeps the selection; a title row does nothing");
        // Cleared first, so that the text read after the tap can have come from that tap alone.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow(3));
        EXPECT_EQ(toast(), "前一场比赛结束后方可查看！");
        EXPECT_EQ(focusedRow(), 2);
        EXPECT_TRUE(row(2)->getSymposiumIsTouched());
        EXPECT_FALSE(row(3)->getSymposiumIsTouched());
        EXPECT_TRUE(shown(win()->m_p32ListWin));
        // The two matches are those bound by the block before. An empty or reset list would show
        // that the refused tap had touched the bracket.
        EXPECT_EQ(win()->m_p32ListWin->m_pList->getList().size(), 2u) << "the bracket kept";
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow(0));
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(focusedRow(), 2);
        EXPECT_TRUE(row(2)->getSymposiumIsTouched());
        EXPECT_EQ(win()->getSymposiumListItemStage(), SYMPOSIUM_STAGE_512);
    }
    {
        SCOPED_TRACE("row statuses for phases 1 to 4 and for the previous tournament");
        const SymposiumStatus P = SYMPOSIUM_STATUS_PREPARING, C = SYMPOSIUM_STATUS_COUNTDOWN,
                              F = SYMPOSIUM_STATUS_FINISHED;
        // Row 0 is still preparing in phase 1 while row 2 counts down, but the titles in rows 6
        // and 11 count down together with their stages. The final in row 14 stays preparing
        // through phase 3 and goes straight to finished in phase 4.
        const struct Phase {
            const char* what;
            int64_t at;
            bool previous;
            SymposiumStatus status[15];
        } phases[] = {
            {"phase 1", 600, false, {P, F, C, P, P, P, P, P, P, P, P, P, P, P, P}},
            {"phase 2", 10800 + 60, false, {F, F, F, F, F, F, C, C, C, C, C, P, P, P, P}},
            {"phase 3", 21600 + 60, false, {F, F, F, F, F, F, F, F, F, F, F, C, C, C, P}},
            {"phase 4", 32400 + 60, false, {F, F, F, F, F, F, F, F, F, F, F, F, F, F, F}},
            {"previous", 32400 + 60, true, {F, F, F, F, F, F, F, F, F, F, F, F, F, F, F}},
        };
        for (const Phase& p : phases) {
            SCOPED_TRACE(p.what);
            ASSERT_NO_FATAL_FAILURE(moveTo(p.at));
            // The last entry keeps the time of phase 4 and changes just the tournament viewed, so
            // the view is switched here and switched back after the checks.
            if (p.previous)
                tap(s->m_pLastTurnBtn);
            for (int r = 0; r < 15; ++r)
                EXPECT_EQ(row(r)->getSymposiumListItemStatus(), p.status[r]) << "row " << r;
            // The second text follows the row's status: the starting time until the title is
            // finished, then the word for over.
            EXPECT_EQ(text(row(0)->m_pSubTitleText), p.status[0] == F ? "已结束" : "(12:00开始)");
            if (p.previous)
                tap(s->m_pThisTurnBtn);
        }
        ASSERT_TRUE(settle());
    }
    {
        SCOPED_TRACE("the phase turns from 2 to 3 with the window open: within a second the left half");
        // A new scene replaces the old one, so s must be taken again. Row 7, the first zone, is
        // what phase 2 selects.
        s = openAt(10800 + 100);
        ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_ZONES);
        EXPECT_EQ(focusedRow(), 7);
        ASSERT_NE(win()->m_p4ListWin, nullptr);
        EXPECT_TRUE(shown(win()->m_p4ListWin));
        // Taken before the turn, so that the check at the end counts the requests caused by the
        // turn alone.
        const size_t records = sent(CMD_GET_PK_RECORD);
        // Time runs on here instead of being set, so the phase turns under the open window. The
        // remainder comes from serverNow() and is turned into milliseconds: from 10900 s to 21600
        // s would be 10700 s, or 10700000 ms.
        screen.advance(static_cast<uint64_t>((startOf(kNumber) + 21600 - serverNow()) * 1000));
        screen.tick();
        EXPECT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_FINALS);
        // The first tick gives the scene the new phase, and the window compares once a second, so
        // its selection is checked after one more second.
        screen.advance(1000);
        screen.tick();
        EXPECT_EQ(focusedRow(), 12);
        EXPECT_EQ(text(row(12)->m_pNameText), "争霸左半区");
        ASSERT_NE(win()->m_pKingListWin, nullptr);
        EXPECT_TRUE(shown(win()->m_pKingListWin));
        EXPECT_FALSE(shown(win()->m_p4ListWin));
        // Checked before settle() answers the queue. The request that a phase turn makes must not
        // raise the waiting indicator, which would take the player's taps.
        EXPECT_FALSE(queuedWithWaiting(CMD_GET_PK_RECORD));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_PK_RECORD), records + 1);
    }
    {
        SCOPED_TRACE("rows 40 high in a list 200 high: row 12 scrolls to 400, row 2 to 80");
        List* list = win()->m_pList;
        ASSERT_EQ(row(1)->getHeight(), 40);
        // Fifteen rows of 40 make 600, so a view of 200 can scroll to 400 at most. Row 12 starts
        // at 480 and is cut to 400, while row 2 starts at 80 and gets exactly that, which also
        // shows the list scrolling back up.
        list->initBound(list->getX(), list->getY(), list->getWidth(), 200);
        // Stage and index together name the row: the semi-final stage with index 0 is the left
        // half, row 12. The index stays 0 for the second check, where the round of 512 has a
        // single row.
        win()->m_nCurFocusStage = SYMPOSIUM_STAGE_4;
        win()->m_nCurFocusIndex = 0;
        win()->setFocusListItem();
        EXPECT_EQ(list->m_nViewPortY, 400);
        win()->m_nCurFocusStage = SYMPOSIUM_STAGE_512;
        win()->setFocusListItem();
        EXPECT_EQ(list->m_nViewPortY, 80);
        EXPECT_EQ(focusedRow(), 2);
    }
}

// One scene serves all the blocks, so the record, the clock and the tournament viewed carry over
// from one block to the next. Moving a block changes what the following ones start from.
TEST_F(TournamentMainWindowTest, OwnMarksButtonsAndTheGuessTip) {
    CSymposiumScene* s = openAt(600);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(win(), nullptr);
    // In the pairs built below the player is the second and the first one wins, so marks must
    // appear without him standing first or winning.
    const std::string me = std::to_string(kUid);
    {
        SCOPED_TRACE("own-stage marks: fights and the round reached, never on a preparing row");
        // A fight marks the row of its round, with the section added for zones and halves: {32, 2}
        // gives 7 + 2 = row 9 and {4, 1} gives 12 + 1 = row 13. The best rank adds the round
        // reached but not yet fought: best 512 with only the 550 fight gives rows 1 and 2.
        // Sections outside the range mark nothing, and the extreme ones would overflow in such a
        // sum.
        const struct Row {
            const char* what;
            int64_t at;
            int32_t rank;
            std::vector<std::pair<int32_t, int32_t>> fights; // round size, section
            std::set<int> marked;
        } rows[] = {
            {"phase 3, best 32, fought 550 to 32 in zone 2",
             21600 + 60,
             32,
             {{550, 0}, {512, 0}, {256, 0}, {128, 0}, {64, 0}, {32, 2}},
             {1, 2, 3, 4, 5, 9}},
            {"phase 1, best 512, fought only 550", 600, 512, {{550, 0}}, {1, 2}},
            {"phase 1, best 256: its row is preparing", 600, 256, {{550, 0}, {512, 0}}, {1, 2}},
            {"phase 4, champion, fought the right half and the final", 32400 + 60, 1, {{4, 1}, {2, 0}}, {13, 14}},
            {"sound form: zone 9 marks no zone row", 21600 + 60, 32, {{550, 0}, {32, 9}}, {1}},
            {"section INT32_MAX marks no zone row", 21600 + 60, 16, {{16, INT32_MAX}}, {}},
            {"section INT32_MIN marks no half row", 32400 + 60, 4, {{4, INT32_MIN}}, {}},
            {"best INT32_MAX: no record", 600, INT32_MAX, {{550, 0}}, {}},
            {"best INT32_MIN: no record", 600, INT32_MIN, {{550, 0}}, {}},
            {"best 0 and no fights", 600, 0, {}, {}},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            // The table jumps back and forth between phases, which moveTo() allows. The phase
            // matters because best 256 marks row 3 only once that row is no longer preparing.
            ASSERT_NO_FATAL_FAILURE(moveTo(r.at));
            // Built anew for each entry, so no fight of an earlier entry stays in the record.
            ORVL::fixtures::WulinPkRecordBuilder record;
            record.current(kNumber, r.rank).last(kNumber - 1, 0);
            for (const auto& [size, section] : r.fights)
                record.currentMatch(size, match("100", me), section);
            ASSERT_NO_FATAL_FAILURE(recordArrives(record.build()));
            EXPECT_EQ(markedRows(), r.marked);
            // markedRows() is content with the flag, so the visible mark is checked here for each
            // expected row.
            for (int m : r.marked)
                EXPECT_TRUE(shown(row(m)->m_pMeMark)) << "row " << m;
        }
    }
    {
        SCOPED_TRACE("best 0 and no fights: the my-competition button greyed, its tap toasts");
        // Reads the record that the last entry of the table above left behind, best 0 without
        // fights. Frame 2 is the greyed button, which has no press effect but still takes the tap.
        EXPECT_EQ(frameOf(win()->m_pMyCompetitionBtn), 2);
        EXPECT_FALSE(win()->m_pMyCompetitionBtn->m_bPressEffect);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapButton(CSymposiumMainWin::kMyCompetitionSprite));
        EXPECT_EQ(toast(), "少侠您未进入本届比武大会，下次多多努力！");
        // Null because no tap has opened the panel so far. This must stay ahead of the next block,
        // which creates it.
        EXPECT_EQ(s->m_pMyCompetition, nullptr) << "no panel";
    }
    {
        SCOPED_TRACE("entered: the button active and its tap opens the own fights");
        ORVL::fixtures::WulinPkRecordBuilder record;
        // A best of 550 is the lowest round, and it is enough to count as having entered.
        record.current(kNumber, 550).last(kNumber - 1, 0).currentMatch(550, match("100", me));
        ASSERT_NO_FATAL_FAILURE(recordArrives(record.build()));
        EXPECT_EQ(frameOf(win()->m_pMyCompetitionBtn), 0);
        EXPECT_TRUE(win()->m_pMyCompetitionBtn->m_bPressEffect);
        ASSERT_NO_FATAL_FAILURE(tapButton(CSymposiumMainWin::kMyCompetitionSprite));
        ASSERT_NE(s->m_pMyCompetition, nullptr);
        EXPECT_TRUE(onPopups(s, s->m_pMyCompetition));
        s->m_pMyCompetition->close();
    }
    {
        SCOPED_TRACE("change team: the fight order panel of the tournament team while running");
        EXPECT_EQ(frameOf(win()->m_pChangeTeamBtn), 0);
        ASSERT_NO_FATAL_FAILURE(tapButton(CSymposiumMainWin::kChangeTeamSprite));
        ASSERT_NE(s->m_pSetTeamPanel, nullptr);
        EXPECT_TRUE(onPopups(s, s->m_pSetTeamPanel));
        EXPECT_EQ(s->m_pSetTeamPanel->m_nTeamKind, TEAM_ITEM_WULIN);
        // Hidden, with a tick to follow, before the next block taps the window's buttons again.
        s->m_pSetTeamPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("phase 4: change team greyed, its tap toasts that this one is over");
        ASSERT_NO_FATAL_FAILURE(moveTo(32400 + 60));
        EXPECT_EQ(frameOf(win()->m_pChangeTeamBtn), 2);
        EXPECT_FALSE(win()->m_pChangeTeamBtn->m_bPressEffect);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapButton(CSymposiumMainWin::kChangeTeamSprite));
        EXPECT_EQ(toast(), "本届比武大会已经结束！");
        // Asks whether the panel is on the popups and not whether the pointer is null, since the
        // block before has already made one.
        EXPECT_FALSE(onPopups(s, s->m_pSetTeamPanel));
    }
    {
        SCOPED_TRACE("the previous tournament: change team greyed and toasting that one is over");
        tap(s->m_pLastTurnBtn);
        ASSERT_EQ(s->getOptSymposiumIndex(), kNumber - 1);
        EXPECT_EQ(frameOf(win()->m_pChangeTeamBtn), 2);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapButton(CSymposiumMainWin::kChangeTeamSprite));
        // Differs from the toast of phase 4 in its first word, 该届 for the tournament viewed
        // against 本届 for the current one.
        EXPECT_EQ(toast(), "该届比武大会已经结束！");
    }
    {
        SCOPED_TRACE("the previous tournament, which the record names as its last: marks and the button by it");
        ORVL::fixtures::WulinPkRecordBuilder record;
        // The current part holds 0, so the marks can come only from the last part: the fights give
        // rows 1 and 2 and best 256 gives row 3. A finished tournament has no preparing rows, so
        // row 3 is marked here although it was not in phase 1.
        record.current(kNumber, 0)
            .last(kNumber - 1, 256)
            .lastMatch(550, match("100", me))
            .lastMatch(512, match("100", me));
        ASSERT_NO_FATAL_FAILURE(recordArrives(record.build()));
        EXPECT_EQ(markedRows(), (std::set<int>{1, 2, 3}));
        EXPECT_EQ(frameOf(win()->m_pMyCompetitionBtn), 0);
    }
    {
        SCOPED_TRACE("a previous tournament the record does not cover: no mark, the button greyed");
        ORVL::fixtures::WulinPkRecordBuilder record;
        // The record names tournaments 12 and 11 while 6 is viewed. It holds a best rank and a
        // fight, so a missing comparison of the numbers would show as marks.
        record.current(kNumber + 5, 32).last(kNumber + 4, 32).lastMatch(550, match("100", me));
        ASSERT_NO_FATAL_FAILURE(recordArrives(record.build()));
        EXPECT_TRUE(markedRows().empty());
        EXPECT_EQ(frameOf(win()->m_pMyCompetitionBtn), 2);
        EXPECT_FALSE(win()->m_pMyCompetitionBtn->m_bPressEffect);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapButton(CSymposiumMainWin::kMyCompetitionSprite));
        EXPECT_EQ(toast(), "少侠您未进入本届比武大会，下次多多努力！");
        tap(s->m_pThisTurnBtn);
        ASSERT_TRUE(settle());
    }
    {
        SCOPED_TRACE("the guess tip: shown while the phase's bet is open and not placed");
        ASSERT_NE(win()->m_pGuessTip, nullptr);
        ASSERT_NE(win()->m_pMyGuessBtn, nullptr);
        EXPECT_EQ(win()->m_pGuessTip->getX(), win()->m_pMyGuessBtn->getX());
        EXPECT_EQ(win()->m_pGuessTip->getY(), win()->m_pMyGuessBtn->getY() + 5);
        const ORVL::TWulinPlayer player = ORVL::fixtures::wulinPlayer("900");
        // The three numbers are the stakes on the sect, the top 4 and the champion, 0 for no bet.
        // Each phase looks at its own bet: in phase 2 a sect bet of 100 leaves the tip up, and a
        // top-4 bet of 100 takes it down.
        const struct Row {
            const char* what;
            int64_t at;
            int32_t sects, top4, winner;
            bool previous;
            bool tip;
        } rows[] = {
            {"phase 1, no sect bet", 600, 0, 0, 0, false, true},
            {"phase 1, the sect bet placed", 600, 100, 0, 0, false, false},
            {"phase 2, no top-4 bet", 10800 + 60, 100, 0, 0, false, true},
            {"phase 2, the top-4 bet placed", 10800 + 60, 0, 100, 0, false, false},
            {"phase 3, no champion bet", 21600 + 60, 100, 100, 0, false, true},
            {"phase 3, the champion bet placed", 21600 + 60, 0, 0, 100, false, false},
            {"phase 4", 32400 + 60, 0, 0, 0, false, false},
            {"the previous tournament", 600, 0, 0, 0, true, false},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            ORVL::fixtures::QuizBuilder quiz;
            quiz.tournament(kNumber - 1).tournament(kNumber);
            if (r.sects != 0)
                quiz.sectBet(101, r.sects);
            if (r.top4 != 0)
                quiz.top4Bet({player}, r.top4);
            if (r.winner != 0)
                quiz.winnerBet(player, r.winner);
            // Set before the clock moves, so that the ticks inside moveTo() already run with this
            // entry's bets.
            data->m_stProfile.quiz = quiz.build();
            ASSERT_NO_FATAL_FAILURE(moveTo(r.at));
            // At 600 s without bets the current tournament shows the tip, as the first entry
            // proves, so here it is the view of the previous one that hides it.
            if (r.previous) {
                tap(s->m_pLastTurnBtn);
                screen.tick();
            }
            EXPECT_EQ(shown(win()->m_pGuessTip), r.tip);
            if (r.previous)
                tap(s->m_pThisTurnBtn);
        }
    }
}

// The cases write matches into the scene's cache or the candidate lists and then tap a row to have
// them bound. It starts in phase 4, where the rows are finished and can be opened. The zones need
// phase 2 and so a new scene.
TEST_F(TournamentMainWindowTest, TheBracketWindowsTakeWhatTheCacheAndTheCandidatesHold) {
    CSymposiumScene* s = openAt(32400 + 60);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_OVER);
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(focusedRow(), 14) << "phase 4 selects the final";
    {
        SCOPED_TRACE("a semi-final group of six: the right half binds matches 3 to 5; of seven, the whole group");
        // Six matches split into two halves of three, and the right half, index 1, starts at 1 * 3
        // = 3, hence 803 to 805. Seven do not split that way: the list still has three rows, and
        // each names 800, the first of the group.
        for (size_t n : {6u, 7u}) {
            SCOPED_TRACE(n);
            std::vector<ORVL::TMatchPlayerDb> group;
            for (size_t i = 0; i < n; ++i)
                group.push_back(match(std::to_string(800 + i), std::to_string(900 + i)));
            s->m_stCurPlayers.players[SYMPOSIUM_STAGE_4] = {group};
            ASSERT_NO_FATAL_FAILURE(tapRow(13));
            CSymposiumKingListWin* king = win()->m_pKingListWin;
            ASSERT_NE(king, nullptr);
            EXPECT_TRUE(shown(king));
            // The index here is the half, 1 for the right one, and not the number of the
            // tournament.
            EXPECT_EQ(king->getSymposiumIndex(), 1);
            EXPECT_EQ(king->getFightStage(), SYMPOSIUM_STAGE_4);
            const std::vector<std::string> expected =
                n == 6 ? std::vector<std::string>{"803", "804", "805"} : std::vector<std::string>{"800", "800", "800"};
            EXPECT_EQ(firstUids(king->m_pList->getList()), expected);
        }
    }
    {
        SCOPED_TRACE("the final binds the final's group; an uncached one is asked for and leaves the window empty");
        // The cache holds groups of matches per stage. The final is one group of three bouts
        // between the same pair, and the last is won by 812, which leaves player 1 unchanged.
        s->m_stCurPlayers.players[SYMPOSIUM_STAGE_2] = {
            {match("811", "812"), match("811", "812"), match("811", "812", false)}};
        ASSERT_NO_FATAL_FAILURE(tapRow(14));
        EXPECT_EQ(firstUids(win()->m_pKingListWin->m_pList->getList()),
                  (std::vector<std::string>{"811", "811", "811"}));
        // The final is cached under SYMPOSIUM_STAGE_2, yet the window shows it as
        // SYMPOSIUM_STAGE_1. Code that looks up its matches must keep the two apart.
        EXPECT_EQ(win()->m_pKingListWin->getFightStage(), SYMPOSIUM_STAGE_1);
        // Emptied so that the next tap on the same row finds nothing and has to ask.
        s->m_stCurPlayers.players[SYMPOSIUM_STAGE_2].clear();
        const size_t finals = sent(CMD_GET_FINAL_MATCH_PLAYERS);
        ASSERT_NO_FATAL_FAILURE(tapRow(14));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_FINAL_MATCH_PLAYERS), finals + 1);
        // The three bouts bound before must be gone, so the window may not keep old rows while the
        // reply brings nothing.
        EXPECT_TRUE(win()->m_pKingListWin->m_pList->getList().empty()) << "the stand-in's lists are empty";
    }
    {
        SCOPED_TRACE(
            "phase 2: zone 2 binds the third candidate list, no second round, no final; with two lists it resets");
        std::vector<std::vector<ORVL::TMatchPlayerDb>> lists;
        // The uids tell zone and match: zone z, match i pairs 1000 * (z + 1) + 2 * i with the next
        // number. Zone 2 therefore starts with 3000 against 3001 and ends with 3006 against 3007.
        for (int z = 0; z < 4; ++z) {
            std::vector<ORVL::TMatchPlayerDb> zone;
            for (int i = 0; i < 4; ++i)
                zone.push_back(
                    match(std::to_string(1000 * (z + 1) + 2 * i), std::to_string(1000 * (z + 1) + 2 * i + 1)));
            lists.push_back(zone);
        }
        s = openAt(10800 + 60);
        ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_ZONES);
        ASSERT_EQ(sent(CMD_GET_GUESS_PLAYER_32), 1u) << "the first zone asked for the candidates";
        // Replaced after openAt() has settled, so that no reply still on its way puts other lists
        // in their place.
        data->m_vGuessPlayers32 = lists;
        ASSERT_NO_FATAL_FAILURE(tapRow(9));
        CSymposium4ListWin* zone = win()->m_p4ListWin;
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->getZoneIndex(), 2);
        // Four matches of the first round give the eight items checked below, one for each player.
        // The candidates hold nothing about later rounds, so those stay empty.
        ASSERT_EQ(zone->m_vRound1.size(), 4u);
        EXPECT_EQ(zone->m_vRound1[0].player1.uid, "3000");
        EXPECT_TRUE(zone->m_vRound2.empty());
        EXPECT_EQ(zone->m_stFinal.player1.uid, "");
        EXPECT_EQ(zone->m_vItems.size(), 8u);
        EXPECT_EQ(sent(CMD_GET_GUESS_PLAYER_32), 1u) << "posted at once";

        SCOPED_TRACE("notices for a hidden window or a stage outside the shown one's range change nothing");
        for (int32_t stage : std::vector<int32_t>{SYMPOSIUM_STAGE_PRE, SYMPOSIUM_STAGE_64, SYMPOSIUM_STAGE_4,
                                                  SYMPOSIUM_STAGE_1, INT32_MIN, INT32_MAX}) {
            SCOPED_TRACE(stage);
            // Cut to two lists before each notice, so a notice wrongly taken would empty the
            // window. Eight items left prove that it was ignored.
            data->m_vGuessPlayers32 = {lists[0], lists[1]};
            SymposiumMatchNotice notice;
            notice.stage = stage;
            notice.symposiumIndex = kNumber;
            NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticeMatchPlayers,
                                                                             &notice);
            EXPECT_EQ(zone->m_vItems.size(), 8u);
        }
        SymposiumMatchNotice notice;
        // This stage lies within the range of the zones, so the same two lists now take effect.
        // They have indices 0 and 1, nothing for zone 2, and the window resets.
        notice.stage = SYMPOSIUM_STAGE_16;
        notice.symposiumIndex = kNumber;
        // The notice is passed by address and lives on the stack. The check right after it relies
        // on the observers having run before the call returns.
        NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticeMatchPlayers, &notice);
        EXPECT_TRUE(zone->m_vItems.empty()) << "two lists have no zone 2";
        EXPECT_EQ(zone->m_pKingItem, nullptr);
    }
    {
        SCOPED_TRACE("a notice after the window is deleted reaches nothing (ASan clean)");
        openAnew();
        // Another scene is shown first, so that the tournament scene is not the current one when
        // it is cleared. From there on s and the window pointers taken from it must not be used.
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_SYMPOSIUM);
        screen.tick();
        SymposiumMatchNotice notice;
        notice.stage = SYMPOSIUM_STAGE_32;
        notice.symposiumIndex = kNumber;
        NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticeMatchPlayers, &notice);
        // Each notice has its own payload: a SymposiumMatchNotice for match lists, the address of
        // an int32_t stage for reports, and null for the record. An observer that outlived its
        // window would run here on freed memory.
        int32_t stage = SYMPOSIUM_STAGE_PRE;
        NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticePkReports, &stage);
        NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticePkRecord, nullptr);
        EXPECT_EQ(scene(), nullptr);
    }
}

// Stays on the previous tournament and on one scene throughout: the first block fetches the
// report, the second needs it cached, and the fourth needs that stage to hold a report.
TEST_F(TournamentMainWindowTest, FightReportsPlayFromTheCacheOrAreFetched) {
    // The previous tournament's preliminary and final in the cache of the scene's last store.
    CSymposiumScene* s = openAt(600);
    ASSERT_NE(s, nullptr);
    const ORVL::TMatchPlayerDb pre = match("601", "602");
    const std::vector<ORVL::TMatchPlayerDb> final = {match("611", "612"), match("611", "612"), match("611", "612")};
    tap(s->m_pLastTurnBtn);
    ASSERT_EQ(s->getOptSymposiumIndex(), kNumber - 1);
    ASSERT_TRUE(settle());
    // Filled once the replies to the switch are in, so they cannot overwrite it. One group with
    // one match makes a list of one row.
    s->m_stLastPlayers.players[SYMPOSIUM_STAGE_PRE] = {{pre}};
    s->m_stLastPlayers.players[SYMPOSIUM_STAGE_2] = {final};
    const ORVL::TPKReport report = ORVL::fixtures::PkReportBuilder().result(1).build();
    // Cleared, so that the comparison after the fight passes only if the report was really copied
    // there.
    data->m_stPkReport = ORVL::TPKReport();
    // Checks what the fight scene was given, then goes back. The parameters are read before
    // backScene(), while the fight is still shown. Getting the same scene pointer back proves that
    // the fight was pushed over the tournament and did not replace it.
    auto playedOver = [&](const char* what) {
        SCOPED_TRACE(what);
        PlaceholderScene* fight = placeholder();
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->getSceneIndex(), SCENE_FIGHT);
        const TScenePara& para = fight->getShownPara();
        EXPECT_EQ(para.arg, 0);
        EXPECT_EQ(para.arg2, 0);
        EXPECT_EQ(para.returnScene, SCENE_SYMPOSIUM);
        EXPECT_EQ(para.mode, 0);
        ASSERT_NE(para.extra, nullptr);
        // The cast is unchecked, so the sender must have put a tag_FightPara behind extra. The
        // null check above covers just a missing one.
        const auto* f = static_cast<const tag_FightPara*>(para.extra);
        EXPECT_EQ(f->m_nFightType, 6);
        EXPECT_EQ(f->m_nSkipType, 0);
        EXPECT_EQ(f->m_eBattleFrom, 7);
        EXPECT_EQ(f->m_nBgIndex, -1);
        EXPECT_EQ(data->m_stPkReport.result, report.result) << "the report copied for the fight";
        EXPECT_EQ(data->m_stPkReport.rounds.size(), report.rounds.size());
        ASSERT_TRUE(SceneManager::getInstance()->backScene(nullptr));
        screen.tick();
        EXPECT_EQ(scene(), s) << "back on the tournament";
    };
    {
        SCOPED_TRACE("uncached: 154 is sent, and its reply plays the report in the fight, pushed");
        ASSERT_NO_FATAL_FAILURE(tapRow(1));
        CSymposium32ListWin* list = win()->m_p32ListWin;
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->m_pList->getList().size(), 1u);
        ORVL::TGetWulinPkReport550ParamOut reply;
        reply.symposiumIndex = kNumber - 1;
        reply.reports = {report};
        // Queued before the tap, because the tap sends the request and settle() then delivers the
        // answer.
        queueRecord(CMD_SYMPOSIUM_PK_REPORT_STAGE0, reply);
        ASSERT_NO_FATAL_FAILURE(tapFightRow(list, list->m_pList, 0));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_SYMPOSIUM_PK_REPORT_STAGE0), 1u);
        const auto request = lastRecord<ORVL::TGetWulinPkReport550ParamIn>(CMD_SYMPOSIUM_PK_REPORT_STAGE0);
        EXPECT_EQ(request.player1Uid, "601");
        EXPECT_EQ(request.player2Uid, "602");
        EXPECT_EQ(request.symposiumIndex, kNumber - 1);
        ASSERT_NO_FATAL_FAILURE(playedOver("fetched"));
    }
    {
        SCOPED_TRACE("cached: the same match plays again with no request");
        // Cleared again, otherwise the report left by the first fight would satisfy the comparison
        // without any copy from the cache.
        data->m_stPkReport = ORVL::TPKReport();
        CSymposium32ListWin* list = win()->m_p32ListWin;
        ASSERT_NO_FATAL_FAILURE(tapFightRow(list, list->m_pList, 0));
        ASSERT_TRUE(settle());
        // The total is still the one request of the block before.
        EXPECT_EQ(reportsSent(), 1u);
        ASSERT_NO_FATAL_FAILURE(playedOver("from the cache"));
    }
    {
        SCOPED_TRACE("the final's round 2: 163 with bout 2; a reply without reports toasts");
        ASSERT_NO_FATAL_FAILURE(tapRow(14));
        CSymposiumKingListWin* king = win()->m_pKingListWin;
        ASSERT_NE(king, nullptr);
        ASSERT_EQ(king->m_pList->getList().size(), 3u);
        hideToast();
        // List index 1 is the second bout. The request counts bouts from 1, so it must carry 2.
        ASSERT_NO_FATAL_FAILURE(tapFightRow(king, king->m_pList, 1));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_SYMPOSIUM_PK_REPORT_STAGE9), 1u);
        EXPECT_EQ(lastRecord<ORVL::TGetWulinPkReport550ParamIn>(CMD_SYMPOSIUM_PK_REPORT_STAGE9).boutIndex, 2);
        EXPECT_EQ(toast(), "战报出错了，少侠看看其他的吧！");
        EXPECT_EQ(scene(), s) << "no fight";
    }
    {
        SCOPED_TRACE("a reply whose stage holds reports but not the one asked for toasts too");
        // The preliminary's reports hold the fight fetched before, for 601 and 602. The pending
        // request is now for another pair, so the lookup by players finds nothing although the
        // stage is not empty.
        ORVL::TGetWulinPkReport550ParamIn other;
        other.player1Uid = "699";
        other.player2Uid = "698";
        s->setPkRequest(other);
        hideToast();
        int32_t stage = SYMPOSIUM_STAGE_PRE;
        // Posted by hand in place of a reply, with the address of the stage whose reports have
        // come.
        NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticePkReports, &stage);
        EXPECT_EQ(toast(), "战报出错了，少侠看看其他的吧！");
        EXPECT_EQ(scene(), s) << "no fight";
    }
    {
        SCOPED_TRACE("a late list of another stage or of the tournament not viewed leaves the shown stage");
        ASSERT_NO_FATAL_FAILURE(tapRow(1));
        CSymposium32ListWin* list = win()->m_p32ListWin;
        ASSERT_EQ(list->m_pList->getList().size(), 1u);
        // Both lists that must be ignored hold two matches while the shown one has a single row,
        // so taking either would show as two rows.
        s->m_stLastPlayers.players[SYMPOSIUM_STAGE_256] = {{match("621", "622"), match("623", "624")}};
        s->m_stCurPlayers.players[SYMPOSIUM_STAGE_PRE] = {{match("631", "632"), match("633", "634")}};
        const struct Notice {
            const char* what;
            int32_t stage;
            int32_t number;
            size_t rows;
        } notices[] = {
            {"stage 256 of the viewed tournament", SYMPOSIUM_STAGE_256, kNumber - 1, 1},
            {"the preliminary of the current tournament", SYMPOSIUM_STAGE_PRE, kNumber, 1},
            {"the preliminary of the viewed tournament, now of two matches", SYMPOSIUM_STAGE_PRE, kNumber - 1, 2},
        };
        // Changed before the first notice, so even a needless rebinding of the right stage would
        // turn one row into two. The first two notices must leave the list alone, and the third,
        // where both stage and number fit, brings the second row.
        s->m_stLastPlayers.players[SYMPOSIUM_STAGE_PRE] = {{pre, match("641", "642")}};
        for (const Notice& n : notices) {
            SCOPED_TRACE(n.what);
            SymposiumMatchNotice notice;
            notice.stage = n.stage;
            notice.symposiumIndex = n.number;
            NotificationCenter::sharedNotificationCenter()->postNotification(CSymposiumScene::kNoticeMatchPlayers,
                                                                             &notice);
            EXPECT_EQ(list->m_pList->getList().size(), n.rows);
        }
    }
}

} // namespace main_window_test
} // namespace tournamenttest
