// The player's own fights panel on the real client: the rounds listed by the
// viewed tournament and its phase, one title row and one or three fight rows a
// round, the rows' statuses, the report request a fought row's button sends
// through the main window, the close sprite, the back key and the list's place. One
// started client, rows under SCOPED_TRACE; a screenshot of the panel is kept
// under screenshots/tournament/.
#include "tournament_screen.h"

#include <climits>

#include "CSymposium32FightItem.h"
#include "List.h"
#include "MyCompetition.h"

namespace tournamenttest {
namespace {

// Drives the panel from a fight record placed in the client's data and a server clock set by the
// test, then reads the rows back and taps them. The blocks of the one test run in order and share
// the scene, the panel pointer and the record builder, so each starts from the clock, the viewed
// tournament and the open or closed panel that the block before it left. Within a block the record
// is set before open(), read() takes the rows afterwards, and settle() follows a tap before the
// requests are counted.
class TournamentMyCompetitionTest : public TournamentScreen {
protected:
    // The first id is player 1 and also the winner: match("650", "30001") is a fight that 650 won.
    static ORVL::TMatchPlayerDb match(const std::string& first, const std::string& second) {
        return ORVL::fixtures::matchPlayers(ORVL::fixtures::wulinPlayer(first), ORVL::fixtures::wulinPlayer(second),
                                            first);
    }
    // A missing label or string reads as "", so it fails a comparison instead of crashing the
    // test.
    static std::string text(StringItem* s) { return s != nullptr && s->getString() != nullptr ? s->getString() : ""; }
    // The panel's rows as read: a title row's name, or "fight" with its round and status.
    struct Read {
        std::vector<std::string> titles;
        // Pointers to the panel's own rows, not copies: they hold only as long as the list keeps
        // those rows, so take a new Read after another open().
        std::vector<CSymposium32FightItem*> fights;
        std::vector<std::string> order; // "t:<name>" or "f"
    };
    static Read read(MyCompetition* panel) {
        Read out;
        // Rows are taken in list order and other component types are skipped. titles[i] and
        // fights[i] belong together only while each round has one fight row; the final gives one
        // title and three fights.
        for (Component* c : panel->m_pList->getList()) {
            if (auto* title = dynamic_cast<MyCompetitionItem*>(c)) {
                out.titles.push_back(text(title->m_pText));
                out.order.push_back("t");
            } else if (auto* fight = dynamic_cast<CSymposium32FightItem*>(c)) {
                out.fights.push_back(fight);
                out.order.push_back("f");
            }
        }
        return out;
    }
    // Hands back the scene's panel pointer whether or not the call put the panel on the pop-ups,
    // so a caller has to check onPopups() to know that it is shown.
    MyCompetition* open() {
        scene()->showMyGamesPanel();
        screen.tick();
        return scene()->m_pMyCompetition;
    }
    // The ASSERT inside leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void tapFightButton(MyCompetition* panel, CSymposium32FightItem* row) {
        List* list = panel->m_pList;
        // The row's place is relative to the list and the list's to the panel, so the offsets are
        // summed; the scroll offset is taken off because it moves the rows up. A row at y 300 in a
        // list scrolled by 100 is tapped 200 below the list's top.
        ASSERT_TRUE(screen.tapSprite(row, CSymposium32FightItem::kFightButtonSprite,
                                     panel->getX() + list->getX() + row->getX(),
                                     panel->getY() + list->getY() + row->getY() - list->m_nViewPortY));
        screen.tick();
    }
};

TEST_F(TournamentMyCompetitionTest, TheOwnFightsOfTheViewedTournamentRoundByRound) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Tournament 7 in the finals (1500 to 1800 s after its start).
    setServerNow(startOf(7) + 1600);
    CSymposiumScene* s = openAnew();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(s->getCurSymposiumIndex(), 7);
    ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_FINALS);
    ASSERT_NE(s->m_pMainWin, nullptr);

    ORVL::fixtures::WulinPkRecordBuilder record;
    record.current(7, 32).last(6, 2);
    // The sizes 16 and 8 are recorded on purpose although the best placing is 32: the panel must
    // leave them out. A round is listed when its size is at least the placing, so 32 itself still
    // shows.
    const int32_t sizes[] = {550, 512, 256, 128, 64, 32, 16, 8};
    for (int32_t size : sizes)
        record.currentMatch(size, match(std::to_string(100 + size), "30001"));
    // Belongs to tournament 6 and must not appear while 7 is viewed; the block on the previous
    // final uses it.
    record.lastMatch(2, match("30001", "40002"));
    data->m_stWulinPkRecord = record.build();

    MyCompetition* panel = nullptr;
    {
        SCOPED_TRACE("current tournament in phase 3, best 32: 550 to 32, one finished fight row each");
        panel = open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(onPopups(s, panel));
        const Read r = read(panel);
        EXPECT_EQ(r.titles,
                  (std::vector<std::string>{"预选赛", "512进256", "256进128", "128进64", "64进32", "32进16"}));
        EXPECT_EQ(r.order, (std::vector<std::string>{"t", "f", "t", "f", "t", "f", "t", "f", "t", "f", "t", "f"}));
        ASSERT_EQ(r.fights.size(), 6u);
        // Runs parallel to the first six entries of sizes, so index i names the same round in
        // both: row 0 is the preliminary of 550, whose first player is 100 + 550 = "650".
        const SymposiumStage stages[] = {SYMPOSIUM_STAGE_PRE, SYMPOSIUM_STAGE_512, SYMPOSIUM_STAGE_256,
                                         SYMPOSIUM_STAGE_128, SYMPOSIUM_STAGE_64,  SYMPOSIUM_STAGE_32};
        for (size_t i = 0; i < r.fights.size(); ++i) {
            SCOPED_TRACE(r.titles[i]);
            EXPECT_EQ(r.fights[i]->getFightStage(), stages[i]);
            EXPECT_EQ(r.fights[i]->getFightStatus(), SYMPOSIUM_STATUS_FINISHED);
            EXPECT_EQ(r.fights[i]->getFightingIndex(), 0);
            EXPECT_FALSE(r.fights[i]->m_bKingRound);
            EXPECT_FALSE(r.fights[i]->m_bHasMe);
            EXPECT_EQ(r.fights[i]->getMatchPlayer().player1.uid, std::to_string(100 + sizes[i]));
        }
        CABase* base = panel->getBaseInLayout(0, MyCompetition::kListBase);
        ASSERT_NE(base, nullptr);
        EXPECT_EQ(panel->m_pList->getX(), base->getX() + 12) << "the list stands 12 right of its base";
        EXPECT_EQ(panel->m_pList->getY(), base->getY());
        EXPECT_EQ(panel->getX(), (s->getWidth() - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (s->getHeight() - panel->getHeight()) / 2);
        // The third fight row stands half under the list's bottom edge, so the player
        // sees the list scrolls: its heads', results' and watch button's words are cut.
        for (const char* word : {"主角", "胜", "负", "观看"})
            screen.allowCut(word);
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot("my-competition", "tournament");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    {
        SCOPED_TRACE("a finished row's button: through the main window, the preliminary's report request, round 0");
        const size_t before = reportsSent();
        // Clears any earlier toast, so the text checked at the end comes from this request.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapFightButton(panel, read(panel).fights.at(0)));
        ASSERT_TRUE(settle());
        ASSERT_EQ(reportsSent(), before + 1);
        ASSERT_EQ(sent(CMD_SYMPOSIUM_PK_REPORT_STAGE0), 1u) << "stage 0: 154";
        const auto request = lastRecord<ORVL::TGetWulinPkReport550ParamIn>(CMD_SYMPOSIUM_PK_REPORT_STAGE0);
        EXPECT_EQ(request.uid, std::to_string(kUid));
        EXPECT_EQ(request.auxText, "");
        EXPECT_EQ(request.symposiumIndex, 7);
        EXPECT_EQ(request.player1Uid, "650");
        EXPECT_EQ(request.player2Uid, "30001");
        EXPECT_EQ(request.boutIndex, 0);
        EXPECT_EQ(toast(), "战报出错了，少侠看看其他的吧！") << "the stand-in's reply holds no report";
    }
    {
        SCOPED_TRACE("other keys are swallowed; the back key closes the panel only");
        screen.pressKey(19);
        screen.tick(2);
        EXPECT_TRUE(onPopups(s, panel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(onPopups(s, panel));
        EXPECT_EQ(scene(), s) << "the scene stays";
    }
    {
        SCOPED_TRACE("shown twice: on the pop-ups once; the close sprite closes it");
        // The second call finds the panel already shown, and the count below must still be 1.
        open();
        open();
        int times = 0;
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            times += s->getPopComponent(i) == panel ? 1 : 0;
        EXPECT_EQ(times, 1);
        ASSERT_TRUE(screen.tapSprite(panel, MyCompetition::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(onPopups(s, panel));
    }
    {
        SCOPED_TRACE("phase 1: only the preliminary, counting down, and its button does nothing");
        // Moves the clock back from 1600 s to 10 s into tournament 7; the scene's state is
        // asserted before the panel is opened, since the rounds listed depend on it.
        setServerNow(startOf(7) + 10);
        s->checkInitShow();
        screen.tick();
        ASSERT_EQ(s->getCurrWuLinState(), CURR_SYMPOSIUM_STATE_PRELIMINARY);
        ORVL::fixtures::WulinPkRecordBuilder early;
        // A best placing of 512 would admit both recorded rounds, so it is the phase alone that
        // holds back the 512 round.
        early.current(7, 512).last(6, 2);
        early.currentMatch(550, match("700", "30001")).currentMatch(512, match("701", "30001"));
        data->m_stWulinPkRecord = early.build();
        open();
        const Read r = read(panel);
        EXPECT_EQ(r.titles, std::vector<std::string>{"预选赛"}) << "the fight under 512 is not listed";
        ASSERT_EQ(r.fights.size(), 1u);
        EXPECT_EQ(r.fights[0]->getFightStatus(), SYMPOSIUM_STATUS_COUNTDOWN);
        const size_t before = reportsSent();
        ASSERT_NO_FATAL_FAILURE(tapFightButton(panel, r.fights[0]));
        // Gives a wrongly sent request time to arrive, so an unchanged count means that none was
        // sent.
        ASSERT_TRUE(settle());
        EXPECT_EQ(reportsSent(), before) << "only finished rows pass taps";
        panel->close();
        // Puts the first record back: the next block needs its match of tournament 6, which the
        // early record lacks.
        data->m_stWulinPkRecord = record.build();
    }
    {
        SCOPED_TRACE("the previous tournament's final: three round rows of the one match, numbered 1 to 3");
        tap(s->m_pLastTurnBtn);
        screen.tick();
        ASSERT_EQ(s->getOptSymposiumIndex(), 6);
        ASSERT_TRUE(settle()) << "the previous final's lists, asked for by the main window";
        open();
        const Read r = read(panel);
        EXPECT_EQ(r.titles, std::vector<std::string>{"最终争霸赛"});
        ASSERT_EQ(r.fights.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(r.fights[i]->getFightingIndex(), i + 1);
            EXPECT_TRUE(r.fights[i]->m_bKingRound);
            EXPECT_EQ(r.fights[i]->getFightStage(), SYMPOSIUM_STAGE_1);
            EXPECT_EQ(r.fights[i]->getFightStatus(), SYMPOSIUM_STATUS_FINISHED);
            EXPECT_EQ(r.fights[i]->getMatchPlayer().player2.uid, "40002");
        }
        ASSERT_NO_FATAL_FAILURE(tapFightButton(panel, r.fights[1]));
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_SYMPOSIUM_PK_REPORT_STAGE9), 1u) << "the final's stage reaches the stand-in as 163";
        const auto request = lastRecord<ORVL::TGetWulinPkReport550ParamIn>(CMD_SYMPOSIUM_PK_REPORT_STAGE9);
        // The bout sent is the row's fighting index, not its place in the list: fights[1] carries
        // index 2.
        EXPECT_EQ(request.boutIndex, 2);
        EXPECT_EQ(request.symposiumIndex, 6);
        EXPECT_EQ(request.player1Uid, "30001");
        EXPECT_EQ(request.player2Uid, "40002");
        panel->close();
    }
    {
        SCOPED_TRACE("placings and round sizes from the server at the int32 ends");
        struct Row {
            const char* what;
            int32_t best;
            int32_t size;
            std::vector<std::string> titles;
        } rows[] = {
            {"best INT32_MIN lists every recorded round", INT32_MIN, 2, {"最终争霸赛"}},
            {"best INT32_MAX lists none", INT32_MAX, 2, {}},
            {"a round size of INT32_MAX is no round", 0, INT32_MAX, {}},
            {"a round size of INT32_MIN is no round", 0, INT32_MIN, {}},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            ORVL::fixtures::WulinPkRecordBuilder edge;
            // Tournament 6 is still the one viewed, so only the values given to last() and
            // lastMatch() decide what is listed.
            edge.current(7, 32).last(6, row.best).lastMatch(row.size, match("30001", "40002"));
            data->m_stWulinPkRecord = edge.build();
            open();
            EXPECT_EQ(read(panel).titles, row.titles);
            panel->close();
        }
        for (int32_t size : {INT32_MIN, 3, INT32_MAX}) {
            // Starts from a real stage, so the check below shows that an unknown size leaves the
            // out-parameter untouched.
            SymposiumStage stage = SYMPOSIUM_STAGE_16;
            EXPECT_EQ(MyCompetition::getCompetitionName(size, stage), "-----") << size;
            EXPECT_EQ(stage, SYMPOSIUM_STAGE_16) << size;
        }
    }
    {
        SCOPED_TRACE("viewing neither tournament of the record opens nothing");
        ORVL::fixtures::WulinPkRecordBuilder other;
        // The view is still on 6, while the record holds 3 and 2. The recorded 550 match would
        // pass the placing of 32, so the panel stays shut because of the numbers and not for want
        // of a fight.
        other.current(3, 32).last(2, 32).lastMatch(550, match("30001", "40002"));
        data->m_stWulinPkRecord = other.build();
        open();
        EXPECT_FALSE(onPopups(s, panel));
    }
}

} // namespace
} // namespace tournamenttest
