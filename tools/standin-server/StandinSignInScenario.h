// What "play" holds and answers for the daily sign-in: a streak of
// kPlaySignInDays of kPlaySignInTarget dates, the last kept the day before the
// server time (so today's date is open), and the date (121) that reaches the
// target with playSignInAwards(). Built into the standin-scenario tool and the
// tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playSignInReplies, in the order it lists them.
const uint32_t kSignInCommands[] = {121};

const int32_t kPlaySignInDays = 6;
const int32_t kPlaySignInTarget = 7;

// Three of the campaign's award item and 5000 silver.
std::vector<ORVL::TAwardCF> playSignInAwards();
void addPlaySignInPlayer(ORVL::TProfileDb& profile, int32_t serverTime);
std::vector<ScenarioEntry> playSignInReplies(int32_t serverTime);

} // namespace standin
