// What the league list, its create panel, the member row and the donation panel
// read, added on top of any player: league levels 1 to 5 (member limits 20 to
// 60), the storage rows of buildings 3 and 5, the shop-1 sale rows of the
// founding item and the vouchers, the founding, applying and donating keys; six
// leagues' hot data; a league with a member of every position; and the player
// set up without a league, or as a member with or without VIP, vouchers, packs
// and yuanbao. Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommData.h"

namespace tessel {

struct LeagueListWorld {
    // The six leagues: kDirect admits directly from level 30 (key 106 "1_30"), kFull
    // holds its level's limit and admits directly, kSilent has no declaration,
    // kNoSetting no key 106; kLevelless is of a level without a configuration row.
    static constexpr int32_t kDirect = 12;
    static constexpr int32_t kFull = 20;
    static constexpr int32_t kSilent = 31;
    static constexpr int32_t kNoSetting = 47;
    static constexpr int32_t kPlain = 5;
    static constexpr int32_t kLevelless = 9;
    static constexpr int32_t kLeagueIds[6] = {kPlain, kLevelless, kDirect, kFull, kSilent, kNoSetting};
    // Founding takes item 38, sold in shop 1 at kFoundingPrice; a voucher (39) costs kVoucherPrice.
    static constexpr int32_t kFoundingPrice = 500;
    static constexpr int32_t kVoucherPrice = 10;
    static constexpr int32_t kNoVipLimit = 20;
    // The member league: id kLeague, level 3; the leader kLeaderUid, vice leader
    // kViceUid, positions 1 to 4 kMemberUids[0..3].
    static constexpr int32_t kLeague = 77;
    static constexpr int32_t kStoneCapacity = 3000;
    static constexpr int32_t kWoodCapacity = 5000;

    // The rows and keys; the sale rows also in the zone's own sale table.
    static void addConf(ORVL::TConfData& conf, int32_t zone);
    static std::vector<ORVL::THotDataInfo> leagues();
    // The league's hot data; an empty string drops the key.
    static ORVL::THotDataInfo league(int32_t id, const std::string& name, int32_t level, int32_t moment,
                                     int32_t members, const std::string& declaration, const std::string& setting);
    // The member league: a member of every position 1 to 6 (memberUids, in that order)
    // and the player (uid) at position (0: absent from the list), joined at joinTime,
    // with counted vouchers and the contribution not yet spent; level 3, buildings 3
    // and 5 at level 3.
    static ORVL::TLeagueDataDb memberLeague(const std::string& uid, int32_t position, int32_t joinTime = 0,
                                            int32_t counted = 0, int32_t contribution = 0);
    static const std::vector<std::string>& memberUids();
    // The player's holdings: vouchers (39), stone (40) and wood (41) packs, yuanbao, VIP.
    static void hold(CommData& data, int32_t vouchers, int32_t stone, int32_t wood, int32_t yuanbao, int32_t vip);
};

} // namespace tessel
