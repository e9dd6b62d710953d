// The city-battle map and its markers on the real client headless, over the
// map scene, whose city panel shows the city a marker's tap asks for, in the
// city-battle world, with the test clock and the device at UTC+8. The drag, the fling and the
// taps come as touches through the harness; the map's velocity is the root
// tracker's.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CityBattleWorld.h"
#include "CommData.h"
#include "LFFullMap.h"
#include "LFMapItem.h"
#include "LFCityPanel.h"
#include "LFMapScene.h"
#include "LMGameSystem.h"
#include "LeagueFixtures.h"
#include "PanelLayout.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StringItem.h"
#include "fake_clock.h"

namespace citybattlemaptest {
namespace {

using namespace tessel;
using screentest::ScreenHarness;

// Friday 13 March 2026, 00:00 at UTC+8: the world's battle day.
const int64_t kFriday = 1773331200;
// Seconds, as the server clock counts them; the cases add multiples to kFriday, so kFriday + 12 *
// kHour is Friday noon.
const int64_t kHour = 3600;

// The helpers read scene and map, which are null until start() has run, so a case calls start()
// first. Every helper works on whatever map points at: the scene's own map after start(), or
// another one a case puts there.
class CityBattlePiecesMap : public screentest::ScreenFixture {
protected:
    // Wrapped by the cases in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT here leaves only
    // this function, and the case would go on with null pointers. The login, the world and the
    // server time are set before the scene is built, so it already finds them when it is made and
    // shown.
    void start() {
        ASSERT_TRUE(screen.start()) << screen.error();
        data = screen.root()->m_pCommData;
        data->m_stLoginParam.uid = 10001;
        CityBattleWorld::put(*data);
        setServerNow(kFriday + 12 * kHour);
        scene = new LFMapScene(screen.mainProject());
        screen.show(scene);
        // The scene's own map, over the whole screen, from the left top corner.
        map = scene->m_pFullMap;
        map->setPosition(0, 0);
        // Pixels stay off for the cases that only read positions and states; the one that takes a
        // picture turns them on again and ticks before it shoots.
        screen.setPixels(false);
        screen.tick();
    }
    LFFullMap* newMap(const orect& view) {
        auto* m = new LFFullMap(scene, view);
        scene->append(m);
        scene->addToRecycleList(m);
        m->initMap();
        return m;
    }
    // Gives nullptr for a city without a marker. The list is searched at each call, since initMap
    // changes it; a marker kept from before an initMap must not be used after it.
    LFMapItem* marker(int32_t cityId) {
        for (LFMapItem* m : map->m_vMapItems)
            if (m->m_stCity.cityId == cityId)
                return m;
        return nullptr;
    }
    // The scene's city panel is on its pop-ups.
    bool cityPanelOpen() { return scene->getPopComponentIndexOf(scene->m_pCityPanel) >= 0; }
    // (object, action) of each link picture, by the project action it copies.
    std::vector<std::pair<int, int>> links() {
        std::vector<std::pair<int, int>> out;
        for (CAction* link : map->m_vLinks) {
            // A link that matches no action of either object stays (0, -1), which is in no
            // expected list, so a wrong picture fails the comparison instead of dropping out
            // unseen.
            std::pair<int, int> found{0, -1};
            for (int object : {LFFullMap::kOwnLinkObject, LFFullMap::kOtherLinkObject}) {
                CABase* sprite = panelProjectSprite(screen.mainProject(), object);
                for (int k = 0; sprite != nullptr && k < sprite->GetActionCount(); ++k)
                    if (sprite->GetAction(k)->m_nId == link->m_nId)
                        found = {object, k};
            }
            EXPECT_EQ(link->getX(), 0) << "placed at the map's origin";
            EXPECT_FALSE(link->isFocusable());
            out.push_back(found);
        }
        // Sorted so that the comparison does not depend on the order in which the map made the
        // links; a link drawn twice still shows as two entries.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Places the map at (x, y) and makes it idle.
    void placeMap(int x, int y) {
        // updatePostion takes a distance, not a place: from -411 to -400 it is given 11. The state
        // is then set idle by hand, so that a fling or drag left by an earlier row cannot move the
        // map on.
        map->updatePostion(x - map->getX(), y - map->getY());
        map->m_nDragState = LFFullMap::DRAG_IDLE;
    }
    // Down, a tick, the clock moved to heldMs after the down, up, a tick.
    void pressAndRelease(int x, int y, int upX, int upY, uint64_t heldMs) {
        // The tick after the down lets the map note its touch time, which the next step reads.
        // There is no move between down and up, so any movement seen afterwards comes from the
        // fling and not from a drag.
        screen.touchDown(x, y);
        screen.tick();
        // Part of the hold has already passed in the tick, so only the rest is added: with 16 ms
        // gone, a hold of 100 advances 84. heldMs must not be below the time gone, as the unsigned
        // difference would wrap to a huge step.
        const uint64_t held = screen.now() - static_cast<uint64_t>(map->m_llTouchDownTime);
        screen.advance(heldMs - held);
        screen.touchUp(upX, upY);
        screen.tick();
    }
    // The map's horizontal step each frame from x0 until the fling stops; the
    // release's own frame takes the first step. The y of each frame too.
    std::vector<int> flingSteps(int x0, std::vector<int>* ys = nullptr) {
        // x0 is where the map stood before the release, so the first pass records the release
        // frame's step before ticking: from -400 to -360 gives 40. Frames without movement add no
        // step, and the limit of 40 passes ends the loop even if the map never leaves the slipping
        // state.
        std::vector<int> steps;
        int last = x0;
        for (int i = 0; i < 40; ++i) {
            if (map->getX() != last)
                steps.push_back(map->getX() - last);
            if (ys != nullptr)
                ys->push_back(map->getY());
            last = map->getX();
            if (map->m_nDragState != LFFullMap::DRAG_SLIPPING)
                break;
            screen.tick();
        }
        return steps;
    }
    // The screen point of the middle of a marker's city picture.
    std::pair<int, int> cityPoint(LFMapItem* m) {
        // Adds up three nested origins: the map on the screen, the marker in the map, the picture
        // in the marker. The point holds only while the map stays where it was at the call, and
        // the marker must have a picture.
        CAction* p = m->m_pCityAction;
        return {map->getX() + m->getX() + p->getX() + p->getWidth() / 2,
                map->getY() + m->getY() + p->getY() + p->getHeight() / 2};
    }

    // In a POSIX zone string the sign counts westward, so CST-8 is eight hours ahead of UTC. As a
    // member it is in force before start() and for the whole case.
    lumora_test::FixedTimeZone zone{"CST-8"};
    LFMapScene* scene = nullptr;
    LFFullMap* map = nullptr;
};

// Each block changes the city list or the rewards and calls initMap to rebuild the map from them.
// A block that changes the list puts it back before it ends, since the next one starts from the
// full thirteen cities.
TEST_F(CityBattlePiecesMap, MarkersAndLinksFollowTheCityList) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The drag limits used in the touch case follow from this size: an 800 x 480 view lets the map
    // go to 800 - 1600 = -800 and 480 - 960 = -480.
    ASSERT_EQ(map->m_nMapWidth, 1600);
    ASSERT_EQ(map->m_nMapHeight, 960);
    EXPECT_EQ(map->getWidth(), 1600) << "the map takes its picture's size";
    EXPECT_EQ(map->getX(), 0);
    // The figures at the ends of int32 for cities 2 and 3.
    data->m_stConfData.cityBattleRewards[2][6][3].amount = INT32_MAX;
    data->m_stConfData.cityBattleRewards[3][6][3].amount = INT32_MIN;
    // start() has already built the markers once, so the count of 13 after this second call also
    // shows that initMap replaces the markers and does not add to them.
    map->initMap();
    ASSERT_EQ(map->m_vMapItems.size(), 13u);
    {
        SCOPED_TRACE("links: the player's league from 1875, another league from 1874, none for nobody or a mixed pair");
        const std::vector<std::pair<int, int>> expected = {{1874, 8}, {1874, 9}, {1875, 1}, {1875, 2}, {1875, 4}};
        EXPECT_EQ(links(), expected);
        for (size_t i = 0; i < map->m_vLinks.size(); ++i)
            EXPECT_LT(map->getComponentIndexOf(map->m_vLinks[i]), map->getComponentIndexOf(map->m_vMapItems[0]))
                << "links are drawn under the markers";
    }
    {
        SCOPED_TRACE("each marker: placement, owner, frame, plate and reward");
        // Amounts from ten thousand up lose their remainder: 123456 / 10000 leaves 12 before the
        // unit. A city without a usable reward entry shows 0 and not an empty label.
        const struct {
            int32_t city;
            const char* owner;
            int frame;
            const char* reward;
        } rows[] = {
            {1, "无", 1, "100"},        // nobody holds it
            {7, "青龙镖盟", 0, "700"},  // the player's league
            {9, "无", 1, "900"},        // an owner without a battle record
            {10, "青龙镖盟", 0, "800"}, // the figure is the first ordinary member's packet entry
            {11, "白虎堂", 1, "12万"},  // 123456 in ten thousands
            {12, "白虎堂", 1, "0"},     // no category 6
            {13, "青龙镖盟", 0, "0"},   // absent from the reward table
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.city);
            LFMapItem* m = marker(r.city);
            ASSERT_NE(m, nullptr);
            // Placement goes by the position in the city list, not by the id. The world lists its
            // cities in id order, so here city 7 is at index 6 and stands on element 6; a later
            // block breaks that order on purpose.
            CABase* place = map->getBaseInLayout(0, r.city - 1);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(m->getX(), place->getX());
            EXPECT_EQ(m->getY(), place->getY());
            EXPECT_EQ(text(m->m_pOwnerLabel), r.owner);
            EXPECT_EQ(ScreenHarness::spriteOf(m, LFMapItem::kOwnerFrameSprite), nullptr) << "taken off the layout";
            EXPECT_EQ(text(m->m_pRewardLabel), r.reward);
            ASSERT_NE(m->m_pCityPlate, nullptr);
            EXPECT_EQ(m->m_pCityPlate->GetSubIndex(), r.city);
            ASSERT_NE(m->m_pCityAction, nullptr);
            EXPECT_EQ(m->m_pCityAction->getIntValue(0), r.city);
            // The copy belongs to the test, which deletes it at the end of the row. Only EXPECTs
            // stand between, so a mismatch does not skip the delete.
            CAction* source = copyProjectAction(screen.mainProject(), LFMapItem::kCityObject, r.city);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(m->m_pCityAction->getWidth(), source->getWidth()) << "the city's own picture";
            // The halves are whole numbers, so an odd difference loses its half point: a gap of 25
            // puts the picture at 12.
            EXPECT_EQ(m->m_pCityAction->getX(), (m->getWidth() - source->getWidth()) / 2) << "centred";
            EXPECT_EQ(m->m_pCityAction->getY(), (m->getHeight() - source->getHeight()) / 2);
            delete source;
        }
        // The ownership frame is a child now; its frame tells who holds the city.
        for (int32_t city : {7, 11}) {
            LFMapItem* m = marker(city);
            CSprite* frame = nullptr;
            // The frame is no longer found through the layout, so it is looked for among the
            // marker's children by its sprite number. The cast gives null for children that are
            // not sprites, and those are passed over.
            for (int i = 0; i < m->getComponentsCount(); ++i) {
                auto* s = dynamic_cast<CSprite*>(m->getComponent(i));
                if (s != nullptr && s->m_nType == LFMapItem::kOwnerFrameSprite)
                    frame = s;
            }
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->GetSubIndex(), city == 7 ? 0 : 1) << city;
        }
    }
    {
        SCOPED_TRACE("a neighbour missing from the list draws no link; the third city stands on element 2");
        std::vector<ORVL::TCityInfo> all = data->m_vCities;
        data->m_vCities = {all[6], all[10], all[9], all[7]}; // 7, 11, 10, 8: no 13, no 12
        map->initMap();
        // Without 12 and 13 both links of 1874 and action 4 of 1875 are gone, while actions 1 and
        // 2, whose cities are still listed, stay although the list is now out of id order.
        EXPECT_EQ(links(), (std::vector<std::pair<int, int>>{{1875, 1}, {1875, 2}}));
        ASSERT_EQ(map->m_vMapItems.size(), 4u);
        CABase* place = map->getBaseInLayout(0, 2);
        EXPECT_EQ(map->m_vMapItems[2]->m_stCity.cityId, 10);
        EXPECT_EQ(map->m_vMapItems[2]->getX(), place->getX());
        EXPECT_EQ(map->m_vMapItems[2]->getY(), place->getY());
        data->m_vCities = all;
    }
    {
        SCOPED_TRACE("a fourteenth city has no placement and no marker; the others stay");
        // Appended last, the city gets list index 13, one past the thirteen placements of elements
        // 0 to 12. It must be skipped alone, without stopping the cities before it.
        data->m_vCities.push_back(ORVL::fixtures::cityInfo(14, "88"));
        map->initMap();
        EXPECT_EQ(map->m_vMapItems.size(), 13u);
        EXPECT_EQ(marker(14), nullptr);
        data->m_vCities.pop_back();
    }
    {
        SCOPED_TRACE("city ids at the ends of int32: markers without a picture, the plate on frame 0");
        std::vector<ORVL::TCityInfo> all = data->m_vCities;
        // Picture and plate are chosen by the city id, so these ids lie outside both ranges. The
        // markers still appear, because their places come from list indexes 0 and 1.
        data->m_vCities = {ORVL::fixtures::cityInfo(INT32_MIN, "88", 0, {"88"}), ORVL::fixtures::cityInfo(INT32_MAX)};
        map->initMap();
        ASSERT_EQ(map->m_vMapItems.size(), 2u);
        EXPECT_TRUE(map->m_vLinks.empty());
        for (LFMapItem* m : map->m_vMapItems) {
            SCOPED_TRACE(m->m_stCity.cityId);
            EXPECT_EQ(m->m_pCityAction, nullptr);
            ASSERT_NE(m->m_pCityPlate, nullptr);
            EXPECT_EQ(m->m_pCityPlate->GetSubIndex(), 0);
            EXPECT_EQ(text(m->m_pRewardLabel), "0");
        }
        data->m_vCities = all;
    }
    {
        SCOPED_TRACE("clearResource leaves the map empty");
        // Runs last, since it takes away the markers and links that the blocks above read. The
        // child count checks that they have left the map itself and not only its two vectors.
        map->clearResource();
        EXPECT_TRUE(map->m_vMapItems.empty());
        EXPECT_TRUE(map->m_vLinks.empty());
        EXPECT_EQ(map->getComponentsCount(), 0);
    }
}

