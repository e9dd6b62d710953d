/*
 * Layers feast settings and feast records over the league world. The list after a purchase is the
 * world's own two feasts, then the third, then the bought one, so the ids run 1, 2, 3, 4.
 */
#include "LeagueFeastFixtures.h"

#include <map>

#include "LeagueFixtures.h"
#include "SocialGameCommDef.h"

namespace ORVL {
namespace fixtures {

void addLeagueFeastConf(TConfData& conf) {
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    // Taken by reference because the address of zone.second is kept; a loop copy would be gone
    // before the second loop writes through it.
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["league_food_price"] = std::to_string(kLeagueFeastPrice);
        (*settings)["league_buy_vit_contribution"] = std::to_string(kLeagueFeastContribution);
    }
}

TLeagueAddVitDb leagueWorldThirdFeast(const std::string& ownUid, int32_t ownPosition) {
    const std::vector<std::string> uids = leagueWorldMemberUids(ownUid, ownPosition);
    TLeagueAddVitDb feast;
    feast.feastId = kLeagueFeastThirdId;
    feast.eatenCount = 1;
    feast.portions = 5;
    feast.hostText = "长老请客";
    // The last uid is 30008 at any position: only the first match is replaced, and 30006 comes
    // first among the three members at position 1.
    feast.eaterUids = {uids.back()};
    return feast;
}

std::vector<TLeagueAddVitDb> leagueFeastsAfterPurchase(int32_t now, const std::string& buyerName,
                                                       const std::string& ownUid, int32_t ownPosition) {
    std::vector<TLeagueAddVitDb> feasts = leagueWorldLeague(now, ownUid, ownPosition, false).addVits;
    feasts.push_back(leagueWorldThirdFeast(ownUid, ownPosition));
    TLeagueAddVitDb bought;
    bought.feastId = kLeagueFeastBoughtId;
    bought.eatenCount = 0;
    bought.portions = 10;
    bought.hostText = buyerName;
    feasts.push_back(bought);
    return feasts;
}

} // namespace fixtures
} // namespace ORVL
