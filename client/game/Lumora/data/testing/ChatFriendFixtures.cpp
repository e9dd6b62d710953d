/*
 * Builds friend summaries from the fixed roster arrays, reading a friend's fields at one common
 * index, and swaps them in for a model's friend list.
 */
#include "ChatFriendFixtures.h"

#include <algorithm>

#include "CommData.h"
#include "HotDataKeys.h"

namespace tessel {

std::vector<ORVL::THotDataInfo> ChatFriendFixtures::friends(int count) {
    std::vector<ORVL::THotDataInfo> out;
    // A count of 9 yields seven friends and -1 an empty list, so the roster arrays are not read
    // past their end.
    for (int i = 0; i < std::clamp(count, 0, kRosterSize); ++i) {
        ORVL::THotDataInfo hot;
        hot.uid = kUids[i];
        // The bare friend keeps his uid alone: his keys are absent, not empty.
        if (i != kBareFriend) {
            hot.values[ORVL::HOT_DATA_NICK] = kNicks[i];
            hot.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(kHeads[i]);
            hot.values[ORVL::HOT_DATA_HEAD_STYLE] = std::to_string(kStyles[i]);
            hot.values[ORVL::HOT_DATA_LVL] = std::to_string(20 + i);
        }
        out.push_back(hot);
    }
    return out;
}

ORVL::THotDataInfo ChatFriendFixtures::stranger() {
    ORVL::THotDataInfo hot;
    hot.uid = kStrangerUid;
    hot.values[ORVL::HOT_DATA_NICK] = kStrangerNick;
    return hot;
}

void ChatFriendFixtures::fill(CommData& data, int count) {
    data.m_vFriends = friends(count);
}

} // namespace tessel
