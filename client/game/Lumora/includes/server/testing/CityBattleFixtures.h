// The city battle's configuration tables shared by the client's city-battle
// world and the stand-in's "play": thirteen named cities, the five battle
// positions, the leader's map rewards (category 6) and relationship rows of
// two and of three cities. For tests only; link records_testing.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {

struct TConfData;

namespace fixtures {

const int32_t kCityBattleCityCount = 13;
// The map reward of city 11 (over 100000, shown in units of ten thousand) and of city 10.
const int32_t kCityBattleBigReward = 123456;
const int32_t kCityBattleSmallReward = 800;

// The city's name ("" for an id outside 1 to kCityBattleCityCount).
std::string cityBattleCityName(int32_t cityId);
// The name of battle position 1 to 5 ("" otherwise).
std::string cityBattleSceneName(int32_t sceneId);
// Appends cities 1 to 13 (defence 1000 × id, capture stars 10 + id) and positions 1
// to 5 (stars 2, the hall 5); sets the category-6 rewards of cities 1 to 11 and a
// category-5 row of city 12; appends the groups {10, 13} (1550) and {11, 12, 13} (2500).
void addCityBattleTables(TConfData& conf);

} // namespace fixtures
} // namespace ORVL
