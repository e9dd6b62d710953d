// The stand-in's answers to the meet screen: a pursue (34) with code 0 and the
// pursued beauty in state 2, or a refusal; the query of the player's beauties
// (72) with a beauty map; as one-shot answers for tests. Also what "play" holds
// for the meet list: beyond the hall's beauties (states 1 to 3), the state-1
// beauty kPlayMeetAffordable whose charm level and cost the player meets, and
// maps past the one reached that bring three beauties the player does not
// know, two of them at play's charm level; and play's code-0 answer to pursuing her, which spends the cost item.
// Built into the standin-scenario tool and the tests only, as the fixtures are
// test code.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The known beauty in state 1 the player can pursue: charm level
// kPlayMeetCharmNeeded (play's is higher), kPlayMeetCost of item kPlayMeetItem,
// of which the player holds kPlayMeetItemHeld.
const int16_t kPlayMeetAffordable = 1007;
const int16_t kPlayMeetCharmNeeded = 3;
const int32_t kPlayMeetItem = 1501;
const int32_t kPlayMeetCost = 2;
const int32_t kPlayMeetItemHeld = 3;
// The maps past the reached one (18) that bring beauties the player does not
// know, on stage kPlayMeetStage: kPlayMeetMaps[i] brings kPlayMeetUpcoming[i].
const int32_t kPlayMeetMaps[3] = {19, 21, 23};
const int16_t kPlayMeetUpcoming[3] = {1010, 1011, 1023};
const int32_t kPlayMeetStage = 6;
// The beauties at play's charm level, the heads of the charm level pop-up after a
// rise to it: the campaign's and the first upcoming one, neither known.
const int16_t kPlayMeetRiseHeads[2] = {1003, 1010};

void addPlayMeetBeautyConf(ORVL::TConfData& conf);
void addPlayMeetBeautyPlayer(ORVL::TLoginDataOut& login);
// 34 keyed by the beauty (tag 1) for every known beauty in state 1: her record
// in state 2 and the notify with her cost item spent.
std::vector<ScenarioEntry> playMeetBeautyReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login);

// One-shot answers for tests. 34 with the beauty in state 2 and an empty notify.
ScenarioEntry composeBeautyReply(int16_t beautyId);
// 34 refused with code and the reply's empty record.
ScenarioEntry composeBeautyRefusal(int code);
// 72 with the beauty map.
ScenarioEntry queryMyBeautyReply(const std::map<int32_t, ORVL::TBeautyInfo>& beauties);

} // namespace standin
