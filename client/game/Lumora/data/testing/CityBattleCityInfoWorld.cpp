/*
 * Turns the city-battle world into cases for the city information screen by trimming the
 * configured cities, giving two cities challengers and rebuilding the own league's roster around
 * the player.
 */
#include "CityBattleCityInfoWorld.h"

#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "CityBattleWorld.h"
#include "ConfLeague.h"
#include "CommData.h"
#include "ConfBuilder.h"
#include "LeagueDb.h"
#include "LeagueFixtures.h"

namespace tessel {

void CityBattleCityInfoWorld::put(CommData& data, int32_t position) {
    CityBattleWorld::put(data);
    // The configuration is moved into the builder, so it must be assigned back before its cities
    // are read below.
    ConfBuilder conf(std::move(data.m_stConfData));
    conf.commConf(kCostKey, std::to_string(kCost));
    data.m_stConfData = conf.build();
    // Five configured cities, so that every row stands on the screen at once.
    std::vector<ORVL::TCityCF> kept;
    // Keeps cities 1 to 4 and 7. Only configured rows are trimmed; the state list in m_vCities
    // keeps its entries.
    for (const ORVL::TCityCF& row : data.m_stConfData.cities)
        if (row.cityId <= kUnknownChallengersCity || row.cityId == kHeldCity)
            kept.push_back(row);
    data.m_stConfData.cities = kept;

    // Challengers go only onto cities already in the list; a missing city is not added. The keys
    // 404 and 405 get no battle record below, unlike the three leagues of the other city.
    for (ORVL::TCityInfo& city : data.m_vCities) {
        if (city.cityId == kChallengedCity)
            city.challengerLeagueIds = {kLowLeague, kRankedLeague, kTopRankLeague};
        else if (city.cityId == kUnknownChallengersCity)
            city.challengerLeagueIds = {"404", "405"};
    }
    data.m_mapCityBattles[kLowLeague] = ORVL::fixtures::cityBattleLeague(kLowLeague, "玄武会", 2, 900);
    data.m_mapCityBattles[kRankedLeague] = ORVL::fixtures::cityBattleLeague(kRankedLeague, "麒麟阁", 4, 100);
    data.m_mapCityBattles[kTopRankLeague] = ORVL::fixtures::cityBattleLeague(kTopRankLeague, "飞鹰寨", 4, 300);

    data.m_stLeagueData.leagueId = CityBattleWorld::kOwnLeague;
    data.m_stLeagueData.name = "青龙镖盟";
    data.m_stLeagueData.funds = kCost;
    // Replaces the whole roster. The player appears under the uid of the login parameters, between
    // two members with fixed posts, so only his own post varies with position.
    data.m_stLeagueData.players = {ORVL::fixtures::leagueMember("20002", 6),
                                   ORVL::fixtures::leagueMember(std::to_string(data.m_stLoginParam.uid), position),
                                   ORVL::fixtures::leagueMember("20003", 1)};
}

} // namespace tessel
