// What "play" holds for the meridian point screen, and its code-0 answer to the
// point request: point rows of every point of the eight lines, ten point types of
// kinds 1 to 10, the two pills (items 30 and 35) with a price for the calming
// pill, the star-4 general's first line of kPlayChnlPoints points, and an answer
// to 165 for that general naming it with one point more. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The star-4 general's first line holds this many points.
const int32_t kPlayChnlPoints = 3;
// Points of every line: open cost, plain training cost, calming pills per training.
const int32_t kPlayChnlOpenCost = 2;
const int32_t kPlayChnlTrainCost = 3;
const int32_t kPlayChnlCalmNeed = 2;
// The pills held and the calming pill's price (sale row kPlayCalmPillSale, currency 1).
const int32_t kPlayChnlPillItem = 30;
const int32_t kPlayChnlCalmItem = 35;
const int32_t kPlayChnlPillsHeld = 20;
const int32_t kPlayChnlCalmHeld = 5;
const int32_t kPlayCalmPillSale = 2035;
const int32_t kPlayCalmPillPrice = 10;
// The point the answer adds: type 1 (kind 1) of a white value.
const int32_t kPlayChnlNewType = 1;
const int32_t kPlayChnlNewValue = 5;

void addPlayChnlPointConf(ORVL::TConfData& conf);
void addPlayChnlPointPlayer(ORVL::TLoginDataOut& login);
// 165 keyed by the star-4 general (tag 1).
std::vector<ScenarioEntry> playChnlPointReplies(const ORVL::TLoginDataOut& login);

} // namespace standin
