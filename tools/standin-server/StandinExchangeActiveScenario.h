// What "play" holds and answers for the events hub's exchange and score-rank
// pages: an item-exchange event with one gift of 5 event items, the player
// holding 6; a score-rank event whose ranking has closed, with gifts for places
// 1 to 10 and for 50 event points; both on play's charge record; the event
// ranking (71 keyed by rank type 10000) with the player third; the event score
// (250) and both claims (248, 249). Built into the standin-scenario tool and
// the tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playExchangeActiveReplies, in its order (71 keyed by tag 1).
const uint32_t kExchangeActiveCommands[] = {71, 248, 249, 250};

const int32_t kPlayExchangeEvent = 8905;
const int32_t kPlayScoreRankEvent = 8906;
const int32_t kPlayEventItem = 8915;
const int32_t kPlayEventItemHeld = 6;
const int32_t kPlayExchangeNeed = 5;
const int32_t kPlayExchangePacket = 8925;
const int32_t kPlayRankPacket = 8926;
const int32_t kPlayScorePacket = 8927;
const int32_t kPlayEventRankType = 10000;
const int32_t kPlayOwnEventRank = 3;
const int32_t kPlayEventScore = 60;

void addPlayExchangeActiveConf(ORVL::TConfData& conf);
void addPlayExchangeActivePlayer(ORVL::TLoginDataOut& login);
std::vector<ScenarioEntry> playExchangeActiveReplies();
// Both events' fields of play's charge record, the rank gift taken or not.
void addPlayExchangeActiveCharge(ORVL::TChargeDb& charge, bool rankGiftTaken);

} // namespace standin
