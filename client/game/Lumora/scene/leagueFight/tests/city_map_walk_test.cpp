// The city battle's walk on "play-citybattle" ("play-league" with its login on
// the battle day), in one client, as a player goes: the home's league button
// lands on the league main scene in the sign-in the login put the clock in, whose
// city battle entry (256) shows the map with one marker per city; the map is
// dragged and flung by the harness's touches; the sign button signs in (261) and
// gives way to the strategy button; a city's marker opens its panel, whose
// buttons destroy (258), list the challengers and, on a held city, repair (259);
// the royal city's panel shows its own post rewards; a rival's city nobody
// declared on is declared on (260), paid from the league's funds; the shop sells
// one of a product and three of another (279). With the clock in a bout the city's
// report panel expands a match (263, 264) and replays its one-round report (265)
// on the fight scene, back to the map; the strategy button opens the strategy
// home and back; the strategy set scene in layout lists the league's cities with
// the walk's declaration and shows its markers. Every command is answered by the
// scenario; the map with its panel, the expanded report and the strategy set
// scene are kept as screenshots under screenshots/city-battle/.
#include "city_walk_screen.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "BaseList.h"
#include "CAction.h"
#include "CXFightScene.h"
#include "CityInfoStatus.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "FightDefs.h"
#include "FightPoint.h"
#include "LFCityInfo.h"
#include "LFCityPanel.h"
#include "LFCityShop.h"
#include "LFCityShopConfirmPanel.h"
#include "LFCityShopItem.h"
#include "LFCommGame.h"
#include "LFFullMap.h"
#include "LFMapItem.h"
#include "LFMapScene.h"
#include "LFReportItem.h"
#include "LFReportPanel.h"
#include "LFReportUserItem.h"
#include "LFToFightListPanel.h"
#include "LeagueMainScene.h"
#include "LeagueMsg.h"
#include "List.h"
#include "StandinCityBattleScenario.h"
#include "StandinLeagueScenario.h"
#include "StandinPlayCityBattleScenario.h"
#include "StandinPlayLeagueScenario.h"
#include "StrategyHomeScene.h"
#include "StrategySetScene.h"

