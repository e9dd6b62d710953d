// Reply handlers of the weekly league city battle: the city list with each
// league's battle state, the own league's battle information (signing in with
// its contribution, laying out, entering), destroying and repairing a city
// (counted under the selected city, with the own member's contribution), the
// city shop, and the preliminaries caches. The preliminaries replies do not say
// what they answer: the request senders remembered the city, the scene and the
// two keys in the model, and the player-pairing scene is the command's.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CommData.h"
#include "ORVLDef.h"
#include "ProtocolData.h"
#include "ReplySteps.h"

namespace tessel {

namespace {

// The preliminary scenes that command 278 answers together.
const int32_t kFirstJointScene = 2;
const int32_t kLastJointScene = 5;

// The scene of a player-pairing query: each scene has its own command; 0 for any other id.
int32_t userPairScene(int cmd) {
    switch (cmd) {
    case CMD_QUERY_CITY_PRELIM_USER_WWZ:
        return 1;
    case CMD_QUERY_CITY_PRELIM_USER_XNZ:
        return 2;
    case CMD_QUERY_CITY_PRELIM_USER_TLZ:
        return 3;
    case CMD_QUERY_CITY_PRELIM_USER_JDZ:
        return 4;
    case CMD_QUERY_CITY_PRELIM_USER_DTZ:
        return 5;
    default:
        return 0;
    }
}

// A destroy or a repair: the city, the contribution shown and earned, and the
// player's count, filed under the selected city whatever city the reply names.
template <typename Out>
void cityActionSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result,
                     void (CommData::*storeCount)(int, int)) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data, storeCount](Out& out) {
            data.updateCityInfo(out.city);
            data.m_nLastCityContribution = out.contributionGained;
            (data.*storeCount)(data.m_nCityBattleCityId, out.actionCount);
            addOwnLeagueContribution(data, out.contributionGained);
        })
        .standard();
}

} // namespace

void ProtocolData::parseResponseGetCityInfo(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TCitysInfoOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_vCities = out.cities;
            m_pCommData->m_mapCityBattles = out.leaguesById;
            m_pCommData->m_stCityBattleLeague = out.leagueBattleInfo;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseBattleLeagueInfo(TTransTaskParam&, OrvlProtocol& reply,
                                                 TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TCityBattleLeagueInfo>;
    // The record carries no notify: the one an earlier reply left in the model is applied.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stCityBattleLeague = out.value; })
        .updateWithoutCopy();
}

void ProtocolData::parseResponseLayOutCityBattle(TTransTaskParam&, OrvlProtocol& reply,
                                                 TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TCityBattleLeagueInfo>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stCityBattleLeague = out.value; })
        .updateWithoutCopy();
}

void ProtocolData::parseResponseSignCityBattle(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TCityBattleLeagueInfo>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_stCityBattleLeague = out.value;
            const int32_t tribute = commConfNumber(data, ORVLDef::CITY_BATTLE_SIGN_TRIBUTE);
            if (tribute >= 1)
                addOwnLeagueContribution(data, tribute);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseDestroyCity(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    cityActionSteps<ORVL::TDestroyCityOut>(*m_pCommData, reply, result, &CommData::updateCityDestroyInfo);
}

void ProtocolData::parseResponseRepaieCity(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    cityActionSteps<ORVL::TRepairCityOut>(*m_pCommData, reply, result, &CommData::updateCityRepairInfo);
}

void ProtocolData::parseResponseJoinCityBattle(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TEnterCityBattleOut;
    // The standard steps, as for the destroy and repair replies of the same shape:
    // the resource and profile changes of entering arrive in this notify.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_stCityBattleLeague = out.leagueBattleInfo;
            data.updateCityInfo(out.city);
            const ORVL::TCityBattleInfo& battle = out.leagueBattleInfo.league;
            if (!battle.leagueId.empty())
                data.m_mapCityBattles[battle.leagueId] = battle;
            data.m_stLeagueData.funds = out.leagueFunds;
        })
        .standard();
}

void ProtocolData::parseResponseQueryCityPreliminaresLeague(TTransTaskParam&, OrvlProtocol& reply,
                                                            TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TLeaugeMatchPair>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.updateLeagueMatchPair(data.m_nCityBattleRound, data.m_nCityBattleCityId, out.value);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseQueryCityPreliminaresUser(TTransTaskParam&, OrvlProtocol& reply,
                                                          TProtocolParseResult& result) {
    using Out = TBareReply<std::vector<ORVL::TLeaugeUserMatchPair>>;
    const int cmd = static_cast<int>(reply.stPacks.stCallRpcFunSC.stCmdInfo.cmd);
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this, cmd](Out& out) { m_pCommData->updateLeagueUserMatchPair(userPairScene(cmd), out.value); })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseQueryCityPreliminaresPkReport(TTransTaskParam&, OrvlProtocol& reply,
                                                              TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TPKReport>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // Cached, and also the report the fight screen plays at once.
            m_pCommData->m_stPkReport = out.value;
            m_pCommData->updateLFPkReport(out.value);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseQueryCityLeague(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>>>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            // Every scene the command answers counts as fetched now, listed or not.
            const std::string suffix = "_" + std::to_string(data.m_nCityBattleCityId);
            const int32_t now = data.getServerNow();
            for (int32_t scene = kFirstJointScene; scene <= kLastJointScene; ++scene)
                data.m_mapLeagueMatchPairTimes[std::to_string(scene) + suffix] = now;
            for (const auto& [scene, pairs] : out.value)
                data.updateLeagueMatchPair(scene, data.m_nCityBattleCityId, pairs);
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseCityProductBuy(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TBuyCityProduceParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // The product bought is the purchase's sale item id; the count is the server's total.
            CommData& data = *m_pCommData;
            data.m_stProfile.cityProductBuys[data.m_nCityBattleCityId][out.purchase.saleItemId] =
                out.purchase.buyStatus.boughtCount;
        })
        .standard();
}

} // namespace tessel
