// The stand-in's answers to the build screen's upgrades: a building upgrade or
// speed-up (183) and a team-art upgrade or speed-up (189), each a change of one
// building or art with what it cost; and the team's generals asked again after
// a study of team arts (57), none changed. The own league's query (192) stays
// with the league main scene's answers. Built into the standin-scenario tool and the
// tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LeagueDb.h"
#include "StandinScenarioWriter.h"

namespace ORVL {
struct TConfData;
}

namespace standin {

const uint32_t kLeagueBuildCommands[] = {183, 189, 57};

// A building's or art's new level and upgrade start, and what it cost.
ORVL::TUpdateBuildOut leagueBuildingChange(int32_t buildingId, int32_t level, int32_t startTime, int32_t funds = 0,
                                           int32_t basalt = 0, int32_t agarwood = 0);
ORVL::TUpdateCheatsOut leagueArtChange(int32_t artId, int32_t level, int32_t startTime, int32_t funds = 0,
                                       int32_t basalt = 0, int32_t agarwood = 0);
// Code 0: 183 starts the upgrade of building 3 from level 3 at now for 3000
// funds, 900 stone and 900 wood (the league world's level-3 cost); 189 that of
// art 1 from level 2 at now for 2000 funds; 57 an empty list of generals.
// "play" answers so at its server time.
std::vector<ScenarioEntry> leagueBuildReplies(int32_t now);
// The same three commands as "play" answers them over its founded league (the
// league of playFoundedLeague(uid), buildings in play's configuration). 183 is
// keyed by the building and the speed-up flag (tags 2 and 3), one step from the
// league: a start (false) of every building whose upgrade the league may begin
// (below its top level, the hall's condition met, the cost within the stocks)
// upgrades it from its level at now for that level's cost; a speed-up (true) of
// every building below its top level finishes an upgrade begun at now: the next
// level, no upgrade running, the whole duration's price (its started minutes at
// the level's funds price); any other 183 is refused with kPlayBuildRefusedCode.
// 189 starts that of art 1 from level 2 at now for its level-2 cost (1000, 500, 400).
const int kPlayBuildRefusedCode = 1831;
extern const char kPlayBuildRefusedText[];
std::vector<ScenarioEntry> playLeagueBuildReplies(int32_t now, const ORVL::TConfData& conf, const std::string& uid);

} // namespace standin
