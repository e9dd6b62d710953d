// What the city panel and the city info view read, added on top of any player:
// the own league kOwnLeague (the player in it at a chosen post) holding kHeldCity
// and declared on kDeclaredCity, kOpenCity held by another league, kBareCity
// held by nobody and listed nowhere; their configuration rows (names, full
// defence, privileges), reward rows by post (kind 6) and weekly (kinds 5 and 8,
// packet 46 and an empty funds row among them), relationship rows of two and of
// three cities, the reward packet, the panel's cost keys and today's repair and
// attack counts. Tests only.
#pragma once

#include <cstdint>
#include <string>

#include "CommData.h"

namespace tessel {

struct CityBattlePanelWorld {
    static constexpr int32_t kOwnLeague = 77;
    static constexpr const char* kOwnLeagueText = "77";
    static constexpr const char* kOtherLeague = "88";
    static constexpr const char* kThirdLeague = "99";
    static constexpr const char* kOwnLeagueName = "青龙镖盟";
    static constexpr int32_t kOwnLeagueLevel = 5;
    static constexpr int32_t kOwnLeaguePower = 123456;

    // Held by the own league, which also declared on it; neighbours with kDeclaredCity
    // (a row of two, 1550) and with both others (a row of three, 2000).
    static constexpr int32_t kHeldCity = 3;
    static constexpr int32_t kDeclaredCity = 5; // held by kOtherLeague, declared by the own league
    static constexpr int32_t kOpenCity = 7;     // held by kThirdLeague
    static constexpr int32_t kBareCity = 20;    // nobody's, without rows
    static constexpr int32_t kMaxDefence = 10000;
    static constexpr int32_t kRewardPacket = 12;
    static constexpr int32_t kLeftOutPacket = 46;
    static constexpr int32_t kWeeklyFunds = 500;

    // "city_battle_repair_yuanbao" 20, "city_battle_destroy_yuanbao" 30,
    // "city_battle_trans_percent" 5000, free repairs 3 and attacks 1 per city,
    // "city_battle_yuanbao" 800; the time line's six keys (Friday, sign-in at
    // 17:00 for 10800 s, layout 3600 s, bouts of 300 s).
    static void addConf(ORVL::TConfData& conf);
    // The cities, the leagues' battle records, the own league's roster with the
    // player at post (5 vice leader, 6 leader, 3 elder ...), two repairs of
    // kHeldCity and one attack of kDeclaredCity today.
    static void addPlayer(CommData& data, int32_t post);
};

} // namespace tessel
