// What "play" holds and answers for the events hub's chain pages: steps of
// kinds 4, 5 and 8 in every listed zone, open for thirty days around play's
// server time, with a packet of four items; the kind-4 step reached and not
// claimed, the others under way; the kind-8 step selling offers A, B and C,
// none bought; the kind-4 step's claim (280, keyed by the step at tag 1) granting
// its packet's items and marking it claimed; the purchases (283, keyed by the
// offer at tag 3), bought in list order: each offer after the ones bought before
// it in the session (a session mark), noted bought with those, its price off the
// yuanbao; any other purchase is refused with kPlayChainRefusedCode. Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playChainReplies.
const uint32_t kChainCommands[] = {280, 283};

// The steps of kinds 4, 5 and 8, their packet and its four items, the offers.
const int32_t kPlayChainSteps[3] = {8841, 8851, 8881};
const int32_t kPlayChainPacket = 8866;
const int32_t kPlayChainFirstItem = 1880;
const int32_t kPlayChainFirstOffer = 8891;
const int32_t kPlayChainWindow = 30 * 86400;

const int kPlayChainRefusedCode = 2831;
extern const char kPlayChainRefusedText[];

void addPlayChainConf(ORVL::TConfData& conf);
void addPlayChainPlayer(ORVL::TProfileDb& profile);
std::vector<ScenarioEntry> playChainReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login);
// A claim (280) of a reached chain step of zone 1's table, keyed by the step: its
// packet's items as awards and as the items held after, the step's record claimed.
ScenarioEntry playChainClaimReply(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login, int32_t stepId,
                                  int32_t progress);

} // namespace standin
