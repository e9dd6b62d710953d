// The joined-members screen of the city battle, its rows and member cells, on
// the real client headless through the screen harness in the joined-members
// world, with the test clock on Friday 13 March 2026 (the world's battle day)
// and the device at UTC+8. The screen sends no request; taps come through the
// harness.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CProject.h"
#include "CityBattleDb.h"
#include "CityBattleJoinMemWorld.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "JoinMemItem.h"
#include "JoinMemLine.h"
#include "JoinMemScene.h"
#include "LMGameSystem.h"
#include "LeagueFixtures.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "ScrollList.h"
#include "StrategyHomeScene.h"
#include "StudioModel.h"
#include "StringItem.h"
#include "fake_clock.h"

namespace joinmemtest {

using namespace tessel;
using screentest::ScreenHarness;
using W = CityBattleJoinMemWorld;

constexpr uint32_t kUid = 10001;
// Friday 13 March 2026, 17:30 at UTC+8: sign-in is open.
constexpr int64_t kSigning = 1773331200 + 17 * 3600 + 1800;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

class JoinMem : public screentest::ScreenFixture {
protected:
    void start() {
        ScreenHarness::Options options;
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        W::put(*data);
        setServerNow(kSigning);
    }
    // The screen pushed over the strategy home screen (a placeholder here), as that screen opens it.
    JoinMemScene* show() {
        screen.showScene(SCENE_STRATEGY_HOME);
        screen.tick();
        screen.showScene(SCENE_JOIN_MEM);
        screen.tick();
        return screen.currentScene<JoinMemScene>(SCENE_JOIN_MEM);
    }
    // The user ids of each row's cells, row by row.
    static std::vector<std::vector<std::string>> rows(JoinMemScene* s) {
        std::vector<std::vector<std::string>> out;
        for (Component* c : s->m_pMemberList->getList()) {
            auto* row = dynamic_cast<JoinMemLine*>(c);
            out.emplace_back();
            if (row == nullptr)
                continue;
            for (JoinMemItem* cell : row->m_vCells)
                out.back().push_back(cell->m_stMember.uid);
        }
        return out;
    }
    static JoinMemItem* cellOf(JoinMemScene* s, const std::string& uid) {
        for (Component* c : s->m_pMemberList->getList())
            if (auto* row = dynamic_cast<JoinMemLine*>(c))
                for (JoinMemItem* cell : row->m_vCells)
                    if (cell->m_stMember.uid == uid)
                        return cell;
        return nullptr;
    }
    void setOwn(int32_t state, int32_t cityId, int32_t areaId, int32_t moment) {
        ORVL::TCityBattleLeaguerInfo& own = data->m_stCityBattleLeague.leaguers[std::to_string(kUid)];
        own.joinStatus = state;
        own.cityId = cityId;
        own.areaId = areaId;
        own.aux12 = moment;
    }

