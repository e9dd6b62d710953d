// The stand-in's answers to the fusion scene and the equipment pool upgrade:
// a piece melted into fusion stones and silver (217) and pieces and fragments
// refined into a pool (28), each with code 0 or with kFusionErrorCode. Built
// into the standin-scenario tool and the tests only, as the fixtures are test
// code.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBuilder.h"
#include "LoginMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by fusionReplies, in the order it lists them.
const uint32_t kFusionCommands[] = {217, 28};

// The code of the failing answers; fusionErrorText is its text for the configuration.
const int kFusionErrorCode = 1312;
extern const char kFusionErrorText[];
// Silver a melt gives in the answers below.
const int32_t kFusionSilver = 500;

// Code 0 to 217 and 28 for the player given. A melt of each stored piece of four
// or five stars, keyed by its id and level (tags 1 and 2), takes that piece out
// of the store and adds its stones (tag 21 of its row) to item 51 (four stars) or
// 52 (five stars) and kFusionSilver to the silver. A refine into each pool the
// player holds, keyed by the pool type (tag 2), answers that pool one level
// higher with its experience at 0. Other requests get an empty answer with code 0.
std::vector<ScenarioEntry> fusionReplies(const ORVL::TLoginDataOut& login, const ORVL::TConfData& conf);
// kFusionErrorCode to 217 and 28, no data; one-shot when once.
std::vector<ScenarioEntry> fusionErrorReplies(bool once);

// What "play" holds for the fusion and pool screens: the stones of its four- and
// five-star rows (tag 21), "forge_gold_switch" 1, the pools' open levels
// kPlayPoolOpenLevels (three reached at the player's level 40), kPlayPoolLevelRows
// level rows of kPlayPoolRowExp for every pool type, the experience of fragment
// class 1 and the text of kFusionErrorCode; the five pools at level 1.
const int32_t kPlayPoolOpenLevels[5] = {20, 30, 40, 45, 50};
const int32_t kPlayPoolLevelRows = 121;
const int32_t kPlayPoolRowExp = 100;
void addPlayFusionConf(ORVL::TConfData& conf);
void addPlayFusionPlayer(ORVL::TLoginDataOut& login);

} // namespace standin
