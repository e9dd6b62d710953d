// The team-art rows through a small owner scene that stands for the build screen
// (it records the rows' upgrade calls, sends the league query and re-binds its
// rows on the answer), and the team-art study room; the player in the league
// world with its arts (LeagueArtsFixtures.h).
#include "league_screen.h"

#include <climits>
#include <utility>
#include <string>
#include <vector>

#include "CheatRoomItem.h"
#include "CheatStudyRoom.h"
#include "DonateRows.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "ConfDefs.h"
#include "ConfLeague.h"
#include "EnergyBar.h"
#include "LeagueArtsFixtures.h"
#include "LeagueCommon.h"
#include "LeagueDb.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "LeagueSectsItem.h"
#include "LeagueUpgradeHost.h"
#include "LeagueWorld.h"
#include "ResourceDonatePanel.h"
#include "ScrollList.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "SocialGameCommDef.h"
#include "StudioModel.h"

namespace leaguetest {
namespace league_arts_test {
namespace {

// The screens build their texts from marked-up runs, this one before labels and kWhite before
// values. The expected strings are joined from the same two runs and compared whole, so a changed
// size or colour fails many cases at once.
const std::string kKey = "[meta fontSize=\"18\" fontColor=\"4294962587\" /]";
const std::string kWhite = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";

using Entries = std::vector<std::pair<int32_t, int32_t>>;
// Keeps the order of the pairs, which lets a case put the funds price behind another resource and
// check that it is still found.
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

// One doUpgrade call as the owner received it. The fields stand in the order of that method's
// arguments, and the braces in the recorder and in the case tables rely on this order.
struct UpgradeCall {
    bool canDo;
    bool speedUp;
    int cost;
    int itemId;
};

// The build screen as the rows see it: one row per art of sArts.
class ArtsOwnerScene : public SceneBase, public LeagueUpgradeHost {
public:
    // Static because the scene factory passes nothing but the project: the arts have to be set
    // before the scene is constructed, and a scene already made keeps its old rows.
    static std::vector<int> sArts;