// Only the server time changes between rows; the world stays the same. Frame 0 marks a declared
// challenge and frame 1 a city the player's league still fights for, while a league that is out of
// the fight sees no badge during the frame 1 spans.
TEST_F(CityBattlePiecesMap, TheBadgeFollowsThePhase) {
    ASSERT_NO_FATAL_FAILURE(start());
    // City 11: the player's league challenges it and fights on; 6: it challenges and
    // the west league fights on; 10: it does not challenge.
    const int hidden = -1;
    // The times stand on both sides of each change. The outer battle runs from one second past
    // 20:00 to second 299 and is decided at 300; the last bout ends at 21:00 plus 1200 s, so 1199
    // still shows frame 1 and 1200 goes back to 0.
    const struct {
        const char* when;
        int64_t at;
        int city11, city6, city10;
    } rows[] = {
        {"Wednesday, no battle", kFriday - 2 * 86400 + 12 * kHour, 0, 0, hidden},
        {"Friday before sign-in", kFriday + 16 * kHour, 0, 0, hidden},
        {"sign-in", kFriday + 17 * kHour, 0, 0, hidden},
        {"layout opens: the outer battle's report is a whole bout away", kFriday + 20 * kHour, 1, hidden, hidden},
        {"the outer battle is fought", kFriday + 20 * kHour + 1, 0, 0, hidden},
        {"its last second", kFriday + 20 * kHour + 299, 0, 0, hidden},
        {"the outer battle is decided", kFriday + 20 * kHour + 300, 1, hidden, hidden},
        {"the first bout", kFriday + 21 * kHour, 1, hidden, hidden},
        {"the last bout", kFriday + 21 * kHour + 1199, 1, hidden, hidden},
        {"after the last bout", kFriday + 21 * kHour + 1200, 0, 0, hidden},
    };
    // A missing marker or badge gives -2, which no row expects, so it cannot pass for a badge that
    // exists but is hidden (-1).
    auto badge = [&](int32_t city) {
        LFMapItem* m = marker(city);
        if (m == nullptr || m->m_pBattleMark == nullptr)
            return -2;
        return m->m_pBattleMark->isVisible() ? m->m_pBattleMark->GetSubIndex() : hidden;
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.when);
        // The clock is set before initMap, because the badge is chosen while the markers are
        // built; the other way round each row would show the phase of the row before.
        setServerNow(r.at);
        map->initMap();
        EXPECT_EQ(badge(11), r.city11);
        EXPECT_EQ(badge(6), r.city6);
        EXPECT_EQ(badge(10), r.city10);
        if (r.city11 != hidden) {
            LFMapItem* m = marker(11);
            // Children with a higher index are drawn later, so the last index means nothing in the
            // marker covers the badge.
            EXPECT_EQ(m->getComponentIndexOf(m->m_pBattleMark), m->getComponentsCount() - 1)
                << "a shown badge is on top";
        }
    }
}

