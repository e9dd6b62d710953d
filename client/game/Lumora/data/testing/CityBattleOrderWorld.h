// The member order screen's world on top of the city-battle world: a roster
// in states 0, 1 and 2 (placed on the outer battle and on inner battles of two
// cities) with and without cached fight power, the slots laid out per battle
// of a declared and of a held city, battle rows of 3, 7 and 0 slots and of
// int32's extremes, and the player as the league's leader. Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ORVL {
struct TCityBattleLeagueInfo;
}

namespace tessel {

class CommData;

struct CityBattleOrderWorld {
    // Declared: kDeclaredCity, battle 1 laid out with kOuter, battle 2 with the
    // player and kInner. Held: kHeldCity, battle 3 laid out with kOtherCity.
    static constexpr int32_t kDeclaredCity = 3;
    static constexpr int32_t kHeldCity = 7;
    // Slots of battles 1 to 5.
    static constexpr int32_t kOuterSlots = 3;
    static constexpr int32_t kAlleySlots = 7;
    static constexpr int32_t kTowerSlots = 0;
    // Roster: waiting (3000 and 4000), on the outer battle of kDeclaredCity (6000),
    // on its battle 2 (2000), not signed in (9000), on battle 3 of kHeldCity without
    // hot data, not signed in without hot data.
    static constexpr const char* kWaitingLow = "30001";
    static constexpr const char* kWaitingHigh = "30002";
    static constexpr const char* kOuter = "30003";
    static constexpr const char* kInner = "30004";
    static constexpr const char* kAbsent = "30005";
    static constexpr const char* kOtherCity = "30006";
    static constexpr const char* kAbsentNoPower = "30007";
    static constexpr int32_t kLeaderPost = 6;

    // The city-battle world with the order record; the player (kOwnPower, placed
    // on battle 2 of kDeclaredCity) at post.
    static void put(CommData& data, int32_t post = kLeaderPost);
    static ORVL::TCityBattleLeagueInfo record(const std::string& ownUid);
    // The record after a save of battle 2 of kDeclaredCity with uids.
    static ORVL::TCityBattleLeagueInfo savedRecord(const std::string& ownUid, const std::vector<std::string>& uids);
    static constexpr int32_t kOwnPower = 5200;
};

} // namespace tessel
