// What "play" answers for the flirt with a friend's beauty: the start (73) with
// a guard fight due and a one-round guard report the player wins, and the end
// (74) with awards, a charm gain and a demeanor rise. Both answer every friend
// and beauty; the flirt state they carry marks the conquered beauty 1001 of
// every friend of "play" started (73) and then done today (74). The flirt's
// five stories (the guard's talk, won, lost, the guided start and end) are a
// line each. Built into the standin-scenario tool and the tests only, as the
// fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playFriendFlirtReplies, in the order it lists them.
const uint32_t kFriendFlirtCommands[] = {73, 74};
// The conquered beauty every friend shows.
const int16_t kPlayFlirtBeauty = 1001;
// The player's flirt points and demeanor before the end, and the end's gains.
const int32_t kPlayFlirtPoints = 3;
const int32_t kPlayFlirtPointsMax = 10;
const int32_t kPlayFlirtDemeanor = 40;
const int32_t kPlayFlirtCharmGain = 10;
const int32_t kPlayFlirtDemeanorRise = 5;

// Story groups kPlayFlirtStoryBase + key (keys 15 to 19) of the flirt scene, each
// one line of the same id, under the beauty guide type's trigger keys.
const int32_t kPlayFlirtStoryBase = 9600;
void addPlayFriendFlirtConf(ORVL::TConfData& conf);

std::vector<ScenarioEntry> playFriendFlirtReplies();

} // namespace standin
