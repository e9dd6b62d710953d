// What "play" holds for the formation's second-team tab and the recommended
// groups view: the second-team opening levels, which open the first five slots
// at play's level and the sixth above it, and recommended groups in two
// categories of play's generals. The second team's one general, item 48 and the
// answers to the dismissals (15 and 213) come with the formation and the
// cultivation scenarios. Built into the standin-scenario tool and the tests only,
// as the fixtures are test code.
#pragma once

#include <cstdint>

#include "SocialGameCommDef.h"

namespace standin {

// Second-team slots 1 to 6 open at these levels; play's player is at level 40.
const int32_t kPlayOffOpenLevels[6] = {1, 10, 20, 30, 40, 50};
// Categories and their groups.
const int32_t kPlayGroupCategories[2] = {5, 6};
const int32_t kPlayFirstGroup = 501;
const int32_t kPlaySecondGroup = 601;

void addPlayTeamGroupConf(ORVL::TConfData& conf);

} // namespace standin
