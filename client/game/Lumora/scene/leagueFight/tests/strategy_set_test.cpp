// The strategy screen of the city battle, its city cells, league cells and
// battle field markers, on the real client headless through the screen
// harness, against the stand-in server, with the test clock on Friday 13 March
// 2026 (the world's battle day) and the device at UTC+8. Taps come through the
// harness; requests are read as the stand-in decoded them.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <cstdint>
#include <string>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "BaseList.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CityBattleStrategyWorld.h"
#include "CityBattleWorld.h"
#include "CityInfoStatus.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "FightPoint.h"
#include "LFReportPanel.h"
#include "LMGameSystem.h"
#include "LeagueFixtures.h"
#include "List.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StrategySetScene.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "StudioModel.h"
#include "Toast.h"
#include "fake_clock.h"

namespace strategysettest {

using namespace tessel;
using screentest::ScreenHarness;
using W = CityBattleStrategyWorld;

// The signed-in account. Tests compare std::to_string of it with the uid field of decoded
// requests, because the league messages carry user ids as text, and W::record takes the same text
// to build the league record.
constexpr uint32_t kUid = 10001;
// Friday 13 March 2026, 00:00 at UTC+8.
constexpr int64_t kFriday = 1773331200;
// 17:00 at UTC+8, where phase 1 begins. The sign-in length of 10800 seconds in the configuration
// leads from here to kLayoutOpens, so a change to one of the three needs the others changed with
// it.
constexpr int64_t kSignOpens = kFriday + 17 * 3600;
// 20:00 at UTC+8, where phase 2 begins. The layout hour runs from here to kBoutsOpen, so one
// second past it the phase line reads 00:59:59.
constexpr int64_t kLayoutOpens = kFriday + 20 * 3600;
// L: the end of layout, the first bout's start.
constexpr int64_t kBoutsOpen = kFriday + 21 * 3600;
// Length of one bout in seconds. Phases 3 to 6 are four bouts on end, at 21:00, 21:05, 21:10 and
// 21:15, and the battle counts as over from kBoutsOpen + 4 * kBout, which is 21:20.
constexpr int64_t kBout = 300;

// The moment of each phase used by the tables.
int64_t momentOf(int phase) {
    // The moments lie well inside their phase, so a few ticks after setting the clock do not cross
    // into the next one.
    switch (phase) {
    case 0:
        return kFriday + 12 * 3600;
    case 1:
        return kSignOpens + 60;
    case 2:
        return kLayoutOpens + 60;
    default:
        // Phase 3 is the first bout, so phase 5 gives 21:00 + 2 * 300 + 10 s = 21:10:10. Ten
        // seconds in also keeps clear of a bout's last second, in which a marker sends a request
        // of its own.
        return kBoutsOpen + (phase - 3) * kBout + 10;
    }
}

// Fixture for the strategy screen. A test calls start(), sets the server clock, then calls
// showStrategy(): the scene builds its cells and markers from the league record and the current
// phase, so both have to be in place before it is shown.
class StrategySet : public screentest::ScreenFixture {
protected:
    // A fatal assertion in here leaves this helper but not the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. The clock is left to the test, which has to set it before the scene
    // is shown.
    void start(bool withCities = true) {
        ScreenHarness::Options options;
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        // The layout click's cases read what the layout screen was shown with.
        SceneRegistry::registerScene(SCENE_ORDER_MEM, {});
        if (withCities)
            W::put(*data);
        else
            W::putWithoutCities(*data);
    }
    // The scene through the scene manager, as the strategy home screen shows it.
    StrategySetScene* showStrategy() {
        // The scene is looked up after one frame has run. Callers assert the result is not null
        // before using it.
        screen.showScene(SCENE_STRATEGY_SET);
        screen.tick();
        return screen.currentScene<StrategySetScene>(SCENE_STRATEGY_SET);
    }
    // City cells in list order with the headings skipped, so an index here is not a row index:
    // with two declared cities cells(s)[1] is the second declared one, though it is the third row
    // of the list. Fetch the cells again after a refresh, which can change the rows.
    std::vector<CityInfoStatus*> cells(StrategySetScene* s) {
        std::vector<CityInfoStatus*> out;
        for (Component* row : s->m_pCityList->getList())
            if (auto* c = dynamic_cast<CityInfoStatus*>(row))
                out.push_back(c);
        return out;
    }
    // (kind, city) of each row of the list; headings read (-1, 0) declared and (-2, 0) held.
    std::vector<std::pair<int, int>> rows(StrategySetScene* s) {
        // Turns the mixed list into plain pairs, so that one comparison checks the kinds, the
        // cities and their order together. Rows of other types are left out.
        std::vector<std::pair<int, int>> out;
        for (Component* row : s->m_pCityList->getList()) {
            if (auto* c = dynamic_cast<CityInfoStatus*>(row)) {
                out.push_back({c->m_nType, c->m_nCityId});
            } else if (auto* h = dynamic_cast<StrategyOpt*>(row)) {
                // Both headings are of the same class and differ in their title picture: frame 1
                // is the held heading. A heading without a title sprite reads as declared.
                CSprite* title = ScreenHarness::spriteOf(h, StrategyOpt::kTitleTag);
                out.push_back({title != nullptr && title->GetSubIndex() == 1 ? -2 : -1, 0});
            }
        }
        return out;
    }
    // Returns a list rather than one id, so that two frames shown at once fail the comparison with
    // a one-city vector. A cell may have no frame at all when the project lacks the art, hence the
    // null check.
    std::vector<int> selectedCities(StrategySetScene* s) {
        std::vector<int> out;
        for (CityInfoStatus* c : cells(s))
            if (c->m_pSelectFrame != nullptr && c->m_pSelectFrame->isVisible())
                out.push_back(c->m_nCityId);
        return out;
    }
    // Taps the first cell bound to the city. Passing 0 finds the first cell without a city, which
    // the test of a league without cities uses. When nothing matches the helper fails the test, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void tapCell(StrategySetScene* s, int32_t cityId) {
        for (CityInfoStatus* c : cells(s)) {
            if (c->m_nCityId != cityId)
                continue;
            // A cell's position is relative to the list, so the list's own position goes along as
            // the offset. Without it the tap would land elsewhere on the screen.
            ASSERT_TRUE(screen.tapComponent(c, s->m_pCityList->getX(), s->m_pCityList->getY()));
            screen.tick();
            return;
        }
        FAIL() << "no cell of city " << cityId;
    }
    // The frames the tests expect run from 0 to 8, so -99 for a missing sprite cannot match one by
    // chance and shows up plainly in a failure.
    static int frameOf(FightPoint* p) { return p->m_pStateSprite != nullptr ? p->m_pStateSprite->GetSubIndex() : -99; }
    // The label keeps its last text. Two rows in a row can expect the same toast, so without
    // emptying it the second would pass on the text left by the first. Before any toast has been
    // made there is nothing to empty.
    void clearToast() {
        if (Toast::hasInstance() && Toast::getInstance()->m_pLabel != nullptr)
            Toast::getInstance()->m_pLabel->setString("");
    }
    // As the screen fixture's settle, with two ticks after the replies.
    bool settle() {
        // The ticks run whether or not the requests finished in time. The return value tells which
        // it was, so callers assert it.
        const bool done = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick(2);
        return done;
    }
    void answerLeagueInfo(int status = 0) {
        screen.server()->scenario().setReply(
            CMD_BATTLE_LEAGUE_INFO,
            standin::bareReply(CMD_BATTLE_LEAGUE_INFO, W::record(std::to_string(kUid)), status).reply);
    }
    // The test clock half way through a second, so that server seconds stay put
    // for half a second either way.
    void alignClock() { screen.advance(1500 - screen.now() % 1000); }
    // One second of frames on the test clock, and a frame more.
    void oneSecond() {
        // The condition is false throughout, so the full 1040 ms pass. The 40 ms over a second let
        // a once-a-second redraw fall inside the call. Starting half way through a second, a few
        // calls in a row drift by about 40 ms each and stay clear of the next second's edge.
        screen.tickWithin(1040, [] { return false; });
    }