namespace city_map_walk_test {
namespace {

using namespace tessel;
using citywalk::CityWalkTest;
using citywalk::kLayout;
using citywalk::kSignIn;
using screentest::ScreenHarness;

// Friday 13 March 2026 at UTC+8: 18:00 in the sign-in, 20:30 in the layout,
// 21:02 in the first bout after it.
const int64_t kBout = kSignIn + 3 * 3600 + 120;

// Fixture for the walk: it turns places inside panels, lists and the map into screen points and
// sends the harness's touches there. The helpers that assert return void, since a fatal googletest
// assertion needs that and leaves only the function it stands in. A caller therefore wraps them in
// ASSERT_NO_FATAL_FAILURE; a bare call would let the test run on after a failed tap.
class CityMapWalkTest : public CityWalkTest {
protected:
    std::vector<standin::ScenarioEntry> entries() override { return standin::playCityBattleScenario(); }
    // Null while another kind of scene is current, so it serves both as the condition to wait on
    // and as the way to get the scene.
    LFMapScene* map() { return dynamic_cast<LFMapScene*>(screen.current()); }
    // A panel counts as shown when the scene's popup list holds it, whatever its place in the
    // stack; a panel object that exists but was not pushed is not shown.
    bool shown(LFMapScene* m, Component* panel) { return m->getPopComponentIndexOf(panel) >= 0; }
    // The sprite is looked up by tag and its place counted from the panel, so the panel's own
    // position goes in as the offset. The tick afterwards lets the tap take effect before the
    // caller checks anything.
    void tapPanel(StudioWindow* panel, int tag) {
        ASSERT_TRUE(screen.tapSprite(panel, tag, panel->getX(), panel->getY())) << "no sprite " << tag;
        screen.tick();
    }
    // A row's sprite where its list shows it: the row's content place less the view offset.
    void tapRow(StudioWindow* panel, List* list, StudioWindow* row, int tag) {
        // rowAt gives null for a missing row; this stops here before the row's position is read.
        ASSERT_NE(row, nullptr);
        // With a panel at y 40, its list at 60, a row at 300 in the content and a view offset of
        // 200, the sprite is sought from 40 + 60 + 300 - 200 = 200. Only y takes the offset, as
        // the list scrolls up and down.
        ASSERT_TRUE(screen.tapSprite(row, tag, panel->getX() + list->getX() + row->getX(),
                                     panel->getY() + list->getY() + row->getY() - list->m_nViewPortY))
            << "no sprite " << tag;
        screen.tick();
    }
    // The shop's first cell that `pick` takes, and its line; both null when none does.
    template <class Pick> static std::pair<LFCityShopLine*, LFCityShopItem*> shopCell(LFCityShop* shop, Pick pick) {
        // The cells are two levels deep: the list holds lines and each line holds its cells. Both
        // are handed back, because a cell's place is counted from its line and the tap needs the
        // two positions.
        for (Component* c : shop->m_pList->getList())
            if (auto* l = dynamic_cast<LFCityShopLine*>(c))
                for (LFCityShopItem* i : l->m_vCells)
                    if (pick(i->m_stProduct))
                        return {l, i};
        return {nullptr, nullptr};
    }
    // A cell's buy button where the shop's list shows it, then its confirmation panel.
    void tapBuy(LFCityShop* shop, LFCityShopLine* line, LFCityShopItem* cell) {
        List* list = shop->m_pList;
        // Four nested places add up here: shop, list, line and cell. Leaving out the line would
        // aim each tap as if the cell stood in the first line.
        ASSERT_TRUE(screen.tapSprite(cell, LFCityShopItem::kBuyTag,
                                     shop->getX() + list->getX() + line->getX() + cell->getX(),
                                     shop->getY() + list->getY() + line->getY() + cell->getY() - list->m_nViewPortY));
        screen.tick();
    }
    // Null both when the index is past the end and when the row is of another type, so one null
    // check by the caller covers an empty list too.
    template <class T> static T* rowAt(List* list, size_t i) {
        return i < list->getList().size() ? dynamic_cast<T*>(list->getList()[i]) : nullptr;
    }
    // Looked up by city id and not by index, so the order in which the map made its markers does
    // not matter.
    LFMapItem* marker(LFFullMap* full, int32_t cityId) {
        for (LFMapItem* m : full->m_vMapItems)
            if (m->m_stCity.cityId == cityId)
                return m;
        return nullptr;
    }
    // The screen point of the middle of a marker's city picture.
    static std::pair<int, int> cityPoint(LFFullMap* full, LFMapItem* m) {
        // The picture has its own offset inside the marker, so the marker's corner alone could
        // miss it. Half the picture's size is added to reach the middle.
        CAction* p = m->m_pCityAction;
        return {full->getX() + m->getX() + p->getX() + p->getWidth() / 2,
                full->getY() + m->getY() + p->getY() + p->getHeight() / 2};
    }
    // A slow drag by the finger that brings the city's picture towards the middle of the screen.
    void dragTowards(LFMapScene* m, LFMapItem* item) {
        // The finger has to travel as far as the picture should: the distance from the picture to
        // the middle of the screen. The map stops at its edges, so a city near a border may end up
        // short of the middle.
        const std::pair<int, int> p = cityPoint(m->m_pFullMap, item);
        const int cx = m->getWidth() / 2, cy = m->getHeight() / 2;
        // The touch starts on the side the city is on, which leaves room for the way across. On a
        // screen 800 wide, a city at x 100 needs +300, so the finger goes from 200 to 500; a city
        // at 700 needs -300, so it goes from 600 to 300.
        screen.touchDown(p.first < cx ? 200 : m->getWidth() - 200, cy);
        screen.tick();
        const int dx = cx - p.first, dy = cy - p.second;
        screen.touchMove((p.first < cx ? 200 : m->getWidth() - 200) + dx, cy + dy);
        screen.tick();
        // The finger rests before it lifts, so the release counts as slow. Without the wait the
        // map could slide on, and the point worked out next would be out of date by the time of
        // the tap.
        screen.advance(1000);
        screen.touchUp((p.first < cx ? 200 : m->getWidth() - 200) + dx, cy + dy);
        screen.tick();
    }
    // A quick touch on the city's picture, dragged into view first: the map opens its panel.
    void tapCity(LFMapScene* m, int32_t cityId) {
        LFMapItem* item = marker(m->m_pFullMap, cityId);
        ASSERT_NE(item, nullptr) << "no marker of city " << cityId;
        dragTowards(m, item);
        // Worked out again after the drag, since the marker has moved with the map and may not
        // have reached the middle.
        const std::pair<int, int> p = cityPoint(m->m_pFullMap, item);
        // A point outside the screen would send the touch to nothing, and the failure would look
        // like a panel that did not open. These checks name the real cause.
        ASSERT_GE(p.first, 0);
        ASSERT_LT(p.first, m->getWidth()) << "city " << cityId << " off the screen";
        ASSERT_GE(p.second, 0);
        ASSERT_LT(p.second, m->getHeight()) << "city " << cityId << " off the screen";
        screen.touchDown(p.first, p.second);
        screen.tick();
        // Down and up at the same point with a short gap: no way travelled, so the map takes it as
        // a tap and not as a drag or a fling.
        screen.advance(50);
        screen.touchUp(p.first, p.second);
        screen.tick();
        ASSERT_TRUE(shown(m, m->m_pCityPanel)) << "city " << cityId;
        // One panel object serves all the cities, so being shown is not enough: a tap that hit a
        // neighbouring marker would open it too, with another id.
        ASSERT_EQ(m->m_pCityPanel->m_stCity.cityId, cityId);
    }
    // Each city step ends with this, so that the next tapCity touches the map and not a panel left
    // open over it.
    void closeCity(LFMapScene* m) {
        ASSERT_NO_FATAL_FAILURE(tapPanel(m->m_pCityPanel, LFCityPanel::kCloseTag));
        EXPECT_FALSE(shown(m, m->m_pCityPanel));
    }
    // The pointer leads into the live city list, which replies change. The walk therefore looks a
    // city up again after each command and keeps plain values, such as the defence, from before
    // it.
    const ORVL::TCityInfo* city(int32_t id) {
        for (const ORVL::TCityInfo& c : data()->m_vCities)
            if (c.cityId == id)
                return &c;
        return nullptr;
    }
};

TEST_F(CityMapWalkTest, FromTheLeagueButtonThroughTheMapItsPanelsTheReportAndTheStrategyScenes) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    const std::string own = standin::kPlayCityOwnLeague;
    // The profile holds the league id as a number while the requests carry it as text, so it is
    // turned into text once and `own` is compared from here on.
    ASSERT_EQ(std::to_string(data()->m_stProfile.leagueSelf.leagueId), own);
    LeagueMainScene* main = nullptr;
    {
        SCOPED_TRACE("the home's league button: 192 and the league main scene");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
        // The scene change is awaited by the history's last entry, for at most 200 ticks. The
        // toast goes into the failure message because a refused command may explain itself there.
        ASSERT_TRUE(screen.tickUntil([&] { return !history().empty() && history().back() == SCENE_LEAGUE_MAIN; }, 200))
            << toastText();
        ASSERT_TRUE(settle());
        main = screen.currentScene<LeagueMainScene>(SCENE_LEAGUE_MAIN);
        ASSERT_NE(main, nullptr);
    }
    // The login put the clock on the battle day, in the sign-in; it runs on with the test clock.
    EXPECT_LE(std::abs(data()->getServerNow() - standin::kPlayCityBattleLogin), 60);
    // An assertion and not an expectation: the sign button and the steps after it depend on this
    // phase, so there is no use in going on in another one.
    ASSERT_EQ(getCurrLFStatus(), LF_TIME_SIGN);
    LFMapScene* m = nullptr;
    {
        SCOPED_TRACE("the city battle's entry: 256 for the own league, the map with one marker per city");
        ASSERT_NO_FATAL_FAILURE(tapSprite(main, LeagueMainScene::kCityBattleTag, main->getX(), main->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(screen.tickUntil([&] { return map() != nullptr; }, 20));
        ASSERT_TRUE(settle());
        // This pointer is kept for the whole walk. The fight scene and the strategy home come up
        // over the map, and the test later compares the current scene with it to prove that the
        // same map came back.
        m = map();
        ASSERT_NE(m, nullptr);
        // requestsOf counts from the start of the walk, not per step, which is why the second
        // purchase further down expects two.
        ASSERT_EQ(requestsOf(CMD_GET_CITY_INFO).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TCityBattleLeagueInfoIn>(requestsOf(CMD_GET_CITY_INFO).back()).leagueId, own);
        // The count and the loop work together: thirteen markers with each id from 1 to 13 found
        // leaves no room for a duplicate or a stray city.
        ASSERT_EQ(m->m_pFullMap->m_vMapItems.size(), 13u);
        for (int32_t id = 1; id <= 13; ++id)
            EXPECT_NE(marker(m->m_pFullMap, id), nullptr) << id;
        EXPECT_EQ(ScreenHarness::labelText(m->m_pTopStatusText), getLeagueFightMapTopStatus());
        EXPECT_TRUE(m->m_pSignBtn->isVisible()) << "the player has not signed in";
        EXPECT_FALSE(m->m_pStrategyBtn->isVisible());
    }
    LFFullMap* full = m->m_pFullMap;
    {
        SCOPED_TRACE("a drag moves the map with the finger, within its edges");
        const int x0 = full->getX(), y0 = full->getY();
        screen.touchDown(600, 300);
        screen.tick();
        // From 600, 300 to 500, 250 is 100 left and 50 up, and the map must follow by just that
        // much. This holds only while the map has that much room before its edge.
        screen.touchMove(500, 250);
        screen.tick();
        EXPECT_EQ(full->getX(), x0 - 100);
        EXPECT_EQ(full->getY(), y0 - 50);
        screen.advance(1000);
        screen.touchUp(500, 250);
        screen.tick();
        EXPECT_EQ(full->m_nDragState, LFFullMap::DRAG_IDLE) << "a slow release: no fling";
        EXPECT_EQ(full->getX(), x0 - 100);
    }
    {
        SCOPED_TRACE("a fling carries the map on after the release, then stops");
        // The start is read anew, as the drag before left the map 100 points further left.
        const int x0 = full->getX(), y0 = full->getY();
        screen.touchDown(300, 300);
        screen.tick();
        // The same 100 points as in the drag, but released soon after the touch; the speed at the
        // release is what makes it a fling. Both touches have y 300, so any change of y would come
        // from the map itself.
        screen.advance(100);
        screen.touchUp(400, 300);
        screen.tick();
        EXPECT_EQ(full->m_nDragState, LFFullMap::DRAG_SLIPPING);
        // The slide takes several ticks. The limit of 60 turns a slide that does not end into a
        // failure instead of an endless loop.
        ASSERT_TRUE(screen.tickUntil([&] { return full->m_nDragState == LFFullMap::DRAG_IDLE; }, 60));
        EXPECT_GT(full->getX(), x0 + 100) << "carried past the finger's own 100 points";
        EXPECT_EQ(full->getY(), y0) << "a fling moves only across";
        EXPECT_FALSE(shown(m, m->m_pCityPanel)) << "no fling is a tap";
    }
    {
        SCOPED_TRACE("in the sign-in the sign button signs in (261) and the strategy button takes its place");
        // The button belongs to the map scene, so the step first makes sure that no popup stands
        // over it to take the tap.
        ASSERT_EQ(m->getPopComponentsCount(), 0);
        ASSERT_NO_FATAL_FAILURE(tapComponent(m->m_pSignBtn));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_SIGN_CITY_BATTLE).size(), 1u);
        const auto in = recordOf<ORVL::TSignCityBattleIn>(requestsOf(CMD_SIGN_CITY_BATTLE).back());
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, own);
        EXPECT_EQ(toastText(), "签到成功，获得30帮贡");
        EXPECT_FALSE(m->m_pSignBtn->isVisible());
        EXPECT_TRUE(m->m_pStrategyBtn->isVisible());
    }
    {
        SCOPED_TRACE("the declared city's panel: destroy (258), then its challengers");
        ASSERT_NO_FATAL_FAILURE(tapCity(m, standin::kPlayDestroyedCity));
        LFCityPanel* panel = m->m_pCityPanel;
        // The league has already declared on this city, so the panel offers destroy in place of
        // declare. City 12 further down is the opposite case.
        EXPECT_TRUE(panel->m_pDestroyButton->isVisible());
        EXPECT_FALSE(panel->m_pDeclareButton->isVisible());
        // Copied as a number before the command, because the reply changes the city's record and
        // the old value would be gone.
        const int32_t defence = city(standin::kPlayDestroyedCity)->defence;
        ASSERT_NO_FATAL_FAILURE(tapPanel(panel, LFCityPanel::kDestroyTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_DESTROY_CITY).size(), 1u);
        const auto in = recordOf<ORVL::TDestroyCityIn>(requestsOf(CMD_DESTROY_CITY).back());
        EXPECT_EQ(in.cityId, standin::kPlayDestroyedCity);
        EXPECT_EQ(in.leagueId, own);
        EXPECT_EQ(toastText(), "成功破坏了城池，获得10帮贡。");
        // Read from the panel's own city record and not from the shared data, so it proves that
        // the open panel was refreshed by the reply.
        EXPECT_EQ(panel->m_stCity.defence, defence - 100);
        EXPECT_TRUE(shown(m, panel)) << "the panel stays with the changed city";
        shoot("walk-map-panel");
        ASSERT_NO_FATAL_FAILURE(tapPanel(panel, LFCityPanel::kChallengersTag));
        ASSERT_TRUE(shown(m, m->m_pChallengePanel));
        // The challengers' list opens over the city panel and is closed first; the city panel is
        // still there for closeCity afterwards.
        LFToFightListPanel* list = m->m_pChallengePanel;
        EXPECT_FALSE(list->m_pList->getList().empty()) << "the challengers of city 11";
        ASSERT_NO_FATAL_FAILURE(tapPanel(list, LFToFightListPanel::kCloseTag));
        EXPECT_FALSE(shown(m, list));
        ASSERT_NO_FATAL_FAILURE(closeCity(m));
    }
    {
        SCOPED_TRACE("a held city's panel: repair (259)");
        ASSERT_NO_FATAL_FAILURE(tapCity(m, standin::kPlayRepairedCity));
        ASSERT_TRUE(m->m_pCityPanel->m_pRepairButton->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapPanel(m->m_pCityPanel, LFCityPanel::kRepairTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_REPAIR_CITY).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TRepairCityIn>(requestsOf(CMD_REPAIR_CITY).back()).cityId, standin::kPlayRepairedCity);
        EXPECT_EQ(toastText(), "成功修复了城池，获得10帮贡。");
        ASSERT_NO_FATAL_FAILURE(closeCity(m));
    }
    {
        SCOPED_TRACE("the royal city's panel: its own post rewards, the leader's, a vice leader's and the others'");
        ASSERT_NO_FATAL_FAILURE(tapCity(m, standin::kPlayRoyalCity));
        LFCityInfo* info = m->m_pCityPanel->m_pCityInfo;
        ASSERT_NE(info, nullptr);
        const auto& posts = standin::kPlayCityPostRewards;
        // A post's reward is its base count times the city's number: a base of 5 in city number 4
        // would read "x20". The texts are built from the scenario's table, so the labels are
        // checked against the data and not against fixed numbers.
        const std::string expected[] = {"x" + std::to_string(posts[0][1] * standin::kPlayRoyalCity),
                                        "x" + std::to_string(posts[1][1] * standin::kPlayRoyalCity),
                                        "x" + std::to_string(posts[2][1] * standin::kPlayRoyalCity)};
        EXPECT_EQ(ScreenHarness::labelText(info->m_pLeaderCount), expected[0]);
        EXPECT_EQ(ScreenHarness::labelText(info->m_pViceLeaderCount), expected[1]);
        EXPECT_EQ(ScreenHarness::labelText(info->m_pOthersCount), expected[2]);
        EXPECT_NE(info->m_pLeaderIcon, nullptr);
        ASSERT_NO_FATAL_FAILURE(closeCity(m));
    }
    // Used again in the last step, where the strategy set scene has to list this declaration.
    const int32_t declared = 12;
    {
        SCOPED_TRACE("a rival's city not declared on: the leader declares (260), the third and last");
        const int32_t funds = data()->m_stLeagueData.funds;
        ASSERT_NO_FATAL_FAILURE(tapCity(m, declared));
        // The declare button depends on the owner, so this guards the step's premise: if the
        // scenario gave the city to the own league, the failure would show here and not as a
        // missing button.
        ASSERT_NE(city(declared)->ownerLeagueId, own);
        ASSERT_TRUE(m->m_pCityPanel->m_pDeclareButton->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapPanel(m->m_pCityPanel, LFCityPanel::kDeclareTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_JOIN_CITY_BATTLE).size(), 1u);
        EXPECT_EQ(recordOf<ORVL::TEnterCityBattleIn>(requestsOf(CMD_JOIN_CITY_BATTLE).back()).cityId, declared);
        EXPECT_EQ(toastText(), "宣战成功,本轮宣战城池次数已用完");
        // Cities 11 and 3 were declared on before the walk, so this one makes three and is
        // appended at the end.
        ASSERT_EQ(data()->m_stCityBattleLeague.warCities.size(), 3u);
        EXPECT_EQ(data()->m_stCityBattleLeague.warCities.back().cityId, declared) << "the city declared on";
        const std::vector<std::string>& challengers = city(declared)->challengerLeagueIds;
        // Counted and not merely found, so that a league added twice, say by both the reply and
        // the client, would fail.
        EXPECT_EQ(std::count(challengers.begin(), challengers.end(), own), 1) << "the own league among its challengers";
        // The price is kept as text in the configuration, hence the conversion. A missing key
        // makes `at` throw, so the test fails instead of going on with a price of nothing.
        EXPECT_EQ(data()->m_stLeagueData.funds,
                  funds - std::stoi(data()->m_stConfData.commConf.at("city_battle_yuanbao")))
            << "the declaration paid from the league's funds";
        // The declaration's reply updates the league's battle data; the sign-in made earlier must
        // survive that.
        EXPECT_TRUE(m->m_pStrategyBtn->isVisible()) << "still signed in";
        ASSERT_TRUE(shown(m, m->m_pCityPanel));
        EXPECT_FALSE(m->m_pCityPanel->m_pDeclareButton->isVisible()) << "declared";
        ASSERT_NO_FATAL_FAILURE(closeCity(m));
    }
    {
        SCOPED_TRACE("the shop: one of the held city's first product (279), its price off the yuanbao");
        ASSERT_EQ(m->getPopComponentsCount(), 0);
        ASSERT_NO_FATAL_FAILURE(tapComponent(m->m_pShopBtn));
        screen.tick();
        LFCityShop* shop = m->m_pCityShop;
        ASSERT_TRUE(shown(m, shop));
        // City and item are both compared, as an item id alone does not say which city's product
        // it is, and the request carries both.
        const auto [line, cell] = shopCell(shop, [](const ORVL::TCityProduceCF& p) {
            return p.cityId == standin::kPlayRepairedCity && p.itemId == standin::kPlayCityProductItem;
        });
        // tapBuy reads the positions of the line and the cell without checking them, so a search
        // that found nothing has to stop here.
        ASSERT_NE(cell, nullptr) << "no cell of item " << standin::kPlayCityProductItem;
        ASSERT_NO_FATAL_FAILURE(tapBuy(shop, line, cell));
        LFCityShopConfirmPanel* confirm = m->m_pShopConfirmPanel;
        ASSERT_TRUE(shown(m, confirm));
        EXPECT_EQ(confirm->m_nBuyCount, 1);
        // Taken after the panel opens and just before the purchase, so the difference is the price
        // of this one command.
        const int32_t yuanbao = data()->m_stLoginData.yuanBao;
        ASSERT_NO_FATAL_FAILURE(tapPanel(confirm, LFCityShopConfirmPanel::kBuyTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_CITY_PRODUCT_BUY).size(), 1u);
        const auto in = recordOf<ORVL::TBuyCityProduceParamIn>(requestsOf(CMD_CITY_PRODUCT_BUY).back());
        EXPECT_EQ(in.cityId, standin::kPlayRepairedCity);
        EXPECT_EQ(in.productId, standin::kPlayCityProductItem);
        EXPECT_EQ(in.count, 1);
        EXPECT_EQ(data()->m_stLoginData.yuanBao, yuanbao - standin::kPlayCityProductPrice);
        // Takes popups away until a single one is left; the next step asserts that this is the
        // shop and goes on from it.
        while (m->getPopComponentsCount() > 1)
            m->removePopComponent(m->getPopComponent());
    }
    {
        SCOPED_TRACE("three of another product (279): three times its price, three items, none left today");
        LFCityShop* shop = m->m_pCityShop;
        ASSERT_TRUE(shown(m, shop));
        const auto [line, cell] = shopCell(shop, [](const ORVL::TCityProduceCF& p) {
            // The item just bought is left out, since part of its daily limit is used up. A limit
            // of 3 lets one purchase of three use the whole of it, which the label at the end of
            // the step shows.
            return p.cityId == standin::kPlayRepairedCity && p.itemId != standin::kPlayCityProductItem &&
                   p.dailyLimit == 3;
        });
        ASSERT_NE(cell, nullptr) << "a product of three a day";
        // A copy and not a reference: the reply makes the cells anew, so `line` and `cell` must
        // not be touched after the purchase, while the product's ids and price are still needed.
        const ORVL::TCityProduceCF product = cell->m_stProduct;
        ASSERT_NO_FATAL_FAILURE(tapBuy(shop, line, cell));
        LFCityShopConfirmPanel* confirm = m->m_pShopConfirmPanel;
        ASSERT_TRUE(shown(m, confirm));
        // The count starts at 1, so two taps on plus make it 3.
        for (int i = 0; i < 2; ++i)
            ASSERT_NO_FATAL_FAILURE(tapPanel(confirm, LFCityShopConfirmPanel::kPlusTag));
        ASSERT_EQ(confirm->m_nBuyCount, 3);
        const int32_t yuanbao = data()->m_stLoginData.yuanBao;
        const int32_t held = data()->getItemCount(product.itemId);
        ASSERT_NO_FATAL_FAILURE(tapPanel(confirm, LFCityShopConfirmPanel::kBuyTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_CITY_PRODUCT_BUY).size(), 2u);
        const auto in = recordOf<ORVL::TBuyCityProduceParamIn>(requestsOf(CMD_CITY_PRODUCT_BUY).back());
        EXPECT_EQ(in.productId, product.itemId);
        EXPECT_EQ(in.count, 3);
        // play answers each purchase from the yuanbao the player entered with: the three's price off that.
        EXPECT_EQ(data()->m_stLoginData.yuanBao,
                  standin::playLeagueEnterGameReply().loginData.yuanBao - 3 * product.price);
        // The balance must also fall below the one shown before this purchase. As the first price
        // is not carried over, that holds only while three of this product cost more than one of
        // the first.
        EXPECT_LT(data()->m_stLoginData.yuanBao, yuanbao);
        EXPECT_EQ(data()->getItemCount(product.itemId), held + 3);
        // The purchases are counted per city and item, and the remaining number is the limit less
        // this count: 3 - 3 = 0.
        EXPECT_EQ(data()->m_stProfile.cityProductBuys[product.cityId][product.itemId], 3);
        // The shop's cells are made anew with the reply.
        LFCityShopItem* after = shopCell(shop, [&](const ORVL::TCityProduceCF& p) {
                                    return p.cityId == product.cityId && p.itemId == product.itemId;
                                }).second;
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(ScreenHarness::labelText(after->m_pDailyLabel), "今日可购：0");
        while (m->getPopComponentsCount() > 0)
            ASSERT_NO_FATAL_FAILURE(tapPanel(shop, LFCityShop::kCloseTag));
    }
    // The clock jumps from the sign-in to 21:02 while the map stays open, so the city panel opened
    // next works in the new phase without a new scene.
    setServerNow(kBout);
    LFReportPanel* report = m->m_pReportPanel;
    {
        SCOPED_TRACE("in a bout the declared city's report: the outer field's match expanded (263, 264)");
        ASSERT_NO_FATAL_FAILURE(tapCity(m, standin::kPlayDestroyedCity));
        ASSERT_NO_FATAL_FAILURE(tapPanel(m->m_pCityPanel, LFCityPanel::kReportsTag));
        ASSERT_TRUE(settle());
        // Read again after the tap, so that the checks below use the panel the map holds now.
        report = m->m_pReportPanel;
        ASSERT_NE(report, nullptr);
        ASSERT_TRUE(shown(m, report));
        // The reports come in two stages: opening the panel asks for the matches between leagues,
        // and only expanding a match asks for the duels in it.
        EXPECT_EQ(requestsOf(CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ).size(), 1u);
        auto* match = rowAt<LFReportItem>(report->m_pReportList, 0);
        ASSERT_NE(match, nullptr) << "the outer field's match";
        ASSERT_NO_FATAL_FAILURE(tapRow(report, report->m_pReportList, match, LFReportItem::kGroundTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_QUERY_CITY_PRELIM_USER_WWZ).size(), 1u);
        const auto in =
            recordOf<ORVL::TQueryCityPreliminariesUserParamIn>(requestsOf(CMD_QUERY_CITY_PRELIM_USER_WWZ).back());
        EXPECT_EQ(in.cityId, standin::kPlayDestroyedCity);
        // The own league goes out as side A, and the player is likewise side A of the duel in the
        // next step.
        EXPECT_EQ(in.leagueIdA, own);
        EXPECT_TRUE(report->m_bExpanded);
        ASSERT_EQ(report->m_pUserList->getList().size(), 4u);
        // A streak's badge stands on the top edge of the winner's portrait, as the row
        // places it; the fourth row stands half under the list's bottom edge.
        screen.allowOverlap("主角", "2连杀");
        screen.allowOverlap("主角", "3连杀");
        screen.allowCut("主角");
        shoot("walk-report-expanded");
    }
    {
        SCOPED_TRACE("the player's duel: its report (265), then its replay on the fight scene back to the map");
        // The first row is taken to be the player's own duel; the check of uidA below confirms it.
        auto* duel = rowAt<LFReportUserItem>(report->m_pUserList, 0);
        ASSERT_NO_FATAL_FAILURE(tapRow(report, report->m_pUserList, duel, LFReportUserItem::kPlayTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_QUERY_CITY_PRELIM_PK_REPORT_WWZ).size(), 1u);
        const auto in = recordOf<ORVL::TQueryCityPreliminariesPkReportParamIn>(
            requestsOf(CMD_QUERY_CITY_PRELIM_PK_REPORT_WWZ).back());
        EXPECT_EQ(in.uidA, uid());
        // The map takes the report's reply and plays it at once.
        screen.tick(2);
        auto* fight = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(fight, nullptr) << "the replay is on show";
        EXPECT_EQ(fight->getFightType(), FIGHT_TYPE_REPLAY);
        EXPECT_EQ(data()->m_stPkReport.rounds.size(), 1u) << "the scenario's one round";
        // The replay runs by itself, but a fight dialog waits for a tap, so the condition taps
        // whenever one is shown. The current scene is cast anew on each tick, because the fight
        // scene may be gone by then. The walk goes on once the very same map is current again.
        ASSERT_TRUE(screen.tickUntil(
            [&] {
                if (auto* b = dynamic_cast<CXFightScene*>(screen.current()))
                    if (b->isFightDialogShowed())
                        screen.tap(400, 200);
                return screen.current() == m;
            },
            6000));
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_QUERY_CITY_PRELIM_PK_REPORT_WWZ).size(), 1u) << "the replay asks nothing more";
    }
    {
        SCOPED_TRACE("the strategy button: the strategy home, pushed; the back key returns to the map");
        // The report and the city panel are still open under the replay. They are removed
        // directly, without close buttons, so that the strategy button is free to be tapped.
        while (m->getPopComponentsCount() > 0)
            m->removePopComponent(m->getPopComponent(0));
        ASSERT_TRUE(m->m_pStrategyBtn->isVisible());
        ASSERT_EQ(m->getPopComponentsCount(), 0);
        ASSERT_NO_FATAL_FAILURE(tapComponent(m->m_pStrategyBtn));
        screen.tick();
        ASSERT_NE(screen.currentScene<StrategyHomeScene>(SCENE_STRATEGY_HOME), nullptr);
        EXPECT_EQ(history().back(), SCENE_STRATEGY_HOME);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        // Compared by pointer: returning to a newly made map would fail, and `m` would no longer
        // be the scene on show.
        EXPECT_EQ(screen.current(), m);
    }
    {
        SCOPED_TRACE("the strategy set scene in layout: the league's cities and the five fields' markers");
        // The clock goes back from 21:02 to 20:30. It is set before the scene is shown, so that
        // the scene is built in the layout phase.
        setServerNow(kLayout);
        screen.showScene(SCENE_STRATEGY_SET);
        screen.tick();
        ASSERT_TRUE(settle());
        auto* s = screen.currentScene<StrategySetScene>(SCENE_STRATEGY_SET);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(getCurrLFStatus(), LF_TIME_LAYOUT);
        ASSERT_EQ(s->m_vFightPoints.size(), 5u);
        for (FightPoint* p : s->m_vFightPoints)
            EXPECT_TRUE(p->isVisible());
        // Rows are sorted into two lists by their type, each keeping the order on screen; rows of
        // another class are skipped.
        std::vector<int32_t> declaredCities, held;
        for (Component* row : s->m_pCityList->getList())
            if (auto* c = dynamic_cast<CityInfoStatus*>(row))
                (c->m_nType == CityInfoStatus::kDeclared ? declaredCities : held).push_back(c->m_nCityId);
        // The comparison includes the order: the two declarations from before the walk, then city
        // 12 last, as it was appended to the league's war cities.
        EXPECT_EQ(declaredCities, (std::vector<int32_t>{11, 3, declared})) << "the walk's declaration too";
        EXPECT_EQ(held, (std::vector<int32_t>{7, 8, 10}));
        shoot("walk-strategy-layout");
    }
    // Checked at the very end, so that it covers the requests of each step, including those no
    // step looks at by name.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play-citybattle";
}

} // namespace
} // namespace city_map_walk_test
