// The friend screens' players, put on any player: friend lists of 0, 1, 5, 7 and
// 12 friends from one roster in order, one of whom (kBareFriend) carries no
// hot-data value at all; three requesters, two with user ids above 2^31 - 1;
// the offered random players with one player offered twice and one holding the
// player's own id; a player only the find panel's look-up knows; and VIP rows
// with friend limits. Uids are in the 58xx range, clear of the other fixtures.
// Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"

namespace tessel {

class CommData;

struct FriendFixtures {
    static constexpr int kRosterSize = 12;
    static constexpr int kListSizes[5] = {0, 1, 5, 7, 12};
    // Without any value: the cells' defaults show.
    static constexpr int kBareFriend = 1;
    static constexpr const char* kRequesterUids[3] = {"2147483648", "4294967295", "5821"};
    static constexpr const char* kRequesterNicks[3] = {"燕南天", "花无缺", "小鱼儿"};
    // Offered in this order: the second player twice, the player's own id fourth.
    static constexpr const char* kRandomUids[4] = {"5831", "5832", "5833", "5834"};
    static constexpr const char* kSearchedUid = "5841";
    static constexpr const char* kSearchedNick = "铁心兰";

    // Friend i of the roster: uid "58(i+1)" ("5801" ...), nickname, level, power,
    // beauties, VIP level (i % 4), head general and variant; kBareFriend has none.
    static ORVL::THotDataInfo rosterFriend(int i);
    // The first count friends of the roster, in order (count clamped to 0..12).
    static std::vector<ORVL::THotDataInfo> friends(int count);
    static std::vector<ORVL::THotDataInfo> requests();
    // The offered players as the server sends them: "5831", "5832", "5832",
    // ownUid, "5833", "5834".
    static std::vector<ORVL::THotDataInfo> randomPlayers(const std::string& ownUid);
    static ORVL::THotDataInfo searched();
    // A summary with a nickname and level only.
    static ORVL::THotDataInfo player(const std::string& uid, const std::string& nick, int32_t level);
    // Appends VIP rows of levels 0 to limits.size() - 1, level l with friend limit limits[l].
    static void addVipFriendLimits(CommData& data, const std::vector<int32_t>& limits);
};

} // namespace tessel
