// The task, achievement and gift replies: an achievement award updating its
// group's progress entry (a later configured list overriding an earlier one,
// an unknown achievement looking up group "0"), the progress replaced whole,
// the task lists with and without their awards and stamp, the task award's
// beauties, and the award lists of the gifts.
#include <gtest/gtest.h>

#include <algorithm>

#include "CommRefresh.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "GiftMsg.h"
#include "HonorMsg.h"
#include "MessageFixtures.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "TaskMsg.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using ORVL::fixtures::award;
using ORVL::fixtures::beautyAward;

ORVL::STMyHonor honor(int32_t id, int32_t value, bool taken) {
    ORVL::STMyHonor h;
    h.honorId = id;
    h.aux1 = value;
    h.awardTaken = taken;
    return h;
}

ORVL::STHonorInfo group(std::vector<ORVL::STMyHonor> levels) {
    ORVL::STHonorInfo g;
    g.levels = std::move(levels);
    return g;
}

class TaskHandlersTest : public HandlerFixture {
protected:
    int claim(const ORVL::STMyHonor& claimed) {
        ORVL::TGetHonorAwardParamOut out;
        out.honor = claimed;
        out.awards.resize(2);
        return send(CMD_GET_ACHI_AWARD, out);
    }
    const ORVL::STMyHonor& levelOf(const std::string& key, size_t index) {
        return data->m_mapHonorInfos.at(key).levels.at(index);
    }
};

} // namespace

// The achievement is in the rows of two types: the later list's group wins.
TEST_F(TaskHandlersTest, AnAchievementAwardUpdatesItsGroupsEntryFromTheLaterList) {
    const std::string earlier = std::to_string(W::kHonorGroupEarlier);
    const std::string later = std::to_string(W::kHonorGroup);
    data->m_mapHonorInfos[earlier] = group({honor(W::kHonorId, 1, false)});
    data->m_mapHonorInfos[later] = group({honor(300, 1, false), honor(W::kHonorId, 1, false)});
    ASSERT_EQ(claim(honor(W::kHonorId, 8, true)), 0);
    EXPECT_EQ(data->m_nAwardedHonorKey, W::kHonorGroup);
    EXPECT_EQ(data->m_vAchievementAwards.size(), 2u);
    EXPECT_EQ(levelOf(later, 1).aux1, 8);
    EXPECT_TRUE(levelOf(later, 1).awardTaken);
    EXPECT_EQ(levelOf(later, 0).aux1, 1);
    EXPECT_EQ(levelOf(earlier, 0).aux1, 1);

    // A group without an entry: the awards and the group, no entry added.
    data->m_mapHonorInfos.erase(std::to_string(W::kHonorGroup2));
    EXPECT_EQ(changesOf(CMD_GET_ACHI_AWARD, [] {
                  ORVL::TGetHonorAwardParamOut out;
                  out.honor = honor(W::kHonorId2, 2, true);
                  return out;
              }()),
              (std::vector<std::string>{"m_nAwardedHonorKey", "m_vAchievementAwards"}));
    EXPECT_EQ(data->m_nAwardedHonorKey, W::kHonorGroup2);
}

// Without a row the group is 0: its entry "0" is looked up and the stored group stays.
TEST_F(TaskHandlersTest, AnUnknownAchievementLooksUpGroupZeroAndKeepsTheStoredGroup) {
    data->m_nAwardedHonorKey = 5;
    data->m_mapHonorInfos["0"] = group({honor(999, 1, false)});
    ASSERT_EQ(claim(honor(999, 4, true)), 0);
    EXPECT_EQ(data->m_nAwardedHonorKey, 5);
    EXPECT_EQ(levelOf("0", 0).aux1, 4);
    EXPECT_EQ(data->m_mapHonorInfos.size(), 1u);
}

