/*
 * Builds one consistent city-battle state and writes it straight into a player model. put takes
 * the configuration out of the model, has addConf extend it and puts it back, then fills parallel
 * tables indexed by city id minus one and feeds them through the fixture builders. The finished
 * cities, league records and own league record are copied into the model last. The login uid has
 * to be set beforehand, because it goes into the roster and into city 11's area.
 */
#include "CityBattleWorld.h"

#include <string>
#include <utility>
#include <vector>

#include "CityBattleFixtures.h"
#include "CommData.h"
#include "ConfBuilder.h"
#include "LeagueFixtures.h"
#include "data/ORVLDef.h"

namespace tessel {

namespace {

std::string cityBattleWorldId(int32_t leagueId) {
    return std::to_string(leagueId);
}

} // namespace

std::string CityBattleWorld::cityName(int32_t cityId) {
    return ORVL::fixtures::cityBattleCityName(cityId);
}

void CityBattleWorld::addConf(ConfBuilder& conf) {
    // The rows the stand-in's "play" carries too.
    conf.edit([](ORVL::TConfData& c) { ORVL::fixtures::addCityBattleTables(c); });
    // Values are text, durations in seconds: from 17:00, 10800 brings sign-in to 20:00 and 3600
    // more brings the layout to 21:00.
    conf.commConf(ORVLDef::CITY_BATTLE_BEGIN_TIME_WEEKDAY, "5")
        .commConf(ORVLDef::CITY_BATTLE_BEGIN_TIME_HOUR, "17")
        .commConf(ORVLDef::CITY_BATTLE_BEGIN_TIME_MINUTE, "0")
        .commConf(ORVLDef::CITY_BATTLE_SIGN_DURATION, "10800")
        .commConf(ORVLDef::CITY_BATTLE_FINAL_LAYOUT_DURATION, "3600")
        .commConf(ORVLDef::CITY_BATTLE_RESULT_DURATION, "300");
}

void CityBattleWorld::put(CommData& data) {
    ConfBuilder conf(std::move(data.m_stConfData));
    addConf(conf);
    data.m_stConfData = conf.build();

    const std::string own = cityBattleWorldId(kOwnLeague), west = cityBattleWorldId(kWestLeague),
                      south = cityBattleWorldId(kSouthLeague), none = cityBattleWorldId(kNoRecordLeague);
    // Owners: the player's league holds 7, 8, 10 and 13 (linked 7-10, 8-10, 10-13),
    // the west league 5, 11 and 12 (linked 5-11, 11-12), the south league 6, the
    // league without a record 9; 1 to 4 nobody.
    const std::string owners[] = {"", "", "", "", west, south, own, own, none, own, west, west, own};
    // City id is the index plus one, so the third entry is city 3. The own league stands here for
    // cities 3, 6, 9, 11 and 12, the same five that are declared through warCity below; change
    // both together.
    const std::vector<std::string> challengers[] = {{},      {},    {own},  {},           {},    {own, west},  {},
                                                    {south}, {own}, {west}, {own, south}, {own}, {west, south}};
    // The league that fights on past the outer battle.
    const std::string fightsOn[] = {"", "", own, "", "", west, "", "", "", "", own, west, ""};
    ORVL::fixtures::CitysInfoBuilder map;
    for (int32_t id = 1; id <= kCityCount; ++id) {
        ORVL::TCityInfo city = ORVL::fixtures::cityInfo(id, owners[id - 1], 400 * id, challengers[id - 1]);
        city.mapLabel = cityName(id);
        city.auxText8 = fightsOn[id - 1];
        map.city(city);
    }
    // One record serves both the map's league list and the own league's detail, so the two cannot
    // disagree on name or numbers.
    const ORVL::TCityBattleInfo ownLeague = ORVL::fixtures::cityBattleLeague(own, "青龙镖盟", 3, 1200);
    map.league(ownLeague)
        .league(ORVL::fixtures::cityBattleLeague(west, "白虎堂", 4, 1500))
        .league(ORVL::fixtures::cityBattleLeague(south, "朱雀门", 2, 900));
    ORVL::fixtures::CityBattleLeagueBuilder self;
    self.league(ownLeague)
        .leaguer(std::to_string(data.m_stLoginParam.uid), 2, "本人", 5200, 11, 1)
        .leaguer("20002", 1, "铁臂", 4100)
        .leaguer("20003", 0, "飞燕", 3800)
        .warCity(3)
        .warCity(6)
        .warCity(9)
        .warCity(11, {ORVL::fixtures::cityArea(1, 1, {std::to_string(data.m_stLoginParam.uid)})})
        .warCity(12)
        .ownedCity(7)
        .ownedCity(8)
        .ownedCity(10, {ORVL::fixtures::cityArea(1, 1, {"20002"})})
        .ownedCity(13);
    map.leagueBattle(self.build());
    // The builder's result is copied field by field, so the model keeps its own data after map
    // goes out of scope.
    const ORVL::TCitysInfoOut& out = map.build();
    data.m_vCities = out.cities;
    data.m_mapCityBattles = out.leaguesById;
    data.m_stCityBattleLeague = out.leagueBattleInfo;
    data.m_stProfile.leagueSelf.leagueId = kOwnLeague;
}

} // namespace tessel
