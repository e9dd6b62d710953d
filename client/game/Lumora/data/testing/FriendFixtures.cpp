/*
 * Builds hot-data records from fixed tables and index arithmetic, so equal arguments give equal
 * players. The friend lists are prefixes of one roster, while the requesters, random players and
 * searched player all pass through player(), which sets a nickname and a level. Only
 * addVipFriendLimits() changes a model.
 */
#include "FriendFixtures.h"

#include <algorithm>

#include "CommData.h"
#include "HotDataKeys.h"

namespace tessel {

namespace {
// The entry at kBareFriend is not read, since rosterFriend() returns first; it keeps the later
// names at their index.
const char* const kFriendFixtureNicks[FriendFixtures::kRosterSize] = {
    "段誉", "", "乔峰", "虚竹", "王语嫣", "木婉清", "钟灵", "阿朱", "阿紫", "慕容复", "游坦之", "萧远山"};
} // namespace

// i must lie in 0 to kRosterSize - 1, which friends() ensures by clamping. For i = 6: uid 5807,
// level 26, score 44000, beauty count 1, VIP level 2, head picture 4, style 0.
ORVL::THotDataInfo FriendFixtures::rosterFriend(int i) {
    ORVL::THotDataInfo hot;
    hot.uid = std::to_string(5801 + i);
    if (i == kBareFriend)
        return hot;
    hot.values[ORVL::HOT_DATA_NICK] = kFriendFixtureNicks[i];
    hot.values[ORVL::HOT_DATA_LVL] = std::to_string(20 + i);
    // Falls while the level rises, so ordering by score and by level gives opposite lists.
    hot.values[ORVL::HOT_DATA_FIGHT_SCORE] = std::to_string(50000 - i * 1000);
    hot.values[ORVL::HOT_DATA_BEAUTY_CNT] = std::to_string(i % 5);
    hot.values[ORVL::HOT_DATA_VIP_LVL] = std::to_string(i % 4);
    hot.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(2 + i % 4);
    hot.values[ORVL::HOT_DATA_HEAD_STYLE] = std::to_string(i % 3);
    return hot;
}

std::vector<ORVL::THotDataInfo> FriendFixtures::friends(int count) {
    std::vector<ORVL::THotDataInfo> out;
    for (int i = 0; i < std::clamp(count, 0, kRosterSize); ++i)
        out.push_back(rosterFriend(i));
    return out;
}

ORVL::THotDataInfo FriendFixtures::player(const std::string& uid, const std::string& nick, int32_t level) {
    ORVL::THotDataInfo hot;
    hot.uid = uid;
    hot.values[ORVL::HOT_DATA_NICK] = nick;
    hot.values[ORVL::HOT_DATA_LVL] = std::to_string(level);
    return hot;
}

std::vector<ORVL::THotDataInfo> FriendFixtures::requests() {
    std::vector<ORVL::THotDataInfo> out;
    for (int i = 0; i < 3; ++i)
        out.push_back(player(kRequesterUids[i], kRequesterNicks[i], 30 + i));
    return out;
}

std::vector<ORVL::THotDataInfo> FriendFixtures::randomPlayers(const std::string& ownUid) {
    return {player(kRandomUids[0], "黄药师", 41), player(kRandomUids[1], "欧阳锋", 42),
            player(kRandomUids[1], "欧阳锋", 42), player(ownUid, "我自己", 40),
            player(kRandomUids[2], "洪七公", 43), player(kRandomUids[3], "一灯", 44)};
}

ORVL::THotDataInfo FriendFixtures::searched() {
    return player(kSearchedUid, kSearchedNick, 36);
}

// The index in limits is the VIP level: {20, 25} appends level 0 with 20 and level 1 with 25. Rows
// already present stay, so a second call repeats the levels.
void FriendFixtures::addVipFriendLimits(CommData& data, const std::vector<int32_t>& limits) {
    for (size_t level = 0; level < limits.size(); ++level) {
        ORVL::TVipPrivilegeCF row;
        row.vipLevel = static_cast<int32_t>(level);
        row.friendLimit = limits[level];
        data.m_stConfData.vipPrivileges.push_back(row);
    }
}

} // namespace tessel