    lumora_test::FixedTimeZone zone{"CST-8"};
};

// Assigned members first, then the waiting, then those not signed in, each
// group by fight power (INT32_MAX first, a power that is not a number as 0,
// INT32_MIN last); a member without hot data is left out without a gap, and
// the rows hold two cells each, the last one possibly one, side by side.
TEST_F(JoinMem, MembersInOrderTwoToARowWithoutThoseLackingHotData) {
    ASSERT_NO_FATAL_FAILURE(start());
    const std::string own = std::to_string(kUid);
    {
        SCOPED_TRACE("the whole roster");
        JoinMemScene* s = show();
        ASSERT_NE(s, nullptr);
        const std::vector<std::vector<std::string>> expected = {{W::kAlleyUid, own},
                                                                {W::kOuterUid, W::kHallUid},
                                                                {W::kWaitingMaxUid, W::kWaitingUid},
                                                                {W::kAbsentUid, W::kNoEntryUid},
                                                                {W::kNoNumberUid, W::kMinPowerUid}};
        EXPECT_EQ(rows(s), expected);
        EXPECT_EQ(cellOf(s, W::kNoHotUid), nullptr);
        // Rows stand side by side; a row's two cells on its elements 0 and 1.
        std::vector<Component*>& list = s->m_pMemberList->getList();
        ASSERT_EQ(list.size(), 5u);
        EXPECT_LT(list[0]->getX(), list[1]->getX());
        auto* first = dynamic_cast<JoinMemLine*>(list[0]);
        ASSERT_NE(first, nullptr);
        for (int k = 0; k < 2; ++k) {
            CABase* place = first->getBaseInLayout(0, k);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(first->m_vCells[k]->getX(), place->getX()) << k;
            EXPECT_EQ(first->m_vCells[k]->getY(), place->getY()) << k;
            EXPECT_EQ(first->m_vCells[k]->getHeight(), place->getHeight()) << k;
        }
        ASSERT_TRUE(screen.tapSprite(s, JoinMemScene::kBackTag));
        screen.tick();
    }
    {
        SCOPED_TRACE("five shown, hot data missing in the middle of the order");
        for (const char* uid : {W::kOuterUid, W::kWaitingUid, W::kNoEntryUid, W::kNoNumberUid, W::kMinPowerUid})
            data->m_mapHotDataByUin.erase(uid);
        JoinMemScene* s = show();
        ASSERT_NE(s, nullptr);
        const std::vector<std::vector<std::string>> expected = {
            {W::kAlleyUid, own}, {W::kHallUid, W::kWaitingMaxUid}, {W::kAbsentUid}};
        EXPECT_EQ(rows(s), expected);
        ASSERT_TRUE(screen.tapSprite(s, JoinMemScene::kBackTag));
        screen.tick();
    }
    {
        SCOPED_TRACE("A, B, C and D in order without hot data for B");
        data->m_stLeagueData.players.clear();
        for (const char* uid : {W::kAlleyUid, W::kOuterUid, W::kHallUid, W::kWaitingMaxUid})
            data->m_stLeagueData.players.push_back(ORVL::fixtures::leagueMember(uid, 1));
        JoinMemScene* s = show();
        ASSERT_NE(s, nullptr);
        const std::vector<std::vector<std::string>> expected = {{W::kAlleyUid, W::kHallUid}, {W::kWaitingMaxUid}};
        EXPECT_EQ(rows(s), expected);
    }
}

// The comparator itself over pairs of the world's members.
TEST_F(JoinMem, SortPutsStateBeforePower) {
    ASSERT_NO_FATAL_FAILURE(start());
    auto m = [](const std::string& uid) { return ORVL::fixtures::leagueMember(uid, 1); };
    const struct {
        const char* a;
        const char* b;
        bool before;
    } cases[] = {
        {W::kHallUid, W::kWaitingMaxUid, true},    // assigned 3000 before waiting INT32_MAX
        {W::kWaitingMaxUid, W::kHallUid, false},   //
        {W::kWaitingUid, W::kAbsentUid, true},     // waiting 800 before not signed in 9000
        {W::kAlleyUid, W::kOuterUid, true},        // 6100 before 4100
        {W::kOuterUid, W::kAlleyUid, false},       //
        {W::kNoNumberUid, W::kMinPowerUid, true},  // not a number (0) before INT32_MIN
        {W::kNoEntryUid, W::kNoNumberUid, true},   // no entry reads as not signed in; 700 before 0
        {W::kNoNumberUid, W::kNoNumberUid, false}, // equal: neither first
        {W::kNoHotUid, W::kOuterUid, false},       // assigned without hot data counts 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(sortLeagersByScore(m(c.a), m(c.b)), c.before);
    }
}

// Each state's text, colour and mark, with the name in the quality's colour,
// the power as the hot data holds it, the portrait in its frame and the mark
// copied from the signed-in action; a cell whose hot data has no keys, and a
// state the server should not send.
TEST_F(JoinMem, CellShowsStateNamePowerPortraitAndMark) {
    ASSERT_NO_FATAL_FAILURE(start());
    data->m_mapHotDataByUin[W::kNoEntryUid].values.clear();
    data->m_stCityBattleLeague.leaguers[W::kAbsentUid].joinStatus = INT32_MAX;
    JoinMemScene* s = show();
    ASSERT_NE(s, nullptr);
    ConfigManager* config = panelConfig();
    ASSERT_NE(config, nullptr);
    CABase* marks = panelProjectSprite(screen.mainProject(), JoinMemItem::kSignObject);
    ASSERT_NE(marks, nullptr);
    ASSERT_NE(marks->GetAction(JoinMemItem::kSignAction), nullptr);
    const struct {
        const char* uid;
        const char* state;
        uint32_t colour;
        bool mark;
        const char* name;
        const char* power;
        int general;
        int quality;
    } cases[] = {
        // The assigned states are (joined).
        {W::kOuterUid, "(长安 外围战)", kGreen, true, "铁臂", "4100", 10002, 4},
        {W::kAlleyUid, "(大理 巷内战)", kGreen, true, "飞燕", "6100", 10002, 2},
        {W::kHallUid, "(开封 大厅战)", kGreen, true, "玉箫", "3000", 10002, 4},
        {W::kWaitingMaxUid, "(未分配)", kRed, true, "铁塔", "2147483647", 10002, 4},
        {W::kMinPowerUid, "(未签到)", kRed, false, "落叶", "-2147483648", 10002, 4},
        {W::kAbsentUid, "(未签到)", kRed, false, "孤鸿", "9000", 10002, 4}, // state INT32_MAX
        {W::kNoEntryUid, "(未签到)", kRed, false, "-", "0", 10001, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        JoinMemItem* cell = cellOf(s, c.uid);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(text(cell->m_pStateLabel), c.state);
        EXPECT_EQ(cell->m_pStateLabel->getFrontColor(), c.colour);
        EXPECT_EQ(text(cell->m_pNameLabel), c.name);
        EXPECT_EQ(cell->m_pNameLabel->getFrontColor(),
                  static_cast<uint32_t>(ConfigManager::getColorByLevel(c.quality)));
        EXPECT_EQ(text(cell->m_pPowerLabel), c.power);
        ASSERT_NE(cell->m_pSignMark, nullptr);
        EXPECT_EQ(cell->m_pSignMark->isVisible(), c.mark);
        EXPECT_EQ(cell->m_pSignMark->m_nId, marks->GetAction(JoinMemItem::kSignAction)->m_nId);
        EXPECT_EQ(cell->m_pSignMark->getX(), 6);
        EXPECT_EQ(cell->m_pSignMark->getY(), 5);
        ASSERT_NE(cell->m_pHeadAction, nullptr);
        CAction* expected = getPetAction(*config, c.general, JoinMemItem::kPortraitKind, false, c.quality);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(cell->m_pHeadAction->m_nId, expected->m_nId);
        CABase* frame = cell->getBaseInLayout(1, JoinMemItem::kHeadFrameBase);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(cell->m_pHeadAction->getX(), frame->getX() + 8);
        EXPECT_EQ(cell->m_pHeadAction->getY(), frame->getY() + 8);
        EXPECT_GE(cell->getComponentIndexOf(cell->m_pHeadAction), 0);
    }
    {
        SCOPED_TRACE("binding again replaces the portrait and the mark, and clearResource drops both");
        JoinMemItem* cell = cellOf(s, W::kWaitingUid);
        ASSERT_NE(cell, nullptr);
        const int children = cell->getComponentsCount();
        cell->bindData(data->m_mapHotDataByUin[W::kAbsentUid], ORVL::fixtures::leagueMember(W::kAbsentUid, 1));
        EXPECT_EQ(cell->getComponentsCount(), children);
        EXPECT_EQ(text(cell->m_pNameLabel), "孤鸿");
        cell->clearResource();
        EXPECT_EQ(cell->m_pHeadAction, nullptr);
        EXPECT_EQ(cell->m_pSignMark, nullptr);
        EXPECT_EQ(cell->getComponentsCount(), children - 2);
    }
}

// The header: the count over the record, the player's own state, assignment
// and time by state, on a kept screen shown again; the moment's extremes.
TEST_F(JoinMem, HeaderShowsCountAndOwnState) {
    ASSERT_NO_FATAL_FAILURE(start());
    const struct {
        const char* name;
        int32_t state;
        int32_t city;
        int32_t area;
        int32_t moment;
        const char* sign;
        const char* assign;
        uint32_t assignColour;
        const char* time;
    } cases[] = {
        // The assignment of state 2 and the count are (joined).
        {"assigned", 2, W::kInnerCity, 3, W::kOwnMoment, "已签到", "大理 塔楼战", kGreen, "17:00"},
        {"waiting", 1, 0, 0, W::kOwnMoment + 59, "已签到", "待分配", kGreen, "17:00"},
        {"not signed in", 0, 0, 0, W::kOwnMoment, "未签到", "未分配", kWhite, "剩余00:00"},
        {"unknown state", -1, W::kInnerCity, 3, W::kOwnMoment, "未签到", "未分配", kWhite, "剩余00:00"},
        {"moment INT32_MAX", 1, 0, 0, INT32_MAX, "已签到", "待分配", kGreen, "11:14"},
        {"moment INT32_MIN", 1, 0, 0, INT32_MIN, "已签到", "待分配", kGreen, "04:45"},
        {"city and battle unknown", 2, INT32_MIN, INT32_MAX, W::kOwnMoment, "已签到", " ", kGreen, "17:00"},
    };
    JoinMemScene* s = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setOwn(c.state, c.city, c.area, c.moment);
        s = show();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(text(s->m_pSignCountLabel), c.state == 1 || c.state == 2 ? "7/10" : "6/10");
        EXPECT_EQ(text(s->m_pSignStateLabel), c.sign);
        EXPECT_EQ(text(s->m_pAssignLabel), c.assign);
        EXPECT_EQ(s->m_pAssignLabel->getFrontColor(), c.assignColour);
        EXPECT_EQ(text(s->m_pTimeLabel), c.time);
        ASSERT_TRUE(screen.tapSprite(s, JoinMemScene::kBackTag));
        screen.tick();
    }
    {
        SCOPED_TRACE("no roster, no record, no own entry");
        data->m_stLeagueData.players.clear();
        data->m_stCityBattleLeague.leaguers.clear();
        s = show();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->m_pMemberList->getList().empty());
        EXPECT_EQ(text(s->m_pSignCountLabel), "0/0");
        EXPECT_EQ(text(s->m_pSignStateLabel), "未签到");
        EXPECT_EQ(text(s->m_pAssignLabel), "未分配");
        EXPECT_EQ(text(s->m_pTimeLabel), "剩余00:00");
    }
}

