// The leaderboard on the real client: the tabs' captions and their staleness
// rule, the podium, rows and digit places, the own rank line, the tab a
// showing opens, the team view of a podium head or a row, and the server's
// refusals. One client per case, rows under SCOPED_TRACE.
#include "rank_screen.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "GeneralMsg.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "SectRankMsg.h"

namespace ranktest {
namespace {

// In the cases that ask the server, order matters: a reply is queued with queueRecord() before the
// tap that asks for it, and the task is read with queued() before settle() sends it.
class LeaderboardTest : public RankScreen {
protected:
    static ORVL::TGetRankListParamOut listReply(int n, int32_t own) {
        ORVL::TGetRankListParamOut out;
        out.entries = players(n);
        out.myRank.position = own;
        return out;
    }
    // x of the base of the row's or the scene's studio scene.
    static int baseX(StudioWindow& w, int scene, int base) {
        CABase* b = panelLayoutBase(w, scene, 0, base);
        return b != nullptr ? b->getX() : -1;
    }
};

// The age limit is tried on both sides, at 599 s and 600 s, then the filing of replies by tab,
// then a copy made stale by the date alone.
TEST_F(LeaderboardTest, EachTabShowsItsCaptionAndAsksOnlyWhenStale) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (int tab = 0; tab < 4; ++tab)
        cache(tab, players(5), 9, 0);
    RankScene* s = openAnew(0);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    struct Row {
        int tab;
        const char* caption;
        uint32_t colour;
        // The type sent to the server isn't the tab's index: tabs 0 to 3 ask for types 13, 9, 5
        // and 4.
        int32_t rankType;
    } rows[] = {
        {0, "成就点", 0xFF90FF00u, 13},
        {1, "战绩", 0xFFFF8A5Cu, 9},
        {2, "缠绵红颜", 0xFFFFC3FEu, 5},
        {3, "战力", 0xFF90FF00u, 4},
    };
    CABase* title = panelSceneSprite(*s, RankScene::kStudioScene, RankScene::kTitleSprite);
    ASSERT_NE(title, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        // Fetched 599 s ago on the same day: the cached list at once, nothing sent.
        cache(r.tab, players(5), 9, 599);
        const size_t before = sent(CMD_GET_RANK_LIST);
        ASSERT_NO_FATAL_FAILURE(tapTab(s, r.tab));
        // Looked at twice: no task waits right after the tap, and the sent count after settle()
        // also catches a request made late.
        EXPECT_EQ(queued(CMD_GET_RANK_LIST), nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_RANK_LIST), before);
        EXPECT_EQ(s->m_nCurTab, r.tab);
        EXPECT_TRUE(s->tabAt(r.tab)->m_bSelected);
        EXPECT_FALSE(s->tabAt((r.tab + 1) % 4)->m_bSelected);
        EXPECT_EQ(title->GetSubIndex(), r.tab);
        for (StringItem* caption : s->m_pCaptionTexts) {
            EXPECT_EQ(text(caption), r.caption);
            EXPECT_EQ(caption->getFrontColor(), r.colour);
        }
        ASSERT_EQ(s->m_pRankList->getList().size(), 2u);
        EXPECT_EQ(text(row(s, 0)->m_pCaptionText), r.caption);
        EXPECT_EQ(row(s, 0)->m_pCaptionText->getFrontColor(), r.colour);
        EXPECT_EQ(text(s->m_pNameTexts[2]), "玩家3");

