// The claim rules of the sect rank contest's awards, over the player's contest
// record and the server clock: the daily rank award's state (none, claimable,
// claimed) and whether it or a best-rank award may be claimed now. The contest
// scene, its award panels and the blood battle's rankings read them; this
// library links nothing above the game data.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
struct TRankDb;
} // namespace ORVL

namespace tessel {

enum RankDayAwardState : int32_t {
    RANK_DAY_AWARD_NONE = 0,
    RANK_DAY_AWARD_CLAIMABLE = 1,
    RANK_DAY_AWARD_CLAIMED = 2,
};

// State 1 expires after weekEnd; any other non-zero state does not. A last
// claim in [weekStart, weekEnd) makes it claimed whatever the state.
RankDayAwardState rankDayAwardState(const ORVL::TRankDb& rank, int64_t serverNow);
// Claimable, and settled for the sect the player is in now.
bool rankDayAwardClaimable(const ORVL::TRankDb& rank, int64_t serverNow);
// A best-rank award of the sect's rows that was reached and not claimed (a
// state below 1 at the row's sect and index, counted from 1).
bool rankTopAwardClaimable(const ORVL::TConfData& conf, const ORVL::TRankDb& rank, int32_t sectId);

} // namespace tessel