    // In this notation the sign is reversed, so "CST-8" is eight hours ahead of UTC. As a member
    // it is in force before the test body starts, so the configured 17:00 falls on kSignOpens
    // whatever zone the machine runs in.
    lumora_test::FixedTimeZone zone{"CST-8"};
};

// Kinds 1 to 5 with their texts, pictures and marks; the picture's typed link
// to its cell; one selection frame among many; the league cell's three texts.
TEST_F(StrategySet, CellsShowTheirKindPictureMarkAndSelection) {
    ASSERT_NO_FATAL_FAILURE(start());
    setServerNow(momentOf(1));
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    CProject* project = screen.mainProject();
    // One sprite object holds the pictures of all cities as its actions, with the city id as the
    // action index. The test looks up the expected action here and compares its id with the cell's
    // picture.
    CABase* pictures = panelProjectSprite(project, CityInfoStatus::kCityObject);
    ASSERT_NE(pictures, nullptr);
    // One entry serves every row, though its own city id agrees with only some of them. This tells
    // a cell that uses the id passed to bindData from one that reads it out of the entry.
    ORVL::TCityBattleSceneInfo entry;
    entry.cityId = W::kHeldCity;
    entry.areas[2] = ORVL::fixtures::cityArea(2, 1);
    // Mark frame 0 stands for a declared city and 1 for a held one. For kAnyCity the kind does not
    // settle the mark: the cell finds the city in the league record, so the same kind gives 1, 0
    // or a hidden mark in the last three rows.
    const struct {
        const char* name;
        int kind;
        int32_t city;
        const char* line;
        int mark; // -1 hidden
        bool picture;
    } rows[] = {
        {"declared", CityInfoStatus::kDeclared, W::kLostOuterCity, "", 0, true},
        {"no declared city", CityInfoStatus::kNoDeclared, 0, "您的帮派未宣战\n任何城池", -1, false},
        {"held", CityInfoStatus::kHeld, W::kHeldCity, "", 1, true},
        {"no held city", CityInfoStatus::kNoHeld, 0, "您的帮派未占领\n任何城池", -1, false},
        {"any city, held", CityInfoStatus::kAnyCity, W::kHeldCity, "", 1, true},
        {"any city, declared", CityInfoStatus::kAnyCity, W::kWonOuterCity, "", 0, true},
        {"any city in neither list", CityInfoStatus::kAnyCity, 1, "", -1, true},
    };
    std::vector<CityInfoStatus*> made;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // These cells are not put into the scene's list. The test owns them and keeps them alive
        // until the selection check below has gone over them all.
        auto* cell = new CityInfoStatus(project, s);
        made.push_back(cell);
        cell->bindData(entry, r.kind, r.city);
        cell->bindData(entry, r.kind, r.city); // a second bind replaces the picture
        EXPECT_EQ(cell->m_nCityId, r.city) << "the id given, not the entry's";
        EXPECT_EQ(cell->m_nType, r.kind);
        EXPECT_EQ(cell->m_mapScenes.size(), 1u);
        EXPECT_EQ(text(cell->m_pTipText), r.line);
        CSprite* mark = ScreenHarness::spriteOf(cell, CityInfoStatus::kMarkTag);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), r.mark >= 0);
        if (r.mark >= 0)
            EXPECT_EQ(mark->GetSubIndex(), r.mark);
        EXPECT_FALSE(mark->m_bPressEffect);
        ASSERT_NE(cell->m_pCityPicture, nullptr);
        EXPECT_EQ(cell->m_pCityPicture->m_pCell, cell);
        EXPECT_GE(cell->getComponentIndexOf(cell->m_pCityPicture), 0) << "the cell is its parent";
        EXPECT_LT(cell->getComponentIndexOf(cell->m_pCityPicture), cell->getComponentIndexOf(mark))
            << "the mark is drawn over it";
        // Counts the picture children after two binds. A bind that added the new picture without
        // taking out the old one would leave 2 here, with the stale one still in the cell.
        int pictureChildren = 0;
        for (int i = 0; i < cell->getComponentsCount(); ++i)
            pictureChildren += dynamic_cast<CityInfoPicture*>(cell->getComponent(i)) != nullptr ? 1 : 0;
        EXPECT_EQ(pictureChildren, 1);
        EXPECT_TRUE(cell->m_pCityPicture->m_bClickable);
        CABase* place = panelLayoutBase(*cell, CityInfoStatus::kStudioScene, 0, CityInfoStatus::kPictureBase);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(cell->m_pCityPicture->getX(), place->getX());
        EXPECT_EQ(cell->m_pCityPicture->getY(), place->getY());
        if (r.picture)
            EXPECT_EQ(cell->m_pCityPicture->m_nId, pictures->GetAction(r.city)->m_nId) << "action = the city id";
        else
            EXPECT_NE(cell->m_pCityPicture->m_nId, pictures->GetAction(0)->m_nId) << "an empty picture";
        ASSERT_NE(cell->m_pSelectFrame, nullptr);
        EXPECT_FALSE(cell->m_pSelectFrame->isVisible());
        EXPECT_EQ(cell->m_pSelectFrame->getX(), 8);
        EXPECT_EQ(cell->m_pSelectFrame->getY(), -2);
    }
    {
        // Selects the third cell, then deselects the fifth, which was not selected. The second
        // step must leave the third cell's frame alone, so exactly one frame is still visible.
        SCOPED_TRACE("one setSelect(true) among setSelect(false)s");
        for (size_t i = 0; i < made.size(); ++i)
            made[i]->setSelect(i == 2);
        made[4]->setSelect(false);
        int shown = 0;
        for (CityInfoStatus* c : made)
            shown += c->m_pSelectFrame->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(made[2]->m_pSelectFrame->isVisible());
    }
    for (CityInfoStatus* c : made)
        delete c;
    {
        SCOPED_TRACE("league cells: an empty name and the ends of int32 for the level");
        // INT32_MIN has no positive counterpart in 32 bits, so its row catches a conversion that
        // negates the number before writing the digits.
        const struct {
            const char* name;
            int32_t level;
            const char* levelText;
        } leagues[] = {{"", 7, "7"}, {"白虎堂", INT32_MAX, "2147483647"}, {"朱雀门", INT32_MIN, "-2147483648"}};
        for (const auto& l : leagues) {
            SCOPED_TRACE(l.levelText);
            // Before the bind the item already shows "-" for the name and the level, while the key
            // text is fixed. An empty league name then has to replace the dash rather than leave
            // it standing.
            JionLeagueItem item(project);
            EXPECT_EQ(text(item.m_pNameText), "-");
            EXPECT_EQ(text(item.m_pLevelKeyText), "等级");
            EXPECT_EQ(text(item.m_pLevelText), "-");
            ORVL::TCityBattleInfo league = ORVL::fixtures::cityBattleLeague("66", l.name, l.level);
            item.bindData(league);
            EXPECT_EQ(text(item.m_pNameText), l.name);
            EXPECT_EQ(text(item.m_pLevelText), l.levelText);
            EXPECT_EQ(item.m_stLeague.leagueId, "66");
            EXPECT_EQ(item.m_pNameText->getFontHeight(), 16);
        }
    }
}