// The back button returns to the screen that opened this one.
TEST_F(JoinMem, BackReturnsToTheOpeningScreen) {
    ASSERT_NO_FATAL_FAILURE(start());
    JoinMemScene* s = show();
    ASSERT_NE(s, nullptr);
    const size_t depth = SceneManager::getInstance()->getHistory().size();
    ASSERT_TRUE(screen.tapSprite(s, JoinMemScene::kBackTag));
    screen.tick();
    EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), depth - 1);
    EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_STRATEGY_HOME);
    EXPECT_NE(screen.currentScene<StrategyHomeScene>(SCENE_STRATEGY_HOME), nullptr);
}

// A sprite of the screen other than the back button does nothing.
TEST_F(JoinMem, OtherSpritesDoNothing) {
    ScreenHarness::Options options;
    options.standin = true;
    options.editDemoProject = [](StudioProject& project) {
        auto& layer = project.scenes.at(JoinMemScene::kStudioScene).layers.at(1);
        layer.elements.push_back(layer.elements.at(0));
        layer.placements.push_back({1, 600, 6});
    };
    ASSERT_TRUE(screen.start(options)) << screen.error();
    data = screen.root()->m_pCommData;
    data->m_stLoginParam.uid = kUid;
    W::put(*data);
    screen.setPixels(false);
    JoinMemScene* s = show();
    ASSERT_NE(s, nullptr);
    const std::vector<ESceneIndex> history = SceneManager::getInstance()->getHistory();
    ASSERT_TRUE(screen.tapSprite(s, 1));
    screen.tick();
    EXPECT_EQ(SceneManager::getInstance()->getHistory(), history);
    EXPECT_EQ(screen.current(), s);
    EXPECT_EQ(rows(s).size(), 5u);
}

