// The joined-members screen's world on top of the city-battle world: the own
// league's roster and its battle record with members assigned to the outer
// battle of one city and to inner battles of two others, signed in and
// waiting, and not signed in; the hot data of most of them, with fight powers
// of int32's extremes, one that is not a number and one missing; and the
// player's own entry, assigned, with its moment at 17:00 UTC+8 on the battle
// day. Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

class CommData;

struct CityBattleJoinMemWorld {
    // Assigned: kOuterUid to the outer battle (field 1) of kOuterCity, kAlleyUid to
    // the alley battle (field 2) of kInnerCity, kHallUid to the hall (field 5) of
    // kOtherInnerCity, the player to the tower (field 3) of kInnerCity.
    static constexpr int32_t kOuterCity = 3;
    static constexpr int32_t kInnerCity = 7;
    static constexpr int32_t kOtherInnerCity = 10;
    static constexpr const char* kOuterUid = "30001";
    static constexpr const char* kAlleyUid = "30002";
    static constexpr const char* kHallUid = "30003";
    // Signed in, waiting: power INT32_MAX and power 800.
    static constexpr const char* kWaitingMaxUid = "30004";
    static constexpr const char* kWaitingUid = "30005";
    // Not signed in: power 9000, power not a number, power INT32_MIN, no entry at all.
    static constexpr const char* kAbsentUid = "30006";
    static constexpr const char* kNoNumberUid = "30007";
    static constexpr const char* kMinPowerUid = "30008";
    static constexpr const char* kNoEntryUid = "30009";
    // Assigned with a power of 99999 but no cached hot data: never shown.
    static constexpr const char* kNoHotUid = "30010";
    // The player's own entry's moment: Friday 13 March 2026 17:00 at UTC+8.
    static constexpr int32_t kOwnMoment = 1773392400;
    // Entries in the record (the player included) and those not 0 among them.
    static constexpr int32_t kEntries = 10;
    static constexpr int32_t kSignedEntries = 7;

    // The city-battle world with the roster, the record and the hot data; the
    // player (data's own uid) in the roster, first in the league's list.
    static void put(CommData& data);
};

} // namespace tessel