    // The size is set before the rows are laid out, as the wrapping reads getWidth. The rows bind
    // their art here, so league data and configuration must be in place before the scene is made.
    explicit ArtsOwnerScene(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(800, 480);
        // Side by side as the build screen's list lays them, the next line when the screen is full.
        int x = 0;
        int y = 0;
        for (int art : sArts) {
            auto* row = new LeagueSectsItem(this);
            // Were the rows 300 wide, the first two would stand at 0 and 300, and the third,
            // ending at 900, would go to the next line. The test for x > 0 keeps a row wider than
            // the screen on its line instead of leaving an empty one above it.
            if (x > 0 && x + row->getWidth() > getWidth()) {
                x = 0;
                y += row->getHeight();
            }
            row->setPosition(x, y);
            x += row->getWidth();
            row->bindData(art);
            append(row);
            addToRecycleList(row);
            m_vRows.push_back(row);
        }
    }
    // Records the row's verdict and changes no data, so a test can tap again from the same state
    // and also sees the calls that arrive with canDo false.
    void doUpgrade(bool canDo, bool speedUp, int cost, int itemId) override {
        m_vCalls.push_back({canDo, speedUp, cost, itemId});
    }
    // The time is noted before the request is queued, so the list counts what the rows asked for,
    // while sent() counts what reached the server. The tests compare both.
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
        // A refused answer leaves the rows as they are. After a good one each row is bound again
        // to its own art and so picks up a new level or a finished upgrade.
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

// The world shared by the row tests and the study room tests: one league, its arts with their
// levels, and the player's own studied levels.
class LeagueArtsScreen : public LeagueScreen {
protected:
    // The league world with its arts, the player at position; the owner not shown yet.
    void startWorld(int32_t position = 6, ScreenHarness::Options options = {}) {
        // The assertion macro matters here: a failed start inside the helper would only leave the
        // helper, and the lines below would go on with a client that is not there.
        ASSERT_NO_FATAL_FAILURE(startLeagueClient(options));
        LeagueWorld::put(*data, static_cast<int32_t>(kNow), position, false);
        setServerNow(kNow);
        ORVL::fixtures::addLeagueArtsConf(data->m_stConfData);
        ORVL::fixtures::addLeagueArtsPractices(data->m_stLeagueData, static_cast<int32_t>(kNow));
        ORVL::fixtures::addLeagueArtsStudied(data->m_stProfile.leagueSelf);
        // Takes over the build screen's id for these tests, so that showing that scene makes the
        // recording owner, the type openRows asks for.
        SceneRegistry::registerScene(SCENE_LEAGUE_BUILD, [](CProject* project) { return new ArtsOwnerScene(project); });
    }
    // A project file is outside input: the row's, the room's and the card's layouts
    // and the pictures they copy (the mark, the bar, the digits) are emptied.
    static ScreenHarness::Options withoutArt() {
        ScreenHarness::Options options;
        options.editDemoProject = [](StudioProject& project) {
            // The entries stay in the project and only lose their content, so the ids of the other
            // scenes do not shift. A project with fewer scenes is left alone.
            for (size_t id : {414u, 418u, 419u})
                if (project.scenes.size() > id)
                    for (auto& layer : project.scenes[id].layers) {
                        layer.elements.clear();
                        layer.placements.clear();
                    }
            // The sprites keep their ids as well; without actions they have no picture to copy.
            for (size_t id : {402u, 410u, 1380u, 1423u})
                if (project.sprites.size() > id)
                    project.sprites[id].actions.clear();
        };
        return options;
    }
    // The brackets insert a missing art or level, so this is meant for rows the fixture has
    // configured. A wrong level would quietly make an empty row instead of failing.
    ORVL::TCheatsCF& artRow(int art, int level) { return data->m_stConfData.cheats[art][level]; }
    int32_t& roomLevel() { return data->m_stLeagueData.buildings[ORVL::LEAGUE_PRACTICE_BUILDING].level; }
};

class LeagueArtsTest : public LeagueArtsScreen {
protected:
    // The owner made anew with rows for arts.
    ArtsOwnerScene* openRows(std::vector<int> arts) {
        // The arts are set first and the cached scene is cleared, since the rows are made in the
        // owner's constructor. Going through the home scene makes the following show a real change
        // of scene. A null result has already recorded a failure, and callers stop on it.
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
        // The rows hang directly under the owner, so a row's own position is the whole offset from
        // the sprite to the screen.
        ASSERT_TRUE(screen.tapSprite(row, tag, row->getX(), row->getY())) << "no sprite " << tag;
        screen.tick();
    }
    // A component that was never made counts as hidden, so a check for hidden parts needs no null
    // test of its own.
    static bool on(Component* c) { return c != nullptr && c->isVisible(); }
    // One second of frames on the test clock, which fires the rows' one-second
    // timers once; the league query's answer is taken in before the next second.
    void second() {
        // The condition never holds, so the frames run for the full 1000 ms instead of stopping
        // early.
        screen.tickWithin(1000, [] { return false; });
        if (!idle())
            ASSERT_TRUE(settle());
    }
    // Set by openRows, and stale once the scene has been cleared; the rows reached through it go
    // with it.
    ArtsOwnerScene* owner = nullptr;
};

TEST_F(LeagueArtsTest, RowsShowLevelValueConditionAndCostsByTheirState) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    // The inputs are the league's level of the art, the practice room's level and the stock of
    // agarwood. The rest is what the row has to read. An empty cost text means that the line is
    // hidden.
    struct Case {
        const char* name;
        int art;
        int32_t level, room, agarwood;
        std::string levelText, value, next, condition;
        // Picture 0 of a mark says that the condition or cost is met, picture 1 that it is not. At
        // level 2 the next level needs the room at 3, so a room at 2 gives 1 and a room at 3 gives
        // 0.
        int markA;
        std::string cost1, cost2;
        // Compared only when cost2 is not empty; the last case puts -1 here as a filler.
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
    // A case writes all three of its inputs, so nothing carries over from the one before. The
    // writing comes before openRows because the rows read the data when they are bound. For
    // INT32_MIN the condition names the level plus one, -2147483647, which a room at 3 meets.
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
        // Checked in both directions: a cost line left visible without a text fails just as a
        // missing one does.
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
        // The icon's frame number is the art's id itself.
        EXPECT_EQ(frameOf(row, LeagueSectsItem::kIconTag), c.art);
    }
    {
        SCOPED_TRACE("no league record: the first texts stay; the top level; beyond the art's rows (decided: 0)");
        // Three ways to run out of data in one screen: art 1 stands on its last configured level,
        // art 4 loses its league record, and the short art is held at level 3 with two rows
        // configured.
        data->m_stLeagueData.practices[1].level = ORVL::fixtures::kArtsLevels;
        data->m_stLeagueData.practices.erase(4);
        ASSERT_NE(openRows({4, 1, ORVL::fixtures::kArtsShortArt}), nullptr);
        LeagueSectsItem* none = owner->m_vRows[0];
        EXPECT_EQ(text(none->m_pLevelText), "等级0/10");
        EXPECT_EQ(text(none->m_pConditionText), "练功房-级以上");
        EXPECT_EQ(frameOf(none, LeagueSectsItem::kIconTag), 4);
        // No upgrade runs: the upgrade button alone, and a tap where the speed-up would stand does nothing.
        EXPECT_TRUE(shown(none, LeagueSectsItem::kUpgradeTag));
        EXPECT_FALSE(shown(none, LeagueSectsItem::kSpeedUpTag));
        CSprite* speedUp = ScreenHarness::spriteOf(none, LeagueSectsItem::kSpeedUpTag);
        ASSERT_NE(speedUp, nullptr);
        // The hidden button is tapped through its rectangle, moved by the row's position. Its
        // bounds remain while it is invisible, so the tap lands where it would stand.
        screen.tapRect(none->getX() + speedUp->getX(), none->getY() + speedUp->getY(), speedUp->getWidth(),
                       speedUp->getHeight());
        EXPECT_TRUE(owner->m_vCalls.empty());
        // Both reach the top by different ways, one by its last level and one by having no row for
        // the next, and have to look the same apart from level and value.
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
    {
        SCOPED_TRACE("an INT32_MAX level is the top; upgrades that start at INT32_MAX and INT32_MIN");
        // Adding one to this level would overflow 32 bits and could make the art look far below
        // its top. The text has to show the number unchanged and report the maximum.
        data->m_stLeagueData.practices[2].level = INT32_MAX;
        const int kUp = ORVL::fixtures::kArtsUpgrading;
        // The end, 2147483647 + 10800, lies beyond 32 bits, so the expected text is worked out in
        // 64 bits. The start is still ahead, which makes the elapsed time negative and the bar 0.
        data->m_stLeagueData.practices[kUp].upgradeStartTime = INT32_MAX;
        ASSERT_NE(openRows({2, kUp}), nullptr);
        EXPECT_EQ(text(owner->m_vRows[0]->m_pLevelText), "等级2147483647/10");
        EXPECT_EQ(text(owner->m_vRows[0]->m_pConditionText), "已达最大等级");
        LeagueSectsItem* far = owner->m_vRows[1];
        EXPECT_EQ(text(far->m_pTimerText), leagueCountDownText(int64_t{INT32_MAX} + 10800 - data->getServerNow()));
        EXPECT_EQ(far->m_pBar->m_llCurVal, 0) << "the elapsed part held at 0";
        EXPECT_TRUE(owner->m_vQueryTimes.empty());
        ORVL::TLeagueMineParamOut mine;
        // Now the end is long past, and the row asks as soon as it is shown. The answer therefore
        // has to be in place before openRows; it is copied after the change, so it reports the
        // same upgrade still running.
        data->m_stLeagueData.practices[kUp].upgradeStartTime = INT32_MIN;
        mine.league = data->m_stLeagueData;
        mine.self = data->m_stProfile.leagueSelf;
        screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE,
                                             standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        ASSERT_NE(openRows({kUp}), nullptr);
        ASSERT_TRUE(settle());
        // The count is taken at the row and at the server, so a query asked twice and one that
        // never left would both show.
        EXPECT_EQ(owner->m_vQueryTimes.size(), 1u) << "long ended: one query at once";
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), 1u);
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
        // Pairs of resource type and amount. Type 1 is the one weighed against the funds below and
        // the one that prices a speed-up.
        Entries costs, speedUp;
        // The server time of the tap. The price goes by minutes begun: 10200 s are 170 minutes, at
        // 10 each 1700; 59 s count as one minute and cost 10, 61 s as two and cost 20.
        int64_t now;
        int tag;
        std::string toast;
        // The cost stays 0 for a plain upgrade, since only a speed-up is priced here. A price of
        // INT32_MAX times 170 minutes no longer fits the field and is expected at INT32_MAX.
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
        // A toast left from the case before would otherwise be read as this one's, above all where
        // no toast is expected.
        hideToast();
        setServerNow(c.now);
        roomLevel() = c.room;
        data->m_stLeagueData.funds = c.funds;
        // The costs are read from the row of the current level, 2 for art 1 and 3 for the
        // upgrading one. Both lists are replaced whole, so the fixture's own prices do not mix
        // into a case.
        const int32_t level = data->m_stLeagueData.practices[c.art].level;
        artRow(c.art, level).upgradeCosts = items(c.costs);
        artRow(c.art, level).speedUpCosts = items(c.speedUp);
        // A row shown after the end asks at once; the server still reports the upgrade.
        ORVL::TLeagueMineParamOut mine;
        // Copied after the room and the funds are set: a successful answer brings the league data
        // with it, and an older copy would undo the case's inputs before the tap.
        mine.league = data->m_stLeagueData;
        mine.self = data->m_stProfile.leagueSelf;
        screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE,
                                             standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        ASSERT_NE(openRows({c.art}), nullptr);
        ASSERT_TRUE(settle());
        // Only the case 130 s past the end asks on being shown. The cases 59 s and 61 s before it
        // must stay silent.
        EXPECT_EQ(owner->m_vQueryTimes.size(), c.now > kNow + 10200 ? 1u : 0u);
        // The ticks of the showing moved the clock: the tap at the case's second.
        setServerNow(c.now);
        ASSERT_NO_FATAL_FAILURE(tapRow(0, c.tag));
        EXPECT_EQ(toast(), c.toast);
        // The owner is called even when the check fails, with canDo false and beside the toast.
        // The screen, not the row, has the last word.
        ASSERT_EQ(owner->m_vCalls.size(), 1u);
        const UpgradeCall& got = owner->m_vCalls[0];
        EXPECT_EQ(got.canDo, c.call.canDo);
        EXPECT_EQ(got.speedUp, c.call.speedUp);
        EXPECT_EQ(got.cost, c.call.cost);
        EXPECT_EQ(got.itemId, c.call.itemId);
    }
    {
        SCOPED_TRACE("an art without a league record nor configuration fails its upgrade");
        hideToast();
        setServerNow(kNow);
        // Checked first, because an earlier bracket access to this art would have inserted a
        // record and the case would test something else.
        ASSERT_EQ(data->m_stLeagueData.practices.count(12), 0u);
        ASSERT_NE(openRows({12}), nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(0, LeagueSectsItem::kUpgradeTag));
        EXPECT_EQ(toast(), "没达到升级条件");
        ASSERT_EQ(owner->m_vCalls.size(), 1u);
        EXPECT_FALSE(owner->m_vCalls[0].canDo);
        EXPECT_EQ(owner->m_vCalls[0].itemId, 12);
    }
    {
        SCOPED_TRACE("the top level: the upgrade button only toasts");
        hideToast();
        setServerNow(kNow);
        // The toast here differs from the one for a failed condition, so the top level has to be
        // tested before the room and the stocks.
        data->m_stLeagueData.practices[1].level = ORVL::fixtures::kArtsLevels;
        ASSERT_NE(openRows({1}), nullptr);
        ASSERT_NO_FATAL_FAILURE(tapRow(0, LeagueSectsItem::kUpgradeTag));
        EXPECT_EQ(toast(), "当前已达最大等级");
        ASSERT_EQ(owner->m_vCalls.size(), 1u);
        EXPECT_FALSE(owner->m_vCalls[0].canDo);
    }
}

// One row is followed through its whole life: running, ended without the server agreeing, sped up,
// and finished. The blocks build on each other, as the query count and the clock carry on from one
// to the next.
TEST_F(LeagueArtsTest, TheCountDownEndsInAtMostFiveQueries100sApartUntilASpeedUp) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    const int kUp = ORVL::fixtures::kArtsUpgrading;
    // The server keeps reporting the upgrade running: its answer is the league as it stands.
    ORVL::TLeagueMineParamOut mine;
    // Kept for the whole test: the last block changes this same record and sets it as the answer
    // again.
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
        // 10200 s are 2 hours and 50 minutes; the parts are written without leading zeros.
        EXPECT_EQ(text(row->m_pTimerText), "0天2:50:0");
        // A lower bound, because the frames of the showing may already have moved the clock past
        // the 600 s of the start.
        EXPECT_GE(row->m_pBar->m_llCurVal, 600);
    }
    {
        SCOPED_TRACE("one second before the end: no query yet");
        const int64_t end = kNow + 10200;
        // Jumps to two seconds before the end, so that the following second() stands at one second
        // left, the last moment at which no query may go out.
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
        // Five queries take about 400 s. Running for 700 leaves time for a sixth and a seventh, so
        // their absence shows the limit. The loop stops on a fatal failure by itself, since an
        // assertion in second() only leaves that function.
        for (int i = 0; i < 700 && !HasFatalFailure(); ++i)
            second();
        ASSERT_EQ(owner->m_vQueryTimes.size(), 5u);
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), 5u);
        for (size_t i = 1; i < owner->m_vQueryTimes.size(); ++i) {
            // The distance is measured on the server clock as the owner noted it, not by counting
            // loops, so a drift of the frames shows up here.
            const int64_t gap = owner->m_vQueryTimes[i] - owner->m_vQueryTimes[i - 1];
            // 100 ticks of a second each, each tick's own frame on top.
            EXPECT_GE(gap, 100) << i;
            EXPECT_LE(gap, 105) << i;
        }
        EXPECT_TRUE(owner->m_vCalls.empty());
    }
    {
        SCOPED_TRACE("a speed-up click restarts the count: the next tick queries again");
        // The five tries are used up at this point, so a sixth query can only come from the click.
        // It comes on the next tick and not after another 100 s.
        ASSERT_NO_FATAL_FAILURE(tapRow(0, LeagueSectsItem::kSpeedUpTag));
        ASSERT_EQ(owner->m_vCalls.size(), 1u);
        EXPECT_TRUE(owner->m_vCalls[0].speedUp);
        EXPECT_EQ(owner->m_vCalls[0].cost, 0) << "the end is long past";
        ASSERT_NO_FATAL_FAILURE(second());
        EXPECT_EQ(owner->m_vQueryTimes.size(), 6u);
    }
    {
        SCOPED_TRACE("the server's upgrade done: level 4, no further query");
        // The query answered with this record is the seventh. With the level at 4 and the start at
        // 0 the row has no upgrade to count down.
        mine.league.practices[kUp].level = 4;
        mine.league.practices[kUp].upgradeStartTime = 0;
        screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE,
                                             standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        // The sixth query went out one second after the click, so 101 seconds are enough to reach
        // the next one, 100 ticks later.
        for (int i = 0; i < 101 && !HasFatalFailure(); ++i)
            second();
        EXPECT_EQ(owner->m_vQueryTimes.size(), 7u);
        EXPECT_EQ(text(row->m_pLevelText), "等级4/5");
        EXPECT_FALSE(on(row->m_pBar));
        EXPECT_TRUE(shown(row, LeagueSectsItem::kUpgradeTag));
        // Two full intervals of 100 s without a query: the row has stopped asking, although it has
        // tries left since the click.
        for (int i = 0; i < 200 && !HasFatalFailure(); ++i)
            second();
        EXPECT_EQ(owner->m_vQueryTimes.size(), 7u);
    }
}

