// "play-league": "play" with its player leading the league world's league
// (LeagueFixtures.h), for the scripted runs of the league's screens. The
// enter-game reply's player holds the league's own state (leagueSelf names
// kPlayFoundedLeague); the league query (192) answers code 0 with the league,
// the player its leader, building 2's upgrade running since half an hour
// before the server time, the team arts of LeagueArtsFixtures.h (art 3
// upgrading, three arts studied) and the world's feasts with a third one (two
// rows of the feast scene), so the home's league button opens the league main
// scene. Everything else is answered as "play" answers it, so what later
// additions to "play" answer reaches it. Built into the tests and the scenario
// tool only.
#pragma once

#include <vector>

#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// "play"'s enter-game reply with the player's own league state in the world's league.
ORVL::TEnterGameParamOut playLeagueEnterGameReply();
// The league query's answer: the world's league at play's server time with the
// player its leader and the third feast (LeagueFeastFixtures.h).
ORVL::TLeagueMineParamOut playLeagueMineReply();
// "play"'s answers with entering and the league query replaced.
std::vector<ScenarioEntry> playLeagueScenario();

} // namespace standin
