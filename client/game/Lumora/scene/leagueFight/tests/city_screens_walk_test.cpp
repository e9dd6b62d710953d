// The city battle's screens on "play-league", in one client, as a player goes:
// the home's league button, the main scene's city battle entry (256) and the
// map's sign-in (261); the map's strategy button opens the strategy home with
// its count-down; from there the joined members (every member, the player's
// sign-in time), the city information screen whose declare button declares on
// the scenario's next city (260, the sign-in kept), and the chat panel. With the
// clock in the layout the member order screen opens through the home and through
// the strategy set scene's field, its candidates with the powers and portraits
// the joined members show; a member of the outer battle is placed and the layout
// saved (262), answered with the layout sent. The back key walks back along the
// history each time, and every command is answered by the scenario. The home, the city
// information, the joined members and the order screen while editing are kept
// as screenshots under screenshots/city-battle/.
#include "city_walk_screen.h"

#include <map>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CAction.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CityInfoScene.h"
#include "CityInfoStatus.h"
#include "CommData.h"
#include "FightDefs.h"
#include "FightPoint.h"
#include "HotDataKeys.h"
#include "JionStauts.h"
#include "JoinMemItem.h"
#include "JoinMemLine.h"
#include "JoinMemScene.h"
#include "LFCityInfo.h"
#include "LFCommGame.h"
#include "LFMapScene.h"
#include "LeagueMainScene.h"
#include "OrderMemItem.h"
#include "OrderMemScene.h"
#include "SceneRegistry.h"
#include "ScrollList.h"
#include "ScrollPanel.h"
#include "ChatRoomPanel.h"
#include "StandinCityBattleScenario.h"
#include "StandinLeagueScenario.h"
#include "StandinPlayLeagueScenario.h"
#include "StrategyHomeScene.h"
#include "StrategySetScene.h"
#include "StudioDialog.h"

