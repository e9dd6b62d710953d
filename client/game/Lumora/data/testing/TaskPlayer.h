// What the task centre and its rows read, added on top of any player: task
// definitions (names, amounts, go scenes, timed tasks with open and close times,
// gift packets of one to five entries, and a task without a definition), the
// score thresholds of the daily (one) and challenge (four, the fourth ignored)
// kinds, the refresh keys, and the player's three task lists: daily tasks at
// 3/10, 1/10 and 5/5 below the daily threshold, challenge tasks (one of target 0)
// with the score past the first of three shown thresholds, limited tasks in
// states 2, 1, 0 and 3 with open times that put one task in front. Tests only.
#pragma once

#include <cstdint>
#include <map>

#include "TaskMsg.h"

namespace ORVL {
struct TConfData;
}

namespace tessel {

class CommData;

struct TaskPlayer {
    // Daily: kDaily[i] at kDailyProgress[i] of kDailyTarget[i]; one threshold kDailyThreshold.
    static constexpr int32_t kDaily[3] = {101, 102, 103};
    static constexpr int32_t kDailyProgress[3] = {3, 1, 5};
    static constexpr int32_t kDailyTarget[3] = {10, 10, 5};
    static constexpr int32_t kDailyScore = 20;
    static constexpr int32_t kDailyThreshold = 40;
    // Challenge: kChallenge[0] at 2/4 going to kGoScene, kChallenge[1] of target 0 going
    // to kNoGoScene (outside the go range), kChallenge[2] at 1/3 with no amounts; the
    // thresholds kChallengeThresholds (the fourth is beyond the three boxes).
    static constexpr int32_t kChallenge[3] = {201, 202, 203};
    static constexpr int32_t kChallengeThresholds[4] = {20, 60, 100, 150};
    static constexpr int32_t kChallengeScore = 30;
    static constexpr int32_t kGoScene = 20032;
    static constexpr int32_t kNoGoScene = 19999;
    // Limited, as the server lists them: kLimited[i] in state kLimitedStates[i], open at
    // kLimitedOpen[i]: kLimited[2] (state 0) opens latest and leads, kLimited[3] (claimed)
    // opens as late but sorts after it. kLimited[1] is timed (type 3) from kTimedOpen to
    // kTimedClose and pays packet kFivePacket (five entries); kLimited[0] pays kOnePacket.
    // kUndefined has no definition.
    static constexpr int32_t kLimited[4] = {301, 302, 303, 304};
    static constexpr int32_t kLimitedStates[4] = {2, 1, 0, 3};
    static constexpr int32_t kUndefined = 399;
    static constexpr int32_t kTimedOpen = 1780000000;
    static constexpr int32_t kTimedClose = 1780010000;
    static constexpr int32_t kLimitedOpen[4] = {0, kTimedOpen, 1780005000, 1780005000};
    static constexpr int32_t kOnePacket = 9301;
    static constexpr int32_t kFivePacket = 9302;
    // The five entries of kFivePacket: a general, an equipment fragment, a beauty, a plain
    // item and another plain item, each kPacketCount[i] of them.
    static constexpr int32_t kPacketItems[5] = {20005, 30007, 41003, 1105, 1106};
    static constexpr int32_t kPacketCount[5] = {3, 120000, 1, 2, 4};
    static constexpr int32_t kRefreshInterval = 600;
    static constexpr int32_t kRefreshCost = 20;
    static constexpr int32_t kRefreshScore = 5;
    // Every threshold's awards: kAwardItem times kAwardCount.
    static constexpr int32_t kAwardItem = 1101;
    static constexpr int32_t kAwardCount = 2;

    // The definitions, packets, thresholds and keys.
    static void addConf(ORVL::TConfData& conf);
    // The three lists; the challenge list refreshed at refreshTime.
    static std::map<int32_t, ORVL::TTaskList> lists(int32_t refreshTime);
    static void addPlayer(CommData& data, int32_t refreshTime);
};

} // namespace tessel
