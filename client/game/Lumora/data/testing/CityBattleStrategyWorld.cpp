/*
 * Lays a strategy record over the city-battle world: two war cities and two held ones, with areas
 * in different states or with none. put replaces the record of the base world, sets the stars one
 * city needs and adds scene rows with extreme star counts. putWithoutCities starts from put and
 * empties the city lists.
 */
#include "CityBattleStrategyWorld.h"

#include <climits>
#include <string>

#include "CityBattleDb.h"
#include "CityBattleWorld.h"
#include "CommData.h"
#include "LeagueFixtures.h"

namespace tessel {

namespace city_battle_strategy_world {

ORVL::TCityBattleSceneCF starRow(int32_t id, int32_t stars) {
    ORVL::TCityBattleSceneCF row;
    row.sceneId = id;
    row.stars = stars;
    row.memberLimit = 5;
    row.name = "极值";
    return row;
}

} // namespace city_battle_strategy_world

ORVL::TCityBattleLeagueInfo CityBattleStrategyWorld::record(const std::string& ownUid) {
    using ORVL::fixtures::cityArea;
    ORVL::fixtures::CityBattleLeagueBuilder b;
    // kLaidOutUid is in state 2 without a city or battle, yet the areas below lay the member out
    // in two cities. The player's entry names kLostOuterCity, though kWonOuterCity lists the
    // player too.
    b.league(ORVL::fixtures::cityBattleLeague(std::to_string(CityBattleWorld::kOwnLeague), "青龙镖盟", 3, 1200))
        .leaguer(ownUid, 2, "本人", 5200, kLostOuterCity, 1)
        .leaguer(kLaidOutUid, 2, "铁臂", 4100)
        // Field k's row is k: 2 stars for 1 to 4, 5 for 5.
        .warCity(kLostOuterCity, {cityArea(1, 2, {ownUid}), cityArea(2, 1), cityArea(3, 0), cityArea(4, 2),
                                  cityArea(5, 1, {kLaidOutUid})})
        .warCity(kWonOuterCity, {cityArea(1, 1, {ownUid})})
        .ownedCity(kHeldCity, {cityArea(2, 0), cityArea(3, 0, {kLaidOutUid}), cityArea(4, 2)})
        .ownedCity(kOtherHeldCity);
    return b.build();
}

void CityBattleStrategyWorld::put(CommData& data) {
    CityBattleWorld::put(data);
    data.m_stCityBattleLeague = record(std::to_string(data.m_stLoginParam.uid));
    for (ORVL::TCityCF& city : data.m_stConfData.cities)
        if (city.cityId == kLostOuterCity)
            city.captureStars = kNeedStars;
    using city_battle_strategy_world::starRow;
    auto& scenes = data.m_stConfData.cityBattleScenes;
    // Two rows for each extreme, because one alone still fits: INT32_MAX twice is 4294967294 and
    // INT32_MIN twice is -4294967296, both outside int32.
    for (const ORVL::TCityBattleSceneCF& row : {starRow(kMaxStarScene, INT32_MAX), starRow(kMaxStarScene2, INT32_MAX),
                                                starRow(kMinStarScene, INT32_MIN), starRow(kMinStarScene2, INT32_MIN)})
        scenes.insert(scenes.end(), row);
}

void CityBattleStrategyWorld::putWithoutCities(CommData& data) {
    // put has to come first, since it assigns the whole record and would bring the cities back.
    // The roster and the scene rows stay.
    put(data);
    data.m_stCityBattleLeague.warCities.clear();
    data.m_stCityBattleLeague.ownedCities.clear();
}

} // namespace tessel
