// What "play" holds and answers for the friend screens: two players asking to
// befriend the player (one with a user id above 2^31 - 1) in the friend list's
// answer (58), five players offered as friends (64), one more player the find
// panel finds by id in the hot-data answer (69), and a friend limit on the VIP
// rows from the player's VIP level up. Built into the standin-scenario tool and
// the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"
#include "SocialGameCommDef.h"

namespace standin {

const char* const kPlayFriendRequesterUids[2] = {"30601", "3000000001"};
const char* const kPlayRandomFriendUids[5] = {"30611", "30612", "30613", "30614", "30615"};
const char* const kPlaySearchableUid = "30621";
const char* const kPlaySearchableNick = "石破天";

// The friend limit of VIP level l (l at or above the player's level): the full
// configuration's 50 at the player's level 4, five more a level above it.
inline int32_t playFriendLimit(int32_t level) {
    return 30 + 5 * level;
}

std::vector<ORVL::THotDataInfo> playFriendRequests();
std::vector<ORVL::THotDataInfo> playRandomFriends();
ORVL::THotDataInfo playSearchablePlayer();
// The friend limits, on the rows the VIP screen's rows made (call after them).
void addPlayFriendConf(ORVL::TConfData& conf);
// play's friend book (Scenario::setFriendBook): the friends of playFriends() and
// the two requests, as play's friend list (58) answers them.
std::string playFriendBook();

} // namespace standin
