// What "play" holds for the events hub's boxing, charm and rose pages and its
// two collection chain pages: one step of each chain type 1, 2, 3, 6 and 7 in
// every listed zone, open, claimable and counting down around play's server
// time, each with a gift packet of its own; the player's record of each step
// reached and not yet claimed, and a fate of the team's generals for the type-7
// step. The claims (280) are answered by the events hub's answer. Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>

#include "SocialGameCommDef.h"

namespace ORVL {
struct TProfileDb;
} // namespace ORVL

namespace standin {

// The step of chain type t is kPlayChainPageStepBase + t (types 1, 2, 3, 6, 7);
// its packet kPlayChainPagePacketBase + t.
const int32_t kPlayChainPageStepBase = 9650;
const int32_t kPlayChainPagePacketBase = 9670;
const int32_t kPlayChainPageTypes[] = {1, 2, 3, 6, 7};
// The type-7 step's fate: the team's generals 1002 and 1003.
const int32_t kPlayChainPageFate = 9680;
// The windows: from a day before play's server time for a year.
const int32_t kPlayChainPageBefore = 86400;
const int32_t kPlayChainPageAfter = 365 * 86400;
const int32_t kPlayChainPageTarget = 5;

void addPlayChainPagesConf(ORVL::TConfData& conf);
void addPlayChainPagesPlayer(ORVL::TProfileDb& profile);

} // namespace standin
