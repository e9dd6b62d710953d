// The league list's walk on "play" as it stands, in one client, as a player
// goes: the home's league button (192 answers 1001) lands on the league list
// with play's six leagues; the second tab, a search and the way back, an
// application, the applications view and a withdrawal, each answered by play;
// the create panel opens and founding (176), last, lands on the league main
// scene (its placeholder). Every command the walk sent is answered by play. The
// list with a direct-entry row and the create panel are kept as screenshots
// under screenshots/league/.
#include "../../comm/tests/home_screen.h"

#include "BaseList.h"
#include "CCEditBoxImplLinux.h"
#include "CreateLeaguePanel.h"
#include "EditBoxPrompt.h"
#include "LeagueListItem.h"
#include "LeagueListScene.h"
#include "LeagueMainInfoItem.h"
#include "LeagueMainScene.h"
#include "LeagueMsg.h"
#include "NoticeMsg.h"
#include "StandinLeagueScenario.h"

namespace leaguetest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class LeagueWalkTest : public HomeScreenTest {
protected:
    LeagueListScene* list() { return screen.currentScene<LeagueListScene>(SCENE_LEAGUE_LIST); }
    bool settle() {
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    void tap(StudioWindow* w, int tag) {
        ASSERT_NO_FATAL_FAILURE(tapSprite(w, tag, w->getX(), w->getY()));
        screen.tick();
    }
    void tapRow(LeagueListScene* s, int32_t leagueId, int tag) {
        LeagueListItem* row = nullptr;
        for (Component* c : s->m_pList->getList())
            if (static_cast<LeagueListItem*>(c)->m_nLeagueId == leagueId)
                row = static_cast<LeagueListItem*>(c);
        ASSERT_NE(row, nullptr) << "no row of league " << leagueId;
        ASSERT_NO_FATAL_FAILURE(
            tapSprite(row, tag, s->m_pList->getX() + row->getX(), s->m_pList->getY() + row->getY()));
        screen.tick();
    }
    void type(int x, int y, CCEditBox* box, const std::string& utf8) {
        screen.tap(x + box->getX() + box->getWidth() / 2, y + box->getY() + box->getHeight() / 2);
        EditBoxPrompt* prompt = box->getImpl()->getPrompt();
        ASSERT_NE(prompt, nullptr) << "the box opened no input prompt";
        prompt->typeText(utf8);
        prompt->confirm();
        screen.tick();
    }
    void shootScreen(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "league");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    static std::vector<int32_t> listed(LeagueListScene* s) {
        std::vector<int32_t> ids;
        for (Component* c : s->m_pList->getList())
            ids.push_back(static_cast<LeagueListItem*>(c)->m_nLeagueId);
        return ids;
    }
};

TEST_F(LeagueWalkTest, LeagueListWalkOnPlayFromTheHomeToFounding) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    {
        SCOPED_TRACE("the home's league button: the list with the six leagues");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
        ASSERT_TRUE(screen.tickUntil([&] { return list() != nullptr; }, 200));
        ASSERT_TRUE(settle());
        LeagueListScene* s = list();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
        EXPECT_EQ(data()->m_nLeagueListTab, LeagueListScene::kKindA);
        // Play's league 12 admits from level 30: the player, at 40, enters it directly; it comes first.
        ASSERT_FALSE(listed(s).empty());
        EXPECT_EQ(listed(s).front(), standin::kPlayDirectLeague);
        auto* direct = static_cast<LeagueListItem*>(s->m_pList->getList().front());
        EXPECT_TRUE(ScreenHarness::spriteOf(direct, LeagueListItem::kEnterTag)->isVisible());
        shootScreen("league-list");
    }
    LeagueListScene* s = list();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the second tab asks kind 102; the first, fresh, asks nothing");
        tap(s, LeagueListScene::kTabBTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_GET_LEAGUE_LIST).size(), 2u);
        tap(s, LeagueListScene::kTabATag);
        EXPECT_TRUE(idle());
        EXPECT_EQ(requestsOf(CMD_GET_LEAGUE_LIST).size(), 2u);
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
    }
    {
        SCOPED_TRACE("a search and the way back to the list");
        ASSERT_TRUE(screen.typeInto(s->m_pSearchBox, "5")) << screen.error();
        tap(s, LeagueListScene::kSearchTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(listed(s), (std::vector<int32_t>{5}));
        ASSERT_TRUE(s->m_pBackToList->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapComponent(s->m_pBackToList));
        screen.tick();
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
    }
    {
        SCOPED_TRACE("an application: 177 with apply true");
        tapRow(s, 20, LeagueListItem::kApplyTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_APPLY_LEAGUE).size(), 1u) << toastText();
        EXPECT_TRUE(recordOf<ORVL::TLeagueApplyParamIn>(requestsOf(CMD_APPLY_LEAGUE).back()).apply);
        EXPECT_EQ(toastText(), "申请成功，等待管理批准中");
    }
    {
        SCOPED_TRACE("the applications and a withdrawal");
        tap(s, LeagueListScene::kApplySubTabTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(listed(s), (std::vector<int32_t>{9, 5}));
        tapRow(s, 5, LeagueListItem::kCancelTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_APPLY_LEAGUE).size(), 2u) << toastText();
        EXPECT_FALSE(recordOf<ORVL::TLeagueApplyParamIn>(requestsOf(CMD_APPLY_LEAGUE).back()).apply);
        EXPECT_EQ(toastText(), "取消成功");
        EXPECT_EQ(data()->m_nLeagueListTab, LeagueListScene::kModeApplied);
    }
    {
        SCOPED_TRACE("the create panel, then founding lands on the league main scene");
        tap(s, LeagueListScene::kFoundTag);
        CreateLeaguePanel* panel = s->m_pCreatePanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(s->getPopComponent(), panel);
        ASSERT_NO_FATAL_FAILURE(type(panel->getX(), panel->getY(), panel->m_pNameBox, u8"青龙镖盟"));
        // The demo's picture of the founding item is a 73 x 60 gift picture, wider than the
        // eight blanks the cost line leaves it: it covers the line's "x1".
        screen.allowCovered("消耗        x1");
        shootScreen("league-create");
        tap(panel, CreateLeaguePanel::kConfirmTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_CREATE_LEAGUE).size(), 1u) << toastText();
        EXPECT_EQ(recordOf<ORVL::TLeagueCreateParamIn>(requestsOf(CMD_CREATE_LEAGUE).back()).name,
                  "\xC7\xE0\xC1\xFA\xEF\xDA\xC3\xCB");
        ASSERT_TRUE(screen.tickUntil([&] { return !history().empty() && history().back() == SCENE_LEAGUE_MAIN; }, 20));
        LeagueMainScene* m = screen.currentScene<LeagueMainScene>(SCENE_LEAGUE_MAIN);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(data()->m_stLeagueData.leagueId, standin::kPlayFoundedLeague);
        EXPECT_EQ(ScreenHarness::labelText(m->m_pInfoItem->m_pNameText), standin::kPlayFoundedName);
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace leaguetest
