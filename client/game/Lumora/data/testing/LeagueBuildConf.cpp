/*
 * Overwrites chosen cost lists in an existing league configuration, leaving the buildings' other
 * fields as they were.
 */
#include "LeagueBuildConf.h"

#include "SocialGameCommDef.h"

namespace tessel {

namespace LeagueBuildConfLocal {
ORVL::TLeagueItemInfoDb entry(int32_t type, int32_t amount) {
    ORVL::TLeagueItemInfoDb e;
    e.resourceType = type;
    e.amount = amount;
    return e;
}
} // namespace LeagueBuildConfLocal

void addLeagueBuildConf(ORVL::TConfData& conf) {
    using LeagueBuildConfLocal::entry;
    conf.leagueBuildings[3][3].upgradeCosts = {entry(1, 1000)};
    // Wood comes as two separate entries, 300 and 100000, so the total is 100300 while each entry
    // alone can be checked against the stock.
    conf.leagueBuildings[4][3].upgradeCosts = {entry(1, 1000), entry(2, 300), entry(3, 300),
                                               entry(3, kLeagueBuildShortWood)};
    conf.leagueBuildings[5][2].upgradeCosts = {entry(1, kLeagueBuildBigFunds),
                                               entry(kLeagueBuildUnknownType, kLeagueBuildUnknownAmount)};
    conf.leagueBuildings[6][3].speedUpCosts = {entry(2, 10)};
}

} // namespace tessel