TEST_F(CityBattlePiecesMap, TouchesDragFlingAndTap) {
    ASSERT_NO_FATAL_FAILURE(start());
    const int x0 = 400, y0 = 300;
    {
        SCOPED_TRACE("drags: past 10 points on an axis, both axes, within the edges");
        // The dead zone ends above 10, separately for each axis, and the whole distance then
        // counts: 11 points left move the map from -400 to -411, not to -401. At the edges the
        // result is cut: -780 - 50 = -830 becomes -800, and -460 - 50 = -510 becomes -480.
        const struct {
            const char* name;
            int fromX, fromY, dx, dy, toX, toY;
        } rows[] = {
            {"10 points either way move nothing", -400, -240, 10, -10, -400, -240},
            {"11 points left", -400, -240, -11, 0, -411, -240},
            {"11 points down and 5 right: only y is past the dead zone", -400, -240, 5, 11, -400, -229},
            {"both axes", -400, -240, 60, -70, -340, -310},
            {"never right of the view's left edge", -20, -20, 50, 50, 0, 0},
            {"never left of the view's right edge", -780, -460, -50, -50, -800, -480},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            placeMap(r.fromX, r.fromY);
            // Clears the direction left by the previous row's drag, so that each row starts as a
            // first touch would.
            map->m_nDragDirX = map->m_nDragDirY = 0;
            screen.touchDown(x0, y0);
            screen.tick();
            screen.touchMove(x0 + r.dx, y0 + r.dy);
            screen.tick();
            EXPECT_EQ(map->getX(), r.toX);
            EXPECT_EQ(map->getY(), r.toY);
            // The wait makes the release slow, so it starts no fling, and puts it past the 350 ms
            // of a tap. Without it the row of 10 points, which is within the tap distance, could
            // open a city.
            screen.advance(1000);
            screen.touchUp(x0 + r.dx, y0 + r.dy);
            screen.tick();
            EXPECT_EQ(map->m_nDragState, LFFullMap::DRAG_IDLE);
        }
        placeMap(-400, -240);
        screen.touchDown(x0, y0);
        screen.tick();
        screen.touchMove(x0 + 30, y0);
        screen.tick();
        // The second move adds only the 15 points since the first: -400 + 30 + 15 = -355. Counting
        // again from the touch down would give -400 + 30 + 45 = -325.
        screen.touchMove(x0 + 45, y0);
        screen.tick();
        EXPECT_EQ(map->getX(), -355) << "each step from where the last one reached";
        screen.advance(1000);
        screen.touchUp(x0 + 45, y0);
        screen.tick();
        EXPECT_EQ(map->getX(), -355) << "a slow release, no tap: the map stays where the drag left it";
    }
    {
        SCOPED_TRACE("flings by the tracker's velocity per 100 ms, horizontal only");
        // A fling needs a velocity above 40 either way and covers three times that velocity: 100
        // goes 40 + 35 + 30 + 25 + 8 * 20 + 10 = 300, and 41 goes 6 * 20 + 3 = 123. The last step
        // is what remains of the distance.
        const struct {
            int dx;
            std::vector<int> steps;
        } rows[] = {
            {100, {40, 35, 30, 25, 20, 20, 20, 20, 20, 20, 20, 20, 10}},
            {-100, {-40, -35, -30, -25, -20, -20, -20, -20, -20, -20, -20, -20, -10}},
            {41, {20, 20, 20, 20, 20, 20, 3}},
            {40, {}},
            {-40, {}},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.dx);
            // From the middle of its range the map has 400 points of room on both sides, so the
            // longest fling of 300 is never cut by an edge.
            placeMap(-400, -240);
            const int start = map->getX();
            const int from = r.dx > 0 ? x0 - 100 : x0 + 100;
            // Held for exactly 100 ms, the finger's distance is also the velocity. The 15 points
            // downward would show in y if the fling took any vertical speed.
            pressAndRelease(from, y0, from + r.dx, y0 + 15, 100);
            EXPECT_EQ(map->m_nVelocityX, r.dx);
            std::vector<int> ys;
            const std::vector<int> steps = flingSteps(start, &ys);
            EXPECT_EQ(steps, r.steps);
            int total = 0;
            for (int step : steps)
                total += step;
            EXPECT_EQ(map->getX(), start + total);
            for (int y : ys)
                EXPECT_EQ(y, -240) << "a fling changes no y";
            EXPECT_EQ(map->m_nDragState, LFFullMap::DRAG_IDLE);
        }
        // The shortest of these gestures covers 40 points, twice the tap limit, so even the rows
        // too slow to fling must not open a city.
        EXPECT_FALSE(cityPanelOpen()) << "no fling is a tap";
    }
    {
        SCOPED_TRACE("a fling stops at the edge, and a new touch stops it");
        // Only 60 points are left to the edge while this fling would cover 300, so it has to end
        // at exactly 0 and not run past it.
        placeMap(-60, -240);
        pressAndRelease(x0 - 100, y0, x0, y0, 100);
        flingSteps(-60);
        EXPECT_EQ(map->getX(), 0);
        placeMap(-400, -240);
        pressAndRelease(x0 - 100, y0, x0, y0, 100);
        // The release frame has taken 40, and two more ticks take 35 and 30, so the touch comes in
        // the middle of the fling at -295.
        screen.tick(2);
        EXPECT_EQ(map->getX(), -400 + 40 + 35 + 30);
        screen.touchDown(x0, y0);
        screen.tick(3);
        EXPECT_EQ(map->m_nDragState, LFFullMap::DRAG_IDLE);
        EXPECT_EQ(map->getX(), -400 + 40 + 35 + 30);
        screen.advance(1000);
        screen.touchUp(x0, y0);
        screen.tick();
    }
    {
        SCOPED_TRACE("taps: under 20 points from the reference within 350 ms reach the marker under it");
        placeMap(0, 0);
        LFMapItem* m = marker(7);
        ASSERT_NE(m, nullptr);
        const std::pair<int, int> p = cityPoint(m);
        // Both limits are exclusive: 19 points and 349 ms still count as a tap, 20 points or 350
        // ms do not. At most 20 points in 100 ms is also too slow for a fling.
        const struct {
            int dx, dy;
            uint64_t ms;
            bool tap;
        } rows[] = {
            {0, 0, 100, true}, {19, -19, 349, true}, {20, 0, 100, false}, {0, 20, 100, false}, {0, 0, 350, false}};
        for (const auto& r : rows) {
            SCOPED_TRACE(std::to_string(r.dx) + "," + std::to_string(r.dy) + " in " + std::to_string(r.ms) + " ms");
            placeMap(0, 0);
            // The panel, the scene's city and the shared city id are all cleared, so an open panel
            // or a 7 can only come from this row's touch.
            scene->m_pCityPanel->hide();
            scene->m_stCity = ORVL::TCityInfo();
            data->m_nCityBattleCityId = 0;
            pressAndRelease(p.first, p.second, p.first + r.dx, p.second + r.dy, r.ms);
            if (r.tap) {
                EXPECT_TRUE(cityPanelOpen());
                EXPECT_EQ(scene->m_stCity.cityId, 7);
                EXPECT_EQ(scene->m_pCityPanel->m_stCity.cityId, 7);
                EXPECT_EQ(data->m_nCityBattleCityId, 7);
            } else {
                EXPECT_FALSE(cityPanelOpen());
                EXPECT_EQ(data->m_nCityBattleCityId, 0);
            }
            flingSteps(map->getX());
        }
        SCOPED_TRACE("a tap on the map between the cities reaches nobody");
        scene->m_pCityPanel->hide();
        placeMap(0, 0);
        // Down and up at one point within 100 ms satisfy both tap limits, so the closed panel is
        // due only to there being no city at that point.
        pressAndRelease(330, 120, 330, 120, 100);
        EXPECT_FALSE(cityPanelOpen());
        SCOPED_TRACE("nor a tap on a marker's plate: the city's picture is its only clickable part");
        CSprite* plate = m->m_pCityPlate;
        // The point is halfway across the plate and 5 points below its top, on the marker but
        // outside the city picture that takes the tap.
        const int px = m->getX() + plate->getX() + plate->getWidth() / 2, py = m->getY() + plate->getY() + 5;
        pressAndRelease(px, py, px, py, 100);
        EXPECT_FALSE(cityPanelOpen());
    }
}

