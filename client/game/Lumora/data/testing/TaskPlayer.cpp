/*
 * Supplies the task centre's definitions and the matching player lists. addConf writes
 * definitions, packets, threshold awards and refresh keys into a configuration, while lists builds
 * the player's progress and addPlayer stores it. The two sides are joined by task id and by list
 * kind, 1 for daily, 2 for challenge and 3 for limited, so an id or threshold has to change on
 * both sides together.
 */
#include "TaskPlayer.h"

#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfBuilder.h"
#include "SocialGameCommDef.h"

namespace tessel {

constexpr int32_t TaskPlayer::kDaily[3];
constexpr int32_t TaskPlayer::kDailyProgress[3];
constexpr int32_t TaskPlayer::kDailyTarget[3];
constexpr int32_t TaskPlayer::kChallenge[3];
constexpr int32_t TaskPlayer::kChallengeThresholds[4];
constexpr int32_t TaskPlayer::kLimited[4];
constexpr int32_t TaskPlayer::kLimitedStates[4];
constexpr int32_t TaskPlayer::kLimitedOpen[4];
constexpr int32_t TaskPlayer::kPacketItems[5];
constexpr int32_t TaskPlayer::kPacketCount[5];

namespace taskplayer {

ORVL::TTaskBasicInfoCF taskDef(const std::string& name, int32_t amount1, int32_t amount2, int32_t go) {
    ORVL::TTaskBasicInfoCF t;
    t.name = name;
    t.description = name + "说明";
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

} // namespace taskplayer

void TaskPlayer::addConf(ORVL::TConfData& conf) {
    namespace k = taskplayer;
    ConfBuilder b(std::move(conf));
    const char* const daily[3] = {"每日闯关", "每日招募", "每日签到"};
    for (int i = 0; i < 3; ++i)
        b.put(&ORVL::TConfData::taskBasicInfos, kDaily[i], k::taskDef(daily[i], 10, 20, kGoScene));
    b.put(&ORVL::TConfData::taskBasicInfos, kChallenge[0], k::taskDef("挑战押镖", 15, 5, kGoScene));
    b.put(&ORVL::TConfData::taskBasicInfos, kChallenge[1], k::taskDef("挑战论剑", 0, 8, kNoGoScene));
    b.put(&ORVL::TConfData::taskBasicInfos, kChallenge[2], k::taskDef("挑战夺宝", 0, 0, kGoScene));
    const char* const limited[4] = {"限时充值", "限时闯关", "限时招募", "限时登录"};
    for (int i = 0; i < 4; ++i) {
        ORVL::TTaskBasicInfoCF t = k::taskDef(limited[i], 0, 0, 0);
        t.startTime = kLimitedOpen[i];
        // The first limited task pays the one-entry packet and the other three share the
        // five-entry one.
        t.packetId = i == 0 ? kOnePacket : kFivePacket;
        // Only this task gets a category and an end time; the others have an open time alone,
        // which is 0 for the first.
        if (i == 1) {
            t.category = 3;
            t.endTime = kTimedClose;
        }
        b.put(&ORVL::TConfData::taskBasicInfos, kLimited[i], t);
    }
    b.packet(kOnePacket, {{kAwardItem, 1}});
    // Pairs item and count by index, so the two arrays must keep the same order: the second entry
    // is 120000 of item 30007.
    std::vector<std::pair<int32_t, int32_t>> five;
    for (int i = 0; i < 5; ++i)
        five.push_back({kPacketItems[i], kPacketCount[i]});
    b.packet(kFivePacket, five);
    b.item(kAwardItem, "活跃礼包");
    for (int32_t id : kPacketItems)
        b.item(id, "礼包物品" + std::to_string(id));
    // The lambda below captures this by reference, so it has to live until b.build() has run.
    const std::vector<ORVL::TAwardCF> award = {confAward(1, kAwardItem, kAwardCount)};
    b.edit([&award](ORVL::TConfData& c) {
        // The outer key is the list kind used in lists, the inner key the score needed. Assigning
        // replaces an award list already at that threshold.
        c.taskCenterAwards[1][kDailyThreshold] = award;
        for (int32_t threshold : kChallengeThresholds)
            c.taskCenterAwards[2][threshold] = award;
    });
    b.commConf("challenge_task_refresh_interval", std::to_string(kRefreshInterval));
    b.commConf("challenge_task_refresh_consume_num", std::to_string(kRefreshCost));
    b.commConf("refresh_challenge_task_award_score", std::to_string(kRefreshScore));
    conf = b.build();
}

std::map<int32_t, ORVL::TTaskList> TaskPlayer::lists(int32_t refreshTime) {
    namespace k = taskplayer;
    std::map<int32_t, ORVL::TTaskList> out;
    ORVL::TTaskList& daily = out[1];
    daily.score = kDailyScore;
    // The state follows from progress: 3/10 and 1/10 give state 1, while 5/5 has reached its
    // target and gives state 2.
    for (int i = 0; i < 3; ++i)
        daily.details.push_back(
            k::detail(kDaily[i], kDailyProgress[i], kDailyTarget[i], kDailyProgress[i] >= kDailyTarget[i] ? 2 : 1));
    ORVL::TTaskList& challenge = out[2];
    challenge.refreshTime = refreshTime;
    challenge.score = kChallengeScore;
    // Adds an entry for threshold 20, which the score of 30 has passed; thresholds 60, 100 and 150
    // get none.
    challenge.claimedScoreAwards[kChallengeThresholds[0]] = 0;
    challenge.details = {k::detail(kChallenge[0], 2, 4, 1), k::detail(kChallenge[1], 0, 0, 1),
                         k::detail(kChallenge[2], 1, 3, 1)};
    ORVL::TTaskList& limited = out[3];
    // States come from the table and not from progress: the first task is 1/1 in state 2, but the
    // last is in state 3 at 0/1.
    for (int i = 0; i < 4; ++i)
        limited.details.push_back(k::detail(kLimited[i], i == 0 ? 1 : 0, 1, kLimitedStates[i]));
    return out;
}

void TaskPlayer::addPlayer(CommData& data, int32_t refreshTime) {
    // Replaces the whole map, so task lists the player had before are gone.
    data.m_mapTaskLists = lists(refreshTime);
}

} // namespace tessel
