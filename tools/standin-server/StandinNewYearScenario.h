// What "play" holds and answers for the new-year turntable and the cornucopia:
// three level rows (the first, the player's, plays the level-change animation
// when left) with their prize packets, item 31 held, and fifteen bowls with
// today's award untaken and the claim date in the future; a code-0 draw (137)
// naming the third prize of the first level with the level changed and the
// lottery on the second, and code-0 answers to the bowl claims (139, 140).
// Built into the standin-scenario tool and the tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playNewYearReplies.
const uint32_t kNewYearCommands[] = {137, 139, 140};

const int32_t kPlayNewYearPackets[3] = {9201, 9202, 9203};
const int32_t kPlayNewYearFirstPrize = 9211;
const int32_t kPlayNewYearKeys = 3;
const int32_t kPlayCornucopiaToday = 5;
const int32_t kPlayCornucopiaVoucher = 9221;

void addPlayNewYearConf(ORVL::TConfData& conf);
void addPlayNewYearPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login, int32_t serverTime);
std::vector<ScenarioEntry> playNewYearReplies();

} // namespace standin
