#include "CityBattleWorld.h"

#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfBuilder.h"
#include "LeagueFixtures.h"
#include "data/ORVLDef.h"

namespace tessel {

namespace {

const char* const kCityBattleWorldNames[] = {"燕京", "洛阳", "长安", "金陵", "临安", "襄阳", "大理",
                                             "成都", "太原", "开封", "扬州", "苏州", "汴梁"};
const char* const kCityBattleWorldScenes[] = {"外围战", "巷内战", "塔楼战", "街道战", "大厅战"};

std::string cityBattleWorldId(int32_t leagueId) {
    return std::to_string(leagueId);
}

ORVL::TCityBattleRewardCF cityBattleWorldReward(int32_t post, int32_t rewardKind, int32_t rewardId, int32_t amount) {
    ORVL::TCityBattleRewardCF r;
    r.post = post;
    r.rewardKind = rewardKind;
    r.rewardId = rewardId;
    r.amount = amount;
    return r;
}

ORVL::TCityRelationshipRewardCF cityBattleWorldGroup(int32_t id, std::vector<int32_t> cities, int32_t bonus) {
    ORVL::TCityRelationshipRewardCF r;
    r.param0 = id;
    r.cityIds = std::move(cities);
    r.incomeBonus = bonus;
    return r;
}

} // namespace

std::string CityBattleWorld::cityName(int32_t cityId) {
    return cityId >= 1 && cityId <= kCityCount ? kCityBattleWorldNames[cityId - 1] : "";
}

void CityBattleWorld::addConf(ConfBuilder& conf) {
    for (int32_t id = 1; id <= kCityCount; ++id) {
        ORVL::TCityCF city;
        city.cityId = id;
        city.name = cityName(id);
        city.maxDefence = 1000 * id;
        city.freeInspires = id % 3;
        city.freeEliteChallenges = id % 2;
        city.captureStars = 10 + id;
        conf.add(&ORVL::TConfData::cities, city);
    }
    for (int32_t id = 1; id <= 5; ++id) {
        ORVL::TCityBattleSceneCF scene;
        scene.sceneId = id;
        scene.stars = id == 5 ? 5 : 2;
        scene.memberLimit = 5 * id;
        scene.name = kCityBattleWorldScenes[id - 1];
        conf.add(&ORVL::TConfData::cityBattleScenes, scene);
    }
    // The leader's rewards (category 6): the first packet entry for ordinary members
    // is the map's figure; entries for posts 5 and 6 and non-packet kinds come first
    // so that the figure is not simply the first row. City 12 has no category 6, 13 none at all.
    conf.edit([](ORVL::TConfData& c) {
        for (int32_t id = 1; id <= 11; ++id) {
            const int32_t figure = id == 11 ? kBigReward : id == 10 ? kSmallReward : 100 * id;
            c.cityBattleRewards[id][6] = {cityBattleWorldReward(6, 1, 46, 99999),
                                          cityBattleWorldReward(5, 1, 46, 88888), cityBattleWorldReward(1, 2, 3, 77777),
                                          cityBattleWorldReward(1, 1, 46, figure),
                                          cityBattleWorldReward(2, 1, 46, figure + 1)};
        }
        c.cityBattleRewards[12][5] = {cityBattleWorldReward(1, 1, 46, 500)};
    });
    conf.add(&ORVL::TConfData::cityRelationshipRewards, cityBattleWorldGroup(1, {10, 13}, 1550));
    conf.add(&ORVL::TConfData::cityRelationshipRewards, cityBattleWorldGroup(2, {11, 12, 13}, 2500));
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
    const ORVL::TCitysInfoOut& out = map.build();
    data.m_vCities = out.cities;
    data.m_mapCityBattles = out.leaguesById;
    data.m_stCityBattleLeague = out.leagueBattleInfo;
    data.m_stProfile.leagueSelf.leagueId = kOwnLeague;
}

} // namespace tessel
