// The elite stages' answers of the stand-in: a fight (command 45) with a
// fixture report against the stage's monsters and the frontier moved on, a
// chest claim (command 46) with or without awards, a stamina item (command 88)
// and the refusals of each by error code. Tests queue them one-shot beside
// "play"; built into the tests and the scenario tool only.
#pragma once

#include <cstdint>
#include <vector>

#include "CampaignMsg.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// Error codes the elite scene tells apart: the equipment store is full, and
// (fights only) stamina is short.
constexpr int kEliteEquipFullCode = 146;
constexpr int kEliteStaminaShortCode = 135;

// A fight on `stage` (1-based) of the elite rows: a report of the player's one
// card against the stage's monsters, won or lost, and the player's elite state
// after it (frontier, attempts used, the stage's fight count).
ORVL::TPKHeroLvlBossParamOut eliteFightReply(const ORVL::TConfData& conf, int32_t stage, bool won, int32_t frontier,
                                             int32_t used, int32_t stageFights);
// A chest claim: the new frontier and the awards (empty: a chest of nothing).
ORVL::TGetHeroLvlAwardParamOut eliteChestReply(int32_t frontier, int32_t used,
                                               const std::vector<ORVL::TAwardCF>& awards);
// A stamina item used: 5 points restored.
ORVL::TUseResumeVitItemParamOut eliteStaminaReply();

// The three answers of command 45, 46 and 88 for the whole chain of "play"'s
// frontier: each one-shot, in the order a test plays them.
ScenarioEntry eliteFightEntry(const ORVL::TConfData& conf, int32_t stage, bool won, int32_t frontier, int32_t used,
                              int32_t stageFights);
ScenarioEntry eliteChestEntry(int32_t frontier, int32_t used, const std::vector<ORVL::TAwardCF>& awards);
// A refusal of cmd (45 or 46) with the error code.
ScenarioEntry eliteRefusal(uint32_t cmd, int code);

} // namespace standin
