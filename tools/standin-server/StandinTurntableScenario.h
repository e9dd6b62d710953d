// What "play" holds and answers for the level turntable: pools at levels 20, 40
// and 41 (20's of three prizes, 40's and 41's of three each, sharing the prize
// kPlayTurntablePrize x kPlayTurntablePrizeCount), the player's draw of 20 made,
// and a code-0 answer to the draw (114) granting that shared prize. The world
// messages (96) are answered already. Built into the standin-scenario tool and
// the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playTurntableReplies.
const uint32_t kTurntableCommands[] = {114};

const int32_t kPlayTurntableLevels[3] = {20, 40, 41};
const int32_t kPlayTurntablePackets[3] = {3920, 3940, 3941};
const int32_t kPlayTurntableDrawnItem = 3861;
const int32_t kPlayTurntablePrize = 3864;
const int32_t kPlayTurntablePrizeCount = 2;

void addPlayTurntableConf(ORVL::TConfData& conf);
void addPlayTurntablePlayer(ORVL::TProfileDb& profile);
std::vector<ScenarioEntry> playTurntableReplies();

} // namespace standin
