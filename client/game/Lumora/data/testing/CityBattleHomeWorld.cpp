/*
 * Prepares the two rosters by letting the strategy world fill the model and then replacing or
 * clearing the member entries.
 */
#include "CityBattleHomeWorld.h"

#include <string>

#include "CityBattleDb.h"
#include "CityBattleStrategyWorld.h"
#include "CommData.h"
#include "LeagueFixtures.h"

namespace tessel {

void CityBattleHomeWorld::putRoster(CommData& data) {
    CityBattleStrategyWorld::put(data);
    // A new record is built, so only the league row and the city ids carry over. It is assigned
    // last because the builder's input comes from the old record.
    ORVL::fixtures::CityBattleLeagueBuilder b;
    b.league(data.m_stCityBattleLeague.league);
    for (const ORVL::TCityBattleSceneInfo& city : data.m_stCityBattleLeague.warCities)
        b.warCity(city.cityId);
    // Eight signed in, four assigned, eighteen not signed in: 12 of 30.
    for (int32_t i = 0; i < kMembers; ++i) {
        // Member 8 is the first with state 2, under uid 30008; member 12 is the first with state
        // 0.
        const int32_t state = i < 8 ? 1 : i < kSignedIn ? 2 : 0;
        b.leaguer(std::to_string(30000 + i), state, "成员" + std::to_string(i), 1000 + i);
    }
    data.m_stCityBattleLeague = b.build();
}

void CityBattleHomeWorld::putEmpty(CommData& data) {
    CityBattleStrategyWorld::putWithoutCities(data);
    data.m_stCityBattleLeague.leaguers.clear();
}

} // namespace tessel
