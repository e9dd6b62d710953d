// What "play" holds for equipment forging and charm boxing, and its code-0
// answers to them: the three forging materials, four generals (of low grade,
// outside every team) whose species own weapons, armour and boots of quality 4
// and 5 with their forging costs, and the boxing keys with plain values; the
// forge (216) keyed by piece, taking its materials, and both boxings (234,
// 235) with the player's profile a little more charmed. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "SoulMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kForgeCommand = 216;
const uint32_t kBoxingCommand = 234;
const uint32_t kBoxingByItemCommand = 235;
// 20 of each forging material (items 50, 51 and 52).
const int32_t kPlayForgeMaterials = 20;
// The four generals; each species owns kPlayForgePieces[i] (weapon, armour, boots).
const int16_t kPlayForgeGenerals[4] = {7381, 7382, 7383, 7384};
const int32_t kPlayForgePieces[4][3] = {
    {7391, 7392, 7393}, {7394, 7395, 7396}, {7391, 7395, 7393}, {7394, 7392, 7396}};
// The pieces 7391 to 7393 are of quality 4 (materials 50 and 51), 7394 to 7396 of quality 5 (50 and 52).
const int32_t kPlayForgeCommonCost = 10;
const int32_t kPlayForgeSpecialCost = 2;
// "ruhua_box_cost", "qiuxiang_box_cost", "ruhua_box_getlover", "qiuxiang_box_getlover".
const int32_t kPlayRuhuaCost = 3;
const int32_t kPlayQiuxiangCost = 2;
const int32_t kPlayRuhuaCharm = 30;
const int32_t kPlayQiuxiangCharm = 10;
// What a boxing answer says was gained (tag 4); the level-up flag (tag 5) is 0.
const int32_t kPlayBoxingGain = 30;

// The material and piece rows, the four species and the boxing keys (in the shared and every zone's set).
void addPlayForgeBoxingConf(ORVL::TConfData& conf);
// The materials held and the four generals.
void addPlayForgeBoxingPlayer(ORVL::TLoginDataOut& login);
// A boxing answer for the player: its profile with kPlayBoxingGain more charm, the draw
// entry given, tags 4 and 5 as above.
ORVL::TUpgradeMLByRuhuaParamOut boxingReply(const ORVL::TProfile& profile, const ORVL::TLotteryActDb& entry);
// Code 0: 216 keyed by piece (tag 1) for every piece of the four species, its
// materials taken in the notify; 234 with a fresh single-boxing entry; 235 with the
// day's free boxing taken (tag 4 at 1).
std::vector<ScenarioEntry> playForgeBoxingReplies(const ORVL::TProfile& profile, const ORVL::TLoginDataOut& login);

} // namespace standin
