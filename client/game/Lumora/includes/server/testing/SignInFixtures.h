// Test fixtures of the daily sign-in: a streak (the profile's tag 92) and the
// reply of command 121 that carries the new streak and the awards of a date
// that reached its target. For tests and the stand-in only; link records_testing.
#pragma once

#include <cstdint>
#include <vector>

#include "GiftMsg.h"

namespace ORVL {
namespace fixtures {

// The last date kept at lastSignInTime (server seconds), signedDays in a row of targetDays.
TContinueSignIn signInStreak(int32_t lastSignInTime, int32_t signedDays, int32_t targetDays);
TDailySignInParamOut signInReply(const TContinueSignIn& streak, const std::vector<TAwardCF>& awards = {});

} // namespace fixtures
} // namespace ORVL