// The state frame by phase, field and side, the stars of each field, the
// count-down of the field being fought and its one request at one second left.
TEST_F(StrategySet, FieldMarkersFollowThePhaseFieldAndSide) {
    ASSERT_NO_FATAL_FAILURE(start());
    // The scene may ask for the record while it is up, and the reply replaces what start() put
    // there. Answering with the world's own record keeps the cities and results that the table
    // below counts on.
    answerLeagueInfo();
    setServerNow(momentOf(1));
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    CProject* project = screen.mainProject();
    // Makes a marker that refers to the scene but is not part of it until the caller appends it.
    // refresh() works out the frame from the clock at that moment, so the phase has to be set
    // first. The caller deletes the marker, after removing it if it was appended.
    auto marker = [&](int field, bool held, int32_t city) {
        auto* p = new FightPoint(project, static_cast<eFightType>(field), s);
        p->refresh(field, held, city);
        return p;
    };
    {
        SCOPED_TRACE("the strategy screen's markers stand in battle field order with their stars");
        // Position i in the list holds field i + 1, and the marker stands at layout base 12 + i.
        // Later checks index m_vFightPoints by field - 1 and depend on this order.
        ASSERT_EQ(getFightPoints().m_vFightTypes.size(), 5u);
        ASSERT_EQ(s->m_vFightPoints.size(), 5u);
        const char* stars[] = {"+0", "+2", "+2", "+2", "+5"};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(getFightPoints().m_vFightTypes[i], i + 1);
            FightPoint* p = s->m_vFightPoints[i];
            EXPECT_EQ(p->m_nFightType, i + 1);
            EXPECT_EQ(text(p->m_pStarText), stars[i]);
            ASSERT_NE(p->m_pNameSprite, nullptr);
            EXPECT_EQ(p->m_pNameSprite->GetSubIndex(), i);
            CABase* place = panelLayoutBase(*s, StrategySetScene::kStudioScene, 0, 12 + i);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(p->getX(), place->getX());
            EXPECT_EQ(p->getY(), place->getY());
        }
    }
    // Held city kHeldCity: alley result 0 nobody laid out, tower result 0 one
    // member, street result 2. Declared kLostOuterCity: outer 2 (own uid laid
    // out), alley 1, tower 0, street 2, hall 1 with a member.
    const struct {
        // Field f, from 2 to 5, is fought in phase f + 1. Before that bout, in phases 3 and up,
        // its frame is 3; during it, 4; afterwards it follows the result: 0 gives 6, 1 gives 1, 2
        // gives 2. Field 4 of the held city so reads 3 in phase 4, 4 in phase 5 and 2 in phase 6.
        // In sign-in and layout, 8 means somebody is laid out and 7 nobody. The outer field
        // already shows its result in phase 2.
        int phase;
        int field;
        bool held;
        int32_t city;
        int frame;
    } rows[] = {
        {0, 1, false, W::kLostOuterCity, 0},
        {0, 5, true, W::kHeldCity, 0},
        {1, 1, false, W::kLostOuterCity, 8},
        {1, 1, false, W::kWonOuterCity + 100, 7},
        {1, 1, true, W::kHeldCity, 0},
        {1, 2, false, W::kLostOuterCity, 0},
        {1, 2, true, W::kHeldCity, 7},
        {1, 3, true, W::kHeldCity, 8},
        {2, 1, false, W::kLostOuterCity, 2},
        {2, 1, true, W::kHeldCity, 6},
        {2, 3, true, W::kHeldCity, 8},
        {2, 2, true, W::kHeldCity, 7},
        {2, 5, false, W::kLostOuterCity, 8},
        {2, 4, false, W::kLostOuterCity, 7},
        {3, 3, false, W::kLostOuterCity, 3},
        {3, 5, true, W::kHeldCity, 3},
        {3, 1, false, W::kWonOuterCity, 1},
        {4, 2, true, W::kHeldCity, 6},
        {4, 2, false, W::kLostOuterCity, 1},
        {5, 4, true, W::kHeldCity, 4},
        {4, 4, true, W::kHeldCity, 3},
        {5, 3, false, W::kLostOuterCity, 6},
        {5, 5, false, W::kLostOuterCity, 3},
        {6, 4, true, W::kHeldCity, 2},
        {6, 4, false, W::kLostOuterCity, 2},
        // A city missing from the record: nobody laid out, then results of 0.
        {2, 2, false, 12, 7},
        {2, 5, true, 12, 7},
        {4, 2, false, 12, 6},
        {6, 3, true, 12, 6},
    };
    // A new marker for each row, so no frame or text carries over from the row before. The clock
    // is set first because refresh() reads the phase.
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "phase " << r.phase << " field " << r.field
                                        << (r.held ? " held " : " declared ") << r.city);
        setServerNow(momentOf(r.phase));
        FightPoint* p = marker(r.field, r.held, r.city);
        EXPECT_EQ(frameOf(p), r.frame);
        EXPECT_EQ(p->m_nCityId, r.city);
        EXPECT_EQ(p->m_bHeld, r.held);
        EXPECT_TRUE(p->m_pStateSprite->isVisible());
        // Text is expected for the field being fought alone; in the other states a number left on
        // the marker would read as a running bout.
        if (r.frame != FightPoint::kFrameFighting)
            EXPECT_EQ(text(p->m_pTimeText), "") << "no count-down";
        delete p;
    }
    {
        SCOPED_TRACE("setRet: 0, 1 and 2 have frames; other results leave the frame");
        FightPoint p(project, FIGHT_TYPE_TOWER, s);
        // The order matters: 1, 0 and 2 each change the frame, and the rest follow 2 so that they
        // can be seen to leave frame 2 in place. The first two rows differ, so a setRet that did
        // nothing would fail at once.
        const struct {
            int result;
            int frame;
        } results[] = {{1, 1}, {0, 6}, {2, 2}, {3, 2}, {INT32_MAX, 2}, {INT32_MIN, 2}, {-1, 2}};
        for (const auto& r : results) {
            SCOPED_TRACE(r.result);
            p.setRet(r.result);
            EXPECT_EQ(frameOf(&p), r.frame);
        }
    }
    // The bouts: the scene asks once on the change of phase; its own markers go,
    // so only the markers below count down.
    alignClock();
    // The rows above moved the clock without running a frame, so the scene notices the new phase
    // at the tick that follows. Its request has to be answered before the baseline is taken, or it
    // would be counted as a marker's.
    setServerNow(kBoutsOpen + 1);
    screen.tick();
    ASSERT_TRUE(settle());
    s->clearScene();
    // Baseline for the request counts below, taken once the scene's own request is done and its
    // markers are gone.
    const size_t before = screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size();
    {
        SCOPED_TRACE("the field being fought counts down on the test clock");
        // Whatever the clock's milliseconds, the helper ends at 500: from 200 it advances 1300,
        // from 700 it advances 800. One second into a bout of 300 leaves the 299 expected below.
        alignClock();
        setServerNow(kBoutsOpen + 1);
        FightPoint* p = marker(FIGHT_TYPE_ALLEY, false, W::kLostOuterCity);
        s->append(p);
        EXPECT_EQ(frameOf(p), 4);
        EXPECT_EQ(text(p->m_pTimeText), "299秒"); // (joined)
        oneSecond();
        EXPECT_EQ(text(p->m_pTimeText), "298秒"); // (joined)
        s->remove(p);
        delete p; // unscheduled: the next seconds call nothing
        // Two more seconds with the marker deleted. A count-down still scheduled would call into
        // the freed object here, and the request count shows that nothing was sent either.
        oneSecond();
        oneSecond();
        EXPECT_EQ(screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size(), before);
    }
    {
        SCOPED_TRACE("shown at L + 298: one 257 on reaching one second, and the count-down stops");
        // Refused, so that no redraw makes markers anew in the bout's last second.
        answerLeagueInfo(1445);
        alignClock();
        // 300 - 298 leaves two seconds, so one second later the marker reaches 1 and asks for the
        // record. Starting this late spares the test running through the whole bout.
        setServerNow(kBoutsOpen + 298);
        FightPoint* p = marker(FIGHT_TYPE_ALLEY, true, W::kHeldCity);
        s->append(p);
        EXPECT_EQ(text(p->m_pTimeText), "2秒");
        oneSecond();
        EXPECT_EQ(text(p->m_pTimeText), "1秒");
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size(), before + 1);
        const auto in = screentest::lastRequestRecord<ORVL::TCityBattleLeagueInfoIn>(screen, CMD_BATTLE_LEAGUE_INFO);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.leagueId, std::to_string(CityBattleWorld::kOwnLeague));
        // This second carries the clock past L + 300 into the next bout. The text staying at 1
        // shows that the marker no longer counts, and the change of phase makes the scene send the
        // request counted after this block.
        oneSecond();
        EXPECT_EQ(text(p->m_pTimeText), "1秒") << "stopped";
        s->remove(p);
        delete p;
    }
    ASSERT_TRUE(settle());
    EXPECT_EQ(screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size(), before + 2)
        << "the marker's, then the scene's own on the next bout";
    {
        SCOPED_TRACE("answered in a bout's last second, markers made anew that second ask no more");
        answerLeagueInfo();
        alignClock();
        // 599 seconds after the first bout's start is the last second of the second bout, in which
        // the tower is fought. A marker made now starts with one second left, so it asks at once
        // instead of counting down to it.
        setServerNow(kBoutsOpen + 2 * 300 - 1);
        screen.tick();
        ASSERT_TRUE(settle());
        // Taken after settling, so what the scene itself asked at this moment is not counted with
        // the two markers below.
        const size_t asked = screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size();
        FightPoint* first = marker(FIGHT_TYPE_TOWER, true, W::kHeldCity);
        s->append(first);
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size(), asked + 1) << "the first marker's";
        // A separate object with the same field and city. That it sends nothing shows that the
        // limit is shared between markers and not kept in each one, so markers rebuilt by a reply
        // cannot ask again and start a loop within that second.
        FightPoint* second = marker(FIGHT_TYPE_TOWER, true, W::kHeldCity);
        s->append(second);
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size(), asked + 1) << "one query a server second";
        for (FightPoint* p : {first, second}) {
            s->remove(p);
            delete p;
        }
    }
}