namespace city_screens_walk_test {
namespace {

using namespace tessel;
using citywalk::CityWalkTest;
using citywalk::kLayout;
using citywalk::kSignIn;
using screentest::ScreenHarness;

// Friday 13 March 2026 at UTC+8: 15:00 before the sign-in, when war is declared;
// 18:00 in the sign-in, 20:30 in the layout.
const int64_t kBeforeSignIn = kSignIn - 3 * 3600;

class CityScreensWalkTest : public CityWalkTest {
protected:
    void SetUp() override {
        CityWalkTest::SetUp();
        // The home's tests keep the city information's id as their neutral placeholder;
        // this walk needs the real screen there.
        SceneRegistry::registerScene(SCENE_CITY_INFO, [](CProject* p) { return new CityInfoScene(p); });
    }
    template <class T> T* current(ESceneIndex id) { return screen.currentScene<T>(id); }
    void tapHome(StrategyHomeScene* home, int tag) {
        ASSERT_NO_FATAL_FAILURE(tapSprite(home, tag));
        screen.tick();
    }
    // The back key, then the screen the history holds below.
    void back(SceneBase* to) {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(screen.current(), to) << "back along the history";
    }
    void tapDialog(StudioDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
        screen.tick(2);
    }
};

TEST_F(CityScreensWalkTest, FromTheMapThroughTheStrategyHomeItsScreensAndTheMemberOrder) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    const std::string own_league = standin::kPlayCityOwnLeague;
    // The powers the joined members show, by user id.
    std::map<std::string, std::string> joinedPowers;
    LeagueMainScene* main = nullptr;
    {
        SCOPED_TRACE("the home's league button: the league main scene");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
        ASSERT_TRUE(screen.tickUntil([&] { return !history().empty() && history().back() == SCENE_LEAGUE_MAIN; }, 200))
            << toastText();
        ASSERT_TRUE(settle());
        main = current<LeagueMainScene>(SCENE_LEAGUE_MAIN);
        ASSERT_NE(main, nullptr);
    }
    // The clock set once the login's and the league's replies have given their server time.
    setServerNow(kSignIn);
    ASSERT_EQ(getCurrLFStatus(), LF_TIME_SIGN);
    LFMapScene* m = nullptr;
    {
        SCOPED_TRACE("the city battle's entry (256), the map's sign-in (261) and its strategy button");
        ASSERT_NO_FATAL_FAILURE(tapSprite(main, LeagueMainScene::kCityBattleTag, main->getX(), main->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(screen.tickUntil([&] { return dynamic_cast<LFMapScene*>(screen.current()) != nullptr; }, 20));
        ASSERT_TRUE(settle());
        m = dynamic_cast<LFMapScene*>(screen.current());
        ASSERT_NE(m, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapComponent(m->m_pSignBtn));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_SIGN_CITY_BATTLE).size(), 1u);
        ASSERT_TRUE(m->m_pStrategyBtn->isVisible());
    }
    StrategyHomeScene* home = nullptr;
    {
        SCOPED_TRACE("the strategy button: the strategy home with the sign-in's count-down");
        ASSERT_NO_FATAL_FAILURE(tapComponent(m->m_pStrategyBtn));
        screen.tick();
        home = current<StrategyHomeScene>(SCENE_STRATEGY_HOME);
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(history().back(), SCENE_STRATEGY_HOME);
        ASSERT_TRUE(
            screen.tickWithin(1500, [&] { return ScreenHarness::labelText(home->m_pStatusValueLabel) != "-"; }));
        const std::string left = ScreenHarness::labelText(home->m_pStatusValueLabel);
        EXPECT_FALSE(left.empty());
        ASSERT_TRUE(screen.tickWithin(1500, [&] {
            return ScreenHarness::labelText(home->m_pStatusValueLabel) != left;
        })) << "the count-down runs on the test clock";
        shoot("walk-strategy-home");
    }
    {
        SCOPED_TRACE("the joined members: the league's roster, the player signed in; back to the home");
        ASSERT_NO_FATAL_FAILURE(tapHome(home, StrategyHomeScene::kJoinMemTag));
        auto* join = current<JoinMemScene>(SCENE_JOIN_MEM);
        ASSERT_NE(join, nullptr) << toastText();
        ASSERT_NE(join->m_pMemberList, nullptr);
        EXPECT_FALSE(join->m_pMemberList->getList().empty());
        for (Component* c : join->m_pMemberList->getList())
            if (auto* line = dynamic_cast<JoinMemLine*>(c))
                for (JoinMemItem* cell : line->m_vCells)
                    joinedPowers[cell->m_stMember.uid] = ScreenHarness::labelText(cell->m_pPowerLabel);
        EXPECT_EQ(joinedPowers.size(), data()->m_stLeagueData.players.size()) << "every member shown";
        for (Component* row : join->m_pMemberList->getList())
            EXPECT_LE(row->getX() + row->getWidth(), join->m_pMemberList->getWidth()) << "in view without a scroll";
        EXPECT_EQ(ScreenHarness::labelText(join->m_pTimeLabel), "17:10") << "the player's sign-in";
        shoot("walk-join-members");
        ASSERT_NO_FATAL_FAILURE(back(home));
    }
    {
        SCOPED_TRACE("the city information: the next city's challengers and its declare button (260)");
        // War is declared only before the sign-in opens.
        setServerNow(kBeforeSignIn);
        ASSERT_EQ(getCurrLFStatus(), LF_TIME_IDLE);
        ASSERT_NO_FATAL_FAILURE(tapHome(home, StrategyHomeScene::kCityInfoTag));
        auto* info = current<CityInfoScene>(SCENE_CITY_INFO);
        ASSERT_NE(info, nullptr);
        CityInfoStatus* row = nullptr;
        for (Component* c : info->m_pStatusList->getList())
            if (auto* r = dynamic_cast<CityInfoStatus*>(c))
                if (r->m_nCityId == standin::kPlayDeclaredNext)
                    row = r;
        ASSERT_NE(row, nullptr) << "no row of city " << standin::kPlayDeclaredNext;
        BaseList* rows = info->m_pStatusList;
        {
            // A slow drag of the city rows that brings the row into view.
            const int x = rows->getX() + rows->getWidth() / 2, y = rows->getY() + rows->getHeight() - 10;
            const int up = row->getY() + row->getHeight() - rows->getHeight() + 10;
            if (up > 0) {
                screen.touchDown(x, y);
                screen.tick();
                for (int step = 1; step <= 10; ++step) {
                    screen.touchMove(x, y - up * step / 10);
                    screen.tick();
                }
                screen.advance(1000);
                screen.touchUp(x, y - up);
                screen.tick(2);
            }
        }
        ASSERT_TRUE(screen.tapComponent(row, rows->getX(), rows->getY()));
        screen.tick();
        ASSERT_EQ(info->m_nCityId, standin::kPlayDeclaredNext);
        JionStauts* block = info->m_pJoinStatus;
        ASSERT_TRUE(block->m_pDeclareButton->isVisible());
        // The block's cost line stands apart from the challenger rows, and the posts'
        // rewards show their icons.
        BaseList* challengers = info->m_pChallengeList;
        EXPECT_TRUE(block->getY() + block->getHeight() <= challengers->getY() ||
                    challengers->getY() + challengers->getHeight() <= block->getY());
        ASSERT_NE(info->m_pCityPanel->m_pLeaderIcon, nullptr);
        EXPECT_GT(info->m_pCityPanel->m_pLeaderIcon->getWidth(), 1);
        // The rows' scroll bar, shown by the drag and the tap, fades before the picture.
        screen.tick(ScrollPanel::kBarFadeTicks + 1);
        EXPECT_EQ(rows->m_nScrollBarTicks, 0);
        shoot("walk-city-info");
        ASSERT_TRUE(screen.tapSprite(block, JionStauts::kDeclareTag, block->getX(), block->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_JOIN_CITY_BATTLE).size(), 1u);
        const auto in = recordOf<ORVL::TEnterCityBattleIn>(requestsOf(CMD_JOIN_CITY_BATTLE).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, own_league);
        EXPECT_EQ(in.cityId, standin::kPlayDeclaredNext);
        EXPECT_EQ(toastText(), "宣战成功");
        EXPECT_FALSE(block->m_pDeclareButton->isVisible()) << "declared";
        EXPECT_TRUE(block->m_pStateMarker->isVisible());
        EXPECT_EQ(data()->m_stCityBattleLeague.warCities.size(), 3u);
        ORVL::TCityBattleLeaguerInfo self;
        getJoinStatus(uid(), self);
        EXPECT_EQ(self.joinStatus, 1) << "declaring keeps the sign-in";
        ASSERT_NO_FATAL_FAILURE(back(home));
    }
    {
        SCOPED_TRACE("the chat button: the chat panel on the league tab");
        ASSERT_NO_FATAL_FAILURE(tapHome(home, StrategyHomeScene::kChatTag));
        ChatRoomPanel* chat = home->m_pChatPanel;
        ASSERT_NE(chat, nullptr);
        EXPECT_TRUE(chat->isOpen());
        chat->hide();
        screen.tick();
    }
    setServerNow(kLayout);
    ASSERT_EQ(getCurrLFStatus(), LF_TIME_LAYOUT);
    {
        SCOPED_TRACE("the home's order button: the member order screen without a city; back to the home");
        ASSERT_NO_FATAL_FAILURE(tapHome(home, StrategyHomeScene::kOrderMemTag));
        auto* order = current<OrderMemScene>(SCENE_ORDER_MEM);
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->m_nCityId, 0);
        ASSERT_NO_FATAL_FAILURE(back(home));
    }
    {
        SCOPED_TRACE(
            "the strategy set scene's field: the member order of the city's battle, a placement and a save (262)");
        ASSERT_NO_FATAL_FAILURE(tapHome(home, StrategyHomeScene::kStrategyTag));
        ASSERT_TRUE(settle());
        auto* set = current<StrategySetScene>(SCENE_STRATEGY_SET);
        ASSERT_NE(set, nullptr);
        FightPoint* field = nullptr;
        for (FightPoint* p : set->m_vFightPoints)
            if (p->m_nFightType == standin::kPlaySavedLayoutField)
                field = p;
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(screen.tapComponent(field, set->getX(), set->getY()));
        screen.tick();
        auto* order = current<OrderMemScene>(SCENE_ORDER_MEM);
        ASSERT_NE(order, nullptr) << toastText();
        EXPECT_EQ(order->m_nCityId, standin::kPlaySavedLayoutCity);
        EXPECT_EQ(order->m_nFightType, standin::kPlaySavedLayoutField);
        ASSERT_TRUE(screen.tapSprite(order, OrderMemScene::kAdjustTag));
        screen.tick();
        ASSERT_TRUE(order->m_bEditing) << toastText();
        for (Component* c : order->m_pCandidateList->getList()) {
            auto* cell = dynamic_cast<OrderMemListItem*>(c);
            ASSERT_NE(cell, nullptr);
            SCOPED_TRACE(cell->m_stMember.uid);
            EXPECT_EQ(ScreenHarness::labelText(cell->m_pPowerText), joinedPowers[cell->m_stMember.uid])
                << "the power the joined members show";
            EXPECT_EQ(
                cell->m_stMember.figureGeneralId,
                CommData::getHotDataValue(data()->m_mapHotDataByUin[cell->m_stMember.uid], ORVL::HOT_DATA_HEAD_PIC, ""))
                << "the portrait the joined members show";
        }
        const std::vector<std::string> before = order->m_vLayoutUids;
        // In the layout the inner battles take the members of the won outer battle.
        OrderMemListItem* pick = nullptr;
        for (Component* c : order->m_pCandidateList->getList())
            if (auto* cell = dynamic_cast<OrderMemListItem*>(c))
                if (pick == nullptr && cell->m_stMember.areaId == FIGHT_TYPE_OUTER)
                    pick = cell;
        ASSERT_NE(pick, nullptr) << "a member of the outer battle among the candidates";
        const std::string picked = pick->m_stMember.uid;
        ASSERT_TRUE(screen.tapComponent(pick, order->m_pCandidateList->getX(), order->m_pCandidateList->getY()));
        screen.tick();
        std::vector<std::string> placed = before;
        placed.push_back(picked);
        ASSERT_EQ(order->m_vLayoutUids, placed) << toastText();
        shoot("walk-order-editing");
        ASSERT_TRUE(screen.tapSprite(order, OrderMemScene::kSaveTag));
        screen.tick();
        ASSERT_NO_FATAL_FAILURE(tapDialog(order->m_pOkCancelDialog, 1));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LAYOUT_CITY_BATTLE).size(), 1u);
        const auto in = recordOf<ORVL::TLayoutCityBattleIn>(requestsOf(CMD_LAYOUT_CITY_BATTLE).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, own_league);
        EXPECT_EQ(in.cityId, standin::kPlaySavedLayoutCity);
        EXPECT_EQ(in.areaId, standin::kPlaySavedLayoutField);
        EXPECT_EQ(in.memberUids, placed);
        EXPECT_EQ(toastText(), "调整成功");
        EXPECT_EQ(order->m_vLayoutUids, placed) << "reloaded from the record holding the layout sent";
        ORVL::TCityBattleLeaguerInfo moved;
        getJoinStatus(picked, moved);
        EXPECT_EQ(moved.areaId, standin::kPlaySavedLayoutField) << "the placed member's entry follows";
        ASSERT_NO_FATAL_FAILURE(back(set));
        ASSERT_NO_FATAL_FAILURE(back(home));
        // The map is made anew on its return.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(current<LFMapScene>(SCENE_LF_MAP), nullptr) << "back along the history to the map";
        EXPECT_EQ(history().back(), SCENE_LF_MAP);
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play-league";
}

} // namespace
} // namespace city_screens_walk_test
