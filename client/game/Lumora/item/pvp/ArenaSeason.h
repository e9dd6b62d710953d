// The arena's seasons on the server clock: season s runs from begin + s x P to
// begin + (s + 1) x P, P being "rankseason_period" days, begin the server second
// "rankseason_begin". Everything is computed in 64 bits or wider from the
// configuration's numbers and clamped; a period below one day means there are no
// seasons (number 0, no award claimable, nothing left of a season). The hub and
// the season award panel read the same clock. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class CommData;
class ConfigManager;

struct ArenaSeason {
    // A last season's award waits this long after its season ended before it is offered.
    static constexpr int64_t kAwardDelay = 7200;
    static constexpr int64_t kDaySeconds = 86400;

    int64_t now = 0;    // server seconds
    int64_t begin = 0;  // start of season 0
    int64_t period = 0; // seconds of one season

    // Server now (the model's offset plus the clock) and the two keys of the configuration.
    static ArenaSeason current(const CommData& data, ConfigManager& config);

    bool hasSeasons() const { return period > 0; }
    // (now - begin) / P truncated toward zero, clamped to int32; 0 without seasons.
    int32_t number() const;
    // now - begin - awardSeason x P is more than kAwardDelay; false without seasons.
    bool awardClaimable(int32_t awardSeason) const;
    // Seconds until the current season ends, at least 0; 0 without seasons.
    int64_t secondsLeft() const;
};

} // namespace tessel
