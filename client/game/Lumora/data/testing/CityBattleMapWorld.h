// The city map screen's rows over the city-battle world: the royal city 13 held
// by a league or by nobody, or off the map; the own league's declared cities;
// the player's roster entry; and the two configuration keys of declaring and
// signing in, set or absent. Each changes the player model in place. Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

class CommData;

struct CityBattleMapWorld {
    static constexpr int32_t kRoyalCity = 13;

    // City 13's owner ("" for nobody).
    static void setRoyalOwner(CommData& data, const std::string& leagueId);
    // City 13 taken off the map.
    static void removeRoyal(CommData& data);
    // The own league's declared cities, in order, each without areas.
    static void declare(CommData& data, const std::vector<int32_t>& cityIds);
    // The own league's held cities, in order; each city's owner follows.
    static void hold(CommData& data, const std::vector<int32_t>& cityIds);
    // The player's roster entry with that state, or without an entry.
    static void setJoinStatus(CommData& data, int32_t state);
    static void removeJoin(CommData& data);
    // "city_battle_xz_max" and "city_battle_sign_tribute"; an empty value removes the key.
    static void setDeclareMax(CommData& data, const std::string& value);
    static void setSignTribute(CommData& data, const std::string& value);
};

} // namespace tessel
