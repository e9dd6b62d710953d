// PersonalMsgItem: a row of the mail list. Built here so far: the award type
// that an item type of an item change stands for, which the mail's gifts and
// the VIP gift panel show their awards by. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class PersonalMsgItem {
public:
    // 1 -> 1, 2 -> 8, 3 -> 9, 4 -> 24, 5 -> 21, 102 -> 2, 104 -> 18, 10002 -> 26,
    // 10003 -> 27, any other -> 17.
    static int32_t getAwardTypeByItemType(int32_t itemType);
};

} // namespace tessel