        // Fetched 600 s ago: the selected tab tapped again asks again, with the waiting indicator.
        *refreshStamp(*data, staleKind(r.tab)) = static_cast<int32_t>(data->getServerNow() - 600);
        // The reply differs from the cached copy in size and own rank, four players and rank 3
        // against five and rank 9, so the checks after settle() can only pass on the new data.
        queueRecord(CMD_GET_RANK_LIST, listReply(4, 3));
        ASSERT_NO_FATAL_FAILURE(tapTab(s, r.tab));
        const TTransTaskParam* task = queued(CMD_GET_RANK_LIST);
        ASSERT_NE(task, nullptr);
        EXPECT_TRUE(task->showWaiting);
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_GET_RANK_LIST), before + 1);
        const auto in = lastRecord<ORVL::TGetRankListParamIn>(CMD_GET_RANK_LIST);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.rankType, r.rankType);
        EXPECT_EQ(in.count, 200);
        EXPECT_EQ(in.listFlag, 1);
        EXPECT_EQ(s->m_pWaitingDialog, nullptr);
        EXPECT_EQ(s->m_pRankList->getList().size(), 1u) << "the reply's four players";
        EXPECT_EQ(text(s->m_pMyRankText), "3");
        EXPECT_EQ(data->rankListByTab(r.tab).size(), 4u);
    }
    // The reply for tab 0 is filed under tab 0 only; the other tabs keep theirs.
    EXPECT_EQ(data->rankListByTab(0).size(), 4u);
    // Sizes 7, 8 and 9 mark tabs 1 to 3 and the reply brings 6 players, so a list filed under the
    // wrong tab shows up by its size.
    cache(1, players(7), 9, 0);
    cache(2, players(8), 9, 0);
    cache(3, players(9), 9, 0);
    *refreshStamp(*data, REFRESH_RANK_TAB0) = 0;
    queueRecord(CMD_GET_RANK_LIST, listReply(6, 2));
    ASSERT_NO_FATAL_FAILURE(tapTab(s, 0));
    ASSERT_TRUE(settle());
    EXPECT_EQ(data->rankListByTab(0).size(), 6u);
    EXPECT_EQ(data->rankListByTab(1).size(), 7u);
    EXPECT_EQ(data->rankListByTab(2).size(), 8u);
    EXPECT_EQ(data->rankListByTab(3).size(), 9u);
    EXPECT_EQ(title->GetSubIndex(), 0);

    // 100 s ago but on the UTC+8 day before: stale.
    setServerNow(kNoon - 12 * 3600 + 50);
    *refreshStamp(*data, REFRESH_RANK_TAB1) = static_cast<int32_t>(data->getServerNow() - 100);
    // The clock stands 50 s past midnight and the copy was fetched 100 s earlier, 50 s before
    // midnight. Its age is far below 600 s, so the change of day alone makes the tap ask.
    queueRecord(CMD_GET_RANK_LIST, listReply(4, 3));
    const size_t before = sent(CMD_GET_RANK_LIST);
    ASSERT_NO_FATAL_FAILURE(tapTab(s, 1));
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_GET_RANK_LIST), before + 1);
    EXPECT_EQ(lastRecord<ORVL::TGetRankListParamIn>(CMD_GET_RANK_LIST).rankType, 9);
}

