/*
 * Builds a sign-in streak from three plain values and wraps a streak with its awards into a reply,
 * copying the values without checking them against each other.
 */
#include "SignInFixtures.h"

namespace ORVL {
namespace fixtures {

TContinueSignIn signInStreak(int32_t lastSignInTime, int32_t signedDays, int32_t targetDays) {
    TContinueSignIn streak;
    streak.lastSignInTime = lastSignInTime;
    streak.signedDays = signedDays;
    streak.targetDays = targetDays;
    return streak;
}

TDailySignInParamOut signInReply(const TContinueSignIn& streak, const std::vector<TAwardCF>& awards) {
    TDailySignInParamOut out;
    out.signIn = streak;
    out.awards = awards;
    return out;
}

} // namespace fixtures
} // namespace ORVL
