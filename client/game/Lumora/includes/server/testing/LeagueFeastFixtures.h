// The feast's part of the league world (LeagueFixtures.h): the price and the
// contribution of a purchase in the settings, a third feast that with the world's
// two fills two rows of the feast scene, and the feasts a purchase answers with.
// The world's own rows give the stamina of a feast by league level and its
// "league_eat_times" the daily count. For tests only; link records_testing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LeagueDb.h"

namespace ORVL {

struct TConfData;

namespace fixtures {

// Yuanbao a feast costs, contribution its buyer gains.
const int32_t kLeagueFeastPrice = 200;
const int32_t kLeagueFeastContribution = 10;
// The third feast's id and the id of the one a purchase adds.
const int32_t kLeagueFeastThirdId = 3;
const int32_t kLeagueFeastBoughtId = 4;

// "league_food_price" and "league_buy_vit_contribution" in the shared and every zone's settings.
void addLeagueFeastConf(TConfData& conf);
// Feast kLeagueFeastThirdId: 1 of 5 portions eaten by a member the player never
// replaces, so it is open to the player at any position.
TLeagueAddVitDb leagueWorldThirdFeast(const std::string& ownUid = "", int32_t ownPosition = 6);
// The world's league's feasts at now, the third one, then feast
// kLeagueFeastBoughtId bought by buyerName (none of its 10 portions eaten).
std::vector<TLeagueAddVitDb> leagueFeastsAfterPurchase(int32_t now, const std::string& buyerName,
                                                       const std::string& ownUid = "", int32_t ownPosition = 6);

} // namespace fixtures
} // namespace ORVL