// With the view larger than the map, the two edge limits change sides: 2000 - 1600 = 400 for the
// left place and 0 for the right one. A place below 400 goes to 400, so 50 and 370 both end there,
// and one past 400, such as 450, goes to 0.
TEST_F(CityBattlePiecesMap, AMapNarrowerThanTheViewSnapsToAnEdge) {
    ASSERT_NO_FATAL_FAILURE(start());
    scene->remove(map);
    // A view of 2000 x 1200 over the 1600 x 960 map.
    map = newMap(orect(0, 0, 2000, 1200));
    const struct { int fromX, dx, toX; } rows[] = {{0, -50, 400}, {400, 50, 0}, {0, 50, 400}, {400, -30, 400}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.fromX) + " by " + std::to_string(r.dx));
        map->setPosition(r.fromX, 0);
        // A point of the screen the map covers at either place.
        screen.touchDown(600, 300);
        screen.tick();
        screen.touchMove(600 + r.dx, 300);
        screen.tick();
        EXPECT_EQ(map->getX(), r.toX);
        // The finger does not move vertically, yet y goes from 0 to 1200 - 960 = 240, since any
        // move brings both axes within their limits.
        EXPECT_EQ(map->getY(), 240) << "the map's height snaps too";
        screen.advance(1000);
        screen.touchUp(600 + r.dx, 300);
        screen.tick();
    }
}

