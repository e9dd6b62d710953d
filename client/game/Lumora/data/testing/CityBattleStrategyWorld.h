// The strategy screen's world on top of the city-battle world: the own
// league's record with two declared cities and two held ones whose battle
// fields have results 0, 1 and 2 and members laid out or not, the row of a
// declared city asking 6 stars, and battle position rows of int32's extreme
// stars; or a league that neither declared nor holds a city. Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TCityBattleLeagueInfo;
}

namespace tessel {

class CommData;

struct CityBattleStrategyWorld {
    // Declared: kLostOuterCity (outer battle lost, alley and hall won: 2 + 5 stars,
    // a row asking kNeedStars), then kWonOuterCity (outer battle won). Held:
    // kHeldCity (tower laid out with one member, the alley with nobody, the
    // alley lost with 0 and the street with 2), then kOtherHeldCity (no fields).
    static constexpr int32_t kLostOuterCity = 3;
    static constexpr int32_t kWonOuterCity = 6;
    static constexpr int32_t kHeldCity = 7;
    static constexpr int32_t kOtherHeldCity = 10;
    static constexpr int32_t kNeedStars = 6;
    static constexpr int32_t kStarsWon = 7;
    // Battle position rows giving INT32_MAX (two) and INT32_MIN (two) stars.
    static constexpr int32_t kMaxStarScene = 91;
    static constexpr int32_t kMaxStarScene2 = 92;
    static constexpr int32_t kMinStarScene = 93;
    static constexpr int32_t kMinStarScene2 = 94;
    static constexpr const char* kLaidOutUid = "20002";

    // The city-battle world with the strategy record; the player in the own league.
    static void put(CommData& data);
    // The same world, the own league with neither declared nor held cities.
    static void putWithoutCities(CommData& data);
    // The strategy record alone (for the 257 reply).
    static ORVL::TCityBattleLeagueInfo record(const std::string& ownUid);
};

} // namespace tessel
