// What "play" holds and answers for play with friends and a friend's beauties:
// the player's flirt state (3 of 10 points, demeanor 40, an injury long past),
// the demeanor maximum 50 of "max_value_demeanor", one standing answer to a
// friend's beauties (75: a conquered 1001, a met 1009 and a conquered 1002
// already flirted today with every friend) and the demeanor reward (236, with
// awards). Built into the standin-scenario tool and the tests only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BeautyMsg.h"
#include "GiftMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
// The flirt points, as the flirt's answers carry them.
#include "StandinFriendFlirtScenario.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playFriendPlayReplies, in the order it lists them.
const uint32_t kFriendPlayCommands[] = {75, 236};

const int32_t kPlayDemeanor = 40;
const int32_t kPlayDemeanorMax = 50;
// A day before play's server time: no injury.
const int32_t kPlayLossAgo = 86400;
const int16_t kPlayFriendConquered = 1001;
const int16_t kPlayFriendMet = 1009;
const int16_t kPlayFriendFlirted = 1002;

// "max_value_demeanor" in the shared and every zone's settings.
void setDemeanorMax(ORVL::TConfData& conf, const std::string& value);
void addPlayFriendPlayConf(ORVL::TConfData& conf);
// The player's flirt state at play's server time.
void addPlayFriendPlayPlayer(ORVL::TProfileDb& profile, int32_t serverTime);
// Every friend's beauties as reply 75 carries them.
std::map<int32_t, ORVL::TBeautyInfo> playFriendBeauties();
std::vector<ScenarioEntry> playFriendPlayReplies();

} // namespace standin
