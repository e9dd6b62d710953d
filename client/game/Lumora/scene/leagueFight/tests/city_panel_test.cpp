// The city panel and its city info view on the real client, headless through
// the screen harness over the map screen, against the stand-in server,
// with the test clock on Friday 13 March 2026 at noon and the device at UTC+8.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CityBattlePanelWorld.h"
#include "CommData.h"
#include "LFCityInfo.h"
#include "LFCityPanel.h"
#include "LFMapScene.h"
#include "LFReportPanel.h"
#include "LFToFightListPanel.h"
#include "LMGameSystem.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StringItem.h"
#include "StudioModel.h"
#include "fake_clock.h"
#include "sound_recorder.h"

namespace citypaneltest {

using namespace tessel;
using screentest::ScreenHarness;
using W = CityBattlePanelWorld;

// The declare test expects this number back from the client as decimal text in the uid field of
// the recorded request.
constexpr uint32_t kUid = 10001;
// Friday 13 March 2026, 12:00 at UTC+8: the battle day, before sign-in.
constexpr int64_t kFridayNoon = 1773374400;
// An index into the project's sprite list. The frameless picture test empties the actions of this
// sprite before the client starts.
constexpr int kCityPictureSprite = 25083;
// The scripted reply, the queue lookup and the recorded request in the button test are all keyed
// by this command, so they have to agree on it.
constexpr int kCmdEnterCityBattle = 260;

// Builds the opening tag that starts a coloured run of text. The colour goes in as literal text,
// so "-1" and "4294967295" give different strings although both stand for the same 32 bits,
// 0xFFFFFFFF. An expected value must therefore use the exact spelling the view writes.
std::string run(const char* colour) {
    return std::string("[meta fontSize=\"16\" fontColor=\"") + colour + "\" /]";
}
const std::string kW = run("4294967295");
const std::string kG = run("4278255360");

// Drives one panel through the real client data: a test edits data, fetches a city, shows it and
// reads the labels back. gtest builds a new fixture object for each test, but the blocks and table
// rows inside one test share the same data, so an erased key or row stays gone until that test
// puts it back.
class CityBattlePiecesPanel : public screentest::ScreenFixture {
protected:
    // The player at the post in the own league, the panel on the map screen.
    void start(int32_t post, ScreenHarness::Options options = {}) {
        // A fatal failure in a helper leaves only that helper, so start returns here, and its
        // callers wrap start in the same macro to stop the test before they use a null panel.
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        // The configuration has to be filled before the panel is built, because the constructor
        // already writes the siege time from it.
        W::addConf(data->m_stConfData);
        W::addPlayer(*data, post);
        setServerNow(kFridayNoon);
        // The button test counts click sounds, so sound is switched on here.
        data->m_stSetting.soundOn = true;
        map = new LFMapScene(screen.mainProject());
        // This panel is separate from the map screen's own m_pCityPanel, which opens by itself
        // when an answer arrives. The fixture does not delete it but registers it on the map's
        // recycle list.
        panel = new LFCityPanel(map);
        map->addToRecycleList(panel);
        screen.show(map);
        screen.tick();
    }
    // Hands back a copy, so a test can change defence, loss level or id for one show without
    // touching the stored city. A failed lookup is reported without stopping the test.
    ORVL::TCityInfo city(int32_t id) {
        ORVL::TCityInfo out;
        EXPECT_EQ(data->getCityInfo(id, out), 1) << "city " << id;
        return out;
    }
    void showCity(int32_t id) {
        panel->show(city(id));
        screen.tick();
    }
    // Open means being among the map screen's pop components; an index below 0 means the panel is
    // not there.
    bool open() const { return map->getPopComponentIndexOf(panel) >= 0; }
    // A null component counts as not visible, so an expected false also holds for a component that
    // does not exist.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    void tapPanel(int tag) {
        // The panel's own position is passed along with the tag to place the tap. A missing sprite
        // is a fatal failure, which is why callers wrap this helper too.
        ASSERT_TRUE(screen.tapSprite(panel, tag, panel->getX(), panel->getY())) << "no sprite " << tag;
        screen.tick();
    }
    // Counts every recorded path containing "click" so far, so tests compare the number before and
    // after a tap rather than expecting an absolute value.
    size_t clicks() const {
        size_t n = 0;
        for (const auto& call : lumora_test::SoundRecorder::recorded())
            n += call.path.find("click") != std::string::npos ? 1 : 0;
        return n;
    }
    bool queuedWithWaiting(int32_t cmd) {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        // A request may already have left the waiting list and become the current task by the time
        // the test looks, so both places are searched. The current task counts only while the
        // queue is busy.
        if (queue->isBusy() && queue->m_stCurTask.cmd == cmd)
            return queue->m_stCurTask.showWaiting;
        for (const TTransTaskParam* task : queue->m_vTasks)
            if (task->cmd == cmd)
                return task->showWaiting;
        ADD_FAILURE() << "no request " << cmd << " queued";
        return false;
    }
    // The action of the item icon object at that index, as the project holds it.
    int iconActionId(int index) {
        // Expected icon ids are read from the loaded project instead of being written into the
        // tests. A missing object or action gives -1.
        CABase* icons = screen.mainProject()->GetObject(LFCityInfo::kIconObject, TYPE_SPRITE);
        return icons != nullptr && icons->GetAction(index) != nullptr ? icons->GetAction(index)->m_nId : -1;
    }
    // Counts the actions actually attached to the view, which reveals an old icon left behind even
    // when the view's own pointers have moved on.
    size_t iconsOn(LFCityInfo* view) {
        size_t n = 0;
        for (int i = 0; i < view->getComponentsCount(); ++i)
            n += dynamic_cast<CAction*>(view->getComponent(i)) != nullptr ? 1 : 0;
        return n;
    }