TEST_F(CityBattlePiecesMap, TheDraggedMapShowsMarkersAndLinks) {
    ASSERT_NO_FATAL_FAILURE(start());
    // 17:30 on the battle day, set before initMap so that the badges match that time. The map
    // still stands at (0, 0) from start().
    setServerNow(kFriday + 17 * kHour + 1800);
    map->initMap();
    // Dragged by a finger to the middle of the map: the player's cities 10 and 13
    // linked, the west league's 11 and 12, and 11 with its badge.
    screen.touchDown(600, 400);
    screen.tick();
    screen.touchMove(190, 300);
    screen.tick();
    screen.advance(1000);
    screen.touchUp(190, 300);
    screen.tick();
    // The map follows the finger one to one: 190 - 600 = -410 and 300 - 400 = -100, both inside
    // the limits of -800 and -480.
    EXPECT_EQ(map->getX(), -410);
    EXPECT_EQ(map->getY(), -100);
    // Dragged so, the map passes a city's name plate under the phase bar, which
    // stands over the map as the player drags it.
    screen.allowOverlap("苏州", "宣战阶段,17:00停止宣战");
    // Turned on only now, and ticked once, so that a frame with pixels exists before the picture
    // is taken.
    screen.setPixels(true);
    screen.tick();
    const ScreenHarness::Shot shot = screen.shoot("map-dragged", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

} // namespace
} // namespace citybattlemaptest