// A league without cities: both headings, the two no-city cells, the notice,
// no marker and "x0"; a cell without a city takes no click; back goes back.
TEST_F(StrategySet, ALeagueWithoutCitiesShowsTheNoticeAndNoMarker) {
    ASSERT_NO_FATAL_FAILURE(start(false));
    setServerNow(momentOf(2));
    // Shown first so that the history holds a screen to return to; the back button at the end of
    // the test is expected to lead here.
    screen.showScene(SCENE_LEAGUE_MAIN);
    screen.tick();
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    // Each heading is followed by one cell without a city: kind 2 under the declared heading, kind
    // 4 under the held one, both with city id 0.
    const std::vector<std::pair<int, int>> expected = {{-1, 0}, {2, 0}, {-2, 0}, {4, 0}};
    EXPECT_EQ(rows(s), expected);
    EXPECT_EQ(text(cells(s)[0]->m_pTipText), "您的帮派未宣战\n任何城池");
    EXPECT_EQ(text(cells(s)[1]->m_pTipText), "您的帮派未占领\n任何城池");
    EXPECT_TRUE(s->m_pNoCityText->isVisible());
    EXPECT_EQ(text(s->m_pNoCityText), "您的帮派当前未 宣战 或 占领 任何城池\n无法进行策略部署");
    EXPECT_TRUE(s->m_vFightPoints.empty());
    EXPECT_TRUE(screen.findAll<FightPoint>().empty());
    EXPECT_EQ(text(s->m_pStarCountText), "x0");
    EXPECT_EQ(s->m_nCurCityId, 0);
    EXPECT_TRUE(selectedCities(s).empty());
    // Taps the cell that says no city is declared. Its id equals the current choice of 0, so the
    // test also checks that no markers were built for it.
    ASSERT_NO_FATAL_FAILURE(tapCell(s, 0));
    EXPECT_EQ(s->m_nCurCityId, 0);
    EXPECT_TRUE(s->m_vFightPoints.empty());
    {
        SCOPED_TRACE("the back button goes back along the history");
        // A copy, taken before the tap, so its size can be compared with the live history
        // afterwards.
        const auto history = SceneManager::getInstance()->getHistory();
        ASSERT_GE(history.size(), 2u);
        ASSERT_TRUE(screen.tapSprite(s, StrategySetScene::kBackTag));
        screen.tick();
        EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), history.size() - 1);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_LEAGUE_MAIN);
    }
}