// Drives the real study room. The league's held level of an art sets how far the player may study
// it, and the player's contribution pays for it.
class StudyRoomTest : public LeagueArtsScreen {
protected:
    // The room shown anew from the home, the player's contribution set.
    CheatStudyRoom* openRoom(int32_t contribution) {
        // Set before the room is made, as its contribution line and its cards are filled from the
        // data when it is shown.
        ownMember()->contribution = contribution;
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        // Without clearing, the room last made would come back with its state; most cases want a
        // new one. The check for the remembered tab leaves this step out on purpose.
        SceneManager::getInstance()->clearScene(SCENE_CHEAT_STUDY_ROOM);
        screen.showScene(SCENE_CHEAT_STUDY_ROOM, nullptr, true);
        screen.tick();
        room = screen.currentScene<CheatStudyRoom>(SCENE_CHEAT_STUDY_ROOM);
        if (room == nullptr)
            ADD_FAILURE() << "the study room is not shown";
        return room;
    }
    // The result points into the league's member list, and an answer from the server may replace
    // that list. Callers therefore fetch it again after a reply instead of keeping it.
    ORVL::TLeaguePlayersDb* ownMember() {
        for (ORVL::TLeaguePlayersDb& m : data->m_stLeagueData.players)
            if (m.uid == uid())
                return &m;
        ADD_FAILURE() << "no own member record";
        // A stand-by record lets callers go on after the failure is recorded, without testing for
        // null themselves.
        static ORVL::TLeaguePlayersDb none;
        return &none;
    }
    // A child of the list that is not a card stays in the result as null, so the positions and the
    // count still match the list.
    std::vector<CheatRoomItem*> rows() {
        std::vector<CheatRoomItem*> out;
        for (Component* c : room->m_pList->getList())
            out.push_back(dynamic_cast<CheatRoomItem*>(c));
        return out;
    }
    // Searches the list at each call, because a redraw may have put other cards in it since the
    // last one.
    CheatRoomItem* row(int art) {
        for (CheatRoomItem* r : rows())
            if (r != nullptr && r->m_nArtId == art)
                return r;
        ADD_FAILURE() << "no row of art " << art;
        return nullptr;
    }
    void tapRoom(int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(room, tag)); }
    // A row's study button (the five cards of tab 1 all stand in view).
    void study(int art) {
        CheatRoomItem* r = row(art);
        ASSERT_NE(r, nullptr);
        ScrollList* list = room->m_pList;
        // The card stands inside the list, so both offsets have to be added to reach the screen.
        ASSERT_TRUE(screen.tapSprite(r, CheatRoomItem::kStudyTag, list->getX() + r->getX(), list->getY() + r->getY()))
            << "the study button of art " << art;
        screen.tick();
    }
    // Has to be queued before the frames that carry the request run. It answers one study: spent
    // is taken from the contribution, so 100 spent out of 100 leaves the line at 0.
    void studyReply(int art, int32_t level, int32_t spent) {
        ORVL::TLeaguePlayerPracticeParamOut out;
        out.study.practiceId = art;
        out.study.level = level;
        out.study.contributionCost = spent;
        screen.server()->scenario().queueReply(CMD_LEAGUE_STUDY_CHEATS,
                                               standin::recordReply(CMD_LEAGUE_STUDY_CHEATS, out).reply);
    }
    // Takes 64 bits so that the limits of int32 can be passed as they are. The two spaces inside
    // the text belong to the expected line.
    static std::string levelLine(int64_t level, int64_t ceiling) {
        return kKey + "修炼重数  " + kWhite + std::to_string(level) + "/" + std::to_string(ceiling);
    }
    static std::string effect(const std::string& name, int64_t bonus) {
        return kKey + name + kWhite + "  +" + std::to_string(bonus);
    }
    static std::string cost(int64_t value) { return kKey + "消耗 " + kWhite + std::to_string(value) + kKey + " 帮贡"; }
    // Empty while the room has made no dialog, so a missing message fails as a text mismatch and
    // not as a crash.
    std::string dialogText() { return room->m_pOkDialog != nullptr ? screen.joinedTexts(room->m_pOkDialog) : ""; }

    CheatStudyRoom* room = nullptr;
};