TEST_F(TaskHandlersTest, AchievementProgressIsReplacedWhole) {
    data->m_mapHonorInfos["11"] = group({});
    TBareReply<ORVL::STHonorCache> cache;
    cache.value.honors["21"] = group({honor(W::kHonorId, 3, false)});
    ASSERT_EQ(send(CMD_GET_ALL_ACHI, cache), 0);
    ASSERT_EQ(data->m_mapHonorInfos.size(), 1u);
    EXPECT_EQ(levelOf("21", 0).aux1, 3);
}

// Only the full fetch replaces the task awards and renews the stamp.
TEST_F(TaskHandlersTest, TaskListsWithAndWithoutTheirAwards) {
    ORVL::TGetAllTaskParamOut all;
    all.taskSystem.taskLists[1].details.resize(2);
    all.awardsByTask[1].resize(3);
    ASSERT_EQ(send(CMD_GET_TASK_INFO, all), 0);
    EXPECT_EQ(data->m_mapTaskLists.at(1).details.size(), 2u);
    EXPECT_EQ(data->m_mapTaskAwards.at(1).size(), 3u);
    EXPECT_EQ(data->m_nStampTasks, data->getServerNow());

    data->m_nStampTasks = 0;
    ORVL::TRefreshTaskParamOut refresh;
    refresh.taskSystem.taskLists[2].details.resize(1);
    EXPECT_EQ(changesOf(CMD_REFRESH_TASK_INFO, refresh), std::vector<std::string>{"m_mapTaskLists"});
    EXPECT_EQ(data->m_mapTaskLists.count(1), 0u);
    EXPECT_EQ(data->m_mapTaskAwards.at(1).size(), 3u);

    TBareReply<ORVL::TUserTaskDb> state;
    state.value.startTime = 1234;
    state.value.tasks.resize(4);
    ASSERT_EQ(send(CMD_GET_USER_TASK_INFO, state), 0);
    EXPECT_EQ(data->m_stProfile.userTask.startTime, 1234);
    EXPECT_EQ(data->m_stProfile.userTask.tasks.size(), 4u);
}

TEST_F(TaskHandlersTest, ATaskAwardListsEachBeautyOnceAndStoresTheTaskState) {
    ORVL::TGetTaskAwardParamOut out;
    out.awards = {beautyAward(1007, 2), award(ORVL::AWARD_ITEM, W::kItemId, 1), beautyAward(1007, 3)};
    out.userTask.startTime = 99;
    ASSERT_EQ(send(CMD_GET_TASK_AWARD, out), 0);
    const std::vector<int16_t>& order = data->m_stLoginData.beautyOrder;
    EXPECT_EQ(std::count(order.begin(), order.end(), 1007), 1);
    EXPECT_EQ(data->m_stLoginData.beauties.at(1007).beauty.state, 3);
    EXPECT_EQ(data->m_stProfile.userTask.startTime, 99);

    // Without beauty awards only the task state changes.
    out.awards = {award(ORVL::AWARD_ITEM, W::kItemId, 1)};
    out.userTask.startTime = 100;
    EXPECT_EQ(changesOf(CMD_GET_TASK_AWARD, out), std::vector<std::string>{"m_stProfile"});
}

TEST_F(TaskHandlersTest, GiftAwardListsAreReplacedEmptyOnesToo) {
    const struct {
        int cmd;
        std::vector<ORVL::TAwardCF> CommData::*member;
    } rows[] = {{CMD_RECEIVE_LOGIN_AWARD, &CommData::m_vLoginAwards},
                {CMD_RECEIVE_LVL_AWARD, &CommData::m_vLevelAwards},
                {CMD_GET_TASK_SCORE_AWARD, &CommData::m_vTaskScoreAwards}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cmd);
        (data->*row.member).resize(2);
        bench.arm(row.cmd);
        ASSERT_EQ(bench.replyDefault(row.cmd).code, 0);
        EXPECT_TRUE((data->*row.member).empty());
    }
    ORVL::TReceiveLevelRewardParamOut level;
    level.awards.resize(3);
    ASSERT_EQ(send(CMD_RECEIVE_LVL_AWARD, level), 0);
    EXPECT_EQ(data->m_vLevelAwards.size(), 3u);
}