// The chosen city: the first declared one, else the first held; kept on coming
// back from the layout screen; a tap on a cell moves the frame and rebuilds
// only the markers and texts. The stars won, needed and the city's name.
TEST_F(StrategySet, TheChosenCityItsStarsAndItsName) {
    ASSERT_NO_FATAL_FAILURE(start());
    setServerNow(momentOf(2));
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    // Declared cities come before held ones, each group under its heading. The first city cell of
    // this order is the one chosen when the scene opens.
    const std::vector<std::pair<int, int>> expected = {{-1, 0}, {1, W::kLostOuterCity}, {1, W::kWonOuterCity},
                                                       {-2, 0}, {3, W::kHeldCity},      {3, W::kOtherHeldCity}};
    EXPECT_EQ(rows(s), expected);
    EXPECT_EQ(s->m_nCurCityId, W::kLostOuterCity);
    EXPECT_EQ(selectedCities(s), std::vector<int>{W::kLostOuterCity});
    // The lost outer city has result 1 in the alley, worth 2 stars, and in the hall, worth 5. Its
    // other fields have results 2, 0 and 2 and add nothing, so the sum is 7.
    EXPECT_EQ(text(s->m_pStarCountText), "x7") << "won fields of 2 and 5 stars";
    EXPECT_EQ(text(s->m_pNeedStarText), "6星以上占领该城"); // (joined)
    EXPECT_EQ(text(s->m_pCityNameText), CityBattleWorld::cityName(W::kLostOuterCity));
    EXPECT_EQ(s->m_pCityNameText->getX(), 173);
    EXPECT_EQ(s->m_pCityNameText->getY(), 116);
    EXPECT_FALSE(s->m_pNoCityText->isVisible());
    ASSERT_EQ(s->m_vFightPoints.size(), 5u);
    EXPECT_FALSE(s->m_vFightPoints[0]->m_bHeld);

    {
        SCOPED_TRACE("a tap on a held city's cell");
        // A copy of the row pointers. Comparing it after the tap shows that the same row objects
        // are still there, which a list rebuilt with equal contents would fail.
        const std::vector<Component*> listRows = s->m_pCityList->getList();
        ASSERT_NO_FATAL_FAILURE(tapCell(s, W::kHeldCity));
        EXPECT_EQ(s->m_nCurCityId, W::kHeldCity);
        EXPECT_EQ(selectedCities(s), std::vector<int>{W::kHeldCity});
        EXPECT_EQ(s->m_pCityList->getList(), listRows) << "the list keeps its rows";
        ASSERT_EQ(s->m_vFightPoints.size(), 5u);
        // Index 1 is field 2, the alley. Both the side and the city are checked, since a marker
        // needs the two together to find its entry in the record.
        EXPECT_TRUE(s->m_vFightPoints[1]->m_bHeld);
        EXPECT_EQ(s->m_vFightPoints[1]->m_nCityId, W::kHeldCity);
        EXPECT_EQ(screen.findAll<FightPoint>().size(), 5u) << "the old markers are gone";
        EXPECT_EQ(text(s->m_pStarCountText), "x0");
        EXPECT_EQ(text(s->m_pNeedStarText), std::to_string(10 + W::kHeldCity) + "星以上占领该城");
        EXPECT_EQ(text(s->m_pCityNameText), CityBattleWorld::cityName(W::kHeldCity));
    }
    {
        SCOPED_TRACE("a tap on the city's picture counts for its cell");
        CityInfoStatus* cell = cells(s)[1];
        ASSERT_EQ(cell->m_nCityId, W::kWonOuterCity);
        // The picture lies inside the cell and the cell inside the list, so the offsets of both
        // are added. The picture is a separate clickable component, and its link back to the cell
        // is what lets the tap choose the city.
        ASSERT_TRUE(screen.tapComponent(cell->m_pCityPicture, s->m_pCityList->getX() + cell->getX(),
                                        s->m_pCityList->getY() + cell->getY()));
        screen.tick();
        EXPECT_EQ(s->m_nCurCityId, W::kWonOuterCity);
        EXPECT_EQ(text(s->m_pStarCountText), "x2");
    }
    {
        SCOPED_TRACE("a tap on the cell beside its picture");
        CityInfoStatus* cell = cells(s)[0];
        ASSERT_EQ(cell->m_nCityId, W::kLostOuterCity);
        // A point three pixels in from the cell's left edge and three up from its foot, beside the
        // picture. It checks that the cell itself takes the click.
        const int x = s->m_pCityList->getX() + cell->getX() + 3;
        const int y = s->m_pCityList->getY() + cell->getY() + cell->getHeight() - 3;
        ASSERT_LT(y, s->m_pCityList->getY() + s->m_pCityList->getHeight()) << "the cell's foot is in view";
        screen.tap(x, y);
        screen.tick();
        EXPECT_EQ(s->m_nCurCityId, W::kLostOuterCity);
        EXPECT_EQ(selectedCities(s), std::vector<int>{W::kLostOuterCity});
        EXPECT_EQ(text(s->m_pStarCountText), "x7");
    }
    {
        SCOPED_TRACE("to the layout screen of the held city's alley and back");
        // The held city is not the default choice, so finding it still chosen after the return
        // shows that it was remembered and not picked afresh. In layout a held city's alley leads
        // to the layout screen.
        ASSERT_NO_FATAL_FAILURE(tapCell(s, W::kHeldCity));
        ASSERT_TRUE(screen.tapComponent(s->m_vFightPoints[1]));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_ORDER_MEM);
        ASSERT_TRUE(SceneManager::getInstance()->backScene(nullptr));
        screen.tick();
        ASSERT_EQ(screen.currentScene<StrategySetScene>(SCENE_STRATEGY_SET), s) << "the same scene object";
        EXPECT_EQ(s->m_nCurCityId, W::kHeldCity);
        EXPECT_EQ(selectedCities(s), std::vector<int>{W::kHeldCity});
    }
    {
        SCOPED_TRACE("a new scene object without declared cities starts on the first held one");
        // The chosen city lives in the scene object, so a new object is needed to see the first
        // choice again. With the declared cities gone it falls to the first held one; the record
        // is then put back, and a third object starts on a declared city once more.
        data->m_stCityBattleLeague.warCities.clear();
        auto* fresh = new StrategySetScene(screen.mainProject());
        screen.show(fresh);
        fresh->showNotify();
        EXPECT_EQ(fresh->m_nCurCityId, W::kHeldCity);
        EXPECT_EQ(selectedCities(fresh), std::vector<int>{W::kHeldCity});
        data->m_stCityBattleLeague = W::record(std::to_string(kUid));
        auto* again = new StrategySetScene(screen.mainProject());
        screen.show(again);
        again->showNotify();
        EXPECT_EQ(again->m_nCurCityId, W::kLostOuterCity);
    }
    StrategySetScene* last = screen.find<StrategySetScene>();
    ASSERT_NE(last, nullptr);
    {
        SCOPED_TRACE("stars over the ends of int32, and a city without a configuration row");
        // A field adds the stars of the row it names if its result is 1. Two rows of INT32_MAX
        // would pass the range and stop at 2147483647, while 2147483647 + -2147483648 gives -1
        // without clamping. In the fourth case row 5 has result 2 and the INT32_MAX row result 0,
        // so row 2 alone counts. A row number missing from the configuration adds 0.
        const struct {
            const char* name;
            std::vector<std::pair<int32_t, int32_t>> fields; // (row, result)
            const char* stars;
        } starRows[] = {
            {"two rows of INT32_MAX, clamped", {{W::kMaxStarScene, 1}, {W::kMaxStarScene2, 1}}, "x2147483647"},
            {"two rows of INT32_MIN, clamped", {{W::kMinStarScene, 1}, {W::kMinStarScene2, 1}}, "x-2147483648"},
            {"the ends cancel", {{W::kMaxStarScene, 1}, {W::kMinStarScene, 1}}, "x-1"},
            {"lost fields give nothing", {{W::kMaxStarScene, 0}, {5, 2}, {2, 1}}, "x2"},
            {"a field naming no row", {{77, 1}, {5, 1}}, "x5"},
        };
        for (const auto& r : starRows) {
            SCOPED_TRACE(r.name);
            // A reference into the client's record, so each case rewrites the first held city's
            // fields in place. Field numbers start at 1 as in the real record.
            ORVL::TCityBattleSceneInfo& held = data->m_stCityBattleLeague.ownedCities[0];
            held.areas.clear();
            int field = 1;
            for (const auto& f : r.fields)
                held.areas[field++] = ORVL::fixtures::cityArea(f.first, f.second);
            // The choice is set directly, without a tap, so the scene has to be told to redraw its
            // texts from the changed fields.
            last->m_nCurCityId = held.cityId;
            last->refreshScene();
            EXPECT_EQ(text(last->m_pStarCountText), r.stars);
        }
        // The city is renumbered in the record and in the scene alike, so the chosen city is still
        // one the league holds and only its configuration row is lacking. The need then reads 0
        // and the name is empty.
        data->m_stCityBattleLeague.ownedCities[0].cityId = 40;
        last->m_nCurCityId = 40;
        last->refresh();
        EXPECT_EQ(text(last->m_pNeedStarText), "0星以上占领该城"); // (joined)
        EXPECT_EQ(text(last->m_pCityNameText), "");
    }
}