TEST_F(StudyRoomTest, RowsShowStudiedLevelsCeilingsAndEffectsByTab) {
    ASSERT_NO_FATAL_FAILURE(startWorld(1));
    // An id outside the named arts, studied from level 1.
    data->m_stConfData.cheatsPractices[12][1].artId = 12;
    // The cost is not set and therefore stays 0, which the card of art 12 is expected to show on
    // the second tab.
    data->m_stConfData.cheatsPractices[12][1].attributeBonus = 7;
    ASSERT_NE(openRoom(450), nullptr);
    {
        SCOPED_TRACE("tab 1: arts 1 to 5, the contribution line");
        EXPECT_EQ(text(room->m_pBangGongText), kKey + "帮贡 " + kWhite + "450");
        EXPECT_EQ(frameOf(room, CheatStudyRoom::kTab1Tag), 1);
        EXPECT_EQ(frameOf(room, CheatStudyRoom::kTab2Tag), 0);
        std::vector<int> arts;
        for (CheatRoomItem* r : rows())
            arts.push_back(r != nullptr ? r->m_nArtId : -1);
        EXPECT_EQ(arts, (std::vector<int>{1, 2, 3, 4, 5}));
        // The third card carries its position in the list, 2, and its art, 3, as its two values; a
        // tap on the card can be traced to an art by them.
        EXPECT_EQ(rows()[2]->getIntValue(0), 2);
        EXPECT_EQ(rows()[2]->getIntValue(1), 3);
    }
    struct Case {
        const char* name;
        int art;
        // The digits show the level the league holds, the level line the player's own against the
        // ceiling. A studied level gives 50 each, so level 2 reads +100 and the next +150. The
        // cost is 100 for each number of the next level: 300 from 2 to 3, 500 from 4 to 5.
        std::string digits, level, now, next, cost;
    } tab1[] = {
        {"art 1: held at 2 (ceiling 3), studied 2", 1, "2", levelLine(2, 3), effect("镖队气血", 100),
         effect("镖队气血", 150), cost(300)},
        {"art 3: held at 3 (ceiling 5), studied 4", 3, "3", levelLine(4, 5), effect("镖队内攻", 200),
         effect("镖队内攻", 250), cost(500)},
        {"art 4: no league record counts as level 1; level 0 reads +0", 4, "1", levelLine(0, 1), effect("镖队外防", 0),
         effect("镖队外防", 50), cost(100)},
    };
    for (const Case& c : tab1) {
        SCOPED_TRACE(c.name);
        CheatRoomItem* r = row(c.art);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(r->m_pLevelDigits, nullptr);
        EXPECT_STREQ(r->m_pLevelDigits->getString(), c.digits.c_str());
        EXPECT_EQ(text(r->m_pLevelText), c.level);
        EXPECT_EQ(text(r->m_pEffectText), c.now);
        EXPECT_EQ(text(r->m_pNextEffectText), c.next);
        EXPECT_EQ(text(r->m_pCostText), c.cost);
        EXPECT_EQ(frameOf(r, CheatRoomItem::kIconTag), c.art);
    }
    {
        SCOPED_TRACE("tab 2: arts 6 to 11 and 12; the tabs' frames follow");
        // Arts 6 and up belong to the second tab, the unnamed art 12 among them, so an id the
        // client has no name for still gets its card.
        tapRoom(CheatStudyRoom::kTab2Tag);
        EXPECT_EQ(room->m_nTab, 2);
        EXPECT_EQ(frameOf(room, CheatStudyRoom::kTab1Tag), 0);
        EXPECT_EQ(frameOf(room, CheatStudyRoom::kTab2Tag), 1);
        std::vector<int> arts;
        for (CheatRoomItem* r : rows())
            arts.push_back(r != nullptr ? r->m_nArtId : -1);
        EXPECT_EQ(arts, (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
    }
    // The ceiling comes from the row of the held level in the league's table. A level beyond that
    // table's rows gives 0, while an art that is missing from it altogether gives 10.
    Case tab2[] = {
        {"art 10 held at 3 beyond its two rows: the ceiling 0", ORVL::fixtures::kArtsShortArt, "3", levelLine(0, 0),
         effect("镖队木攻", 0), effect("镖队木攻", 50), cost(100)},
        {"art 11 only in the study table: the ceiling 10, no top to pass (decided)", ORVL::fixtures::kArtsOnlyStudied,
         "1", levelLine(0, 10), effect("镖队木抗", 0), effect("镖队木抗", 50), cost(100)},
        {"art 12 has no name", 12, "1", levelLine(0, 10), effect("", 0), effect("", 7), cost(0)},
    };
    for (const Case& c : tab2) {
        SCOPED_TRACE(c.name);
        CheatRoomItem* r = row(c.art);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->m_pLevelDigits->getString(), c.digits.c_str());
        EXPECT_EQ(text(r->m_pLevelText), c.level);
        EXPECT_EQ(text(r->m_pEffectText), c.now);
        EXPECT_EQ(text(r->m_pNextEffectText), c.next);
        EXPECT_EQ(text(r->m_pCostText), c.cost);
    }
    {
        SCOPED_TRACE("the room reopens on the tab last chosen");
        // The scene is not cleared here, unlike in openRoom; the second tab has to survive the way
        // to the home scene and back.
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        screen.showScene(SCENE_CHEAT_STUDY_ROOM, nullptr, true);
        screen.tick();
        room = screen.currentScene<CheatStudyRoom>(SCENE_CHEAT_STUDY_ROOM);
        ASSERT_NE(room, nullptr);
        EXPECT_EQ(room->m_nTab, 2);
        EXPECT_EQ(rows().size(), 7u);
    }
    // held is the league's level and picks the ceiling; studied is the player's and picks both
    // effects. 7 studied levels read 7 * 50 = 350. A studied level of INT32_MAX has no next one to
    // add, and a negative one has no effect to show.
    struct Edge {
        const char* name;
        int32_t held, studied;
        std::string level, now, next;
    } edges[] = {
        {"the next level past the top ceiling (7 under key 4) reads the top", 5, 7, levelLine(7, 9),
         effect("镖队气血", 350), "已达最大等级"},
        {"INT32_MAX studied: the next level is held there", 5, INT32_MAX, levelLine(INT32_MAX, 9), "已达最大等级",
         "已达最大等级"},
        {"INT32_MIN studied", 5, INT32_MIN, levelLine(INT32_MIN, 9), effect("镖队气血", 0), effect("镖队气血", 0)},
        {"INT32_MAX held: no row, the ceiling 0", INT32_MAX, 2, levelLine(2, 0), effect("镖队气血", 100),
         effect("镖队气血", 150)},
        {"INT32_MIN held", INT32_MIN, 2, levelLine(2, 0), effect("镖队气血", 100), effect("镖队气血", 150)},
    };
    // The block above left the room on the second tab, and art 1 has its card on the first.
    room->m_nTab = 1;
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        data->m_stLeagueData.practices[1].level = e.held;
        data->m_stProfile.leagueSelf.practices[1].level = e.studied;
        ASSERT_NE(openRoom(450), nullptr);
        CheatRoomItem* r = row(1);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r->m_pLevelDigits->getString(), std::to_string(e.held).c_str());
        EXPECT_EQ(text(r->m_pLevelText), e.level);
        EXPECT_EQ(text(r->m_pEffectText), e.now);
        EXPECT_EQ(text(r->m_pNextEffectText), e.next);
    }
    // The screens have looked up arts and levels without rows by now. A lookup with brackets would
    // have added empty rows to the shared configuration, which these counts would show.
    EXPECT_EQ(data->m_stConfData.cheats.count(ORVL::fixtures::kArtsOnlyStudied), 0u) << "nothing is inserted";
    EXPECT_EQ(data->m_stConfData.cheats[1].size(), static_cast<size_t>(ORVL::fixtures::kArtsLevels));
}

