/*
 * Fills a configuration with a small, fixed city battle whose rows differ enough to tell one city
 * from another. City and position names come from the same lookups that tests can call, so
 * expected text and table text stay equal. Cities, positions and groups are appended while rewards
 * are assigned under their keys, so a second call on one configuration would double the former and
 * only rewrite the latter.
 */
#include "CityBattleFixtures.h"

#include <utility>
#include <vector>

#include "ConfLeague.h"
#include "SocialGameCommDef.h"

namespace ORVL {
namespace fixtures {

namespace city_battle_fixtures {

// Read at id - 1. The lookup checks against kCityBattleCityCount, not the array's size, so the two
// must change together.
const char* const kNames[] = {"燕京", "洛阳", "长安", "金陵", "临安", "襄阳", "大理",
                              "成都", "太原", "开封", "扬州", "苏州", "汴梁"};
const char* const kScenes[] = {"外围战", "巷内战", "塔楼战", "街道战", "大厅战"};

TCityBattleRewardCF reward(int32_t post, int32_t rewardKind, int32_t rewardId, int32_t amount) {
    TCityBattleRewardCF r;
    r.post = post;
    r.rewardKind = rewardKind;
    r.rewardId = rewardId;
    r.amount = amount;
    return r;
}

TCityRelationshipRewardCF group(int32_t id, std::vector<int32_t> cities, int32_t bonus) {
    TCityRelationshipRewardCF r;
    r.param0 = id;
    r.cityIds = std::move(cities);
    r.incomeBonus = bonus;
    return r;
}

} // namespace city_battle_fixtures

std::string cityBattleCityName(int32_t cityId) {
    return cityId >= 1 && cityId <= kCityBattleCityCount ? city_battle_fixtures::kNames[cityId - 1] : "";
}

std::string cityBattleSceneName(int32_t sceneId) {
    // The bound 5 must match the length of kScenes and the position loop below.
    return sceneId >= 1 && sceneId <= 5 ? city_battle_fixtures::kScenes[sceneId - 1] : "";
}

void addCityBattleTables(TConfData& conf) {
    namespace f = city_battle_fixtures;
    for (int32_t id = 1; id <= kCityBattleCityCount; ++id) {
        TCityCF city;
        city.cityId = id;
        city.name = cityBattleCityName(id);
        city.maxDefence = 1000 * id;
        // The remainders mix the free allowances: city 1 has one of both, city 2 two inspires and
        // no elite challenge, city 6 neither.
        city.freeInspires = id % 3;
        city.freeEliteChallenges = id % 2;
        city.captureStars = 10 + id;
        conf.cities.push_back(city);
    }
    for (int32_t id = 1; id <= 5; ++id) {
        TCityBattleSceneCF scene;
        scene.sceneId = id;
        scene.stars = id == 5 ? 5 : 2;
        scene.memberLimit = 5 * id;
        scene.name = cityBattleSceneName(id);
        conf.cityBattleScenes.push_back(scene);
    }
    // The leader's rewards (category 6): the first packet entry for ordinary members
    // is the map's figure; entries for posts 5 and 6 and non-packet kinds come first
    // so that the figure is not simply the first row. City 12 has no category 6, 13 none at all.
    for (int32_t id = 1; id <= 11; ++id) {
        // Cities 1 to 9 get 100 to 900. In city 4 the fourth row holds the figure 400 and the
        // fifth 401, so picking the wrong row shows up as a wrong number.
        const int32_t figure = id == 11 ? kCityBattleBigReward : id == 10 ? kCityBattleSmallReward : 100 * id;
        conf.cityBattleRewards[id][6] = {f::reward(6, 1, 46, 99999), f::reward(5, 1, 46, 88888),
                                         f::reward(1, 2, 3, 77777), f::reward(1, 1, 46, figure),
                                         f::reward(2, 1, 46, figure + 1)};
    }
    // City 12 has an outer key but lacks the inner one, while city 13 lacks even the outer key, so
    // a reader meets both kinds of gap.
    conf.cityBattleRewards[12][5] = {f::reward(1, 1, 46, 500)};
    conf.cityRelationshipRewards.push_back(f::group(1, {10, 13}, 1550));
    // City 13 belongs to both groups, which covers a city with more than one relationship.
    conf.cityRelationshipRewards.push_back(f::group(2, {11, 12, 13}, 2500));
}

} // namespace fixtures
} // namespace ORVL
