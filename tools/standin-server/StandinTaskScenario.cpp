/*
 * Builds the task centre's definitions and the player's matching progress. Both sides take their
 * ids and thresholds from the header's arrays, so a task listed for the player has a definition
 * under the same id. addPlayTaskConf works on a builder, writes the result back into conf, and
 * then sets the refresh keys directly. playTaskSystem supplies one state to both the info reply
 * and the refresh reply, so a refresh returns the same lists.
 */
#include "StandinTaskScenario.h"

#include <map>
#include <string>

#include "ConfBuilder.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace standintaskscenario {

ORVL::TTaskBasicInfoCF taskDef(const std::string& name, const std::string& text, int32_t amount1, int32_t amount2,
                               int32_t go) {
    ORVL::TTaskBasicInfoCF t;
    t.name = name;
    t.description = text;
    t.awardCount1 = amount1;
    t.awardCount2 = amount2;
    t.gotoScene = go;
    return t;
}

ORVL::TTaskDetail detail(int32_t id, int32_t progress, int32_t target, int32_t state) {
    ORVL::TTaskDetail d;
    d.taskId = id;
    d.progress = progress;
    d.target = target;
    d.state = state;
    return d;
}

} // namespace standintaskscenario

void addPlayTaskConf(ORVL::TConfData& conf) {
    namespace k = standintaskscenario;
    tessel::ConfBuilder b(conf);
    b.put(&ORVL::TConfData::taskBasicInfos, kPlayDailyTasks[0],
          k::taskDef("闯关三次", "完成三次关卡", 10, 20, kPlayTaskGoScene));
    b.put(&ORVL::TConfData::taskBasicInfos, kPlayDailyTasks[1], k::taskDef("招募一次", "招募一名镖师", 10, 0, 0));
    b.put(&ORVL::TConfData::taskBasicInfos, kPlayDailyTasks[2], k::taskDef("每日签到", "登录游戏", 5, 10, 0));
    b.put(&ORVL::TConfData::taskBasicInfos, kPlayChallengeTasks[0],
          k::taskDef("押镖两次", "完成两次押镖", 15, 5, kPlayTaskGoScene));
    b.put(&ORVL::TConfData::taskBasicInfos, kPlayChallengeTasks[1], k::taskDef("论剑一次", "参加一次论剑", 10, 0, 0));
    b.put(&ORVL::TConfData::taskBasicInfos, kPlayChallengeTasks[2], k::taskDef("强化装备", "强化三次装备", 20, 10, 0));
    const char* const limited[3] = {"限时闯关", "限时招募", "限时登录"};
    for (int i = 0; i < 3; ++i) {
        ORVL::TTaskBasicInfoCF t = k::taskDef(limited[i], std::string(limited[i]) + "领取礼包", 0, 0, 0);
        t.packetId = kPlayTaskPacket;
        // Only the middle task gets a category and a window, open from one hour before the server
        // time to five hours after it, so it is running at the scenario's time.
        if (i == 1) {
            t.category = 3;
            t.startTime = kDefaultServerTime - 3600;
            t.endTime = kDefaultServerTime + 5 * 3600;
        }
        b.put(&ORVL::TConfData::taskBasicInfos, kPlayLimitedTasks[i], t);
    }
    b.packet(kPlayTaskPacket, {{1101, 2}, {20005, 1}, {1102, 3}, {1103, 1}});
    b.edit([](ORVL::TConfData& c) {
        const std::vector<ORVL::TAwardCF> award = {tessel::confAward(1, 1101, 2)};
        // The kinds' thresholds are these alone.
        c.taskCenterAwards[1] = {{kPlayDailyThreshold, award}};
        // Kind 2 is cleared because the loop adds by key; kind 1 above is replaced by assignment.
        c.taskCenterAwards[2].clear();
        for (int32_t threshold : kPlayChallengeThresholds)
            c.taskCenterAwards[2][threshold] = award;
    });
    // The settings are written after this assignment, since it replaces conf's contents and would
    // discard keys set there earlier.
    conf = b.build();
    // The refresh keys in the shared and every zone's settings.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["challenge_task_refresh_interval"] = std::to_string(kPlayTaskRefreshInterval);
        (*settings)["challenge_task_refresh_consume_num"] = std::to_string(kPlayTaskRefreshCost);
        (*settings)["refresh_challenge_task_award_score"] = std::to_string(kPlayTaskRefreshScore);
    }
}

ORVL::TTaskSystemDb playTaskSystem() {
    namespace k = standintaskscenario;
    ORVL::TTaskSystemDb out;
    ORVL::TTaskList& daily = out.taskLists[1];
    daily.score = kPlayDailyScore;
    daily.details = {k::detail(kPlayDailyTasks[0], 1, 3, 1), k::detail(kPlayDailyTasks[1], 0, 1, 1),
                     k::detail(kPlayDailyTasks[2], 1, 1, 2)};
    ORVL::TTaskList& challenge = out.taskLists[2];
    // This is 100 seconds into a 600-second interval, so 500 seconds remain.
    challenge.refreshTime = kDefaultServerTime - kPlayTaskSinceRefresh;
    challenge.score = kPlayChallengeScore;
    // The score of 45 reaches 30 but not 80, so this entry belongs to the one threshold passed.
    challenge.claimedScoreAwards[kPlayChallengeThresholds[0]] = 0;
    challenge.details = {k::detail(kPlayChallengeTasks[0], 1, 2, 1), k::detail(kPlayChallengeTasks[1], 1, 1, 2),
                         k::detail(kPlayChallengeTasks[2], 0, 3, 1)};
    ORVL::TTaskList& limited = out.taskLists[3];
    // State 1 is paired with progress 0 of 1, states 2 and 3 with 1 of 1.
    for (int i = 0; i < 3; ++i)
        limited.details.push_back(
            k::detail(kPlayLimitedTasks[i], kPlayLimitedStates[i] == 1 ? 0 : 1, 1, kPlayLimitedStates[i]));
    return out;
}

ORVL::TGetAllTaskParamOut playTaskInfoReply() {
    ORVL::TGetAllTaskParamOut out;
    out.taskSystem = playTaskSystem();
    return out;
}

std::vector<ScenarioEntry> playTaskReplies() {
    ORVL::TRefreshTaskParamOut refreshed;
    refreshed.taskSystem = playTaskSystem();
    // Commands are taken by position in kTaskCommands, so reordering that array without this list
    // would pair 231 with the score award's type.
    return {recordReply(kTaskCommands[0], refreshed),
            recordReply(kTaskCommands[1], ORVL::TGetTaskScoreAwardParamOut())};
}

} // namespace standin