TEST_F(StudyRoomTest, StudyingSendsTheArtAndLeavingAfterASuccessAsksTheTeamOnce) {
    ASSERT_NO_FATAL_FAILURE(startWorld(1));
    // A standing answer with no teams in it, so that a team query sent at the wrong moment is
    // answered too and shows in the count instead of blocking the queue.
    screen.server()->scenario().setReply(
        CMD_GENERAL_INFO_TEAMS, standin::bareReply(CMD_GENERAL_INFO_TEAMS, std::vector<ORVL::TGeneralInfo>()).reply);
    {
        SCOPED_TRACE("art 2 at 1 of ceiling 1: the ceiling's toast, nothing sent");
        ASSERT_NE(openRoom(1000), nullptr);
        // The contribution of 1000 would pay for the step, so the toast can only come from the
        // ceiling.
        ASSERT_NO_FATAL_FAILURE(study(2));
        EXPECT_EQ(toast(), "可修炼重数已达到上限");
        hideToast();
    }
    {
        SCOPED_TRACE("art 4 from 0: 99 against a cost of 100 is short");
        ASSERT_NE(openRoom(99), nullptr);
        ASSERT_NO_FATAL_FAILURE(study(4));
        EXPECT_EQ(toast(), "帮贡不足，不能修炼");
        hideToast();
        // Frames have to run before the count is read, or a request still waiting in the queue
        // would pass as not sent.
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_LEAGUE_STUDY_CHEATS), 0u);
    }
    {
        SCOPED_TRACE("INT32_MIN contribution is short too");
        // A check that subtracts the cost in 32 bits would overflow here and could come out as
        // enough.
        ASSERT_NE(openRoom(INT32_MIN), nullptr);
        ASSERT_NO_FATAL_FAILURE(study(4));
        EXPECT_EQ(toast(), "帮贡不足，不能修炼");
        hideToast();
    }
    {
        SCOPED_TRACE("leaving without a study sends nothing");
        tapRoom(CheatStudyRoom::kBackTag);
        // The team query is tied to a successful study, and both refusals above happened before a
        // request was sent.
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GENERAL_INFO_TEAMS), 0u);
    }
    {
        SCOPED_TRACE("100 studies art 4 with the waiting indicator; the answer redraws the row");
        ASSERT_NE(openRoom(100), nullptr);
        // The contribution equals the cost exactly, the lowest amount that passes.
        studyReply(4, 1, 100);
        ASSERT_NO_FATAL_FAILURE(study(4));
        EXPECT_EQ(toast(), "");
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_LEAGUE_STUDY_CHEATS), 1u);
        const auto asked = lastRecord<ORVL::TLeagueStudyCheatsParamIn>(CMD_LEAGUE_STUDY_CHEATS);
        EXPECT_EQ(asked.uid, uid());
        EXPECT_EQ(asked.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_EQ(asked.practiceId, 4);
        // A successful answer marks the teams as out of date. Nothing is asked for yet; the query
        // waits until the player leaves.
        EXPECT_EQ(room->m_bTeamInfoDirty, 1);
        EXPECT_EQ(text(room->m_pBangGongText), kKey + "帮贡 " + kWhite + "0");
        EXPECT_EQ(text(row(4)->m_pLevelText), levelLine(1, 1));
    }
    {
        SCOPED_TRACE("a second study in the same visit; leaving sends 57 once, without the waiting indicator");
        ownMember()->contribution = 1000;
        // The first study reached the ceiling of 1. Raising the league's level lifts it, and since
        // the data is changed behind the room's back, refresh has to redraw the cards before the
        // tap.
        data->m_stLeagueData.practices[4].level = 2;
        room->refresh();
        studyReply(4, 2, 200);
        ASSERT_NO_FATAL_FAILURE(study(4));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_LEAGUE_STUDY_CHEATS), 2u);
        tapRoom(CheatStudyRoom::kBackTag);
        // Starts as true so that the check below fails if the query is found in neither place.
        bool waiting = true;
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        // The query may still wait in the list or may already be the task in progress, depending
        // on the frame, so both are searched. This has to happen before settle, which finishes it.
        for (const TTransTaskParam* task : queue->m_vTasks)
            if (task->cmd == CMD_GENERAL_INFO_TEAMS)
                waiting = task->showWaiting;
        if (queue->isBusy() && queue->m_stCurTask.cmd == CMD_GENERAL_INFO_TEAMS)
            waiting = queue->m_stCurTask.showWaiting;
        EXPECT_FALSE(waiting);
        ASSERT_TRUE(settle());
        // Two studies in one visit, and still one query: the mark is a flag and not a count.
        ASSERT_EQ(sent(CMD_GENERAL_INFO_TEAMS), 1u);
        EXPECT_EQ(lastRecord<ORVL::TQueryGeneralInfoTeamParamIn>(CMD_GENERAL_INFO_TEAMS).uid, uid());
    }
    {
        SCOPED_TRACE("shown again the flag is cleared: leaving sends nothing more");
        ASSERT_NE(openRoom(0), nullptr);
        // The room is a new one here, so the mark of the visit before must not come along.
        EXPECT_EQ(room->m_bTeamInfoDirty, 0);
        tapRoom(CheatStudyRoom::kBackTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GENERAL_INFO_TEAMS), 1u);
    }
    {
        SCOPED_TRACE("a refused study: the server's text; the row keeps its figures and leaving sends nothing");
        ASSERT_NE(openRoom(1000), nullptr);
        screen.server()->scenario().queueReply(
            CMD_LEAGUE_STUDY_CHEATS,
            standin::recordReply(CMD_LEAGUE_STUDY_CHEATS, ORVL::TLeaguePlayerPracticeParamOut(), 9).reply);
        // Taken before the tap to compare with the card after the refusal, whatever level the
        // fixture gives art 5.
        const std::string before = text(row(5)->m_pLevelText);
        ASSERT_NO_FATAL_FAILURE(study(5));
        ASSERT_TRUE(settle());
        // The count runs through the whole test: two accepted studies and this refused one.
        EXPECT_EQ(sent(CMD_LEAGUE_STUDY_CHEATS), 3u);
        EXPECT_EQ(dialogText(), "操作失败，错误码：9");
        EXPECT_EQ(text(row(5)->m_pLevelText), before);
        EXPECT_EQ(room->m_bTeamInfoDirty, 0);
    }
}

