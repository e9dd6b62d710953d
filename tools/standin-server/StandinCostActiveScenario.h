// What "play" holds and answers for the charge and consume gifts and the
// cost-item award list: a charge-and-consume event of kind 3 (both tabs)
// counting around play's server time with three tiers, play's charge record
// naming it with the first tier reached and not taken, and 239 granting that
// tier with its packet; cost-item steps (use, buy and give one item) in every
// listed zone, the use step reached and not claimed. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playCostActiveReplies, in the order it lists them.
const uint32_t kCostActiveCommands[] = {239};

const int32_t kPlayCostEvent = 8901;
const int32_t kPlayCostEventKind = 3;
// The tiers' needs; the player's sum reaches the first.
const int32_t kPlayCostNeeds[] = {100, 500, 1000};
const int32_t kPlayCostSum = 150;
// Tier i's packet is kPlayCostPacketBase + i + 1, of i + 1 plain items.
const int32_t kPlayCostPacketBase = 8920;
const int32_t kPlayCostPlainItem = 8910;
// The item the cost-item steps ask to use, buy or give.
const int32_t kPlayCostItem = 8919;
// Steps kPlayCostStepBase + kind - 1 of cost kinds 1 (use), 2 (buy) and 3 (give).
const int32_t kPlayCostStepBase = 8940;
const int32_t kPlayCostTarget = 10;

void addPlayCostActiveConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones);
// The event's fields of play's charge record: the event, the player's sum, the first tier (taken or not).
void addPlayCostActiveCharge(ORVL::TChargeDb& charge, bool firstTaken);
// The use step reached (progress at the target), not claimed; play's charge record.
void addPlayCostActivePlayer(ORVL::TProfileDb& profile);
std::vector<ScenarioEntry> playCostActiveReplies();

} // namespace standin
