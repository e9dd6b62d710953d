// What "play" holds and answers for the events hub's chain pages: steps of
// kinds 4, 5 and 8 in every listed zone, open for thirty days around play's
// server time, with a packet of four items; the kind-4 step reached and not
// claimed, the others under way; the kind-8 step selling offers A, B and C,
// none bought; and a code-0 answer to the purchase (283) whose record notes
// offer A bought. The claim (280) is answered already. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playChainReplies.
const uint32_t kChainCommands[] = {283};

// The steps of kinds 4, 5 and 8, their packet and its four items, the offers.
const int32_t kPlayChainSteps[3] = {8841, 8851, 8881};
const int32_t kPlayChainPacket = 8866;
const int32_t kPlayChainFirstItem = 1880;
const int32_t kPlayChainFirstOffer = 8891;
const int32_t kPlayChainWindow = 30 * 86400;

void addPlayChainConf(ORVL::TConfData& conf);
void addPlayChainPlayer(ORVL::TProfileDb& profile);
std::vector<ScenarioEntry> playChainReplies();

} // namespace standin