TEST_F(StudyRoomTest, TheDonateButtonOpensTheVoucherTabAndADonationRebuildsPanelAndRoom) {
    ASSERT_NO_FATAL_FAILURE(startWorld(1));
    LeagueListWorld::hold(*data, 3, 5, 5, 0, 0);
    ASSERT_NE(openRoom(40), nullptr);
    // The same panel object serves the whole test. A donation rebuilds its content, so its rows
    // are reached through it each time and not kept.
    ResourceDonatePanel* panel = room->m_pDonatePanel;
    {
        SCOPED_TRACE("the donate button: the panel on its voucher tab");
        tapRoom(CheatStudyRoom::kDonateTag);
        // An index of 0 or more means that the panel is open among the room's pop-ups.
        EXPECT_LE(0, room->getPopComponentIndexOf(panel));
        EXPECT_EQ(panel->m_nType, ResourceDonatePanel::kTypeGold);
        EXPECT_TRUE(panel->m_pGoldRow->isVisible());
    }
    {
        SCOPED_TRACE("a stone donation: the toast, the panel rebuilt on the stone tab, the room redrawn");
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, ResourceDonatePanel::kStoneTabTag));
        ORVL::TLeagueContributeParamOut out;
        out.donate.resourceKind = 2;
        out.donate.contributionGained = 5;
        out.donate.amount = 10;
        out.donate.leagueTotal = 1810;
        // The answer carries the whole member record. It starts as a copy of the player's own, so
        // only the contribution changes, from 40 by the 5 gained to 45.
        out.member = *ownMember();
        out.member.contribution = 45;
        screen.server()->scenario().queueReply(CMD_DONATE, standin::recordReply(CMD_DONATE, out).reply);
        ASSERT_NO_FATAL_FAILURE(
            tapSprite(panel->m_pStoneRow, DonateResource::kDonateTag, panel->getX(), panel->getY()));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_DONATE), 1u);
        EXPECT_EQ(toast(), "捐献成功");
        // The panel stays open on the tab the donation came from. A rebuild that fell back to the
        // voucher tab it was opened on would fail in the next line.
        EXPECT_LE(0, room->getPopComponentIndexOf(panel));
        EXPECT_EQ(panel->m_nType, ResourceDonatePanel::kTypeStone);
        EXPECT_TRUE(panel->m_pStoneRow->isVisible());
        EXPECT_EQ(text(room->m_pBangGongText), kKey + "帮贡 " + kWhite + "45");
        // The cards survive the redraw with their figures; only the contribution line above them
        // has changed.
        EXPECT_EQ(text(row(4)->m_pCostText), cost(100));
    }
    {
        SCOPED_TRACE("a refused donation: the server's text");
        screen.server()->scenario().queueReply(
            CMD_DONATE, standin::recordReply(CMD_DONATE, ORVL::TLeagueContributeParamOut(), 11).reply);
        ASSERT_NO_FATAL_FAILURE(
            tapSprite(panel->m_pStoneRow, DonateResource::kDonateTag, panel->getX(), panel->getY()));
        ASSERT_TRUE(settle());
        // The refused donation did reach the server, so the text comes from its answer and not
        // from a check in the client.
        EXPECT_EQ(sent(CMD_DONATE), 2u);
        EXPECT_EQ(dialogText(), "操作失败，错误码：11");
    }
}

