// What the battle report panel reads, on top of the city panel's world: the
// matches of the five battle fields of a city (three in the outer battle, one
// per inner field), the duels of a match in which one player wins three times
// in a row before the other side wins, the player's own uid among them, and a
// one-round fight report of a duel. Tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "CityBattleDb.h"

namespace tessel {

class CommData;

struct CityBattleReportWorld {
    // The player's uid, who fights the second duel.
    static constexpr uint32_t kOwnUid = 10001;
    static constexpr const char* kOwnUidText = "10001";
    // The streak winner and the player who ends the streak.
    static constexpr const char* kStreakUid = "20001";
    static constexpr const char* kBreakerUid = "30001";
    static constexpr int32_t kStreakGeneral = 3;
    static constexpr int32_t kBreakerGeneral = 5;

    // Three outer matches (stars 3:1, 0:2, 2:2) or the one match of an inner field
    // (stars field : field + 1; the first side wins).
    static std::vector<ORVL::TLeaugeMatchPair> matches(int field);
    // Four duels: kStreakUid beats three players (the player among them), then kBreakerUid wins.
    static std::vector<ORVL::TLeaugeUserMatchPair> streakDuels();
    // A won fight of one round between two cards.
    static ORVL::TPKReport duelReport();
    // The matches of every field filed for the city, as their replies leave them.
    static void putMatches(CommData& data, int32_t cityId);
};

} // namespace tessel