// A project without the screen's, the row's and the cell's layouts and
// without the mark's pictures: the screen still lists its rows and texts, and
// no cell has a mark.
TEST_F(JoinMem, AProjectWithoutTheArtShowsTheTexts) {
    ScreenHarness::Options options;
    options.standin = true;
    options.editDemoProject = [](StudioProject& project) {
        for (int id : {JoinMemScene::kStudioScene, JoinMemLine::kStudioScene, JoinMemItem::kStudioScene})
            for (auto& layer : project.scenes.at(id).layers) {
                layer.elements.clear();
                layer.placements.clear();
            }
        project.sprites.at(JoinMemItem::kSignObject).actions.clear();
    };
    ASSERT_TRUE(screen.start(options)) << screen.error();
    data = screen.root()->m_pCommData;
    data->m_stLoginParam.uid = kUid;
    W::put(*data);
    data->m_llServerTimeOffset = kSigning - static_cast<int64_t>(screen.now() / 1000);
    screen.setPixels(false);
    screen.showScene(SCENE_JOIN_MEM);
    screen.tick();
    auto* s = screen.currentScene<JoinMemScene>(SCENE_JOIN_MEM);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(rows(s).size(), 5u);
    EXPECT_EQ(text(s->m_pSignCountLabel), "7/10");
    JoinMemItem* cell = cellOf(s, W::kOuterUid);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(text(cell->m_pStateLabel), "(长安 外围战)"); // (joined)
    EXPECT_EQ(cell->m_pSignMark, nullptr);
    EXPECT_NE(cell->m_pHeadAction, nullptr);
}

TEST_F(JoinMem, Screenshot) {
    ASSERT_NO_FATAL_FAILURE(start());
    JoinMemScene* s = show();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->m_pMemberList->getList().size(), 5u);
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("join-members", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
}

} // namespace joinmemtest