TEST_F(LeagueArtsTest, WithoutTheirLayoutsAndPicturesTheRowsDrawWhatTheyHave) {
    ASSERT_NO_FATAL_FAILURE(startWorld(6, withoutArt()));
    ASSERT_NE(openRows({1, ORVL::fixtures::kArtsUpgrading}), nullptr);
    LeagueSectsItem* idleRow = owner->m_vRows[0];
    LeagueSectsItem* running = owner->m_vRows[1];
    // The texts are made in code and filled from the data, so they read the same as with the full
    // project; they merely stand at 0 for want of a layout.
    EXPECT_EQ(text(idleRow->m_pLevelText), "等级2/5");
    EXPECT_EQ(text(idleRow->m_pCostText2), kKey + "消耗沉香木" + kWhite + "400");
    EXPECT_EQ(idleRow->m_pLevelText->getX(), 0) << "empty bounds";
    EXPECT_EQ(ScreenHarness::spriteOf(idleRow, LeagueSectsItem::kUpgradeTag), nullptr);
    EXPECT_EQ(text(running->m_pTimerText), "0天2:50:0");
    // The buttons are missing: the owner hears the rows' own checks.
    EXPECT_TRUE(idleRow->doUpgrade(nullptr, nullptr));
    // The call made directly takes the place of the tap and runs the same check. The fixture's own
    // room level and stocks are enough for art 1.
    ASSERT_EQ(owner->m_vCalls.size(), 1u);
    EXPECT_TRUE(owner->m_vCalls[0].canDo);
    // Three seconds of frames let the running row's timer fire without a bar or buttons to update.
    // The end is still hours away, so no query may go out.
    screen.tickWithin(3000, [] { return false; });
    EXPECT_TRUE(owner->m_vQueryTimes.empty());
}

