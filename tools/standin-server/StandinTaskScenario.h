// What "play" holds and answers for the task centre: task definitions of the
// three kinds (names, amounts, go scenes, a timed limited task, gift packets),
// the score thresholds (one daily, three challenge) and the refresh keys; the
// task state reply 230: a daily list below its one threshold, a challenge list
// refreshed kPlayTaskSinceRefresh seconds before the server time with its score
// past the first of three thresholds, and a limited list with tasks in states 1,
// 2 and 3, one of them timed; and code-0 answers to the refresh (231, the same
// lists) and to the award claims (233). Built into the standin-scenario tool and
// the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"
#include "TaskMsg.h"

namespace standin {

// The commands answered by playTaskReplies, in the order it lists them.
const uint32_t kTaskCommands[] = {231, 233};

const int32_t kPlayDailyTasks[3] = {6101, 6102, 6103};
const int32_t kPlayChallengeTasks[3] = {6201, 6202, 6203};
// kPlayLimitedTasks[i] is in state kPlayLimitedStates[i]; the second is timed.
const int32_t kPlayLimitedTasks[3] = {6301, 6302, 6303};
const int32_t kPlayLimitedStates[3] = {1, 2, 3};
const int32_t kPlayDailyThreshold = 60;
const int32_t kPlayDailyScore = 25;
const int32_t kPlayChallengeThresholds[3] = {30, 80, 120};
const int32_t kPlayChallengeScore = 45;
const int32_t kPlayTaskSinceRefresh = 100;
const int32_t kPlayTaskRefreshInterval = 600;
const int32_t kPlayTaskRefreshCost = 20;
const int32_t kPlayTaskRefreshScore = 5;
const int32_t kPlayTaskPacket = 23001;
const int32_t kPlayTaskGoScene = 20032;

void addPlayTaskConf(ORVL::TConfData& conf);
// The three lists at the server time.
ORVL::TTaskSystemDb playTaskSystem();
// 230: the lists, no awards granted.
ORVL::TGetAllTaskParamOut playTaskInfoReply();
// 231 with the lists and 233 without awards, both code 0.
std::vector<ScenarioEntry> playTaskReplies();

} // namespace standin
