// What the login and level gift screens read, added on top of any player: both
// login tables of seven days (day 3 of the second with four rows: a gift
// packet, a plain item of the packet range, a general and an equipment), gift
// levels 5 to 50 (level 15 with four rows whose VIP levels are 0, 0, 2 and 0,
// level 20 needing VIP 3), three kept days, the gift stories of guide type 9
// under the keys 25 to 28 (one dialogue line each), and the player's records:
// ten login days, in the second table at day key 3, whose entries are keys 1
// (taken), 2 and 3 (claimable); level 40 with level 5 taken and 10 claimable.
// Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
}

namespace tessel {

class CommData;

struct GiftPlayer {
    static constexpr int32_t kKeepDays = 3;
    static constexpr int32_t kLoginDays = 10;
    static constexpr int32_t kTableDays = 7;
    static constexpr int32_t kFourRowsDay = 3; // of the second table
    static constexpr int32_t kPacket = 1005;
    static constexpr int32_t kPacketItems[2] = {1101, 1102};
    static constexpr int32_t kPacketCounts[2] = {2, 3};
    static constexpr int32_t kPlainItem = 1658;
    static constexpr int32_t kGeneral = 20005;
    static constexpr int32_t kEquip = 5003;
    static constexpr int32_t kFirstLevel = 5;
    static constexpr int32_t kLastLevel = 50;
    static constexpr int32_t kLevelStep = 5;
    static constexpr int32_t kFourRowsLevel = 15;
    static constexpr int32_t kVipLevel = 20;
    static constexpr int32_t kVipNeeded = 3;
    static constexpr int32_t kPlayerLevel = 40;
    static constexpr int32_t kTakenLevel = 5;
    static constexpr int32_t kClaimableLevel = 10;
    static constexpr int32_t kStoryKeys[4] = {25, 26, 27, 28};
    static constexpr int32_t kStoryGroups[4] = {9025, 9026, 9027, 9028};
    static constexpr int32_t kLoginScene = 20093;
    static constexpr int32_t kLevelScene = 20094;
    // Every plain row pays this item, the day key (or level) times.
    static constexpr int32_t kRowItem = 1103;

    static void addConf(ORVL::TConfData& conf);
    static void addPlayer(CommData& data);
};

} // namespace tessel