TEST_F(StudyRoomTest, WithoutTheirLayoutsAndPicturesTheRoomAndCardsDrawWhatTheyHave) {
    ASSERT_NO_FATAL_FAILURE(startWorld(1, withoutArt()));
    ASSERT_NE(openRoom(1000), nullptr);
    EXPECT_EQ(text(room->m_pBangGongText), kKey + "帮贡 " + kWhite + "1000");
    EXPECT_EQ(room->m_pBangGongText->getX(), 0) << "empty bounds";
    // The list still gets its five cards, since they come from the configured arts and not from
    // the layout.
    ASSERT_EQ(rows().size(), 5u);
    CheatRoomItem* r = row(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(text(r->m_pLevelText), levelLine(4, 5));
    EXPECT_EQ(text(r->m_pCostText), cost(500));
    // The card keeps a null button, so the steps that touch it have to allow for that.
    EXPECT_EQ(r->m_pStudyButton, nullptr);
    // The button is missing: the card's own step sends the study.
    EXPECT_TRUE(r->doUpgrade(nullptr, nullptr));
    // The answer can be queued after the call, because the request is only carried out by the
    // frames that settle runs.
    studyReply(3, 5, 500);
    ASSERT_TRUE(settle());
    EXPECT_EQ(sent(CMD_LEAGUE_STUDY_CHEATS), 1u);
    // The success is noted just as after a tap, so leaving this room would ask for the teams as
    // well.
    EXPECT_EQ(room->m_bTeamInfoDirty, 1);
}

} // namespace
} // namespace league_arts_test
} // namespace leaguetest
