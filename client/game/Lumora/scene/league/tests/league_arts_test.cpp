// The team-art rows through a small owner scene that stands for the build screen
// (it records the rows' upgrade calls, sends the league query and re-binds its
// rows on the answer), and the team-art study room; the player in the league
// world with its arts (LeagueArtsFixtures.h).
#include "league_screen.h"

#include <climits>
#include <utility>
#include <string>
#include <vector>

#include "CheatStudyRoom.h"
#include "ConfDefs.h"
#include "ConfLeague.h"
#include "EnergyBar.h"
#include "LeagueArtsFixtures.h"
#include "LeagueDb.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "LeagueSectsItem.h"
#include "LeagueUpgradeHost.h"
#include "LeagueWorld.h"
#include "ResourceDonatePanel.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "SocialGameCommDef.h"

namespace leaguetest {
namespace {

const std::string kKey = "[meta fontSize=\"18\" fontColor=\"4294962587\" /]";
const std::string kWhite = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";

using Entries = std::vector<std::pair<int32_t, int32_t>>;
std::vector<ORVL::TLeagueItemInfoDb> items(const Entries& entries) {
    std::vector<ORVL::TLeagueItemInfoDb> out;
    for (const auto& e : entries) {
        ORVL::TLeagueItemInfoDb item;
        item.resourceType = e.first;
        item.amount = e.second;
        out.push_back(item);
    }
    return out;
}

struct UpgradeCall {
    bool canDo;
    bool speedUp;
    int cost;
    int itemId;
};

// The build screen as the rows see it: one row per art of sArts, stacked.
class ArtsOwnerScene : public SceneBase, public LeagueUpgradeHost {
public:
    static std::vector<int> sArts;

