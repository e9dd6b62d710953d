// Notice checks and local markers on the mid-game player: the league
// application dot and what the player has seen of it, the equipment markers,
// map chips, login and level gifts, task-centre awards, free draws and the
// demeanor award. The local configuration is saved into a temporary data root.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "LeagueFixtures.h"
#include "LocalFile.h"
#include "MessageFixtures.h"
#include "app_os.h"
#include "mid_game_fixture.h"

namespace tessel {
namespace {

namespace fx = ORVL::fixtures;

// Each test gets a data root of its own, so a configuration saved by one test can't be loaded by
// another. The destructor removes the folder with what was saved in it.
class Notice : public MidGameTest {
protected:
    Notice() {
        // mkdtemp writes the folder's name over the X's in place, so this has to be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/lumora_notice_XXXXXX";
        if (mkdtemp(tmpl) != nullptr)
            root = tmpl;
        appSetAppDataRoot(root);
    }
    ~Notice() override { std::filesystem::remove_all(root); }

    // A copy of the model's ids that reads what was saved.
    std::map<std::string, std::map<int32_t, int32_t>> saved() {
        // Reads through a second model, so the returned marks can only have come from the file and
        // not from the memory of data. Zone and user id are copied before the load, so that the
        // reader looks for the same player's configuration.
        CommData reloaded;
        reloaded.m_nZoneId = data.m_nZoneId;
        reloaded.m_stLoginParam.uid = data.m_stLoginParam.uid;
        ConfigManager reader(&reloaded, nullptr);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(reader.loadLocConfig());
        return reloaded.m_mapLocalConfig;
    }

