// Reply handlers of the task centre, the seven-day tasks, the achievements and
// the login and level gifts: the task state, a task award (with its beauty
// awards), the achievement progress, an achievement award (which updates its
// achievement's progress entry, found through the configuration's groups), the
// two gifts, the task lists (stamped by the full fetch only) and the task score
// award. New achievements arrive through the notify, not here.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommData.h"
#include "CommRefresh.h"
#include "GiftMsg.h"
#include "HonorMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "TaskMsg.h"

namespace tessel {

namespace {

// The group (THonorCF tag 4) of an achievement: the first row of each configured
// list, lists by ascending key, a later list's row winning; 0 without a row, the
// stored group then being left as it was.
int32_t claimedHonorGroup(CommData& data, int32_t honorId) {
    int32_t group = 0;
    for (const auto& entry : data.m_stConfData.honorsByType) {
        for (const ORVL::THonorCF& row : entry.second) {
            if (row.id != honorId)
                continue;
            group = row.chainId;
            data.m_nAwardedHonorKey = group;
            break;
        }
    }
    return group;
}

// The achievement's level in its group's progress entry takes the claimed state;
// nothing is added when the group or the achievement is not listed.
void storeClaimedHonor(CommData& data, const ORVL::STMyHonor& honor) {
    const int32_t group = claimedHonorGroup(data, honor.honorId);
    auto entry = data.m_mapHonorInfos.find(std::to_string(group));
    if (entry == data.m_mapHonorInfos.end())
        return;
    for (ORVL::STMyHonor& level : entry->second.levels) {
        if (level.honorId != honor.honorId)
            continue;
        level.aux1 = honor.aux1;
        level.awardTaken = honor.awardTaken;
        return;
    }
}

// A reply whose only payload is its award list.
template <typename Out>
void awardListSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result,
                    std::vector<ORVL::TAwardCF> CommData::*awardsMember) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data, awardsMember](Out& out) { data.*awardsMember = out.awards; })
        .standard();
}

} // namespace

void ProtocolData::parseResponseGetUserTaskInfo(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TUserTaskDb>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile.userTask = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseGetTaskAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetTaskAwardParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            applyBeautyAwards(*m_pCommData, out.awards);
            m_pCommData->m_stProfile.userTask = out.userTask;
        })
        .standard();
}

void ProtocolData::parseResponseGetAllAchi(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::STHonorCache>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_mapHonorInfos = out.value.honors; })
        .withoutNotification();
}

void ProtocolData::parseResponseGetAchiAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetHonorAwardParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_vAchievementAwards = out.awards;
            storeClaimedHonor(*m_pCommData, out.honor);
        })
        .standard();
}

void ProtocolData::parseResponseReceiveLoginAward(TTransTaskParam&, OrvlProtocol& reply,
                                                  TProtocolParseResult& result) {
    awardListSteps<ORVL::TReceiveTotalLoginRewardParamOut>(*m_pCommData, reply, result, &CommData::m_vLoginAwards);
}

void ProtocolData::parseResponseReceiveLvlAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    awardListSteps<ORVL::TReceiveLevelRewardParamOut>(*m_pCommData, reply, result, &CommData::m_vLevelAwards);
}

void ProtocolData::parseResponseGetTaskInfo(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetAllTaskParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_mapTaskLists = out.taskSystem.taskLists;
            m_pCommData->m_mapTaskAwards = out.awardsByTask;
            updateRefreshTime(*m_pCommData, REFRESH_TASKS);
        })
        .standard();
}

void ProtocolData::parseResponseRefreshTaskInfo(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TRefreshTaskParamOut;
    // The task awards and the fetch stamp stay those of the last full fetch.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_mapTaskLists = out.taskSystem.taskLists; })
        .standard();
}

void ProtocolData::parseResponseGetTaskScoreAward(TTransTaskParam&, OrvlProtocol& reply,
                                                  TProtocolParseResult& result) {
    awardListSteps<ORVL::TGetTaskScoreAwardParamOut>(*m_pCommData, reply, result, &CommData::m_vTaskScoreAwards);
}

} // namespace tessel
