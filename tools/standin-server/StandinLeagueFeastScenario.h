// The stand-in's answers to the league feast's two requests, fitting the league
// of "play" and "play-league" (the league world's, LeagueFixtures.h): eating
// (191) from the world's first feast, which is open to the player, and buying a
// feast (196). Built into the standin-scenario tool and the tests only.
#pragma once

#include <string>
#include <vector>

#include "LeagueMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// 191: the stamina of a feast at the world's league level, the first feast with
// one more portion eaten and the player (uid) among its eaters.
ORVL::TLeagueUseVitParamOut playLeagueUseVitReply(const std::string& uid);
// 196: the world's feasts, its third one and a new one bought by play's player.
ORVL::TLeagueBuyVitParamOut playLeagueBuyVitReply(const std::string& uid);
// Code 0 to 191 and 196 with the two replies above.
std::vector<ScenarioEntry> playLeagueFeastReplies(const std::string& uid);

} // namespace standin
