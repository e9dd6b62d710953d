// The city-battle world in the player model: thirteen cities on the map held by
// the player's league, two other leagues and a league the battle lists no record
// for, with challengers, defence and the league that fights on past the outer
// battle; the leagues' battle records by league id; the player's own league
// record with its roster, declared and held cities; and the configuration the
// map and its panels read: the cities' rows, the five battle positions, the
// leader's map rewards (category 6), relationship rows of two and of three
// cities and the six keys of the weekly time line (Friday, 17:00, sign-in 3 h,
// layout 1 h, bouts of 5 min). Added on top of any player. Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

class CommData;
class ConfBuilder;

struct CityBattleWorld {
    // The player's league and the two others that hold cities; kNoRecordLeague
    // holds city 9 but has no battle record.
    static constexpr int32_t kOwnLeague = 88;
    static constexpr int32_t kWestLeague = 66;
    static constexpr int32_t kSouthLeague = 77;
    static constexpr int32_t kNoRecordLeague = 99;
    static constexpr int32_t kCityCount = 13;
    // The map reward of city 11 (over 100000, shown in units of ten thousand) and of city 10.
    static constexpr int32_t kBigReward = 123456;
    static constexpr int32_t kSmallReward = 800;

    // The configuration rows and keys.
    static void addConf(ConfBuilder& conf);
    // The world: the configuration over data's own, the cities, the battle records,
    // the own league record and the player in kOwnLeague.
    static void put(CommData& data);
    // The city's name in the world ("" for an id outside 1 to 13).
    static std::string cityName(int32_t cityId);
};

} // namespace tessel