// The phase line at moments of each phase; a change of phase while shown sends
// exactly one 257 with the user and league ids; its reply refreshes and its
// error shows the server's text.
TEST_F(StrategySet, ThePhaseLineAndTheLeagueRecordRequest) {
    ASSERT_NO_FATAL_FAILURE(start());
    answerLeagueInfo();
    // One hour, five minutes and nine seconds before 20:00 is 18:54:51, inside sign-in. Hours,
    // minutes and seconds all differ, so a mix-up between them would show in the text.
    setServerNow(kLayoutOpens - (3600 + 5 * 60 + 9));
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    // The moments sit on the edges: 17:00:00 already counts as sign-in with a full three hours
    // left, 21:19:59 is still the last bout and 21:20:00 is over. Noon, before anything opens,
    // shows the same closing text.
    const struct {
        int64_t at;
        const char* line;
    } lines[] = {
        {kLayoutOpens - (3600 + 5 * 60 + 9), "01:05:09后进行 外围战 ，请在开战前布阵好出战队伍"}, // (joined)
        {kSignOpens, "03:00:00后进行 外围战 ，请在开战前布阵好出战队伍"},                         // (joined)
        {kLayoutOpens + 1, "00:59:59后进行 城内战 ，请在开战前布阵好各区域出战队伍"},             // (joined)
        {kBoutsOpen, "城内战进行中..."},
        {kBoutsOpen + 4 * kBout - 1, "城内战进行中..."},
        {kBoutsOpen + 4 * kBout, "帮战结束"},
        {kFriday + 12 * 3600, "帮战结束"},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line);
        // The line is read after a single frame, so it has to follow a jump of the clock at once
        // and not at the next whole second.
        setServerNow(l.at);
        screen.tick();
        EXPECT_EQ(text(s->m_pTimeText), l.line);
    }
    {
        SCOPED_TRACE("sign-in lengths at the ends of int32");
        auto& conf = data->m_stConfData.commConf;
        // At 17:01:00 a sign-in of 2147483647 seconds has 2147483587 left, which is 596523 hours,
        // 13 minutes and 7 seconds. With the lowest length the layout and the bouts lie far in the
        // past, so the battle reads as over. Neither end may wrap round.
        const struct {
            const char* length;
            const char* line;
        } ends[] = {
            {"2147483647", "596523:13:07后进行 外围战 ，请在开战前布阵好出战队伍"}, // (joined)
            {"-2147483648", "帮战结束"},
        };
        for (const auto& e : ends) {
            SCOPED_TRACE(e.length);
            // Changed while the scene is up, so the new length has to be read from the
            // configuration at the next frame.
            conf[ORVLDef::CITY_BATTLE_SIGN_DURATION] = e.length;
            setServerNow(kSignOpens + 60);
            screen.tick();
            EXPECT_EQ(text(s->m_pTimeText), e.line);
        }
        // The usual three hours again; the phases set further down by momentOf hold for this
        // length.
        conf[ORVLDef::CITY_BATTLE_SIGN_DURATION] = "10800";
    }
    ASSERT_TRUE(settle());
    // Each jump between phases above may have sent a request, so the checks that follow count from
    // this number and not from zero.
    const size_t changes = screen.requestsOf(CMD_BATTLE_LEAGUE_INFO).size();
    EXPECT_GE(changes, 3u) << "one per change of phase";
    {
        SCOPED_TRACE("one change of phase, many frames: one request");
        setServerNow(momentOf(1));
        // Frames are run before and after the reply, so a request repeated while waiting, or sent
        // again once the answer has come, would raise the count above one.
        screen.tick(5);
        ASSERT_TRUE(settle());
        screen.tick(5);
        const auto sent = screen.requestsOf(CMD_BATTLE_LEAGUE_INFO);
        ASSERT_EQ(sent.size(), changes + 1);
        const auto in = screentest::lastRequestRecord<ORVL::TCityBattleLeagueInfoIn>(screen, CMD_BATTLE_LEAGUE_INFO);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.leagueId, std::to_string(CityBattleWorld::kOwnLeague));
        EXPECT_EQ(s->m_nLastPhase, 1);
    }
    {
        SCOPED_TRACE("the reply refreshes from the record");
        data->m_stCityBattleLeague.warCities.clear();
        s->refresh();
        ASSERT_EQ(cells(s).size(), 3u);
        setServerNow(momentOf(2));
        screen.tick();
        ASSERT_TRUE(settle());
        EXPECT_EQ(cells(s).size(), 4u) << "the record of the reply, two declared and two held";
        EXPECT_EQ(s->m_pOkDialog, nullptr);
    }
    {
        SCOPED_TRACE("an error shows the server's text and keeps what was shown");
        // The same setup as above with an error as the answer. The count staying at 3 shows that
        // the record was not replaced, where a success would bring it back to 4.
        answerLeagueInfo(1445);
        data->m_stCityBattleLeague.warCities.clear();
        s->refresh();
        setServerNow(momentOf(3));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_NE(s->m_pOkDialog, nullptr);
        // The expected words come from the client's own error table, so the test does not repeat
        // them and holds if the wording changes.
        std::string want;
        getErrMsg(1445, want);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find(want), std::string::npos) << want;
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(s->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        EXPECT_EQ(cells(s).size(), 3u);
    }
}

