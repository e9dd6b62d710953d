// The tournament's walk on "play" as it stands, in one client, as a player goes:
// the home's tournament icon opens the scene on the main window of play's
// running tournament, whose first showing asks for the player's record (168,
// answered by play with the record over it and the one before); the previous
// tab shows the main window for the tournament before; the rules button opens
// the rules pop-up, which the back key closes; the back button returns home; the
// icon opens the scene again, as the manager kept it, and the back key returns
// home. Every command is answered by play. The main window is kept as a
// screenshot under screenshots/tournament/.
#include "../../comm/tests/home_screen.h"

#include "CSymposiumHomeIcon.h"
#include "CSymposiumRegPanel.h"
#include "CSymposiumScene.h"
#include "StandinTournamentScenario.h"
#include "SymposiumClock.h"
#include "SymposiumLeastPanels.h"
#include "TextItem.h"

namespace tournamenttest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class TournamentWalkTest : public HomeScreenTest {
protected:
    CSymposiumScene* tournament() { return screen.currentScene<CSymposiumScene>(SCENE_SYMPOSIUM); }
    void tapComponentOf(CSymposiumScene* s, Component* c) {
        ASSERT_NE(s, nullptr);
        tapComponent(c);
    }
    static bool onPopups(SceneBase* s, Component* panel) {
        for (int i = 0; i < s->getPopComponentsCount(); ++i)
            if (s->getPopComponent(i) == panel)
                return true;
        return false;
    }
};

TEST_F(TournamentWalkTest, TheIconTheTabsTheRulesAndTheWayBackOfPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    const size_t joins = requestsOf(CMD_QUERY_JOIN_WU_LIN_RACE).size();
    EXPECT_EQ(joins, 1u) << "the home asks once whether the player joined";

    CSymposiumScene* s = nullptr;
    {
        SCOPED_TRACE("the icon: the running tournament's main window, one 168 answered by play");
        tapComponent(h->m_pSymposiumIcon);
        screen.tick(2);
        s = tournament();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(history().back(), SCENE_SYMPOSIUM);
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
        EXPECT_EQ(s->m_pWaitingDialog, nullptr) << "the record goes without the indicator";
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
        SCOPED_TRACE("the previous tab: the main window for the tournament before");
        const int32_t shows = s->m_pMainWin->countOf("updateMainWin()");
        tapComponent(s->m_pLastTurnBtn);
        EXPECT_EQ(s->getOptSymposiumIndex(), standin::kPlayTournamentNumber - 1);
        EXPECT_EQ(s->m_pMainWin->countOf("updateMainWin()"), shows + 1);
        EXPECT_TRUE(s->m_pMainWin->isVisible());
    }
    {
        SCOPED_TRACE("the rules button: the rules pop-up with play's text, closed by the back key");
        tapSprite(s, CSymposiumScene::kRulesSprite);
        ASSERT_NE(s->m_pRegPanel, nullptr);
        EXPECT_TRUE(onPopups(s, s->m_pRegPanel));
        const auto& rows = data()->m_stConfData.scrollMsgsById;
        ASSERT_TRUE(rows.count(CSymposiumScene::kRulesTextId)) << "play holds the rules text";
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
        h = home();
        tapComponent(h->m_pSymposiumIcon);
        screen.tick(2);
        ASSERT_EQ(tournament(), s);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(requestsOf(CMD_GET_PK_RECORD).size(), 1u) << "no second record query";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(home(), nullptr);
    }
    EXPECT_EQ(requestsOf(CMD_QUERY_JOIN_WU_LIN_RACE).size(), joins) << "the home asks once per run";
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace tournamenttest
