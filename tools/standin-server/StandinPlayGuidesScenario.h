// "play-guides": "play" with a player at the start of the feature tutorials,
// for the scripted runs of the tutorial scenes. Its configuration adds the guide
// tables of every tutorial family (the arena's, the beauty's and the team
// management hub's five) to "play"'s; its player keeps "play"'s store
// of equipment and secret books (an idle book with its prestige record), holds
// tokens of token 8 (general 8 not owned), stands at step 0 of every family and
// of the arena guide with the arena-done gift flag unset, so the home's arena
// button opens the arena tutorial. It answers the tutorials' commands (12, 16,
// 24, 26, 30, 35, 36, 40, 61, 67, 78, 86, 91, 112 and 215) with code 0, and
// everything else as "play" does. Built into the tests and the scenario tool only.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// Token 8: kGuidesTokenHeld held of its species, which needs kGuidesTokenNeed.
const int32_t kGuidesToken = 8;
const int32_t kGuidesTokenHeld = 25;
const int32_t kGuidesTokenNeed = 20;
// The commands the tutorial scenes send, each answered with code 0.
const uint32_t kGuidesCommands[] = {12, 16, 24, 26, 30, 35, 36, 40, 61, 67, 78, 86, 91, 112, 215};

// "play"'s configuration with the guide tables of every tutorial family.
ORVL::TConfData playGuidesConfData();
// "play"'s enter-game reply with that configuration and the player above.
ORVL::TEnterGameParamOut playGuidesEnterGameReply();
// "play"'s answers with the configuration and entering replaced, and the tutorials' commands answered.
std::vector<ScenarioEntry> playGuidesScenario();

} // namespace standin