// One scene shows lists of different lengths in turn, so leftovers would be seen: the empty list
// comes right after the 250 players and must leave no head, name or row behind.
TEST_F(LeaderboardTest, ThePodiumTheRowsTheirDigitsAndTheOwnRank) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (int tab = 0; tab < 4; ++tab)
        cache(tab, {}, 0, 0);
    RankScene* s = openAnew(1);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    struct Row {
        const char* what;
        int tab;
        int players;
        int32_t own;
        // Rows wanted: the players up to rank 200, less the podium's three and never below 0. For
        // 250 players that is 200 - 3 = 197, for 4 it is 1, for 3 it is 0.
        size_t rows;
        // Tab 0 shows the own rank as a plain number even at 0 or below. Tabs 1 and 3 show the
        // text for "not ranked" at 0, and tab 1 does so at INT32_MIN too. A positive rank is
        // printed in full, up to INT32_MAX.
        const char* myRank;
    } rows[] = {
        {"three players: the podium, no row", 1, 3, 5, 0, "5"},
        {"four: one row", 1, 4, 57, 1, "57"},
        {"250: ranks 4 to 200", 1, 250, 0, 197, "未入榜"},
        {"own rank 0 on tab 0 with an empty list", 0, 0, 0, 0, "0"},
        {"own rank INT32_MIN on tab 0 with an empty list", 0, 0, INT32_MIN, 0, "-2147483648"},
        {"own rank INT32_MIN on tab 1", 1, 4, INT32_MIN, 1, "未入榜"},
        {"own rank INT32_MAX", 2, 4, INT32_MAX, 1, "2147483647"},
        {"an empty list on tab 3", 3, 0, 0, 0, "未入榜"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Stored with age 0, so the tap shows exactly this list and no request replaces it.
        cache(r.tab, players(r.players), r.own, 0);
        // Another tab first, so the tab's tap shows it anew.
        ASSERT_NO_FATAL_FAILURE(tapTab(s, (r.tab + 1) % 4));
        ASSERT_NO_FATAL_FAILURE(tapTab(s, r.tab));
        ASSERT_TRUE(settle());
        ASSERT_EQ(s->m_pRankList->getList().size(), r.rows);
        EXPECT_EQ(text(s->m_pMyRankText), r.myRank);
        const int podium = std::min(r.players, 3);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            // Places without a player are reset, not just left alone: name "-", level "Lv.1", an
            // empty value and no head, so there is nothing to tap.
            if (k < podium) {
                EXPECT_EQ(text(s->m_pNameTexts[k]), "玩家" + std::to_string(k + 1));
                // players() counts levels up from 11 and values down from 999, so place k has 11 +
                // k and 999 - k. The first row is the fourth player, k = 3, hence 14 and 996
                // below.
                EXPECT_EQ(text(s->m_pLevelTexts[k]), std::to_string(11 + k));
                EXPECT_EQ(text(s->m_pValueTexts[k]), std::to_string(999 - k));
                ASSERT_NE(s->m_pHeads[k], nullptr);
                StringItem* caption = s->m_pCaptionTexts[k];
                // Captions differ in length between tabs, so the value's place comes from the
                // measured width of this tab's caption at the label's own font height, not from a
                // fixed x.
                EXPECT_EQ(s->m_pValueTexts[k]->getX(),
                          caption->getX() +
                              caption->getGBKStringWidth(rankTabLook(r.tab).caption, caption->getFontHeight()) + 5)
                    << "the value stands 5 right of its caption's text";
            } else {
                EXPECT_EQ(text(s->m_pNameTexts[k]), "-");
                EXPECT_EQ(text(s->m_pLevelTexts[k]), "Lv.1");
                EXPECT_EQ(text(s->m_pValueTexts[k]), "");
                EXPECT_EQ(s->m_pHeads[k], nullptr);
            }
        }
        if (r.rows > 0) {
            RankItem* first = row(s, 0);
            EXPECT_EQ(first->m_nRank, 4);
            EXPECT_EQ(text(first->m_pNameText), "玩家4");
            EXPECT_EQ(text(first->m_pLevelText), "14");
            EXPECT_EQ(text(first->m_pValueText), "996");
            EXPECT_EQ(first->m_pValueText->getX(),
                      first->m_pCaptionText->getX() +
                          first->m_pCaptionText->getGBKStringWidth(rankTabLook(r.tab).caption,
                                                                   first->m_pCaptionText->getFontHeight()) +
                          5);
            // Row i holds rank i + 4, so the last of 197 rows is rank 200 and a single row is rank
            // 4.
            EXPECT_EQ(row(s, r.rows - 1)->m_nRank, static_cast<int>(r.rows) + 3);
        }
    }
    // The last list shown was empty; the 250 again for the digits of ranks 7, 45 and 150.
    cache(1, players(250), 57, 0);
    ASSERT_NO_FATAL_FAILURE(tapTab(s, 1));
    ASSERT_TRUE(settle());
    ASSERT_EQ(s->m_pRankList->getList().size(), 197u);
    EXPECT_EQ(row(s, 196)->m_nRank, 200);
    struct Digits {
        int rank;
        // Distance from the digits' base to the number: 17 for one digit, 10 for two and 2 for
        // three, so a shorter number starts further right.
        int shift;
    } digits[] = {{7, 17}, {45, 10}, {150, 2}};
    for (const Digits& d : digits) {
        SCOPED_TRACE(d.rank);
        RankItem* item = row(s, static_cast<size_t>(d.rank - 4));
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(item->m_pRankDigits->getString(), std::to_string(d.rank).c_str());
        EXPECT_EQ(item->m_pRankDigits->getX(), baseX(*item, RankItem::kStudioScene, RankItem::kDigitsBase) + d.shift);
    }
    // Players' names as typed on the podium and in the rows: in the label's own size and colour, on one line.
    const int podiumSize = s->m_pNameTexts[0]->getFontHeight();
    // Size and colour are read before any typed name is shown, so the wanted values can't come
    // from text that changed them.
    const uint32_t podiumColour = s->m_pNameTexts[0]->getFrontColor();
    const int rowSize = row(s, 0)->m_pNameText->getFontHeight();
    const uint32_t rowColour = row(s, 0)->m_pNameText->getFrontColor();
    for (const ScreenHarness::TypedText& t : ScreenHarness::typedTexts()) {
        SCOPED_TRACE(t.what);
        std::vector<ORVL::THotDataInfo> list = players(5);
        for (ORVL::THotDataInfo& p : list)
            p.values[ORVL::HOT_DATA_NICK] = t.typed;
        cache(1, list, 57, 0);
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 2));
        ASSERT_NO_FATAL_FAILURE(tapTab(s, 1));
        ASSERT_TRUE(settle());
        for (StringItem* name : s->m_pNameTexts)
            EXPECT_EQ(ScreenHarness::textRuns(name), ScreenHarness::typedRuns(name, t, podiumSize, podiumColour));
        ASSERT_EQ(s->m_pRankList->getList().size(), 2u);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(ScreenHarness::textRuns(row(s, i)->m_pNameText),
                      ScreenHarness::typedRuns(row(s, i)->m_pNameText, t, rowSize, rowColour));
    }
}