// The marker clicks over phases, fields and sides: the toasts, the layout
// screen pushed with the city and the field, the report panel's tab; the
// selected city set first; replies of the report queries change nothing.
TEST_F(StrategySet, MarkerClicksByPhaseFieldAndSide) {
    ASSERT_NO_FATAL_FAILURE(start());
    answerLeagueInfo();
    setServerNow(momentOf(0));
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    const char* kSign = "帮派签到时间无法布阵";
    const char* kHeldOuter = "少侠你已经占领了该城池，无法布阵外围战";
    const char* kInner = "城内战不能布阵";
    const char* kNoRight = "您的帮派未获得该城的夺城权";
    const char* kFighting = "请少侠耐心等待，交战中...";
    const char* kWaiting = "对峙中...";
    // The underscore keeps the first name apart from the Toast class, which a local enumerator of
    // the same name would hide in this test.
    enum What { Toast_, Layout, Report };
    // What a tap does depends on phase, side and outer result. In phase 2 the alley of a city
    // whose outer battle was lost gives the no-right toast, while an inner field of the won city
    // opens the layout. From phase 3 on, a field already fought opens the report, the one being
    // fought gives the fighting toast and later ones the waiting toast: in phase 4 these are
    // fields 2, 3 and 4.
    const struct {
        int phase;
        int32_t city;
        int field;
        What what;
        const char* toast;
    } rows[] = {
        {0, W::kLostOuterCity, 1, Toast_, kSign},
        {0, W::kHeldCity, 4, Toast_, kSign},
        {1, W::kHeldCity, 1, Toast_, kHeldOuter},
        {1, W::kHeldCity, 2, Layout, ""},
        {1, W::kHeldCity, 5, Layout, ""},
        {1, W::kLostOuterCity, 1, Layout, ""},
        {1, W::kLostOuterCity, 3, Toast_, kInner},
        {2, W::kHeldCity, 1, Report, ""},
        {2, W::kHeldCity, 3, Layout, ""},
        {2, W::kLostOuterCity, 1, Report, ""},
        {2, W::kLostOuterCity, 2, Toast_, kNoRight},
        {2, W::kLostOuterCity, 5, Toast_, kNoRight},
        {2, W::kWonOuterCity, 4, Layout, ""},
        {3, W::kHeldCity, 1, Report, ""},
        {3, W::kLostOuterCity, 2, Toast_, kFighting},
        {3, W::kHeldCity, 3, Toast_, kWaiting},
        {3, W::kLostOuterCity, 5, Toast_, kWaiting},
        {4, W::kLostOuterCity, 2, Report, ""},
        {4, W::kHeldCity, 3, Toast_, kFighting},
        {4, W::kHeldCity, 4, Toast_, kWaiting},
        {5, W::kHeldCity, 3, Report, ""},
        {5, W::kLostOuterCity, 4, Toast_, kFighting},
        {5, W::kLostOuterCity, 5, Toast_, kWaiting},
        {6, W::kWonOuterCity, 4, Report, ""},
        {6, W::kHeldCity, 5, Toast_, kFighting},
        {6, W::kLostOuterCity, 1, Report, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "phase " << r.phase << " city " << r.city << " field " << r.field);
        setServerNow(momentOf(r.phase));
        // A change of phase sends a request whose reply rebuilds the screen. Waiting for it here
        // means that the cell and the marker tapped below are the ones that stay.
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.current(), s);
        // The panel of an earlier report row may still be open and bound to a city. Hiding it and
        // setting its city to 0 makes the checks below speak for this row's tap alone.
        s->m_pReportPanel->hide();
        s->m_pReportPanel->m_nCityId = 0;
        ASSERT_NO_FATAL_FAILURE(tapCell(s, r.city));
        ASSERT_EQ(s->m_vFightPoints.size(), 5u);
        // No row uses -5, so finding the row's city here after the tap proves that this tap wrote
        // it, also where a toast is all that follows.
        data->m_nCityBattleCityId = -5;
        clearToast();
        const auto before = SceneManager::getInstance()->getHistory();
        ASSERT_TRUE(screen.tapComponent(s->m_vFightPoints[r.field - 1]));
        screen.tick();
        EXPECT_EQ(data->m_nCityBattleCityId, r.city) << "set first, whatever follows";
        if (r.what == Toast_) {
            EXPECT_EQ(toast(), r.toast);
            EXPECT_EQ(screen.current(), s);
            EXPECT_LT(s->getPopComponentIndexOf(s->m_pReportPanel), 0);
        } else if (r.what == Layout) {
            PlaceholderScene* shown = placeholder();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getSceneIndex(), SCENE_ORDER_MEM);
            // The layout screen learns what to edit from these two arguments, the city first and
            // the field second. The placeholder keeps them as it was shown with them.
            EXPECT_EQ(shown->getShownPara().arg, r.city);
            EXPECT_EQ(shown->getShownPara().arg2, r.field);
            EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), before.size() + 1) << "pushed";
            // Back to the strategy screen, as the next row asserts that it is current and taps its
            // cells.
            ASSERT_TRUE(SceneManager::getInstance()->backScene(nullptr));
            screen.tick();
        } else {
            EXPECT_EQ(toast(), "");
            EXPECT_GE(s->getPopComponentIndexOf(s->m_pReportPanel), 0);
            EXPECT_EQ(s->m_pReportPanel->m_nCityId, r.city);
            // The inner tab takes its field from the phase.
            EXPECT_EQ(s->m_pReportPanel->m_nType == 1, r.field == 1) << "outer tab for field 1, inner otherwise";
        }
    }
    {
        SCOPED_TRACE("replies to the report queries while shown change nothing");
        s->m_pReportPanel->hide();
        setServerNow(momentOf(4));
        screen.tick();
        ASSERT_TRUE(settle());
        // Copies of the row and marker pointers, compared at the end of the block. Equal pointers
        // mean that the replies did not even rebuild the screen with the same contents.
        const std::vector<Component*> listRows = s->m_pCityList->getList();
        const std::vector<FightPoint*> points = s->m_vFightPoints;
        ORVL::TLeaugeMatchPair pair =
            ORVL::fixtures::leaguePair(ORVL::fixtures::cityBattleLeague("88", "青龙镖盟"), 3,
                                       ORVL::fixtures::cityBattleLeague("66", "白虎堂"), 0, 1);
        // The two queries answer in different shapes: the outer one with a plain list of pairs,
        // the inner one with a list for each field number. Each gets a filled reply, so taking it
        // in would have something to show.
        std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>> byField = {{2, {pair}}, {3, {pair}}};
        auto& scenario = screen.server()->scenario();
        scenario.setReply(
            CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ,
            standin::bareReply(CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ, std::vector<ORVL::TLeaugeMatchPair>{pair}).reply);
        scenario.setReply(CMD_QUERY_CITY_LEAGUE, standin::bareReply(CMD_QUERY_CITY_LEAGUE, byField).reply);
        for (int cmd : {CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ, CMD_QUERY_CITY_LEAGUE}) {
            SCOPED_TRACE(cmd);
            // The report panel's own loads above asked some of these already.
            const size_t sent = screen.requestsOf(cmd).size();
            ORVL::TQueryCityPreliminariesLeagueParamIn in;
            in.uid = std::to_string(kUid);
            in.cityId = W::kLostOuterCity;
            // The request is sent by the test itself with the report panel hidden, so the strategy
            // screen is what is showing when the reply arrives.
            screen.root()->m_pProtocolTransfer->addTask(data->m_pProtocolData->genRequestString(cmd, in), cmd, true,
                                                        false);
            ASSERT_TRUE(settle());
            EXPECT_EQ(screen.requestsOf(cmd).size(), sent + 1);
        }
        {
            SCOPED_TRACE("an error of another command is taken without a dialog");
            // The same error code opened a dialog for the league record query. Here it answers a
            // report query, so the missing dialog below shows that the scene goes by the command
            // as well as by the code.
            scenario.setReply(
                CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ,
                standin::bareReply(CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ, std::vector<ORVL::TLeaugeMatchPair>{}, 1445)
                    .reply);
            ORVL::TQueryCityPreliminariesLeagueParamIn in;
            in.uid = std::to_string(kUid);
            in.cityId = W::kLostOuterCity;
            screen.root()->m_pProtocolTransfer->addTask(
                data->m_pProtocolData->genRequestString(CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ, in),
                CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ, true, false);
            ASSERT_TRUE(settle());
        }
        EXPECT_EQ(s->m_pCityList->getList(), listRows);
        EXPECT_EQ(s->m_vFightPoints, points);
        EXPECT_EQ(s->m_pOkDialog, nullptr);
        EXPECT_EQ(screen.current(), s);
    }
}