    // In a POSIX zone string the sign counts hours west of UTC, so CST-8 means UTC+8. As a member
    // it is in force before the test body calls start.
    lumora_test::FixedTimeZone zone{"CST-8"};
    lumora_test::SoundRecorder sounds;
    LFMapScene* map = nullptr;
    LFCityPanel* panel = nullptr;
};

// The info view over the world's cities: owner, defence and its loss, the post
// rewards with their icons, the weekly rewards, the neighbour income and the privileges.
TEST_F(CityBattlePiecesPanel, TheInfoViewShowsOwnerDefenceRewardsNeighboursAndPrivileges) {
    ASSERT_NO_FATAL_FAILURE(start(3));
    LFCityInfo* view = panel->m_pCityInfo;
    ASSERT_NE(view, nullptr);
    // Points into the live configuration, so the defence table at the end of this test can change
    // the full defence that the view works with.
    ORVL::TCityCF* heldRow = &data->m_stConfData.cities[0];
    {
        SCOPED_TRACE("a held city: the own league, its rewards by post and kind 8, both neighbour rows");
        view->setCityInfo(city(W::kHeldCity));
        EXPECT_EQ(text(view->m_pOwnerText), W::kOwnLeagueName);
        EXPECT_EQ(text(view->m_pLevelText), "等级 5");
        EXPECT_EQ(text(view->m_pPowerText), "总战力 123456");
        ASSERT_NE(view->m_pLeaderIcon, nullptr);
        ASSERT_NE(view->m_pViceLeaderIcon, nullptr);
        ASSERT_NE(view->m_pOthersIcon, nullptr);
        EXPECT_EQ(view->m_pLeaderIcon->m_nId, iconActionId(15));
        EXPECT_EQ(view->m_pViceLeaderIcon->m_nId, iconActionId(14));
        EXPECT_EQ(view->m_pOthersIcon->m_nId, iconActionId(3));
        // Each icon is expected on its placeholder component; one axis is checked for the leader
        // icon and the other for the last icon.
        EXPECT_EQ(view->m_pLeaderIcon->getX(), view->m_pLeaderIconPos->getX());
        EXPECT_EQ(view->m_pOthersIcon->getY(), view->m_pOthersIconPos->getY());
        EXPECT_EQ(text(view->m_pLeaderCount), "x200");
        EXPECT_EQ(text(view->m_pViceLeaderCount), "x150");
        // Large amounts are shortened with 万, ten thousand, so this reads as 120000, while 200 and
        // 150 are written out in full.
        EXPECT_EQ(text(view->m_pOthersCount), "x12万");
        EXPECT_EQ(view->m_pOthersCount->getY(), view->getBaseInLayout(0, 10)->getY() + 88);
        EXPECT_EQ(text(view->m_pRewardText), kW + "帮派:帮派资金500\n" + kW + "成员:铜钱x20万,元宝x100\n");
        // The text joins two configured rows: the +15% line for any single neighbour, ending in a
        // space and a line break, then the +20% line for the group. The city names carry signed
        // colour values, so kW cannot stand in for run("-1") here.
        EXPECT_EQ(text(view->m_pNeighbourText), kW + "占领任意一座相邻城池额外收益" + kG + "+15% \n" + kW + "占领" +
                                                    run("-26317") + "洛阳," + run("-1") + "长安," + run("-1") +
                                                    "开封," + kW + "占领收益分别" + kG + "+20%");
        EXPECT_EQ(text(view->m_pPrivilegeText), kW + "每轮劫镖" + kG + "免费" + kW + "鼓舞2次 \n" + kW +
                                                    "每日秘境夺宝额外" + kG + "免费" + kW + "挑战1次");
        EXPECT_EQ(text(view->m_pRewardTimeLabel), "每周帮战结束2小时内发放奖励");
    }
    {
        SCOPED_TRACE("another league's city: kind 5, its packet row, privileges of 0 and 0");
        view->setCityInfo(city(W::kDeclaredCity));
        EXPECT_EQ(text(view->m_pOwnerText), "白虎帮");
        EXPECT_EQ(text(view->m_pRewardText), kW + "帮派:帮派资金300\n" + kW + "成员:铜钱x20万,元宝x100\n");
        EXPECT_EQ(text(view->m_pPrivilegeText), kW + "无");
        EXPECT_EQ(text(view->m_pLeaderCount), "") << "no leader row for this city";
        EXPECT_EQ(text(view->m_pOthersCount), "x50");
        // The held city shown just before had three icons on this same view. The view's list and
        // its attached components must both drop to one, otherwise icons would pile up from city
        // to city.
        EXPECT_EQ(view->m_vRewardIcons.size(), 1u);
        EXPECT_EQ(iconsOn(view), 1u) << "only the second city's icon stays";
    }
    {
        SCOPED_TRACE("a city without reward rows or neighbours, held by nobody listed");
        // Showing the held city first fills every label and icon, so the blanks checked next prove
        // that old content is cleared and not merely that nothing was ever written.
        view->setCityInfo(city(W::kHeldCity));
        view->setCityInfo(city(W::kBareCity));
        EXPECT_EQ(text(view->m_pOwnerText), "无");
        EXPECT_EQ(text(view->m_pLevelText), "等级 0");
        EXPECT_EQ(text(view->m_pPowerText), "总战力 0");
        for (StringItem* count : {view->m_pLeaderCount, view->m_pViceLeaderCount, view->m_pOthersCount})
            EXPECT_EQ(text(count), "");
        EXPECT_EQ(text(view->m_pRewardText), "");
        EXPECT_EQ(text(view->m_pNeighbourText), kW + "无");
        EXPECT_EQ(text(view->m_pDefenceText), kW + "0 守城" + kG + "0%" + kW + "战斗力") << "no city row";
        EXPECT_EQ(text(view->m_pDefenceLossText), "守城成功，城防值-0");
        EXPECT_EQ(iconsOn(view), 0u);
    }
    {
        SCOPED_TRACE("an entry without kind 6 and without the city's weekly kind");
        // Kind 6 holds the rewards by post and kind 5 is this city's weekly reward. Erasing both
        // leaves the city's entry present but without either kind, unlike the bare city, which has
        // no entry at all.
        auto& declared = data->m_stConfData.cityBattleRewards[W::kDeclaredCity];
        declared.erase(6);
        declared.erase(5);
        view->setCityInfo(city(W::kHeldCity));
        view->setCityInfo(city(W::kDeclaredCity));
        EXPECT_EQ(text(view->m_pLeaderCount), "");
        EXPECT_EQ(text(view->m_pOthersCount), "");
        // An entry without the weekly kind reads 无, whereas a city without any entry leaves the
        // text empty.
        EXPECT_EQ(text(view->m_pRewardText), "无");
        EXPECT_EQ(iconsOn(view), 0u);
    }
    {
        SCOPED_TRACE("two rows of one post: both icons go with the next city");
        auto& posts = data->m_stConfData.cityBattleRewards[W::kHeldCity][6];
        // A copy of the first row, so it names the same post. It is taken by value because the
        // push_back below may move the vector's elements.
        ORVL::TCityBattleRewardCF second = posts[0];
        second.rewardId = 3;
        second.amount = 7;
        posts.push_back(second);
        view->setCityInfo(city(W::kHeldCity));
        // Three original icons plus the one from the added row. m_pLeaderIcon can hold only the
        // later of the two leader icons, so clearing through the named pointers alone would leave
        // the earlier one on the view.
        EXPECT_EQ(iconsOn(view), 4u);
        EXPECT_EQ(view->m_pLeaderIcon->m_nId, iconActionId(3)) << "the later row's icon";
        EXPECT_EQ(text(view->m_pLeaderCount), "x7");
        view->setCityInfo(city(W::kBareCity));
        EXPECT_EQ(iconsOn(view), 0u);
        EXPECT_TRUE(view->m_vRewardIcons.empty());
    }
    {
        SCOPED_TRACE("a neighbour row of two cities alone; the group row alone");
        auto& rows = data->m_stConfData.cityRelationshipRewards;
        // The full list is copied first because pop_back removes the group row that is needed
        // again a few lines down. Row 0 is the any-neighbour row and row 1 the group row.
        const auto both = rows;
        rows.pop_back();
        view->setCityInfo(city(W::kDeclaredCity));
        EXPECT_EQ(text(view->m_pNeighbourText), kW + "占领任意一座相邻城池额外收益" + kG + "+15% \n");
        rows = {both[1]};
        view->setCityInfo(city(W::kOpenCity));
        EXPECT_EQ(text(view->m_pNeighbourText), kW + "占领" + run("-26317") + "洛阳," + run("-1") + "长安," +
                                                    run("-1") + "开封," + kW + "占领收益分别" + kG + "+20%");
    }
    // The percentage is defence times 100 over full defence, cut toward zero: INT32_MAX over 1000
    // gives 214748364, which needs a product wider than 32 bits. A full defence of 0 gives 0
    // instead of a division. The loss is 5% of the full defence per level, with the level held
    // within 1 to 4 and a negative result raised to 0. The expected 429496736 is the
    // single-precision result; exact arithmetic would give 429496729.
    const struct {
        const char* name;
        int32_t defence, maxDefence, lossLevel;
        std::string percent;
        std::string loss;
    } defences[] = {
        {"600 of 1000", 600, 1000, 1, "60", "50"},
        {"a full defence of 0", 600, 0, 1, "0", "0"},
        {"loss level 0 counts 1", 1000, 1000, 0, "100", "50"},
        {"loss level 2", 1000, 1000, 2, "100", "100"},
        {"loss level 9 counts 4", 1000, 1000, 9, "100", "200"},
        {"INT32_MAX defence and loss level", INT32_MAX, 1000, INT32_MAX, "214748364", "200"},
        {"INT32_MIN defence and loss level", INT32_MIN, 1000, INT32_MIN, "-214748364", "50"},
        {"INT32_MAX full defence", 600, INT32_MAX, 4, "0", "429496736"},
        {"a negative full defence loses nothing", 600, -1000, 2, "-60", "0"},
        {"INT32_MIN full defence", 600, INT32_MIN, 4, "0", "0"},
    };
    for (const auto& row : defences) {
        SCOPED_TRACE(row.name);
        // The full defence comes from the configuration row, while defence and loss level belong
        // to the city, so the row is changed in place and the others on a copy.
        heldRow->maxDefence = row.maxDefence;
        ORVL::TCityInfo c = city(W::kHeldCity);
        c.defence = row.defence;
        c.defenceLossLevel = row.lossLevel;
        view->setCityInfo(c);
        EXPECT_EQ(text(view->m_pDefenceText),
                  kW + std::to_string(row.defence) + " 守城" + kG + row.percent + "%" + kW + "战斗力");
        EXPECT_EQ(text(view->m_pDefenceLossText), "守城成功，城防值-" + row.loss);
    }
}

