// The friends of the chat room's sender pop-up and friend picker, put on any
// player: lists of 0, 1, 5 and 7 friends taken from one roster in order, one of
// whom (kBareFriend) carries no hot-data value at all, and a player met in the
// chat who is no friend. Uids are in the 565x range, clear of the other
// fixtures. Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"

namespace tessel {

class CommData;

struct ChatFriendFixtures {
    static constexpr int kRosterSize = 7;
    // The list sizes the picker's rows are checked on.
    static constexpr int kListSizes[4] = {0, 1, 5, 7};
    static constexpr const char* kUids[kRosterSize] = {"5651", "5652", "5653", "5654", "5655", "5656", "5657"};
    static constexpr const char* kNicks[kRosterSize] = {"李寻欢", "", "阿飞", "林诗音", "孙小红", "龙啸云", "上官金虹"};
    // Portrait generals and their variants.
    static constexpr int32_t kHeads[kRosterSize] = {2, 0, 3, 4, 5, 2, 3};
    static constexpr int32_t kStyles[kRosterSize] = {1, 0, 2, 1, 0, 2, 1};
    // Without nickname, head picture or variant: the defaults show.
    static constexpr int kBareFriend = 1;
    // A player met in the chat, in no friend list.
    static constexpr const char* kStrangerUid = "5660";
    static constexpr const char* kStrangerNick = "荆无命";

    // The first count friends of the roster, in order (count clamped to 0..7).
    static std::vector<ORVL::THotDataInfo> friends(int count);
    // The stranger's summary: his uid and nickname.
    static ORVL::THotDataInfo stranger();
    // data's friend list becomes friends(count).
    static void fill(CommData& data, int count);
};

} // namespace tessel
