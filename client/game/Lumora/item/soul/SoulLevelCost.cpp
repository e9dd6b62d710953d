/*
 * Looks up one row of a configuration table, turning an index out of range into a cost of 0 and a
 * single log line.
 */
#include "SoulLevelCost.h"

#include "SocialGameCommDef.h"
#include "app_os.h"

namespace tessel {

int64_t soulLevelCost(const ORVL::TConfData& conf, int64_t row, bool& reported, const char* who) {
    // The sign is tested before the cast, since -1 as size_t would become a huge index.
    if (row >= 0 && row < static_cast<int64_t>(conf.soulLevels.size()))
        return conf.soulLevels[static_cast<size_t>(row)].silverCost;
    if (!reported) {
        reported = true;
        appLog("%s: the token levels have no row %lld (%zu rows); the cost reads 0\n", who,
               static_cast<long long>(row), conf.soulLevels.size());
    }
    return 0;
}

} // namespace tessel