    std::string root;
};

// ---- league applications ----

class Applications : public Notice {
protected:
    Applications() {
        // Level 2 holds four members. The starting league has three, so there is room for one more
        // and the two applicants matter.
        data.m_stConfData.leagues[2].memberLimit = 4;
        league(6, 3, {"30001", "30002"});
    }
    // The player with a post among `members` members (the player included) of a level-2 league.
    void league(int32_t post, int members, std::vector<std::string> applicants) {
        // The player is added first, and a test below relies on that when it erases the first
        // entry to take the player out of the league.
        fx::LeagueBuilder b;
        b.id(7, "青城").level(2).member(fx::leagueMember(std::to_string(P::kUid), post));
        // Starts at 1 because the player already counts as one: members = 3 adds 40001 and 40002.
        for (int i = 1; i < members; ++i)
            b.member(fx::leagueMember(std::to_string(40000 + i), 1));
        for (const std::string& uid : applicants)
            b.apply(uid);
        data.m_stLeagueData = b.build();
    }
    // Replaces the applications and nothing else, so post, members and the marks already saved
    // stay as they are between two checks.
    void applicants(std::vector<std::string> uids) {
        data.m_stLeagueData.applies.clear();
        for (const std::string& uid : uids) {
            ORVL::TLeagueApplyDb a;
            a.uid = uid;
            data.m_stLeagueData.applies.push_back(a);
        }
    }
};

TEST_F(Applications, OnlyTheLeaderOrDeputyOfALeagueWithRoomSeesTheDot) {
    // The full league has four members against the limit of 4, and the plain member has more
    // applicants than the leader, so neither can pass by the number of applications.
    const struct {
        const char* what;
        int32_t post;
        int members;
        std::vector<std::string> applicants;
        bool dot;
    } cases[] = {
        {"leader", 6, 3, {"30001"}, true},
        {"deputy", 5, 3, {"30001"}, true},
        {"plain member", 1, 3, {"30001", "30002", "30003"}, false},
        {"full league", 6, 4, {"30001"}, false},
        {"no applications", 6, 3, {}, false},
    };
    for (const auto& c : cases) {
        league(c.post, c.members, c.applicants);
        EXPECT_EQ(data.checkAppliment(), c.dot) << c.what;
    }
    data.m_stLeagueData.players.erase(data.m_stLeagueData.players.begin());
    EXPECT_FALSE(data.checkAppliment()) << "not a member";
    // Builds the league again with the player in it. Otherwise the next check would be false for
    // the missing membership and say nothing about the level.
    league(6, 3, {"30001"});
    data.m_stLeagueData.level = 9;
    EXPECT_FALSE(data.checkAppliment()) << "a level without a row has room for nobody";
}

TEST_F(Applications, SeenApplicationsKeepTheDotOffUntilTheListChanges) {
    ASSERT_TRUE(data.checkAppliment());
    ASSERT_TRUE(data.saveApplyToLocCf());
    EXPECT_FALSE(data.checkAppliment());
    // Key and value are both the applicant's id.
    EXPECT_EQ(saved()["newApplyToLeague"], (std::map<int32_t, int32_t>{{30001, 30001}, {30002, 30002}}));

    applicants({"30001", "30002", "30003"});
    EXPECT_TRUE(data.checkAppliment()) << "an unseen applicant";
    ASSERT_TRUE(data.saveApplyToLocCf());
    EXPECT_FALSE(data.checkAppliment());
    // Both applicants have been seen, but two applications stand against three marks. A difference
    // in number is enough to raise the dot.
    applicants({"30001", "30003"});
    EXPECT_TRUE(data.checkAppliment()) << "one left: the counts differ";
    applicants({"30001", "30002", "30009"});
    EXPECT_TRUE(data.checkAppliment()) << "as many, one of them unseen";
    // No applications means no dot, even though three marks are still stored and the counts
    // differ.
    applicants({});
    EXPECT_FALSE(data.checkAppliment());
}

// User ids are unsigned 32-bit: ids past 2^31 stay distinct, so the dot clears once
// they are seen and comes back for a new one among them.
TEST_F(Applications, IdsAboveTwoToTheThirtyOneStayDistinct) {
    // The marks carry over from step to step. In the third step the one applicant is already
    // marked, but two marks stand against one application; in the fourth the counts agree and the
    // id is new.
    const struct {
        std::vector<std::string> applicants;
        bool dotBefore;
    } steps[] = {
        {{"3000000001", "3000000002"}, true},
        {{"3000000001", "3000000009"}, true},
        {{"3000000009"}, true},
        {{"3000000002"}, true},
        {{"2147483647", "2147483648", "4294967295"}, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.applicants.front());
        applicants(s.applicants);
        EXPECT_EQ(data.checkAppliment(), s.dotBefore);
        ASSERT_TRUE(data.saveApplyToLocCf());
        EXPECT_FALSE(data.checkAppliment()) << "seen";
        // Equal sizes show two things: ids past the signed range were not merged into one key, and
        // the marks of the previous list were dropped by the save.
        EXPECT_EQ(saved()["newApplyToLeague"].size(), s.applicants.size());
    }
    // Text that is no user id is no applicant.
    applicants({"2147483647", "2147483648", "4294967295", "4294967296", "-1", "", " 5"});
    // The three valid ids were marked in the last step. If the four bad texts counted, seven
    // applications would stand against three marks and the dot would rise.
    EXPECT_FALSE(data.checkAppliment());
}

// The key holds the id's 32 bits read as a signed number, so ids from 2147483648 on come out
// negative: 3000000001 - 4294967296 = -1294967295. No two ids share a key.
TEST(UidMarkKey, EveryUnsignedIdHasItsOwnKey) {
    const struct {
        const char* uid;
        bool valid;
        int32_t key;
    } cases[] = {
        {"0", true, 0},
        {"30001", true, 30001},
        {"2147483647", true, INT32_MAX},
        {"2147483648", true, INT32_MIN},
        {"3000000001", true, -1294967295},
        {"4294967295", true, -1},
        {"4294967296", false, 7},
        {"99999999999", false, 7},
        {"-1", false, 7},
        {"", false, 7},
        {"12a", false, 7},
    };
    for (const auto& c : cases) {
        // Starts at 7, which no valid row gives, so the rejected rows also show that the output is
        // left untouched on failure.
        int32_t key = 7;
        EXPECT_EQ(CommData::uidMarkKey(c.uid, key), c.valid) << c.uid;
        EXPECT_EQ(key, c.key) << c.uid;
    }
}

TEST_F(Applications, ASaveThatCannotBeWrittenSaysSo) {
    // A plain file takes the place of the data root. No folder or file can be made beneath it, so
    // the write must fail.
    const std::string file = root + "/not_a_folder";
    ASSERT_TRUE(writeFileAtomic(file, "x"));
    appSetAppDataRoot(file);
    EXPECT_FALSE(data.saveApplyToLocCf());
    // The marks are set before the write is tried, so the dot goes out for this session even
    // though the save reported a failure.
    EXPECT_FALSE(data.checkAppliment()) << "the marks stay in memory";
    appSetAppDataRoot(root);

    config.setCommData(nullptr);
    EXPECT_FALSE(data.saveNewEquipment()) << "no configuration store";
    config.setCommData(&data);
    EXPECT_TRUE(data.saveNewEquipment());
}

// ---- markers ----

TEST_F(Notice, EquipmentMarkersHoldTheIdNotYetLookedAt) {
    data.m_mapLocalConfig.erase("newEquip");
    EXPECT_FALSE(data.checkNewEquipment());
    // Asking must not create the marker: a missing map gives false and stays missing.
    EXPECT_EQ(data.m_mapLocalConfig.count("newEquip"), 0u);
    // The map exists but has no entry for key 0, the one the check reads. Reading it adds the key
    // with value 0, which counts as nothing new.
    data.m_mapLocalConfig["newEquip"] = {{5, 12}};
    EXPECT_FALSE(data.checkNewEquipment());
    EXPECT_EQ(data.m_mapLocalConfig["newEquip"].at(0), 0) << "id 0 is added";
    data.m_mapLocalConfig["newEquip"][0] = 77;
    EXPECT_TRUE(data.checkNewEquipment());
    // Equipment and chips have separate maps, so the 77 set for one leaves the other dark.
    EXPECT_FALSE(data.checkNewEquipmentChip());
    data.m_mapLocalConfig["newEquipChip"][0] = 301;
    EXPECT_TRUE(data.checkNewEquipmentChip());
    ASSERT_TRUE(data.saveNewEquipmentChip());
    EXPECT_EQ(saved()["newEquipChip"].at(0), 301);
}

TEST_F(Notice, MapChipsFollowTheItemsOnEveryLoadAndSave) {
    // Maps 1 to 3 are listed by section; item m + 300 is map m's chip.
    data.m_stLoginData.items[301] = 2;
    data.m_stLoginData.items[303] = 0;
    data.m_mapLocalConfig["mapchips"] = {{2, 5}, {9, 1}};
    data.saveMapChipCf();
    // Map 1 takes the count of item 301. Map 2 has no item 302 and keeps its old 5, map 3 has a
    // count of 0 and gets no entry, and map 9 is not in the sections and stays as it was.
    EXPECT_EQ(data.m_mapLocalConfig["mapchips"], (std::map<int32_t, int32_t>{{1, 2}, {2, 5}, {9, 1}}));
    EXPECT_FALSE(std::filesystem::exists(config.getLocConfigPath())) << "no file is written";

    data.m_stLoginData.items[301] = 4;
    // No call to saveMapChipCf comes before this one. The save takes over the new count of 4 by
    // itself.
    ASSERT_TRUE(config.saveLocConfig());
    EXPECT_EQ(saved()["mapchips"].at(1), 4);

    data.m_stLoginData.items[302] = 3;
    ASSERT_TRUE(config.loadLocConfig());
    // The file holds 5 for map 2. The load reads it and then lays the item counts over it, so the
    // 3 wins.
    EXPECT_EQ(data.m_mapLocalConfig["mapchips"], (std::map<int32_t, int32_t>{{1, 4}, {2, 3}, {9, 1}}));

    // Adding 300 to this map id would pass the int32 range, so no item id can be formed for it and
    // the map gets no entry.
    data.m_stConfData.pveMapIdsBySection[9] = {2147483647};
    data.saveMapChipCf();
    EXPECT_EQ(data.m_mapLocalConfig["mapchips"].count(2147483647), 0u);
}

// ---- gifts and tasks ----

TEST_F(Notice, ALoginGiftWaitsInStateTwo) {
    ORVL::TTotalLoginRewardDb day;
    day.state = 1;
    data.m_stProfile.totalLoginRewards = {day};
    EXPECT_FALSE(data.checkNewLoginGift());
    day.state = 2;
    // The day in state 1 stays first in the list, so the check has to look past it.
    data.m_stProfile.totalLoginRewards.push_back(day);
    EXPECT_TRUE(data.checkNewLoginGift());
}

TEST_F(Notice, ALevelGiftWaitsWhenTheVipLevelAllowsIt) {
    // The player: level 30, VIP 2.
    auto rows = [](int32_t vip) {
        ORVL::TLevelRewardCF row;
        row.vipLevel = vip;
        return std::vector<ORVL::TLevelRewardCF>{row};
    };
    auto entry = [](int32_t level, int32_t state) {
        ORVL::TLevelRewardDb e;
        e.level = level;
        e.state = state;
        return e;
    };
    // A dot comes in one of two ways: from an entry in state 2 that the VIP level allows, or from
    // a configured level past the last entry that the player has reached. With entries ending at
    // 10, level 20 with VIP 1 counts and level 40 does not, as the player is at 30.
    const struct {
        const char* what;
        std::map<int32_t, std::vector<ORVL::TLevelRewardCF>> conf;
        std::vector<ORVL::TLevelRewardDb> entries;
        bool dot;
    } cases[] = {
        {"waiting, VIP 3 needed", {{10, rows(3)}}, {entry(10, 2)}, false},
        {"waiting, VIP 2 needed", {{10, rows(2)}}, {entry(10, 2)}, true},
        {"waiting, no row", {}, {entry(10, 2)}, true},
        {"claimed", {{10, rows(0)}}, {entry(10, 3)}, false},
        {"a reached level beyond the entries", {{10, rows(0)}, {20, rows(1)}}, {entry(10, 3)}, true},
        {"a level beyond the player's", {{10, rows(0)}, {40, rows(0)}}, {entry(10, 3)}, false},
        {"a reached level needing more VIP", {{20, rows(3)}}, {}, false},
        {"a reached level and no entries", {{20, rows(0)}}, {}, true},
    };
    for (const auto& c : cases) {
        data.m_stConfData.levelRewards = c.conf;
        data.m_stProfile.levelRewards = c.entries;
        EXPECT_EQ(data.checkNewLvlGift(), c.dot) << c.what;
    }
}

TEST_F(Notice, TheDailyTaskListDotsForAFinishedTask) {
    EXPECT_FALSE(data.checkTaskCenterHasGift(3)) << "no list";
    // A score of 500 with threshold 100 unclaimed would raise the dot for kind 1. Kind 3 looks at
    // the state of its tasks instead, and neither task is in state 2.
    data.m_mapTaskLists[3] = fx::TaskListBuilder().task(1, 1).task(2, 1).score(500).claimed(100, 0).build();
    data.m_stConfData.taskCenterAwards[3][100] = {};
    EXPECT_FALSE(data.checkTaskCenterHasGift(3)) << "tasks in state 1 only; thresholds are not read";
    data.m_mapTaskLists[3] = fx::TaskListBuilder().task(1, 1).task(2, 2).build();
    EXPECT_TRUE(data.checkTaskCenterHasGift(3));
}

TEST_F(Notice, AThresholdMissingFromTheClaimedMapKeepsTheFlagBeforeIt) {
    auto& awards = data.m_stConfData.taskCenterAwards;
    awards[1][100] = {};
    awards[1][200] = {};
    // The thresholds are walked upwards with one claimed flag. 100 sets it, 200 has no record and
    // so leaves it set, and the score of 250 no longer helps.
    data.m_mapTaskLists[1] = fx::TaskListBuilder().score(250).claimed(100).build();
    EXPECT_FALSE(data.checkTaskCenterHasGift(1)) << "200 counts as claimed";
    // An explicit 0 does clear the flag, so threshold 200 counts as waiting.
    data.m_mapTaskLists[1] = fx::TaskListBuilder().score(250).claimed(100).claimed(200, 0).build();
    EXPECT_TRUE(data.checkTaskCenterHasGift(1));
    data.m_mapTaskLists[1] = fx::TaskListBuilder().score(150).claimed(100).claimed(200, 0).build();
    EXPECT_FALSE(data.checkTaskCenterHasGift(1)) << "200 not reached";
    data.m_mapTaskLists[1] = fx::TaskListBuilder().score(150).build();
    EXPECT_TRUE(data.checkTaskCenterHasGift(1)) << "nothing claimed";

    // Kind 0 walks every kind with one flag: kind 1's claim covers kind 2's first threshold.
    awards[2][50] = {};
    // Kind 1 ends with the flag set. Kind 2 then reaches 50 with a score of 60, but has no record
    // to clear the flag, so the joint check stays false.
    data.m_mapTaskLists[1] = fx::TaskListBuilder().score(250).claimed(100).claimed(200).build();
    data.m_mapTaskLists[2] = fx::TaskListBuilder().score(60).build();
    EXPECT_FALSE(data.checkTaskCenterHasGift(0));
    EXPECT_TRUE(data.checkTaskCenterHasGift(2)) << "asked alone, kind 2 starts unclaimed";
    data.m_mapTaskLists.erase(2);
    EXPECT_FALSE(data.checkTaskCenterHasGift(2)) << "a kind without a list is skipped";
}

// ---- free draws and the demeanor award ----

class FreeDraw : public Notice {
protected:
    FreeDraw() {
        // Five passes on map 3 are just enough to open the draw screen; the first test below shows
        // that four are not.
        data.m_stProfile.pveStat.maps[3].passedCount = 5;
        for (const char* kind : {"soul_cd_free", "ten_thousand_cd_pay", "soul_cd_pay"}) {
            data.m_stConfData.commConf[std::string("lottery_") + kind + "_times"] = "1";
            data.m_stConfData.commConf[std::string("lottery_") + kind + "_interval"] = "600";
        }
        setNow(100000);
    }
    // Creates the record if it is missing, so a test that names a kind here no longer covers the
    // case without a record.
    ORVL::TLotteryActDb& act(int32_t kind, int32_t used, int32_t last) {
        ORVL::TLotteryActDb& a = data.m_stProfile.lotteryActs[kind];
        a.freeUsed = used;
        a.lastDrawTime = last;
        return a;
    }
};

TEST_F(FreeDraw, TheDrawScreenMustBeOpen) {
    data.m_stProfile.pveStat.maps[3].passedCount = 4;
    EXPECT_FALSE(data.checkRandomSoul());
    // The check stops at the closed screen before it looks up a kind, so no empty record appears.
    EXPECT_TRUE(data.m_stProfile.lotteryActs.empty());
    data.m_stProfile.pveStat.maps.erase(3);
    EXPECT_FALSE(data.checkRandomSoul());
}

TEST_F(FreeDraw, AKindWithoutARecordIsFreeAtOnce) {
    EXPECT_TRUE(data.checkRandomSoul());
    // The empty record has a last draw at 0, so with the interval of 600 the free draw was due at
    // 600, long before the clock's 100000.
    EXPECT_EQ(data.m_nRandomSoulTime, 600);
    EXPECT_EQ(data.m_stProfile.lotteryActs.count(60005), 1u) << "the lookup adds an empty record";
}

TEST_F(FreeDraw, KindsAreTriedInOrderUntilOneIsDue) {
    act(60005, 1, 99900); // used up
    act(60006, 0, 99900); // free again at 100500
    act(60007, 0, 99300); // free since 99900
    // 60005 has used its one free draw and is passed over, and 60006 has to wait for 100500. 60007
    // was due at 99300 + 600 = 99900, and that time is what the field keeps.
    EXPECT_TRUE(data.checkRandomSoul());
    EXPECT_EQ(data.m_nRandomSoulTime, 99900);

    // 99400 + 600 is exactly the clock's 100000. The due time has to lie before now, so equality
    // is still too early.
    act(60007, 0, 99400); // due exactly now: not yet
    EXPECT_FALSE(data.checkRandomSoul());
    EXPECT_EQ(data.m_nRandomSoulTime, 100000) << "the last kind examined";

    // With no free draws left the third kind is skipped and does not overwrite the time, so the
    // value checked below comes from 60006.
    data.m_stConfData.commConf["lottery_soul_cd_pay_times"] = "0";
    data.m_stConfData.commConf["lottery_ten_thousand_cd_pay_interval"] = "2147483647";
    // Last draw and interval add up to 4294967294, which does not fit in an int32.
    act(60006, 0, 2147483647);
    EXPECT_FALSE(data.checkRandomSoul());
    EXPECT_EQ(data.m_nRandomSoulTime, 2147483647) << "clamped";
}

TEST_F(Notice, TheDemeanorAwardWaitsAtItsCap) {
    const struct {
        const char* cap;
        int32_t demeanor;
        bool dot;
    } cases[] = {{"", 5, true}, {"", 0, false}, {"10", 9, false}, {"10", 10, true}, {"abc", -1, false}};
    // Reaching the cap is enough: 10 against 10 raises the dot and 9 does not. A cap that is no
    // number must not throw either.
    for (const auto& c : cases) {
        data.m_stConfData.commConf["max_value_demeanor"] = c.cap;
        data.m_stProfile.dissolute.demeanor = c.demeanor;
        EXPECT_EQ(data.checkFriendPlayAward(), c.dot) << c.cap << " " << c.demeanor;
    }
}

} // namespace
} // namespace tessel
