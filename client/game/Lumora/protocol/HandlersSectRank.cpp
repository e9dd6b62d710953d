// Reply handlers of the sect rank contest: joining a sect's ladder, the
// challenge with its fight report and purchase, quitting and cancelling the
// quit, the top-N and last-N lists, the opponents view, the weekly, prestige
// and best-score awards, and the plain refresh of the ladder state. The ladder
// state is the profile's rank record, which nearly every reply replaces whole;
// the sect it names is the server's.
#include <cstdint>

#include "ArenaMsg.h"
#include "CommData.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "SectRankMsg.h"

namespace tessel {

void ProtocolData::parseResponseJoinGroup(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TJoinSectsParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_nArenaValue = static_cast<int32_t>(out.ownRank);
            data.m_vArenaOpponents = out.users;
            // As sent: the sect of the ladder is what the server recorded, not the
            // sect the selection screen asked for.
            data.m_stProfile.rank = out.rankData;
        })
        .standard();
}

void ProtocolData::parseResponseJoinByPk(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TJoinSectsByPKParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_vArenaOpponents = out.userRankInfo.users;
            data.m_stPkReport = out.userRankInfo.pkReport;
            data.m_nArenaValue = static_cast<int32_t>(out.ownRank);
            data.m_stProfile.rank = out.rankData;
            data.m_stRankInfo = out.userRankInfo;
            applyPurchaseResult(data, out.buyItem);
        })
        .standard();
}

void ProtocolData::parseResponseExitGroup(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQuitSectsParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile.rank = out.rankData; })
        .standard();
}

void ProtocolData::parseResponseLastNUser(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQueryRankLastNUserParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_vArenaOpponents = out.users;
            m_pCommData->m_nArenaListValue = out.total;
        })
        .standard();
}

void ProtocolData::parseResponseTopNUser(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQueryRankLastNUserParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_vArenaTopN = out.users;
            m_pCommData->m_nArenaListValue = out.total;
        })
        .standard();
}

void ProtocolData::parseResponseGetPkUser(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetRankViewParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_vArenaOpponents = out.users;
            m_pCommData->m_nArenaValue = static_cast<int32_t>(out.ownRank);
        })
        .standard();
}

void ProtocolData::parseResponseGetWeekAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TDoRankAwardsParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_stWeekAwardResult = out.rankAwards;
            data.m_nArenaValue = static_cast<int32_t>(out.ownRank);
            data.m_stProfile.rank = out.rankData;
        })
        .standard();
}

void ProtocolData::parseResponseUndoExitGroup(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TCancelQuitSectsParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile.rank = out.rankData; })
        .standard();
}

void ProtocolData::parseResponseGetShengWang(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetPrestigeAwardParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_stProfile.rank = out.rankData;
            data.m_vPrestigeAwards = out.awards;
            // The sect of the ladder just received; a sect without a record gains nothing here.
            auto held = data.m_stLoginData.prestiges.find(data.m_stProfile.rank.sectId);
            if (held != data.m_stLoginData.prestiges.end())
                held->second.prestige = saturatingAdd(held->second.prestige, out.awardValue);
            data.m_nPrestigeAwardValue = out.awardValue;
        })
        .standard();
}

void ProtocolData::parseResponseGetTopAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetHistoryMaxScoreAwardParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_stProfile.rank = out.rankData;
            m_pCommData->m_vTopAwards = out.awards;
        })
        .standard();
}

void ProtocolData::parseResponseRefreshRankDb(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TRankDb>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile.rank = out.value; })
        .withoutNotification();
}

} // namespace tessel
