// What "play" holds and answers for the achievements screen: two honour types,
// the first with the guide's group (nothing reached, so the home opens the
// screen without the guide) and a group whose first level is reached and
// unclaimed, the second with a group whose only level is claimed; the honour
// states (105) and the claim of that level (106) with an award and the level
// claimed. Built into the standin-scenario tool and the tests only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HonorMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playAchievementReplies, in the order it lists them.
const uint32_t kAchievementCommands[] = {106};

const int32_t kPlayGuideHonourGroup = 10001;
// The claimable group and its first level, worth kPlayHonourPoints points; the
// claim gives kPlayHonourAwardCount of item kPlayHonourAwardItem.
const int32_t kPlayClaimableGroup = 10002;
const int32_t kPlayClaimableHonour = 11;
const int32_t kPlayHonourPoints = 10;
const int32_t kPlayHonourAwardItem = 5;
const int32_t kPlayHonourAwardCount = 3;
const int32_t kPlayClaimedGroup = 20001;

// The honour rows of both types, replacing any there were, and the points' item (19).
void addPlayAchievementConf(ORVL::TConfData& conf);
std::map<std::string, ORVL::STHonorInfo> playHonourStates();
// 105: the honour states; it replaces the default scenario's empty answer.
ScenarioEntry playAllAchievementsReply();
// 106: the claimable level claimed, with its award.
std::vector<ScenarioEntry> playAchievementReplies();

} // namespace standin
