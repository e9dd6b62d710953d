// What "play" holds and answers for the login and level gifts: three kept days,
// both login tables of seven days, gift levels 5 to 50 (one needing VIP 2), a
// login record of 10 days in the second table with the entries of its keys 1
// (taken), 2 (claimable) and 3 (taken), level gifts 5 taken and 10 claimable
// below the player's level; and code-0 answers with awards to the login (204)
// and level (205) claims. Built into the standin-scenario tool and the tests
// only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playGiftReplies, in the order it lists them.
const uint32_t kGiftCommands[] = {204, 205};

const int32_t kPlayGiftKeepDays = 3;
const int32_t kPlayLoginDays = 10;
const int32_t kPlayClaimableLoginDay = 2; // a key of the second table
const int32_t kPlayClaimableGiftLevel = 10;
const int32_t kPlayTakenGiftLevel = 5;
const int32_t kPlayVipGiftLevel = 30;
const int32_t kPlayGiftItem = 1101;
const int32_t kPlayGiftAwardCount = 5;

void addPlayGiftConf(ORVL::TConfData& conf);
void addPlayGiftPlayer(ORVL::TProfileDb& profile);
// 204 and 205, both code 0 with kPlayGiftAwardCount of kPlayGiftItem.
std::vector<ScenarioEntry> playGiftReplies();

} // namespace standin
