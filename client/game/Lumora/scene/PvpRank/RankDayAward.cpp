/*
 * Works out what can be claimed from the arguments alone and keeps no state. The daily check takes
 * the daily state and adds the sect match; the best-rank check stops at the first open row.
 */
#include "RankDayAward.h"

#include <map>
#include <vector>

#include "SectRankMsg.h"
#include "SocialGameCommDef.h"

namespace tessel {

RankDayAwardState rankDayAwardState(const ORVL::TRankDb& rank, int64_t serverNow) {
    RankDayAwardState state = RANK_DAY_AWARD_NONE;
    if (rank.weekAwardState == 1)
        state = serverNow <= rank.weekEnd ? RANK_DAY_AWARD_CLAIMABLE : RANK_DAY_AWARD_NONE;
    else if (rank.weekAwardState != 0)
        state = RANK_DAY_AWARD_CLAIMABLE;
    // Runs last so that it overrides both branches above: a claim at weekStart itself counts, one
    // at weekEnd does not.
    if (rank.lastWeekAwardTime >= rank.weekStart && rank.lastWeekAwardTime < rank.weekEnd)
        state = RANK_DAY_AWARD_CLAIMED;
    return state;
}

bool rankDayAwardClaimable(const ORVL::TRankDb& rank, int64_t serverNow) {
    return rankDayAwardState(rank, serverNow) == RANK_DAY_AWARD_CLAIMABLE && rank.weekAwardSectId == rank.sectId;
}

bool rankTopAwardClaimable(const ORVL::TConfData& conf, const ORVL::TRankDb& rank, int32_t sectId) {
    auto rows = conf.pvpHistoryRankAwards.find(sectId);
    if (rows == conf.pvpHistoryRankAwards.end())
        return false;
    for (size_t i = 0; i < rows->second.size(); ++i) {
        auto states = rank.topAwardStates.find(rows->second[i].sectId);
        if (states == rank.topAwardStates.end())
            continue;
        // Keys count from 1, so row 0 is looked up under 1. A missing key means not reached,
        // unlike a stored 0.
        auto state = states->second.find(static_cast<int32_t>(i + 1));
        if (state != states->second.end() && state->second < 1)
            return true;
    }
    return false;
}

} // namespace tessel
