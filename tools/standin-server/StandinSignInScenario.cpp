/*
 * Builds the sign-in state and its answer from one streak helper: the player starts a day short of
 * the target, and the reply holds the streak completed today.
 */
#include "StandinSignInScenario.h"

#include "CampaignBuilder.h"
#include "ConfDefs.h"
#include "MessageFixtures.h"
#include "ProfileDb.h"
#include "SignInFixtures.h"

namespace standin {

std::vector<ORVL::TAwardCF> playSignInAwards() {
    return {ORVL::fixtures::award(ORVL::AWARD_ITEM, tessel::CampaignBuilder::kAwardItem, 3),
            ORVL::fixtures::award(ORVL::AWARD_MONEY, 0, 5000)};
}

void addPlaySignInPlayer(ORVL::TProfileDb& profile, int32_t serverTime) {
    profile.continueSignIn = ORVL::fixtures::signInStreak(serverTime - 86400, kPlaySignInDays, kPlaySignInTarget);
}

std::vector<ScenarioEntry> playSignInReplies(int32_t serverTime) {
    // The reply dates the streak at serverTime itself, one day after the one in the profile, with
    // 7 of 7 days.
    const ORVL::TContinueSignIn kept = ORVL::fixtures::signInStreak(serverTime, kPlaySignInTarget, kPlaySignInTarget);
    return {recordReply(121, ORVL::fixtures::signInReply(kept, playSignInAwards()))};
}

} // namespace standin
