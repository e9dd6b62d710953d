// What "play" holds and answers for the seven-day programme: every listed zone's
// day tasks (three on day 1 in orders 1 to 3, one on each of days 2 to 7, the
// player's two entered tasks among day 1's), their sub-tasks of three condition
// kinds and their awards (day 3 with four), and the claim's answer (104) for the
// one claimable task with its awards and the task moved to claimed. Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"
#include "TaskMsg.h"

namespace standin {

// The commands answered by playSevenDayReplies, in the order it lists them.
const uint32_t kSevenDayCommands[] = {104};

const int32_t kPlayZones = 7;
// Day 1's tasks in orders 1 to 3 (the player entered with the first two), then days 2 to 7.
const int32_t kPlayFirstDayTasks[3] = {1001, 1002, 1003};
const int32_t kPlayDayTasks[6] = {1012, 1013, 1014, 1015, 1016, 1017};
const int32_t kPlayFourAwardDay = 3;
const int32_t kPlaySevenDayItems[4] = {6701, 6702, 6703, 6704};

void addPlaySevenDayConf(ORVL::TConfData& conf);
// 104 for the claimable entry of the held tasks: the entry claimed, its awards.
ORVL::TGetTaskAwardParamOut playSevenDayClaimReply(const ORVL::TUserTaskDb& held);
std::vector<ScenarioEntry> playSevenDayReplies(const ORVL::TUserTaskDb& held);

} // namespace standin