// The rows depend on their order: a showing without a parameter has to open the tab of the row
// before it. An argument outside 0 to 3 gives tab 0, not the last tab.
TEST_F(LeaderboardTest, AShowingOpensTheTabItNamesOrTheLastOneShown) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (int tab = 0; tab < 4; ++tab)
        cache(tab, players(4), 1, 0);
    struct Row {
        const char* what;
        int arg; // below 0: no parameter
        int want;
    } rows[] = {
        {"arg 1: the battle record", 1, 1},
        {"no parameter: the last tab shown", -1, 1},
        {"arg 3", 3, 3},
        {"no parameter again", -1, 3},
        {"arg 7: the first tab", 7, 0},
        {"arg INT32_MAX: the first tab", INT32_MAX, 0},
        {"arg 2", 2, 2},
        {"arg INT32_MIN: the first tab", INT32_MIN, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TScenePara para;
        para.arg = r.arg;
        if (rank() != nullptr) {
            screen.showScene(SCENE_HOME, nullptr, false);
            screen.tick();
        }
        // Only -1 means no parameter; INT32_MIN is passed on as a real argument to try the lower
        // end of the range.
        screen.showScene(SCENE_RANK, r.arg == -1 ? nullptr : &para, true);
        screen.tick();
        RankScene* s = rank();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_nCurTab, r.want);
        EXPECT_TRUE(s->tabAt(r.want)->m_bSelected);
        EXPECT_EQ(text(s->m_pCaptionTexts[0]), rankTabLook(r.want).caption);
    }
    // A scene made anew without a parameter opens the first tab.
    RankScene* s = openAnew(-1);
    ASSERT_NE(s, nullptr);
    // m_nCurTab starts at -1 in a new scene, so with no parameter there is no last tab to return
    // to and tab 0 is taken.
    EXPECT_EQ(s->m_nCurTab, 0);
}