// What the panel writes for each standing of the player's league to the city,
// in the table's order, by post; the free test; the siege time.
TEST_F(CityBattlePiecesPanel, ThePanelPicksOneOfFourCasesByStandingAndPost) {
    ASSERT_NO_FATAL_FAILURE(start(5));
    EXPECT_EQ(text(panel->m_pSiegeTitle), "攻城时间");
    EXPECT_EQ(text(panel->m_pSiegeTimeLabel), "周五21:00攻城");
    // The player is the second and last roster entry. This must not be called after the pop_back
    // further down, which removes that entry.
    auto setPost = [&](int32_t post) { data->m_stLeagueData.players[1].position = post; };
    const std::string funds = run("4294962587") + "帮派资金 " + kW + "-800";
    // The cost label is placed relative to this layout component: 50 to the right for the prices
    // in gold and for no cost, but only 5 for the longer league funds text.
    CABase* costPlace = panel->getBaseInLayout(0, 3);
    ASSERT_NE(costPlace, nullptr);
    // Holding the city is tested before having declared on it, so a city that is both shows only
    // the repair side. On an open city posts 5 and 6 may declare and post 3 sees the no-war label.
    // The contribution is the price times 5000 over 10000: 20 gives 10 for a repair and 30 gives
    // 15 for an attack, and the free repair still earns its 10.
    const struct {
        const char* name;
        int32_t cityId, post;
        std::string state;
        bool declare, destroy, repair, noWar, icon, mark;
        std::string cost, defence, contribution;
        int costDx;
    } rows[] = {
        {"held and declared at once: held, two repairs of three free", W::kHeldCity, 3, "本帮派占领", false, false,
         true, false, false, true, "免费", "城防+1", "帮贡+10", 50},
        {"declared: the one free attack spent", W::kDeclaredCity, 3, "已宣战", false, true, false, false, true, true,
         "  30", "城防-1", "帮贡+15", 50},
        {"open, vice leader", W::kOpenCity, 5, "", true, false, false, false, false, true, funds, "", "", 5},
        {"open, leader", W::kBareCity, 6, "", true, false, false, false, false, true, funds, "", "", 5},
        {"open, elder", W::kOpenCity, 3, "", false, false, false, true, false, false, "", "", "", 50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The post has to be set before the city is shown, since showing is when the panel chooses
        // its case.
        setPost(row.post);
        showCity(row.cityId);
        EXPECT_TRUE(open());
        EXPECT_EQ(text(panel->m_pStateLabel), row.state);
        EXPECT_EQ(shown(panel->m_pDeclareButton), row.declare);
        EXPECT_EQ(shown(panel->m_pDestroyButton), row.destroy);
        EXPECT_EQ(shown(panel->m_pRepairButton), row.repair);
        EXPECT_EQ(shown(panel->m_pNoWarLabel), row.noWar);
        EXPECT_EQ(text(panel->m_pNoWarLabel), "所在帮派  未宣战");
        EXPECT_EQ(shown(panel->m_pCostIcon), row.icon);
        EXPECT_EQ(shown(panel->m_pMarkAction), row.mark);
        EXPECT_EQ(text(panel->m_pCostLabel), row.cost);
        EXPECT_EQ(panel->m_pCostLabel->getX(), costPlace->getX() + row.costDx);
        EXPECT_EQ(text(panel->m_pDefenceLabel), row.defence);
        EXPECT_EQ(text(panel->m_pContributionLabel), row.contribution);
        EXPECT_EQ(text(panel->m_pCityInfo->m_pOwnerText), row.cityId == W::kHeldCity       ? W::kOwnLeagueName
                                                          : row.cityId == W::kDeclaredCity ? "白虎帮"
                                                          : row.cityId == W::kOpenCity     ? "朱雀门"
                                                                                           : "无")
            << "the details follow the city";
    }
    {
        SCOPED_TRACE("not in the roster: not a leader");
        // The roster stays without the player for the rest of this test. The later blocks show the
        // held and bare cities and do not check anything that depends on the post.
        data->m_stLeagueData.players.pop_back();
        showCity(W::kOpenCity);
        EXPECT_FALSE(shown(panel->m_pDeclareButton));
        EXPECT_TRUE(shown(panel->m_pNoWarLabel));
    }
    // A repair is free while today's count is below the limit: 2 < 3 is free, 3 < 3 is not. No
    // entry counts as 0 repairs and a missing key as a limit of 0, so 0 < 0 costs the full 20. The
    // INT32_MIN row calls for a direct comparison, because 3 minus INT32_MIN does not fit in 32
    // bits.
    const struct {
        const char* name;
        int32_t repairsToday; // -1: no entry for the city
        const char* freeRepairs;
        bool free;
    } frees[] = {
        {"two of three", 2, "3", true},
        {"three of three", 3, "3", false},
        {"no entry", -1, "3", true},
        {"no entry and the key missing", -1, nullptr, false},
        {"INT32_MIN today", INT32_MIN, "3", true},
        {"INT32_MAX today", INT32_MAX, "2147483647", false},
        {"INT32_MIN free repairs", 0, "-2147483648", false},
    };
    for (const auto& row : frees) {
        SCOPED_TRACE(row.name);
        // Clearing the counts and erasing the key on each pass keeps the previous row's values
        // out, so that -1 and nullptr really mean absent.
        data->m_stProfile.cityRepairs.clear();
        if (row.repairsToday != -1)
            data->m_stProfile.cityRepairs[W::kHeldCity] = row.repairsToday;
        data->m_stConfData.commConf.erase("city_battle_free_repair_num");
        if (row.freeRepairs != nullptr)
            data->m_stConfData.commConf["city_battle_free_repair_num"] = row.freeRepairs;
        showCity(W::kHeldCity);
        EXPECT_EQ(text(panel->m_pCostLabel), row.free ? "免费" : "  20");
        EXPECT_EQ(shown(panel->m_pCostIcon), !row.free);
    }
    {
        SCOPED_TRACE("a missing trans key gives no contribution");
        data->m_stConfData.commConf.erase("city_battle_trans_percent");
        showCity(W::kHeldCity);
        // Without the key the factor is 0, so 20 times 0 gives 0 whatever the price is.
        EXPECT_EQ(text(panel->m_pContributionLabel), "帮贡+0");
    }
    {
        SCOPED_TRACE("city id 20 on a picture of fourteen frames");
        showCity(W::kBareCity);
        ASSERT_NE(panel->m_pCityPicture, nullptr);
        EXPECT_EQ(panel->m_pCityPicture->GetActionCount(), 14);
        // The frame is the city id modulo the frame count: 20 modulo 14 is 6.
        EXPECT_EQ(panel->m_pCityPicture->GetSubIndex(), 6);
        ORVL::TCityInfo negative = city(W::kBareCity);
        negative.cityId = -15;
        panel->show(negative);
        // In C++ -15 % 14 is -1, which is no valid frame, so the frame count is added to reach 13.
        EXPECT_EQ(panel->m_pCityPicture->GetSubIndex(), 13) << "a negative id gives a frame of the picture";
    }
    // Only the minute changes. The names give the second of the day: 21 × 3600 + 5 × 60 is 75900.
    // A one-digit minute must be padded, so 5 reads 21:05.
    const struct {
        const char* name;
        const char* minute;
        std::string text;
    } sieges[] = {{"first bout at 75900", "5", "周五21:05攻城"}, {"first bout at 76200", "10", "周五21:10攻城"}};
    for (const auto& row : sieges) {
        SCOPED_TRACE(row.name);
        data->m_stConfData.commConf["city_battle_begin_time_minute"] = row.minute;
        // A new panel is needed for each row because the siege text is written during
        // construction; it is read here without the panel ever being shown.
        auto* another = new LFCityPanel(map);
        map->addToRecycleList(another);
        EXPECT_EQ(text(another->m_pSiegeTimeLabel), row.text);
    }
}

// R and D from the defence, clamped before they become integers; the
// contribution in 64 bits, clamped.
TEST_F(CityBattlePiecesPanel, RepairAndAttackFollowTheDefenceAndTheContributionIsClamped) {
    ASSERT_NO_FATAL_FAILURE(start(3));
    // Both figures stay within 0 to 500. As the defence grows the repair gain falls and the attack
    // loss rises. The sign makes no difference: -6500 gives the same pair as 6500. The INT32
    // limits check that huge intermediate values are clamped before the conversion to an integer.
    const struct {
        int32_t defence;
        const char* repair;
        const char* attack;
    } rows[] = {
        {6500, "城防+1", "城防-214"},  {3250, "城防+500", "城防-0"},      {13000, "城防+0", "城防-500"},
        {3800, "城防+214", "城防-1"},  {7600, "城防+0", "城防-500"},      {1900, "城防+500", "城防-0"},
        {0, "城防+500", "城防-0"},     {INT32_MAX, "城防+0", "城防-500"}, {INT32_MIN, "城防+0", "城防-500"},
        {-6500, "城防+1", "城防-214"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.defence);
        // The same defence is put on a held and on a declared city, because the one label shows
        // the repair gain for the first and the attack loss for the second.
        ORVL::TCityInfo held = city(W::kHeldCity);
        held.defence = row.defence;
        panel->show(held);
        EXPECT_EQ(text(panel->m_pDefenceLabel), row.repair);
        ORVL::TCityInfo declared = city(W::kDeclaredCity);
        declared.defence = row.defence;
        panel->show(declared);
        EXPECT_EQ(text(panel->m_pDefenceLabel), row.attack);
    }
    // INT32_MAX times INT32_MAX is about 4.6e18, which still fits in 64 bits; over 10000 it is
    // about 4.6e14 and is clamped to INT32_MAX. The plus sign is fixed text, so a negative result
    // reads "+-". An empty price counts as 0.
    const struct {
        const char* cost;
        const char* percent;
        const char* contribution;
    } contributions[] = {
        {"20", "5000", "帮贡+10"},
        {"2147483647", "2147483647", "帮贡+2147483647"},
        {"-2147483648", "2147483647", "帮贡+-2147483648"},
        {"", "5000", "帮贡+0"},
    };
    for (const auto& row : contributions) {
        SCOPED_TRACE(row.cost);
        data->m_stConfData.commConf["city_battle_repair_yuanbao"] = row.cost;
        data->m_stConfData.commConf["city_battle_trans_percent"] = row.percent;
        showCity(W::kHeldCity);
        EXPECT_EQ(text(panel->m_pContributionLabel), row.contribution);
    }
    // Leading digits are used and the rest is ignored, so "12abc" gives 12, while absent, empty or
    // non-numeric values give 0. A number too large for 32 bits is held at INT32_MAX instead of
    // wrapping.
    const struct {
        const char* value;
        int count;
    } counts[] = {{nullptr, 0},
                  {"", 0},
                  {"3", 3},
                  {"12abc", 12},
                  {"abc", 0},
                  {"-2147483648", INT32_MIN},
                  {"2147483647", INT32_MAX},
                  {"99999999999", INT32_MAX}};
    for (const auto& row : counts) {
        SCOPED_TRACE(row.value == nullptr ? "absent" : row.value);
        data->m_stConfData.commConf.erase("city_battle_free_repair_num");
        if (row.value != nullptr)
            data->m_stConfData.commConf["city_battle_free_repair_num"] = row.value;
        EXPECT_EQ(panel->getConfCnt("city_battle_free_repair_num"), row.count);
    }
}

// Each button through a tap on the open panel: close hides; the lists and the
// repair and attack go to the map screen; declaring sends 260 with the waiting
// indicator; the panel stays open after each request.
TEST_F(CityBattlePiecesPanel, TheButtonsCloseAskTheMapScreenAndDeclareWar) {
    // Post 6 is needed because the last row taps the declare button, which is hidden from lower
    // posts such as 3.
    ASSERT_NO_FATAL_FAILURE(start(6));
    // Replies for all three commands are prepared before the first tap. Each carries a city, which
    // the map screen then opens in its own panel.
    ORVL::TEnterCityBattleOut entered;
    entered.city = city(W::kOpenCity);
    screen.server()->scenario().setReply(kCmdEnterCityBattle, standin::recordReply(kCmdEnterCityBattle, entered).reply);
    ORVL::TDestroyCityOut destroyed;
    destroyed.city = city(W::kDeclaredCity);
    screen.server()->scenario().setReply(258, standin::recordReply(258, destroyed).reply);
    ORVL::TRepairCityOut repaired;
    repaired.city = city(W::kHeldCity);
    screen.server()->scenario().setReply(259, standin::recordReply(259, repaired).reply);
    // Each row names the map screen's panel it opens or the request it queues.
    const struct {
        const char* name;
        int32_t cityId;
        int tag;
        CommonPopPanel* opens;
        int32_t cmd;
    } rows[] = {
        {"the challengers list", W::kDeclaredCity, LFCityPanel::kChallengersTag, map->m_pChallengePanel, 0},
        {"the reports on page 1", W::kDeclaredCity, LFCityPanel::kReportsTag, map->m_pReportPanel, 0},
        {"attack the defences", W::kDeclaredCity, LFCityPanel::kDestroyTag, nullptr, 258},
        {"repair", W::kHeldCity, LFCityPanel::kRepairTag, nullptr, 259},
        {"declare war", W::kOpenCity, LFCityPanel::kDeclareTag, nullptr, kCmdEnterCityBattle},
    };
    {
        SCOPED_TRACE("show twice: one copy on top, centred under the mask; no owner, no show");
        showCity(W::kHeldCity);
        showCity(W::kDeclaredCity);
        int copies = 0;
        for (int i = 0; i < map->getPopComponentsCount(); ++i)
            copies += map->getPopComponent(i) == panel ? 1 : 0;
        EXPECT_EQ(copies, 1);
        // The last pop component is the topmost one, so showing the panel again also brings it to
        // the front.
        EXPECT_EQ(map->getPopComponentIndexOf(panel), map->getPopComponentsCount() - 1);
        EXPECT_TRUE(map->m_bPopMaskEnabled);
        EXPECT_EQ(map->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(panel->getX(), (map->getWidth() - panel->getWidth()) / 2);
        EXPECT_EQ(panel->getY(), (map->getHeight() - panel->getHeight()) / 2);
        EXPECT_EQ(panel->m_stCity.cityId, W::kDeclaredCity);
        // Without an owner there is no map screen to open on, so show must return before copying
        // the city, and hide must cope as well.
        LFCityPanel orphan(nullptr);
        orphan.show(city(W::kHeldCity));
        EXPECT_EQ(orphan.m_stCity.cityId, 0) << "nothing copied without an owner";
        orphan.hide();
    }
    ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The report panel asks for its matches on opening: each row starts with
        // an idle queue, so its own request is the one the queue holds whatever
        // the stand-in's thread does meanwhile.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !queue->isBusy() && queue->queuedCount() == 0; }));
        // The map screen's city is the one its own panel opened last.
        map->m_stCity = city(row.cityId);
        // Answers to earlier rows may have opened the map screen's own panel above this one.
        // Showing the panel again puts it on top, where the tap can reach it.
        showCity(row.cityId);
        const size_t before = clicks();
        ASSERT_NO_FATAL_FAILURE(tapPanel(row.tag));
        if (row.opens != nullptr) {
            EXPECT_GE(map->getPopComponentIndexOf(row.opens), 0);
            // The opened list would otherwise still be lying over the city panel when the next row
            // begins.
            row.opens->hide();
        }
        if (row.cmd != 0)
            EXPECT_TRUE(queuedWithWaiting(row.cmd));
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_TRUE(open()) << "the panel stays open";
    }
    // Both list panels are hidden by now but keep what they were last opened with: the city, and 1
    // for the type of the reports.
    EXPECT_EQ(map->m_pReportPanel->m_nCityId, W::kDeclaredCity);
    EXPECT_EQ(map->m_pReportPanel->m_nType, 1);
    EXPECT_EQ(map->m_pChallengePanel->m_vChallengerIds, city(W::kDeclaredCity).challengerLeagueIds);
    // The declaration is still under way when the loop ends, so the queue is drained before the
    // server's records and the map screen's reaction are read.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !queue->isBusy() && queue->queuedCount() == 0; }));
    screen.tick();
    const auto sent = screentest::lastRequestRecord<ORVL::TEnterCityBattleIn>(screen, kCmdEnterCityBattle);
    EXPECT_EQ(sent.uid, std::to_string(kUid));
    EXPECT_EQ(sent.leagueId, W::kOwnLeagueText);
    EXPECT_EQ(sent.cityId, W::kOpenCity);
    // One tap must send exactly one declaration.
    EXPECT_EQ(screen.requestsOf(kCmdEnterCityBattle).size(), 1u);
    EXPECT_EQ(screentest::lastRequestRecord<ORVL::TDestroyCityIn>(screen, 258).cityId, W::kDeclaredCity);
    EXPECT_EQ(screentest::lastRequestRecord<ORVL::TRepairCityIn>(screen, 259).cityId, W::kHeldCity);
    EXPECT_TRUE(open());
    // The map screen's answers reopen its own panel on the city: the declaration's last.
    EXPECT_EQ(map->m_pCityPanel->m_stCity.cityId, W::kOpenCity);
    // That panel lies over the one under test, so it is hidden before the close button is tapped.
    map->m_pCityPanel->hide();
    {
        SCOPED_TRACE("close");
        const size_t before = clicks();
        ASSERT_NO_FATAL_FAILURE(tapPanel(LFCityPanel::kCloseTag));
        EXPECT_FALSE(open());
        EXPECT_EQ(clicks(), before + 1);
        panel->hide();
        EXPECT_FALSE(open()) << "hiding a hidden panel changes nothing";
    }
}

// A project whose city picture has no frames: the picture stays on frame 0.
TEST_F(CityBattlePiecesPanel, APictureWithoutFramesStaysOnFrameZero) {
    ScreenHarness::Options options;
    // The edit has to be in the options before start, as the client is started with them. The size
    // check guards the index into the sprite list.
    options.editDemoProject = [](StudioProject& project) {
        if (project.sprites.size() > static_cast<size_t>(kCityPictureSprite))
            project.sprites[kCityPictureSprite].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(start(3, options));
    ASSERT_NE(panel->m_pCityPicture, nullptr);
    // Confirms that the edit took effect; with frames left in the picture the check on frame 0
    // would not test the empty case.
    ASSERT_EQ(panel->m_pCityPicture->GetActionCount(), 0);
    showCity(W::kBareCity);
    // Id 20 modulo a frame count of 0 would divide by zero, so an empty picture has to be handled
    // before the modulo.
    EXPECT_EQ(panel->m_pCityPicture->GetSubIndex(), 0);
    EXPECT_TRUE(open());
}

// The panel of a held city as a player sees it.
TEST_F(CityBattlePiecesPanel, TheHeldCityPanelAsAPlayerSeesIt) {
    ASSERT_NO_FATAL_FAILURE(start(3));
    // With all three free repairs used, the picture shows the priced form of the panel, icon and
    // 20, instead of the free one.
    data->m_stProfile.cityRepairs[W::kHeldCity] = 3;
    showCity(W::kHeldCity);
    screen.setPixels(true);
    // One more tick follows the switch to pixels, so that a frame has run with it on before the
    // shot is taken.
    screen.tick();
    const ScreenHarness::Shot shot = screen.shoot("city-panel-held", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
}

} // namespace citypaneltest
