// The league world in the player model: the league of level 3 with its eight
// members, two applications, six buildings, feasts and texts (LeagueFixtures.h),
// the player in it at a position, the player's own league state, every member's
// and applicant's hot data cached, the league's event messages of kinds 1 and 2,
// and the configuration the league screens read. Added on top of any player.
// Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TConfData;
}

namespace tessel {

class CommData;

struct LeagueWorld {
    // The rows and keys of the world: league levels 1 to 5, buildings 1 to 6,
    // "league_dismiss_time" and "league_eat_times".
    static void addConf(ORVL::TConfData& conf);
    // The world at server second now with the player (data's own user id) at
    // position (0: not a member); upgrading keeps the upgrade of building 2 running.
    // The player's own hot data takes the profile's name and level. Also the configuration.
    static void put(CommData& data, int32_t now, int32_t position = 6, bool upgrading = true);
    // The player's user id as the member list holds it.
    static std::string ownUid(const CommData& data);
};

} // namespace tessel
