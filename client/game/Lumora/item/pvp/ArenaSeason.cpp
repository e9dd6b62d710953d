/*
 * Turns the server clock and two configured numbers into a season number, an award test and a
 * countdown. current() takes a snapshot, so the results do not advance until it is called again.
 */
#include "ArenaSeason.h"

#include <limits>

#include "CommData.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

// Products of a season number and a period pass int64 long before they pass this.
using Wide = __int128;

int64_t clampToInt64(Wide v) {
    if (v > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (v < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

} // namespace

ArenaSeason ArenaSeason::current(const CommData& data, ConfigManager& config) {
    ArenaSeason s;
    s.now = clampToInt64(Wide{data.m_llServerTimeOffset} + static_cast<Wide>(appGetCurTime() / 1000));
    s.begin = TextUtil::strToInt(config.getCommConf(ORVLDef::RANKSEASON_BEGIN));
    const int64_t days = TextUtil::strToInt(config.getCommConf(ORVLDef::RANKSEASON_PERIOD));
    // Zero or negative days become period 0, which hasSeasons() rejects before any division.
    s.period = days > 0 ? days * kDaySeconds : 0;
    return s;
}

int32_t ArenaSeason::number() const {
    if (!hasSeasons())
        return 0;
    // Half a period before begin still gives 0, not -1.
    const Wide q = (Wide{now} - begin) / period;
    if (q > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (q < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(q);
}

bool ArenaSeason::awardClaimable(int32_t awardSeason) const {
    if (!hasSeasons())
        return false;
    // With a seven-day period, award season 1 opens once more than 604800 + 7200 = 612000 seconds
    // have passed since begin.
    return Wide{now} - begin - Wide{awardSeason} * period > kAwardDelay;
}

int64_t ArenaSeason::secondsLeft() const {
    if (!hasSeasons())
        return 0;
    const Wide q = (Wide{now} - begin) / period;
    // With begin 0, period 604800 and now 700000, q is 1 and 1209600 - 700000 = 509600 seconds
    // remain.
    const Wide left = (q + 1) * period + begin - now;
    return left < 0 ? 0 : clampToInt64(left);
}

} // namespace tessel
