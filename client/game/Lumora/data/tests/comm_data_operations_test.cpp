// Equipment, beauty and other-player operations of the player model on the small
// world: the detail record of a piece, the re-ordering of the worn equipment and
// the team beauties, the beauty questions and marks, and the caches of other
// players with the screen services the model calls.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "CommData.h"
#include "CommRefresh.h"
#include "ConfigManager.h"
#include "SmallWorld.h"
#include "app_os.h"
#include "fake_clock.h"

namespace tessel {
namespace {

using lumora_test::FakeClock;
using W = SmallWorld;

// Shared base for the tests below. The fake clock is declared before the model, so it is in place
// while the model is built and destroyed. The small world is filled in this constructor, so a
// derived fixture's constructor already sees it and can add to it or clear parts.
class Operations : public ::testing::Test {
protected:
    Operations() { SmallWorld::fill(data); }

    FakeClock clock{1700000000000ull};
    CommData data;
};

// ---- equipment ----

class EquipmentInfo : public Operations {
protected:
    EquipmentInfo() {
        ORVL::TEquipmentCF& cf = data.m_stConfData.equipments[kPiece];
        cf.id = kPiece;
        cf.name = "倚天剑";
        cf.quality = 5;
        cf.posType = 1;
        cf.basePrice = 300;
        cf.skillId = kSkill1;
        cf.attrType = 2;
        cf.attrValue = 100;
        cf.attrType2 = 4;
        cf.attrValue2 = 7;
        cf.param10 = {1, 2};
        cf.attrType3 = 6;
        cf.attrValue3 = 9;
        cf.skillId2 = kSkill2;
        cf.desc = "神兵";
        // Both skill rows get texts made from their own id, so a main skill and an extra skill
        // that got mixed up would show in the comparison.
        for (int32_t id : {kSkill1, kSkill2}) {
            ORVL::TSkillCF& skill = data.m_stConfData.skills[id];
            skill.id = static_cast<int16_t>(id);
            skill.name = "技" + std::to_string(id);
            skill.desc = "述" + std::to_string(id);
        }
        piece.equipId = kPiece;
        piece.level = 3;
        // A name that is already in the record shows whether a call overwrites it or leaves it
        // alone.
        info.wearerName = "旧主";
    }
    static constexpr int32_t kPiece = 77;
    static constexpr int32_t kSkill1 = 501;
    static constexpr int32_t kSkill2 = 502;
    ORVL::TEquipmentDb piece;
    ORVL::TEquipmentInfo info;
};

TEST_F(EquipmentInfo, ALevelThreePieceGrowsByHalfItsBasePerLevel) {
    // Each level adds half the base, and the fraction is dropped only at the end: 100 + 3 * 50 =
    // 250, and 7 + 3 * 3.5 = 17.5 becomes 17. Halving 7 to 3 first would give 16. The next level
    // value uses level 4 on the first attribute: 100 + 4 * 50 = 300. It only happens to equal the
    // base price of 300 expected in typeParam.
    ASSERT_EQ(data.buildEquipmentInfo(1, piece, info), 1);
    EXPECT_EQ(info.mainAttr.attrValue, 250);
    EXPECT_EQ(info.mainAttr.attrValue2, 17);
    EXPECT_EQ(info.nextLevelValue, 300);
    EXPECT_EQ(info.equipId, kPiece);
    EXPECT_EQ(info.name, "倚天剑");
    EXPECT_EQ(info.quality, 5);
    EXPECT_EQ(info.equipType, 1);
    EXPECT_EQ(info.typeParam, 300);
    EXPECT_EQ(info.mainAttr.attrType, 2);
    EXPECT_EQ(info.mainAttr.attrType2, 4);
    EXPECT_EQ(info.valueList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(info.extraAttr.attrType, 6);
    EXPECT_EQ(info.extraAttr.attrValue, 9);
    EXPECT_EQ(info.fateText, "神兵");
    EXPECT_EQ(info.level, 3);
    EXPECT_EQ(info.teamPos, 1);
    EXPECT_EQ(info.mainAttr.skillId, kSkill1);
    EXPECT_EQ(info.mainAttr.skillName, "技501");
    EXPECT_EQ(info.mainAttr.skillText, "述501");
    EXPECT_EQ(info.extraAttr.skillId, kSkill2);
    EXPECT_EQ(info.extraAttr.skillName, "技502");
    EXPECT_EQ(info.extraAttr.skillText, "述502");
    EXPECT_EQ(info.wearerName, "小镖头") << "team slot 1 is the own hero, named after the player";
}

TEST_F(EquipmentInfo, OutsideTheTeamTheOwnerNameStays) {
    // Positions 0, 3 and -1 name no team member here. The call still succeeds and copies the
    // position into the record as given; just the wearer's name is left as the caller set it.
    for (int teamPos : {0, 3, -1}) {
        info.wearerName = "旧主";
        ASSERT_EQ(data.buildEquipmentInfo(teamPos, piece, info), 1);
        EXPECT_EQ(info.wearerName, "旧主") << teamPos;
        EXPECT_EQ(info.teamPos, teamPos);
    }
}

// The record is filled in order: plain fields, first skill, second skill. A missing skill row ends
// the call with 0 at that point, so a caller that gets 0 may hold a partly filled record.
TEST_F(EquipmentInfo, AMissingSkillAnswersZeroAfterThePlainFields) {
    data.m_stConfData.skills.erase(kSkill1);
    // A skill id the call would never write itself marks the field, so an untouched field can be
    // told from one that was reset.
    info.extraAttr.skillId = -5;
    EXPECT_EQ(data.buildEquipmentInfo(1, piece, info), 0);
    EXPECT_EQ(info.name, "倚天剑");
    EXPECT_EQ(info.mainAttr.attrValue, 250);
    EXPECT_EQ(info.mainAttr.skillId, kSkill1);
    EXPECT_EQ(info.extraAttr.skillId, -5) << "the second skill is not reached";

    // The subscript creates the first skill's row again, now with another name. With the second
    // row gone the answer is 0 once more, but the first skill's name has already been written.
    data.m_stConfData.skills[kSkill1].name = "回";
    data.m_stConfData.skills.erase(kSkill2);
    EXPECT_EQ(data.buildEquipmentInfo(1, piece, info), 0);
    EXPECT_EQ(info.mainAttr.skillName, "回");
}

// Without a configuration row the call returns 0 before its first write, unlike the missing skill
// case.
TEST_F(EquipmentInfo, APieceWithoutARowLeavesTheRecordUntouchedAndHugeLevelsStayInRange) {
    piece.equipId = 999;
    EXPECT_EQ(data.buildEquipmentInfo(1, piece, info), 0);
    EXPECT_EQ(info.equipId, 0);
    EXPECT_EQ(info.wearerName, "旧主");

    piece.equipId = kPiece;
    // 100 + 50 * 2147483647 does not fit in 32 bits. Both the current and the next level value
    // stop at the largest int32 instead of wrapping to a negative number.
    piece.level = std::numeric_limits<int32_t>::max();
    ASSERT_EQ(data.buildEquipmentInfo(0, piece, info), 1);
    EXPECT_EQ(info.mainAttr.attrValue, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(info.nextLevelValue, std::numeric_limits<int32_t>::max());
}

// Three grid positions, each holding one piece under key 1 with id 100 plus the position, so an id
// tells where a piece started. The small world's own team beauties are removed so that they cannot
// mix with those a test places.
class RenewGrid : public Operations {
protected:
    RenewGrid() {
        data.m_vEquipGrid.clear();
        for (int32_t i = 0; i < 3; ++i)
            data.m_vEquipGrid.push_back({{1, TEquipmentSort{100 + i, 0, 1}}});
        data.m_stLoginData.teamBeauties.clear();
    }
    int32_t idAt(size_t pos) { return data.m_vEquipGrid[pos].at(1).id; }
    void teamBeauty(int32_t slot, int16_t beautyId) { data.m_stLoginData.teamBeauties[slot].beautyId = beautyId; }
    // Reduces the team to slot and beauty id. Comparing the whole map also catches a slot that
    // should have vanished or one that was added.
    std::map<int32_t, int16_t> teamBeauties() {
        std::map<int32_t, int16_t> out;
        for (const auto& e : data.m_stLoginData.teamBeauties)
            out[e.first] = e.second.beautyId;
        return out;
    }
};

TEST_F(RenewGrid, ASwapOfTheFirstTwoMovesTheirEquipmentAndBeauties) {
    // The index is the new position and the value is the old position it takes from. Position 0
    // takes old 1 (101), position 1 takes old 0 (100), and position 2 is beyond the list and keeps
    // 102. Beauty slots count from 1, so slot 1 belongs to old position 0 and moves to slot 2. The
    // order is used once and then emptied.
    data.m_vEquipGridOldPos = {1, 0};
    teamBeauty(1, 11);
    teamBeauty(3, 33);
    data.renewEquipGrid();
    EXPECT_EQ(idAt(0), 101);
    EXPECT_EQ(idAt(1), 100);
    EXPECT_EQ(idAt(2), 102);
    EXPECT_EQ(teamBeauties(), (std::map<int32_t, int16_t>{{2, 11}})) << "slot 3 is not in the order: dropped";
    EXPECT_TRUE(data.m_vEquipGridOldPos.empty());
}

TEST_F(RenewGrid, AnOldPositionOutsideTheGridIsKeptInPlaceWithOneLogLine) {
    // Position 0 asks for old position 5 in a grid of three and keeps its own map. Position 1
    // still takes old 0, so piece 100 stands twice and 101 is gone. The beauty is not doubled with
    // it: 11 stays in slot 1 and no slot 2 appears.
    data.m_vEquipGridOldPos = {5, 0};
    teamBeauty(1, 11);
    testing::internal::CaptureStderr();
    data.renewEquipGrid();
    // Ending the capture here keeps the second renewal below out of the line count.
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(idAt(0), 100);
    EXPECT_EQ(idAt(1), 100) << "position 1 gets the old map 0 too";
    EXPECT_EQ(idAt(2), 102);
    EXPECT_EQ(teamBeauties(), (std::map<int32_t, int16_t>{{1, 11}}));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("outside the grid"), std::string::npos) << log;
    EXPECT_TRUE(data.m_vEquipGridOldPos.empty());

    // A negative old position is treated like one past the end: the position keeps its map.
    data.m_vEquipGridOldPos = {-1};
    data.renewEquipGrid();
    EXPECT_EQ(idAt(0), 100);
}

TEST_F(Operations, TheStoreIsFullAtFifty) {
    // All entries share one id, so the limit counts pieces and not distinct equipment: 49 leaves
    // room, the 50th fills the store.
    data.m_vEquipStore.assign(49, TEquipmentSort{W::kSwordId, 0, 3});
    EXPECT_FALSE(data.isEquipFull());
    data.m_vEquipStore.push_back(TEquipmentSort{W::kSwordId, 0, 3});
    EXPECT_TRUE(data.isEquipFull());
}

// ---- beauties ----

class Beauties : public Operations {
protected:
    // The id goes into both the map key and the record, so code reading either one sees the same
    // beauty. In these tests state 3 is a won beauty and state 1 one not yet won.
    void own(int16_t id, int16_t state) {
        ORVL::TBeautyInfo& b = data.m_stLoginData.beauties[id];
        b.beauty.beautyId = id;
        b.beauty.state = state;
    }
    void row(int16_t id, int16_t charmLvl, int32_t itemId, int32_t count) {
        ORVL::TBeautyCF& cf = data.m_stConfData.beauties[id];
        cf.id = id;
        cf.charmLvlNeeded = charmLvl;
        cf.meetItemId = itemId;
        cf.meetItemCount = count;
    }
};

TEST_F(Beauties, PlaceableBeautiesAreTheWonOnesOffTheTeamAndTheCountMayBeNegative) {
    data.m_stLoginData.beauties.clear();
    data.m_stLoginData.teamBeauties.clear();
    own(5, 3);
    own(2, 3);
    own(9, 1);
    data.m_stLoginData.teamBeauties[1].beautyId = 5;
    // The count is won beauties minus occupied team slots, without checking who is in them: 2 won
    // - 1 placed = 1. The list instead filters by id, dropping 5 because she is on the team.
    EXPECT_EQ(data.getCanEquipBeautyCnt(), 1);
    EXPECT_EQ(data.getCanEquipBeatyList(), (std::vector<int16_t>{2}));
    data.m_stLoginData.teamBeauties[2].beautyId = 9;
    data.m_stLoginData.teamBeauties[3].beautyId = 7;
    // Slots now hold 5, 9 and 7, though 9 and 7 are not won: 2 - 3 = -1. A caller must not use
    // this count as the size of the list.
    EXPECT_EQ(data.getCanEquipBeautyCnt(), -1);
}

TEST_F(Beauties, WhereABeautyIsMet) {
    std::stringstream out;
    out << "junk";
    // The call replaces what the stream held, also when no level has the beauty, so a caller
    // cannot collect text in the stream before calling.
    EXPECT_FALSE(data.getLvlNameByBeauty(42, out));
    EXPECT_EQ(out.str(), "未知");

    // All three maps get a level with beauty 42. Map 2 replaces the answer from map 1, and map 3
    // does not, because its level name is empty. The text written is the map's name, not the
    // level's.
    for (int32_t mapId : {1, 2, 3}) {
        ORVL::TPveMapCF& map = data.m_stConfData.pveMaps[mapId];
        map.name = "图" + std::to_string(mapId);
        ORVL::TPveLvlCF level;
        level.name = mapId == 3 ? "" : "关";
        level.beautyId = 42;
        map.levels.push_back(level);
    }
    EXPECT_TRUE(data.getLvlNameByBeauty(42, out));
    EXPECT_EQ(out.str(), "图2") << "the last level with a name decides";
    // Later output must land behind the name. Setting a stringstream's content through str() would
    // put the write position back at the start, and the "!" would overwrite the beginning of the
    // name.
    out << "!";
    EXPECT_EQ(out.str(), "图2!");
}

TEST_F(Beauties, ReadyBeautiesAreMarkedUntilClearedAndTheClearIsSaved) {
    // The process id in the directory name keeps test runs at the same time from sharing saved
    // files. The root is set before the manager is created, and the inner scope ends the manager
    // before the directory is removed.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("operations_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    appSetAppDataRoot(root.string());
    {
        ConfigManager config(&data, nullptr);
        data.m_stLoginData.beauties.clear();
        data.m_mapLocalConfig.erase("beauty");
        data.m_stProfile.charmLvl = 4;
        // Beauty 11 sits exactly on both limits, charm level 4 of 4 and the full item count, so
        // both comparisons include equality. Each of the other four fails in one way, and the
        // single mark 11 -> 11 shows that none of them slipped through.
        own(11, 1);
        row(11, 4, W::kItemId, W::kItemCount); // just enough
        own(12, 1);
        row(12, 5, W::kItemId, 1); // charm level short
        own(13, 1);
        row(13, 1, W::kItemId, W::kItemCount + 1); // items short
        own(14, 3);
        row(14, 1, W::kItemId, 1); // already won
        own(15, 1);              // no row
        EXPECT_TRUE(data.checkNewBeauty());
        EXPECT_EQ(data.m_mapLocalConfig.at("beauty"), (std::map<int32_t, int32_t>{{11, 11}}));

        data.m_stLoginData.items.clear();
        EXPECT_TRUE(data.checkNewBeauty()) << "a mark stays when the beauty no longer qualifies";
        data.clearNewBeauty(11);
        EXPECT_FALSE(data.checkNewBeauty());

        // The second model takes the same zone and user id and starts with mark 11 planted. If
        // loading left the marks alone, 11 would still be there, so an empty group proves that the
        // saved state replaced it.
        CommData reloaded;
        reloaded.m_nZoneId = data.m_nZoneId;
        reloaded.m_stLoginParam.uid = data.m_stLoginParam.uid;
        reloaded.m_mapLocalConfig["beauty"][11] = 11;
        config.setCommData(&reloaded);
        ASSERT_TRUE(config.loadLocConfig());
        EXPECT_TRUE(reloaded.m_mapLocalConfig["beauty"].empty()) << "the clear was saved";
        // The second model is declared after the manager and is destroyed first. Pointing the
        // manager back to the first model keeps it from holding a dangling pointer during its own
        // destruction.
        config.setCommData(&data);
    }
    std::filesystem::remove_all(root);
}

// ---- other players ----

ORVL::THotDataInfo hot(const std::string& uid, const std::string& tag) {
    ORVL::THotDataInfo h;
    h.uid = uid;
    // The tag under key 1 tells which list an entry came from when the same player is in several.
    h.values[1] = tag;
    return h;
}

TEST_F(Operations, HotDataIsSearchedInTheListsOrder) {
    const std::string uin = "777";
    // The same player is put in every source under a different tag. Emptying the sources one after
    // another then reveals the search order through the tag that comes back.
    data.m_vFriends = {hot(uin, "friend")};
    data.m_vFriendRequests = {hot(uin, "request")};
    data.m_vRandomFriends = {hot("1", "x"), hot(uin, "random")};
    data.rankListByTab(1) = {hot(uin, "tab1")};
    data.rankListByTab(2) = {hot(uin, "tab2")};
    data.rankListByTab(0) = {hot(uin, "tab0")};
    data.rankListByTab(3) = {hot(uin, "tab3")};
    data.m_mapHotDataByUin[uin] = hot(uin, "cache");

    auto found = [&](bool friendsOnly) {
        ORVL::THotDataInfo out;
        const int got = data.getOtherUserHotData(uin, friendsOnly, out);
        // This also runs for a search that finds nothing, so the uid is expected in the result
        // even then. The return value, not the uid, tells whether the player was found.
        EXPECT_EQ(out.uid, uin);
        return got == 1 ? CommData::getHotDataValue(out, 1, "?") : std::string("none");
    };
    EXPECT_EQ(found(true), "friend");
    // The friend list is still filled here and for the next check, so a search not limited to
    // friends looks at requests and random players ahead of it.
    EXPECT_EQ(found(false), "request");
    data.m_vFriendRequests.clear();
    EXPECT_EQ(found(false), "random");
    data.m_vRandomFriends.clear();
    data.m_vFriends.clear();
    EXPECT_EQ(found(true), "tab1") << "friends only still reaches the rank lists";
    data.rankListByTab(1).clear();
    // The rank tabs are searched in the order 1, 2, 0, and the cache by uin comes after them.
    EXPECT_EQ(found(false), "tab2");
    data.rankListByTab(2).clear();
    EXPECT_EQ(found(false), "tab0");
    data.rankListByTab(0).clear();
    EXPECT_EQ(found(false), "cache") << "tab 3 is not searched";
    data.m_mapHotDataByUin.clear();
    EXPECT_EQ(found(false), "none");

    data.m_vRandomFriends = {hot(uin, "random")};
    EXPECT_EQ(found(true), "none") << "a player only in the random list is no friend";
    EXPECT_EQ(CommData::getHotDataValue(hot(uin, "v"), 2, "def"), "def");
}

TEST_F(Operations, FriendsRandomPlayersAndTeamStaleness) {
    std::string uin = "12";
    data.m_vFriends = {hot("1", ""), hot("12", "")};
    EXPECT_TRUE(data.isFriend(uin));
    // Starts with the friend's id "12" but is longer, so the match must be on the whole id.
    std::string other = "121";
    EXPECT_FALSE(data.isFriend(other));

    data.m_vRandomFriends = {hot("5", "a"), hot("6", ""), hot("5", "b")};
    // Player 5 is listed twice and one call removes just the first entry; the one tagged "b"
    // stays. An unknown id changes nothing.
    data.delRandomUin("5");
    ASSERT_EQ(data.m_vRandomFriends.size(), 2u);
    EXPECT_EQ(data.m_vRandomFriends[1].values.at(1), "b");
    data.delRandomUin("nobody");
    EXPECT_EQ(data.m_vRandomFriends.size(), 2u);

    EXPECT_TRUE(data.isNeedRefreshTeamInfo(uin)) << "nothing cached";
    // An age of exactly 600 still counts as fresh, and 601 is the first that asks for a refresh.
    data.m_mapTeamInfoByUin[uin].m_nFetchTime = data.getServerNow() - 600;
    EXPECT_FALSE(data.isNeedRefreshTeamInfo(uin));
    data.m_mapTeamInfoByUin[uin].m_nFetchTime = data.getServerNow() - 601;
    EXPECT_TRUE(data.isNeedRefreshTeamInfo(uin));
}

TEST_F(Operations, ElevenCachedTeamsLoseOne) {
    auto fill = [&](std::vector<int32_t> times) {
        data.m_mapTeamInfoByUin.clear();
        for (size_t i = 0; i < times.size(); ++i)
            data.m_mapTeamInfoByUin["u" + std::to_string(10 + i)].m_nFetchTime = times[i];
    };
    auto dropped = [&]() {
        const auto before = data.m_mapTeamInfoByUin;
        data.clearOldFriendTeamInfo();
        std::vector<std::string> gone;
        for (const auto& e : before)
            if (data.m_mapTeamInfoByUin.count(e.first) == 0)
                gone.push_back(e.first);
        return gone;
    };
    fill(std::vector<int32_t>(10, 5));
    EXPECT_TRUE(dropped().empty()) << "ten are kept";
    fill(std::vector<int32_t>(11, 5));
    EXPECT_EQ(dropped(), (std::vector<std::string>{"u10"})) << "equal times: the lowest uin";
    // The time 3 at u12 is the smallest until 2 at u14 beats it, so the oldest entry goes and not
    // the first one that is older than its neighbours.
    fill({9, 9, 3, 9, 2, 9, 9, 9, 9, 9, 9});
    EXPECT_EQ(dropped(), (std::vector<std::string>{"u14"}));
    // The 0 at u10 is not kept as the smallest: the 9 of u11 takes its place, and then the 8 at
    // u20 wins.
    fill({0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 8});
    EXPECT_EQ(dropped(), (std::vector<std::string>{"u20"})) << "a time of 0 gives way to the next";
}

TEST_F(Operations, NewFriendMarksCountRequestsWithANonZeroId) {
    data.m_mapLocalConfig.erase("newFriend");
    EXPECT_EQ(data.getNewFriendCnt(), 0);
    // With no requests, asking for the count must not create the group in the local configuration.
    EXPECT_EQ(data.m_mapLocalConfig.count("newFriend"), 0u);
    data.m_vFriendRequests = {hot("0", ""), hot("-5", ""), hot("12", ""), hot("13", "")};
    data.m_mapLocalConfig["newFriend"][40] = 0; // cleared by a friend screen
    EXPECT_EQ(data.getNewFriendCnt(), 2);
    // Request "0" leaves an entry with value 0, "-5" leaves none, and the cleared 40 keeps its 0.
    // The count takes entries whose value is not zero, which are 12 and 13.
    EXPECT_EQ(data.m_mapLocalConfig.at("newFriend"),
              (std::map<int32_t, int32_t>{{0, 0}, {12, 12}, {13, 13}, {40, 0}}));
    data.m_vFriendRequests.clear();
    EXPECT_EQ(data.getNewFriendCnt(), 2) << "handled requests stay counted";

    // Ids past 2^31 are as distinct as any; text that is no user id marks nothing.
    data.m_mapLocalConfig.erase("newFriend");
    data.m_vFriendRequests = {hot("3000000001", ""), hot("3000000002", ""), hot("3000000009", ""),
                              hot("4294967296", ""), hot("x", "")};
    // The first three ids exceed the int32 range of the map's keys and must still end up under
    // three different keys. 4294967296 is 2^32, one more than 32 bits can hold, and like "x" it
    // adds no entry at all, not even the zero entry that "0" gets.
    EXPECT_EQ(data.getNewFriendCnt(), 3);
    EXPECT_EQ(data.m_mapLocalConfig.at("newFriend").size(), 3u);
}

// Records the screen calls in static members, because static functions have no object to write to.
// Nothing resets the records between tests, so a second test using them would have to clear them
// first.
struct ScreenCalls {
    static std::vector<std::string> toasts;
    static std::vector<int32_t> scenes;
    static TScenePara para;
    static bool push;
    static void toast(const std::string& text) { toasts.push_back(text); }
    static void scene(int32_t index, const TScenePara* p, bool pushed) {
        scenes.push_back(index);
        // The parameters are copied field by field so the test can check them after the call has
        // returned. The pointer is read without a check, so a scene call must pass one.
        para.arg = p->arg;
        para.arg2 = p->arg2;
        para.returnScene = p->returnScene;
        para.mode = p->mode;
        para.extra = p->extra;
        push = pushed;
    }
};
std::vector<std::string> ScreenCalls::toasts;
std::vector<int32_t> ScreenCalls::scenes;
TScenePara ScreenCalls::para;
bool ScreenCalls::push = false;

TEST_F(Operations, EnteringAFriendsTeamNeedsItsCachedTeam) {
    CommData::TScreenServices services;
    services.showToast = &ScreenCalls::toast;
    services.showScene = &ScreenCalls::scene;
    CommData::setScreenServices(services);

    data.enterFriendPetScene("88", 3);
    // The subscript creates a cached team without generals. It is refused with the same message as
    // a team that is not cached, which is why two equal toasts are expected.
    data.m_mapTeamInfoByUin["88"];
    data.enterFriendPetScene("88", 3);
    EXPECT_EQ(ScreenCalls::toasts, (std::vector<std::string>(2, "获取战队信息失败，请稍后再试")));
    EXPECT_TRUE(ScreenCalls::scenes.empty());

    data.m_mapTeamInfoByUin["88"].m_vTeamGenerals.resize(1);
    data.enterFriendPetScene("88", 3);
    EXPECT_EQ(ScreenCalls::scenes, (std::vector<int32_t>{20012}));
    EXPECT_TRUE(ScreenCalls::push);
    EXPECT_EQ(ScreenCalls::para.arg2, 3);
    EXPECT_EQ(ScreenCalls::para.arg, 0);
    // The scene receives the address of the cached team itself, not of a copy, so it is valid only
    // while that entry stays in the cache.
    EXPECT_EQ(ScreenCalls::para.extra, &data.m_mapTeamInfoByUin["88"]);
    // The recorder outlives the model, so the pointer into the model's cache is dropped before the
    // model is destroyed. The services are set through the class and not on one model, so they are
    // put back to empty for the tests that follow.
    ScreenCalls::para.extra = nullptr;
    CommData::setScreenServices(CommData::TScreenServices());
}

} // namespace
} // namespace tessel
