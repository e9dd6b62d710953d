// The stand-in's answers to the build screen's upgrades: a building upgrade or
// speed-up (183) and a team-art upgrade or speed-up (189), each a change of one
// building or art with what it cost; and the team's generals asked again after
// a study of team arts (57), none changed. The own league's query (192) stays
// with the league main scene's answers. Built into the standin-scenario tool and the
// tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "LeagueDb.h"
#include "StandinScenarioWriter.h"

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
// The same three commands as "play" answers them over its founded league, whose
// hall at level 3 holds the stone store at 3: 183 starts the wood store's upgrade
// from level 2 at now for its level-2 cost (2000 funds, 600 stone, 600 wood); 189
// that of art 1 from level 2 at now for its level-2 cost (1000, 500, 400).
std::vector<ScenarioEntry> playLeagueBuildReplies(int32_t now);

} // namespace standin