    explicit ArtsOwnerScene(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
        int y = 0;
        for (int art : sArts) {
            auto* row = new LeagueSectsItem(this);
            row->setPosition(0, y);
            y += row->getHeight();
            row->bindData(art);
            append(row);
            addToRecycleList(row);
            m_vRows.push_back(row);
        }
    }
    void doUpgrade(bool canDo, bool speedUp, int cost, int itemId) override {
        m_vCalls.push_back({canDo, speedUp, cost, itemId});
    }
    void onRequestQureyMyLeague() override {
        m_vQueryTimes.push_back(m_pCommData->getServerNow());
        ORVL::TLeagueMineParamIn in;
        queueSceneRequest(*this, CMD_QUERY_MY_LEAGUE, in, true, false);
    }
    bool execute(int event, void* payload) override {
        if (SceneBase::execute(event, payload))
            return true;
        if (event != EVENT_NET_REPLY || payload == nullptr)
            return false;
        const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
        if (notify.cmd == CMD_QUERY_MY_LEAGUE && notify.code == 0) {
            for (LeagueSectsItem* row : m_vRows)
                row->bindData(row->m_nArtId);
        }
        return false;
    }
    std::vector<LeagueSectsItem*> m_vRows;
    std::vector<UpgradeCall> m_vCalls;
    std::vector<int64_t> m_vQueryTimes;
};
std::vector<int> ArtsOwnerScene::sArts;

class LeagueArtsScreen : public LeagueScreen {
protected:
    // The league world with its arts, the player at position; the owner not shown yet.
    void startWorld(int32_t position = 6) {
        ASSERT_NO_FATAL_FAILURE(startClient());
        LeagueWorld::put(*data, static_cast<int32_t>(kNow), position, false);
        setServerNow(kNow);
        ORVL::fixtures::addLeagueArtsConf(data->m_stConfData);
        ORVL::fixtures::addLeagueArtsPractices(data->m_stLeagueData, static_cast<int32_t>(kNow));
        ORVL::fixtures::addLeagueArtsStudied(data->m_stProfile.leagueSelf);
        SceneRegistry::registerScene(SCENE_LEAGUE_BUILD, [](CProject* project) { return new ArtsOwnerScene(project); });
    }
    ORVL::TCheatsCF& artRow(int art, int level) { return data->m_stConfData.cheats[art][level]; }
    int32_t& roomLevel() { return data->m_stLeagueData.buildings[ORVL::LEAGUE_PRACTICE_BUILDING].level; }
};

class LeagueArtsTest : public LeagueArtsScreen {
protected:
    // The owner made anew with rows for arts.
    ArtsOwnerScene* openRows(std::vector<int> arts) {
        ArtsOwnerScene::sArts = std::move(arts);
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        SceneManager::getInstance()->clearScene(SCENE_LEAGUE_BUILD);
        screen.showScene(SCENE_LEAGUE_BUILD, nullptr, true);
        screen.tick();
        owner = screen.currentScene<ArtsOwnerScene>(SCENE_LEAGUE_BUILD);
        if (owner == nullptr)
            ADD_FAILURE() << "the owner scene is not shown";
        return owner;
    }
    void tapRow(int index, int tag) {
        LeagueSectsItem* row = owner->m_vRows.at(index);
        ASSERT_TRUE(screen.tapSprite(row, tag, row->getX(), row->getY())) << "no sprite " << tag;
        screen.tick();
    }
    static bool on(Component* c) { return c != nullptr && c->isVisible(); }
    // One second of frames on the test clock, which fires the rows' one-second
    // timers once; the league query's answer is taken in before the next second.
    void second() {
        screen.tickWithin(1000, [] { return false; });
        if (!idle())
            ASSERT_TRUE(settle());
    }
    ArtsOwnerScene* owner = nullptr;
};

TEST_F(LeagueArtsTest, RowsShowLevelValueConditionAndCostsByTheirState) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    struct Case {
        const char* name;
        int art;
        int32_t level, room, agarwood;
        std::string levelText, value, next, condition;
        int markA;
        std::string cost1, cost2;
        int markC;
    } cases[] = {
        {"level 2 of 5, the room at 2: three costs, the first and the third shown", 1, 2, 2, 1500, "等级2/5", "3", "5",
         kKey + "练功房" + kWhite + "3" + kKey + "级以上", 1, kKey + "消耗帮派资金" + kWhite + "1000",
         kKey + "消耗沉香木" + kWhite + "400", 0},
        {"the room at 3 meets the condition; 399 agarwood does not pay 400", 1, 2, 3, 399, "等级2/5", "3", "5",
         kKey + "练功房" + kWhite + "3" + kKey + "级以上", 0, kKey + "消耗帮派资金" + kWhite + "1000",
         kKey + "消耗沉香木" + kWhite + "400", 1},
        {"level 3: an unknown type has no name and is never met", 1, 3, 4, 1500, "等级3/5", "5", "7",
         kKey + "练功房" + kWhite + "4" + kKey + "级以上", 0, kKey + "消耗帮派资金" + kWhite + "3000",
         kKey + "消耗" + kWhite + "10", 1},
        {"INT32_MIN level: no row, so the maximum reads 10 and the values 0", 1, INT32_MIN, 3, 1500,
         "等级-2147483648/10", "0", "0", kKey + "练功房" + kWhite + "-2147483647" + kKey + "级以上", 0, "", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->m_stLeagueData.practices[c.art].level = c.level;
        roomLevel() = c.room;
        data->m_stLeagueData.agarwood = c.agarwood;
        ASSERT_NE(openRows({c.art}), nullptr);
        LeagueSectsItem* row = owner->m_vRows[0];
        EXPECT_EQ(text(row->m_pLevelText), c.levelText);
        EXPECT_EQ(text(row->m_pValueText), c.value);
        EXPECT_EQ(text(row->m_pNextValueText), c.next);
        EXPECT_EQ(text(row->m_pConditionText), c.condition);
        EXPECT_TRUE(on(row->m_pConditionText));
        ASSERT_NE(row->m_pMarkA, nullptr);
        EXPECT_TRUE(on(row->m_pMarkA));
        EXPECT_EQ(row->m_pMarkA->GetSubIndex(), c.markA);
        EXPECT_EQ(on(row->m_pCostText1), !c.cost1.empty());
        EXPECT_EQ(on(row->m_pCostText2), !c.cost2.empty());
        if (!c.cost1.empty()) {
            EXPECT_EQ(text(row->m_pCostText1), c.cost1);
            EXPECT_EQ(row->m_pMarkB->GetSubIndex(), 0);
        }
        if (!c.cost2.empty()) {
            EXPECT_EQ(text(row->m_pCostText2), c.cost2);
            EXPECT_GT(row->m_pCostText2->getY(), row->m_pCostText1->getY()) << "the second line stands below";
            EXPECT_EQ(row->m_pMarkC->GetSubIndex(), c.markC);
        }
        EXPECT_TRUE(shown(row, LeagueSectsItem::kUpgradeTag));
        EXPECT_FALSE(shown(row, LeagueSectsItem::kSpeedUpTag));
        EXPECT_FALSE(on(row->m_pBar));
        EXPECT_EQ(frameOf(row, LeagueSectsItem::kIconTag), c.art);
    }
    {
        SCOPED_TRACE("no league record: the first texts stay; the top level; beyond the art's rows (decided: 0)");
        data->m_stLeagueData.practices[1].level = ORVL::fixtures::kArtsLevels;
        data->m_stLeagueData.practices.erase(4);
        ASSERT_NE(openRows({4, 1, ORVL::fixtures::kArtsShortArt}), nullptr);
        LeagueSectsItem* none = owner->m_vRows[0];
        EXPECT_EQ(text(none->m_pLevelText), "等级0/10");
        EXPECT_EQ(text(none->m_pConditionText), "练功房-级以上");
        EXPECT_EQ(frameOf(none, LeagueSectsItem::kIconTag), 4);
        for (LeagueSectsItem* top : {owner->m_vRows[1], owner->m_vRows[2]}) {
            EXPECT_EQ(text(top->m_pNextValueText), "无");
            EXPECT_EQ(text(top->m_pConditionText), "已达最大等级");
            EXPECT_FALSE(on(top->m_pCostText1));
            EXPECT_FALSE(on(top->m_pMarkA));
            EXPECT_TRUE(shown(top, LeagueSectsItem::kUpgradeTag));
        }
        EXPECT_EQ(text(owner->m_vRows[1]->m_pLevelText), "等级5/5");
        EXPECT_EQ(text(owner->m_vRows[1]->m_pValueText), "9");
        EXPECT_EQ(text(owner->m_vRows[2]->m_pLevelText), "等级3/10") << "level 3 of an art of two rows";
        EXPECT_EQ(text(owner->m_vRows[2]->m_pValueText), "0") << "no row of the current level";
    }
}

TEST_F(LeagueArtsTest, ButtonsReachTheOwnerOnlyWithTheirChecksPassed) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    const int kUp = ORVL::fixtures::kArtsUpgrading;
    // Art 3 upgrades from level 3 for 10800 s, started 600 s before now: 10200 s left.
    struct Case {
        const char* name;
        int art;
        int32_t room, funds;
        Entries costs, speedUp;
        int64_t now;
        int tag;
        std::string toast;
        UpgradeCall call;
    } cases[] = {
        {"upgrade with the room and stocks enough",
         1,
         3,
         5200,
         {{1, 1000}},
         {},
         kNow,
         LeagueSectsItem::kUpgradeTag,
         "",
         {true, false, 0, 1}},
        {"upgrade with the room too low",
         1,
         2,
         5200,
         {{1, 1000}},
         {},
         kNow,
         LeagueSectsItem::kUpgradeTag,
         "没达到升级条件",
         {false, false, 0, 1}},
        {"upgrade without the funds",
         1,
         3,
         999,
         {{1, 1000}},
         {},
         kNow,
         LeagueSectsItem::kUpgradeTag,
         "没达到升级条件",
         {false, false, 0, 1}},
        {"an INT32_MAX cost is never met",
         1,
         3,
         INT32_MAX,
         {{1, INT32_MAX}, {2, INT32_MAX}},
         {},
         kNow,
         LeagueSectsItem::kUpgradeTag,
         "没达到升级条件",
         {false, false, 0, 1}},
        {"an INT32_MIN cost always is",
         1,
         3,
         0,
         {{1, INT32_MIN}},
         {},
         kNow,
         LeagueSectsItem::kUpgradeTag,
         "",
         {true, false, 0, 1}},
        {"speeding up while the stocks lack the upgrade cost",
         kUp,
         4,
         5200,
         {{1, 3000}, {4, 10}},
         {{1, 10}},
         kNow,
         LeagueSectsItem::kSpeedUpTag,
         "没达到升级条件",
         {false, true, 1700, kUp}},
        {"a speed-up of 10 a minute, 170 minutes begun",
         kUp,
         4,
         5200,
         {{1, 3000}},
         {{2, 3}, {1, 10}},
         kNow,
         LeagueSectsItem::kSpeedUpTag,
         "",
         {true, true, 1700, kUp}},
        {"59 s left cost one minute",
         kUp,
         4,
         5200,
         {},
         {{1, 10}},
         kNow + 10200 - 59,
         LeagueSectsItem::kSpeedUpTag,
         "",
         {true, true, 10, kUp}},
        {"61 s left cost two",
         kUp,
         4,
         5200,
         {},
         {{1, 10}},
         kNow + 10200 - 61,
         LeagueSectsItem::kSpeedUpTag,
         "",
         {true, true, 20, kUp}},
        {"decided: 130 s after the end costs 0, never less",
         kUp,
         4,
         5200,
         {},
         {{1, 10}},
         kNow + 10200 + 130,
         LeagueSectsItem::kSpeedUpTag,
         "",
         {true, true, 0, kUp}},
        {"no funds price costs 0",
         kUp,
         4,
         5200,
         {},
         {{2, 10}},
         kNow,
         LeagueSectsItem::kSpeedUpTag,
         "",
         {true, true, 0, kUp}},
        {"an INT32_MAX price is held to int32",
         kUp,
         4,
         5200,
         {},
         {{1, INT32_MAX}},
         kNow,
         LeagueSectsItem::kSpeedUpTag,
         "",
         {true, true, INT32_MAX, kUp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hideToast();
        setServerNow(c.now);
        roomLevel() = c.room;
        data->m_stLeagueData.funds = c.funds;
        const int32_t level = data->m_stLeagueData.practices[c.art].level;
        artRow(c.art, level).upgradeCosts = items(c.costs);
        artRow(c.art, level).speedUpCosts = items(c.speedUp);
        // A row shown after the end asks at once; the server still reports the upgrade.
        ORVL::TLeagueMineParamOut mine;
        mine.league = data->m_stLeagueData;
        mine.self = data->m_stProfile.leagueSelf;
        screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE,
                                             standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        ASSERT_NE(openRows({c.art}), nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(owner->m_vQueryTimes.size(), c.now > kNow + 10200 ? 1u : 0u);
        // The ticks of the showing moved the clock: the tap at the case's second.
        setServerNow(c.now);
        ASSERT_NO_FATAL_FAILURE(tapRow(0, c.tag));
        EXPECT_EQ(toast(), c.toast);
        ASSERT_EQ(owner->m_vCalls.size(), 1u);
        const UpgradeCall& got = owner->m_vCalls[0];
        EXPECT_EQ(got.canDo, c.call.canDo);
        EXPECT_EQ(got.speedUp, c.call.speedUp);
        EXPECT_EQ(got.cost, c.call.cost);
        EXPECT_EQ(got.itemId, c.call.itemId);
    }
    {
        SCOPED_TRACE("the top level: the upgrade button only toasts");
        hideToast();
        setServerNow(kNow);
        data->m_stLeagueData.practices[1].level = ORVL::fixtures::kArtsLevels;
        ASSERT_NE(openRows({1}), nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(0, LeagueSectsItem::kUpgradeTag));
        EXPECT_EQ(toast(), "当前已达最大等级");
        ASSERT_EQ(owner->m_vCalls.size(), 1u);
        EXPECT_FALSE(owner->m_vCalls[0].canDo);
    }
}

TEST_F(LeagueArtsTest, TheCountDownEndsInAtMostFiveQueries100sApartUntilASpeedUp) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    const int kUp = ORVL::fixtures::kArtsUpgrading;
    // The server keeps reporting the upgrade running: its answer is the league as it stands.
    ORVL::TLeagueMineParamOut mine;
    mine.league = data->m_stLeagueData;
    mine.self = data->m_stProfile.leagueSelf;
    screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE, standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
    ASSERT_NE(openRows({kUp}), nullptr);
    LeagueSectsItem* row = owner->m_vRows[0];
    {
        SCOPED_TRACE("running: the bar, the count-down, the speed-up button; no condition");
        EXPECT_TRUE(on(row->m_pBar));
        EXPECT_TRUE(on(row->m_pTimerText));
        EXPECT_TRUE(on(row->m_pUpgradingText));
        EXPECT_TRUE(on(row->m_pSpeedUpHint));
        EXPECT_FALSE(on(row->m_pConditionText));
        EXPECT_FALSE(on(row->m_pCostText1));
        EXPECT_FALSE(on(row->m_pMarkA));
        EXPECT_TRUE(shown(row, LeagueSectsItem::kSpeedUpTag));
        EXPECT_FALSE(shown(row, LeagueSectsItem::kUpgradeTag));
        EXPECT_EQ(row->m_pBar->m_llMaxVal, 10800);
        EXPECT_EQ(text(row->m_pTimerText), "0天2:50:0");
        EXPECT_GE(row->m_pBar->m_llCurVal, 600);
    }
    {
        SCOPED_TRACE("one second before the end: no query yet");
        const int64_t end = kNow + 10200;
        screen.advance(static_cast<uint64_t>(end - 2 - data->getServerNow()) * 1000);
        ASSERT_NO_FATAL_FAILURE(second());
        EXPECT_EQ(text(row->m_pTimerText), "0天0:0:1");
        EXPECT_TRUE(owner->m_vQueryTimes.empty());
    }
    {
        SCOPED_TRACE("the end: one query at once, then four more 100 s apart, then none");
        ASSERT_NO_FATAL_FAILURE(second());
        ASSERT_EQ(owner->m_vQueryTimes.size(), 1u);
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), 1u);
        for (int i = 0; i < 700 && !HasFatalFailure(); ++i)
            second();
        ASSERT_EQ(owner->m_vQueryTimes.size(), 5u);
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), 5u);
        for (size_t i = 1; i < owner->m_vQueryTimes.size(); ++i) {
            const int64_t gap = owner->m_vQueryTimes[i] - owner->m_vQueryTimes[i - 1];
            // 100 ticks of a second each, each tick's own frame on top.
            EXPECT_GE(gap, 100) << i;
            EXPECT_LE(gap, 105) << i;
        }
        EXPECT_TRUE(owner->m_vCalls.empty());
    }
    {
        SCOPED_TRACE("a speed-up click restarts the count: the next tick queries again");
        ASSERT_NO_FATAL_FAILURE(tapRow(0, LeagueSectsItem::kSpeedUpTag));
        ASSERT_EQ(owner->m_vCalls.size(), 1u);
        EXPECT_TRUE(owner->m_vCalls[0].speedUp);
        EXPECT_EQ(owner->m_vCalls[0].cost, 0) << "the end is long past";
        ASSERT_NO_FATAL_FAILURE(second());
        EXPECT_EQ(owner->m_vQueryTimes.size(), 6u);
    }
    {
        SCOPED_TRACE("the server's upgrade done: level 4, no further query");
        mine.league.practices[kUp].level = 4;
        mine.league.practices[kUp].upgradeStartTime = 0;
        screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE,
                                             standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        for (int i = 0; i < 101 && !HasFatalFailure(); ++i)
            second();
        EXPECT_EQ(owner->m_vQueryTimes.size(), 7u);
        EXPECT_EQ(text(row->m_pLevelText), "等级4/5");
        EXPECT_FALSE(on(row->m_pBar));
        EXPECT_TRUE(shown(row, LeagueSectsItem::kUpgradeTag));
        for (int i = 0; i < 200 && !HasFatalFailure(); ++i)
            second();
        EXPECT_EQ(owner->m_vQueryTimes.size(), 7u);
    }
}

} // namespace
} // namespace leaguetest