// A project without the screen's layout, the cells' and markers' scenes, the
// city pictures and the selection frame: every piece is made, nothing is shown
// wrongly and the clicks still reach the screen.
TEST_F(StrategySet, AProjectWithoutTheArtStillBuildsTheScreen) {
    // Starts the client by hand instead of through start(), since the art has to be taken out of
    // the project before the screens are built from it. The user id, the data pointer and the
    // record are therefore set here too.
    ScreenHarness::Options options;
    options.standin = true;
    options.editDemoProject = [](StudioProject& project) {
        for (int id : {StrategySetScene::kStudioScene, StrategyOpt::kStudioScene, CityInfoStatus::kStudioScene,
                       FightPoint::kStudioScene, JionLeagueItem::kStudioScene})
            if (project.scenes.size() > static_cast<size_t>(id)) {
                // One layout layer without places; no sprites.
                auto& layers = project.scenes[id].layers;
                layers.resize(1);
                layers[0].placements.clear();
            }
        // The sprite objects stay but lose their actions. The cells then get a picture with no
        // action, and no selection frame.
        for (int id : {CityInfoStatus::kCityObject, CityInfoStatus::kSelectObject})
            if (project.sprites.size() > static_cast<size_t>(id))
                project.sprites[id].actions.clear();
    };
    ASSERT_TRUE(screen.start(options)) << screen.error();
    // The client's data exists once the start has succeeded, so this has to come after the
    // assertion above. The fixture's helpers use this pointer too.
    data = screen.root()->m_pCommData;
    data->m_stLoginParam.uid = kUid;
    W::put(*data);
    screen.setPixels(false);
    setServerNow(momentOf(0));
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_pTimeText->getX(), 0) << "no place";
    ASSERT_EQ(s->m_vFightPoints.size(), 5u);
    // The same texts as with the full art, which shows that the stars do not depend on the
    // marker's scene or sprites.
    const char* stars[] = {"+0", "+2", "+2", "+2", "+5"};
    for (int i = 0; i < 5; ++i) {
        FightPoint* p = s->m_vFightPoints[i];
        EXPECT_EQ(p->m_pStateSprite, nullptr);
        EXPECT_EQ(p->m_pNameSprite, nullptr);
        EXPECT_EQ(text(p->m_pStarText), stars[i]) << "the stars are still written";
    }
    for (CityInfoStatus* c : cells(s)) {
        EXPECT_EQ(c->m_pSelectFrame, nullptr);
        ASSERT_NE(c->m_pCityPicture, nullptr);
        EXPECT_EQ(c->m_pCityPicture->GetActionCount(), 0);
    }
    JionLeagueItem league(screen.mainProject());
    ORVL::TCityBattleInfo record = ORVL::fixtures::cityBattleLeague("66", "白虎堂", 4);
    league.bindData(record);
    EXPECT_EQ(text(league.m_pNameText), "白虎堂");
    clearToast();
    // Hands a marker to the scene's click handler directly, without a tap on the screen. Index 2
    // is the tower, and in phase 0 any field gives the sign-in toast, after the city has been set.
    s->itemAction(s->m_vFightPoints[2], nullptr);
    EXPECT_EQ(toast(), "帮派签到时间无法布阵");
    EXPECT_EQ(data->m_nCityBattleCityId, W::kLostOuterCity);
    // A few more frames with the sprites missing, so that the screen's updates also run over the
    // null pointers.
    screen.tick(3);
}

// The strategy screen in layout with its markers, as a player sees it.
TEST_F(StrategySet, TheScreenInLayoutReadsWell) {
    ASSERT_NO_FATAL_FAILURE(start());
    answerLeagueInfo();
    setServerNow(momentOf(2));
    StrategySetScene* s = showStrategy();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(s->m_vFightPoints.size(), 5u);
    // The chosen city is the lost outer one in phase 2: its outer battle shows result 2, nobody is
    // laid out in the alley, tower and street, which gives 7, and the hall has a member, which
    // gives 8. The check comes before the picture, so a wrong state is told apart from a wrong
    // drawing.
    const int frames[] = {2, 7, 7, 7, 8};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(frameOf(s->m_vFightPoints[i]), frames[i]) << i;
    // Pixels are drawn for the picture alone and turned off again after it. The ticks in between
    // give the screen frames to draw before the shot is taken.
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("strategy-layout", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
}

} // namespace strategysettest
