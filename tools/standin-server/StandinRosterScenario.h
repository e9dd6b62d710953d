// What "play" holds for the roster and the cultivation scene, and its code-0
// answers to their requests: tokens of one unowned species at its need and of
// another a token short, class rows of the star-4 general outside the teams with
// the class-up pills and tokens for one step, the own hero's class rows with the
// flower-red for one step, meridian count rows whose first line opens below the
// generals' levels; answers to the recruit (12), the slot changes (16, 208) of
// the generals outside the teams, the hero's level-up (86) and the star-4
// general's class-up (219), each naming the general one step higher. Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// Tokens: kPlayTokenReady held at its need kPlayTokenNeed, kPlayTokenShort one below.
const int16_t kPlayTokenReady = 1006;
const int16_t kPlayTokenShort = 1007;
const int32_t kPlayTokenNeed = 20;
// The own hero's class level and the flower-red it owns: the cost of the next step.
const int16_t kPlayHero = 10001;
const int16_t kPlayHeroClass = 0;
const int32_t kPlayHeroStepCost = 100;
// The star-4 general's class rows: star 4 class levels 0 to 10, star 5 0 to 2;
// each step needs kPlayClassPills pills (item 54) and kPlayClassTokens tokens, held.
const int32_t kPlayClassPillItem = 54;
const int32_t kPlayClassPills = 3;
const int32_t kPlayClassTokens = 5;
// Meridian lines open from level kPlayChnlStep x the line (1 to 8) at every grade (0 to 5).
const int32_t kPlayChnlStep = 10;

void addPlayRosterConf(ORVL::TConfData& conf);
// The tokens, pills and flower-red.
void addPlayRosterPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// 12 keyed by the token general (tag 1); 16 and 208 keyed by general (tag 1) and
// slot (tag 3) for every general outside the teams and every slot up to the team's
// size + 1 (16) or the second team's five (208); 86 keyed by the hero and 219 by
// the star-4 general (tag 1).
std::vector<ScenarioEntry> playRosterReplies(const ORVL::TLoginDataOut& login);

} // namespace standin