// A head and a row go through the same three steps: no cached team, the team cached by that first
// reply, and a refusal.
TEST_F(LeaderboardTest, AHeadOrARowOpensThePlayersTeamAndRefusalsShowTheServersText) {
    ASSERT_NO_FATAL_FAILURE(start());
    std::vector<ORVL::THotDataInfo> list = players(5);
    list[1].values.erase(ORVL::HOT_DATA_HEAD_PIC); // the second player has no head picture
    for (int tab = 0; tab < 4; ++tab)
        cache(tab, list, 2, 0);
    RankScene* s = openAnew(1);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(s->m_pHeads[1], nullptr) << "no picture, no touch target";
    // m_vHeads holds just the heads that exist, while m_pHeads keeps one slot per place. The third
    // player stays in slot 2 although slot 1 is empty, so tapping it checks that the gap doesn't
    // shift the uid.
    EXPECT_EQ(s->m_vHeads.size(), 2u);

    ORVL::TQueryAllInfoTeamParamOut team;
    team.generals.resize(1);
    team.generals[0].general.petId = 2;
    // An assert inside these lambdas ends only the lambda; the callers wrap them in
    // ASSERT_NO_FATAL_FAILURE so that a missed tap also ends the test.
    auto tapHead = [&] { ASSERT_TRUE(screen.tapComponent(s->m_pHeads[2])); };
    auto tapRow = [&] {
        RankItem* item = row(s, 1); // rank 5
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(screen.tapSprite(item, RankItem::kViewSprite, s->m_pRankList->getX() + item->getX(),
                                     s->m_pRankList->getY() + item->getY()));
    };
    struct Row {
        const char* what;
        std::function<void()> tap;
        const char* uid;
    } rows[] = {
        {"the head of podium place 2: the third player", tapHead, "u3"},
        {"the touch area of the row of rank 5", tapRow, "u5"},
    };
    const char* const kRefusal = "对方不在线";
    // Both refusals below, of the team and of the list, send code 4242 and look for this text in
    // the dialog.
    data->m_stConfData.errorMessages[4242] = kRefusal;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // No cached team: 60 with the uid and the waiting indicator; its reply shows the team view.
        data->m_mapTeamInfoByUin.erase(r.uid);
        queueRecord(CMD_QUERY_ALL_INFO_TEAM, team);
        const size_t before = sent(CMD_QUERY_ALL_INFO_TEAM);
        ASSERT_NO_FATAL_FAILURE(r.tap());
        const TTransTaskParam* task = queued(CMD_QUERY_ALL_INFO_TEAM);
        ASSERT_NE(task, nullptr);
        EXPECT_TRUE(task->showWaiting);
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), before + 1);
        EXPECT_EQ(lastRecord<ORVL::TQueryAllInfoTeamParamIn>(CMD_QUERY_ALL_INFO_TEAM).targetUid, r.uid);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 3);
        EXPECT_EQ(placeholder()->getShownPara().extra, &data->m_mapTeamInfoByUin.at(r.uid));
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
        // The team view's way back returns to the leaderboard.
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
        ASSERT_EQ(rank(), s);

        // A fresh cached team: the team view at once, nothing sent.
        ASSERT_NO_FATAL_FAILURE(r.tap());
        screen.tick();
        EXPECT_EQ(queued(CMD_QUERY_ALL_INFO_TEAM), nullptr);
        EXPECT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), before + 1);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
        ASSERT_EQ(rank(), s);

        // A refused 60: the server's text, no team view.
        data->m_mapTeamInfoByUin.erase(r.uid);
        // The refusal carries a filled team, so the later check that the map has no entry proves
        // that refused data isn't stored.
        queueRecord(CMD_QUERY_ALL_INFO_TEAM, team, 4242);
        ASSERT_NO_FATAL_FAILURE(r.tap());
        ASSERT_TRUE(settle());
        EXPECT_EQ(rank(), s);
        EXPECT_EQ(data->m_mapTeamInfoByUin.count(r.uid), 0u);
        EXPECT_NE(okDialogText(s).find(kRefusal), std::string::npos) << okDialogText(s);
        ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));
    }

    // A row held while a reply rebuilds the list: the lift finds no row, so it opens and sends nothing.
    {
        RankItem* held = row(s, 1);
        ASSERT_NE(held, nullptr);
        CSprite* view = ScreenHarness::spriteOf(held, RankItem::kViewSprite);
        ASSERT_NE(view, nullptr);
        // The point is kept as plain numbers because held and view belong to the rows the reply
        // replaces, and neither is touched again after it.
        const int x = s->m_pRankList->getX() + held->getX() + view->getX() + view->getWidth() / 2;
        const int y = s->m_pRankList->getY() + held->getY() + view->getY() + view->getHeight() / 2;
        // Without a cached team, a row opened by mistake would have to send request 60, which the
        // two checks after the lift would see.
        data->m_mapTeamInfoByUin.erase("u5");
        const size_t asked = sent(CMD_QUERY_ALL_INFO_TEAM);
        screen.touchDown(x, y);
        screen.tick();
        // If the press had missed, the lift would do nothing for the wrong reason, so the press is
        // proved first.
        ASSERT_TRUE(view->haveTouchFocus()) << "the row's touch area is pressed";
        *refreshStamp(*data, REFRESH_RANK_TAB1) = 0;
        // Five players again, so a new row stands under the held finger and the row count can't
        // tell the lists apart; the own rank, 7 in place of 2, does.
        queueRecord(CMD_GET_RANK_LIST, listReply(5, 7));
        ASSERT_EQ(data->onRequestRankList(1, false), 1);
        ASSERT_TRUE(settle());
        ASSERT_EQ(text(s->m_pMyRankText), "7") << "the list was made anew from the reply";
        ASSERT_EQ(s->m_pRankList->getList().size(), 2u);
        screen.touchUp(x, y);
        screen.tick();
        EXPECT_EQ(queued(CMD_QUERY_ALL_INFO_TEAM), nullptr);
        EXPECT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), asked);
        EXPECT_EQ(rank(), s);
        EXPECT_EQ(history().back(), SCENE_RANK);
    }

    // A refused 71: the server's text, the view as it was.
    *refreshStamp(*data, REFRESH_RANK_TAB1) = 0;
    // The refused reply has an empty list. Had it been stored and shown, the rows would be gone
    // and the first name would read "-"; two rows and the old name show that the cached list
    // stayed.
    queueRecord(CMD_GET_RANK_LIST, ORVL::TGetRankListParamOut(), 4242);
    ASSERT_NO_FATAL_FAILURE(tapTab(s, 1));
    ASSERT_TRUE(settle());
    EXPECT_NE(okDialogText(s).find(kRefusal), std::string::npos) << okDialogText(s);
    EXPECT_EQ(s->m_pRankList->getList().size(), 2u);
    EXPECT_EQ(text(s->m_pNameTexts[0]), "玩家1");
    ASSERT_NO_FATAL_FAILURE(closeOkDialog(s));

    // The back sprite returns along the history, to the home.
    ASSERT_TRUE(screen.tapSprite(s, RankScene::kBackSprite));
    screen.tick();
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
}

} // namespace
} // namespace ranktest
