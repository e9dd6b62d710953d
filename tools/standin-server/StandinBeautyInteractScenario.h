// The stand-in's answers to the interaction screen: flowers (33), intimacy
// (35), the beauty fight (85) and the energy refill (89), each with code 0 or a
// refusal (code 171, out of energy, or another), and lost transfers, as
// one-shot answers for tests. Also what "play" holds for the screen: the hall's
// pursued beauty at full favour, one below it with red flowers in the bag,
// energy to spare, a beauty of each courting type and the flowers' price and
// gain; and play's code-0 answers: 33 keyed by beauty and count, 35 keyed by
// the ready beauty, 85 keyed by the known and pursued beauties with a short report the
// battle scene plays. Built into the standin-scenario tool and the tests only,
// as the fixtures are test code.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kCmdFlower = 33;
const uint32_t kCmdMakeLove = 35;
const uint32_t kCmdBeautyPk = 85;
const uint32_t kCmdResumeEnergy = 89;
// The refusal of a request that needs more energy than the player has.
const int kOutOfEnergyCode = 171;

// play's interaction screen. kPlayHallMetFull is the ready one; kPlayFlowerBeauty
// is pursued below her maximum; kPlayFlowers red flowers (item kPlayFlowerItem,
// kPlayFlowerPrice yuanbao each) give kPlayFlowerGain favour each. Courting types
// 1 (drink), 2 (fight) and 3 (quiz): kPlayCourting[type - 1]. Energy kPlayEnergy.
const int32_t kPlayFlowerItem = 4;
const int16_t kPlayFlowerBeauty = 1005;
const int32_t kPlayFlowers = 5;
const int32_t kPlayFlowerPrice = 5;
const int32_t kPlayFlowerGain = 10;
const int16_t kPlayCourting[] = {1005, 1006, 1009};
const int32_t kPlayEnergy = 12;

void addPlayBeautyInteractConf(ORVL::TConfData& conf);
void addPlayBeautyInteractPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// 33 for every known or pursued beauty below her maximum and every count the
// flowers cover; 35 for the ready one (state 3, the own hero as he stands); 85
// for every known or pursued beauty (whose tab offers the fight), a won fight of
// the hero against her.
std::vector<ScenarioEntry> playBeautyInteractReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                     const ORVL::TLoginDataOut& login);
// The won fight of the hero against the beauty that play's 85 answers.
ORVL::TPKReport playBeautyFightReport(const ORVL::TLoginDataOut& login, int16_t beautyId);

// One-shot answers for tests. 33 with the new favour and item counts after.
ScenarioEntry flowerReply(int32_t favor, const std::vector<std::pair<int32_t, int32_t>>& itemsAfter);
// 35 with the beauty's record after and the own hero's.
ScenarioEntry makeLoveReply(const ORVL::TBeautyInfo& beauty, const ORVL::TGeneralInfo& hero);
// 85 with the report.
ScenarioEntry beautyFightReply(const ORVL::TPKReport& report);
// 89 with the energy restored.
ScenarioEntry resumeEnergyReply(int32_t restored);
// A refusal of 33, 35, 85 or 89 with code and the record's empty form.
ScenarioEntry beautyInteractRefusal(uint32_t cmd, int code);
// A transfer that fails: HTTP 500, or no answer at all.
ScenarioEntry lostTransfer(uint32_t cmd, Fault fault);

} // namespace standin
