// The city information screen's world on top of the city-battle world: the
// cost of declaring war ("city_battle_yuanbao") and the own league's funds and
// roster with the player at a given post, a city nobody holds with three
// challengers (two of one level apart by tag 3) and a city whose challengers
// have no battle record. Declared, held and other cities are the city-battle
// world's; only cities 1 to 4 and 7 stay configured. Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

class CommData;

struct CityBattleCityInfoWorld {
    static constexpr const char* kCostKey = "city_battle_yuanbao";
    static constexpr int32_t kCost = 5000;
    // Cities of the city-battle world: 3 declared on, 7 held, 1 neither (and no challenger).
    static constexpr int32_t kDeclaredCity = 3;
    static constexpr int32_t kHeldCity = 7;
    static constexpr int32_t kFreeCity = 1;
    // Nobody holds it; challengers kLowLeague (level 2), kRankedLeague and kTopRankLeague
    // (level 4, tag 3 of 100 and of 300), listed in that order.
    static constexpr int32_t kChallengedCity = 2;
    static constexpr const char* kLowLeague = "501";
    static constexpr const char* kRankedLeague = "502";
    static constexpr const char* kTopRankLeague = "503";
    // Nobody holds it; its challengers' keys have no battle record.
    static constexpr int32_t kUnknownChallengersCity = 4;

    // The world, the funds equal to the cost, the player a member at post position.
    static void put(CommData& data, int32_t position);
};

} // namespace tessel
