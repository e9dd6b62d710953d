// The strategy home's rosters on top of the strategy screen's world: the own
// league's record with 30 member entries of which 12 are signed in or
// assigned, and a record without any entry and without declared cities.
// Tests only.
#pragma once

#include <cstdint>

namespace tessel {

class CommData;

struct CityBattleHomeWorld {
    static constexpr int32_t kMembers = 30;
    static constexpr int32_t kSignedIn = 12;

    // The strategy world (two declared cities), the roster of 30 with 12 signed in.
    static void putRoster(CommData& data);
    // The strategy world with no member entry and no declared city.
    static void putEmpty(CommData& data);
};

} // namespace tessel
