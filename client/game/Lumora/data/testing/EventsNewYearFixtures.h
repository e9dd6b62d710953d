// What the new-year turntable and the cornucopia read, added on top of any
// player: four level rows (levels 1 to 4; level 2 plays the level-change
// animation), their prize packets (level 1's ten prizes, the first a single,
// the second twenty of one, the third an equipment fragment), the prizes'
// items, world message templates 131 and another; the player at level 1 with
// three draws made and item 31 held. Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsNewYearFixtures {
    static constexpr int32_t kLevels = 4;
    static constexpr int32_t kPackets[kLevels] = {9101, 9102, 9103, 9104};
    static constexpr int32_t kLevelTurns[kLevels] = {10, 30, 60, 100};
    // Level 1's prizes: items kFirstPrize + i, counts kPrizeCounts[i].
    static constexpr int32_t kFirstPrize = 9111;
    static constexpr int32_t kPrizeCounts[10] = {1, 20, 1, 5, 6, 7, 8, 9, 10, 11};
    // The third prize is an equipment fragment (items 30001 to 30999).
    static constexpr int32_t kFragmentItem = 30150;
    // Levels 2 to 4: one prize each, kFirstPrize + 20 + level.
    static constexpr int32_t kKeyItem = 31;
    static constexpr int32_t kKeys = 5;
    static constexpr int32_t kDrawsMade = 3;
    static constexpr int32_t kMsgTemplate = 131;
    static constexpr int32_t kOtherTemplate = 9160;

    static void addConf(ORVL::TConfData& conf);
    static void addPlayer(CommData& data);
};

} // namespace tessel
