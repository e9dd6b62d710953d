// What "play" holds for the token making, the recipes and the one-key compose,
// and its code-0 answers to their requests: token levels of every quality whose
// costs the player's silver covers, two recipes on the quality-4 and quality-5
// tabs (one open by a map the player passed, one behind a map not reached), a
// successful making (13), a successful compose of the open recipe (14) and a
// one-key compose of mixed results (175). Built into the standin-scenario tool
// and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "SoulMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// Token level q (1 to 5) costs kPlaySoulLevelCost x q silver a compose.
const int32_t kPlaySoulLevelCost = 100;
// The open recipe (quality 4, after map kPlayOpenRecipeMap, which the player
// passed): kPlayRecipeMaterialA x2 and kPlayRecipeMaterialB x1, both held, for
// kPlayOpenRecipeCost silver. The closed one (quality 5) waits behind map
// kPlayClosedRecipeMap, beyond the player's last map.
const int16_t kPlayOpenRecipe = 46;
const int16_t kPlayClosedRecipe = 51;
const int32_t kPlayOpenRecipeMap = 5;
const int32_t kPlayClosedRecipeMap = 20;
const int16_t kPlayRecipeMaterialA = 1002;
const int16_t kPlayRecipeMaterialB = 1005;
const int32_t kPlayOpenRecipeCost = 1000;
// What the making gives: one token of kPlayMadeToken.
const int16_t kPlayMadeToken = 1002;

void addPlaySoulComposeConf(ORVL::TConfData& conf);
// 13 and 175 unkeyed; 14 keyed by the open recipe (tag 1).
std::vector<ScenarioEntry> playSoulComposeReplies();
// The one-key compose's results: two successes of one kind, a failure and a
// result of kind 2.
std::vector<ORVL::TSoulComposeOut> playOneKeyResults();

} // namespace standin
