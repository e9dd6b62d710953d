// Reply handlers of the escort arena hub and the robbery board: the board with
// the players on it, a board bought with the refresh item, the robbery fight
// alone or with a friend's help, the season award, the arena money, the friend
// help pay, and buying attempts and the war drum. The profile's own robbery
// record (rankBattle) mirrors a few counters of the board.
#include "ArenaMsg.h"
#include "CommData.h"
#include "NoticeMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "SocialMsg.h"

namespace tessel {

namespace {

// The board and its players replace the stored ones whole; the profile takes
// the three bought counters; every player's hot data is cached by uid (players
// who left the board stay cached).
void applyBoard(CommData& data, const ORVL::TRankBattleInfo& board,
                const std::map<std::string, ORVL::THotDataInfo>& players) {
    data.m_stRankBattleInfo = board;
    data.m_mapJuZhenPlayers = players;
    ORVL::TRankBattleDb& own = data.m_stProfile.rankBattle;
    own.attemptsBought = board.attemptsBought;
    own.inspireCount = board.inspireCount;
    own.inspireExtra = board.inspireExtra;
    for (const auto& player : players)
        data.saveHotData(player.second);
}

} // namespace

void ProtocolData::parseResponseJuZhen(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TQueryPlayerMatrixParamOut>(*m_pCommData, reply, result)
        .payload(
            [this](ORVL::TQueryPlayerMatrixParamOut& out) { applyBoard(*m_pCommData, out.rankBattle, out.hotData); })
        .standard();
}

void ProtocolData::parseResponseRefreshJuZhen(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TUseRefreshMatrixItemParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TUseRefreshMatrixItemParamOut& out) {
            applyBoard(*m_pCommData, out.rankBattle, out.hotData);
            applyPurchaseResult(*m_pCommData, out.buyResult);
        })
        .standard();
}

void ProtocolData::parseResponseJuZhenPk(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    // A fight leaves the board as it is: its changes are kept in the grid result only.
    ReplySteps<ORVL::TPkGridPlayerParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TPkGridPlayerParamOut& out) {
            m_pCommData->m_stPkReport = out.pkReport;
            m_pCommData->m_stPkGridResult = out.gridResult;
        })
        .standard();
}

void ProtocolData::parseFriendHelp(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TPkGridPlayerWithFriendParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_stProfile.rankBattle.assistUids = out.assistUids;
            m_pCommData->m_stPkReport = out.pkReport;
            m_pCommData->m_stPkGridResult = out.gridResult;
        })
        .notificationOnSuccessOnly();
}

void ProtocolData::parseResponsePvpSeaonAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    // The reply's own copy of the board is not kept.
    ReplySteps<ORVL::TGetMatrixSeasonAwardParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TGetMatrixSeasonAwardParamOut&) {
            m_pCommData->m_stProfile.rankBattle.seasonAwardTaken = true;
        })
        .standard();
}

void ProtocolData::parseResponsePvpMoney(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<TBareReply<ORVL::TDataNotify>>(*m_pCommData, reply, result).standard();
}

void ProtocolData::parseResponseAddJieBiaoTimes(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TAddRankPkTimesByMoneyParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TAddRankPkTimesByMoneyParamOut& out) {
            m_pCommData->m_stRankBattleInfo.attemptsBought = out.attemptsBought;
            m_pCommData->m_stProfile.rankBattle.attemptsBought = out.attemptsBought;
            m_pCommData->m_stRankBattleInfo.attemptsLeft = out.attemptsLeft;
            m_pCommData->m_stProfile.rankBattle.attemptsLeft = out.attemptsLeft;
        })
        .standard();
}

void ProtocolData::parseResponseAddJieBiaoFighting(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    ReplySteps<ORVL::TaddRankPkFightingByMoneyParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TaddRankPkFightingByMoneyParamOut& out) {
            m_pCommData->m_stRankBattleInfo.inspireCount = out.inspireCount;
            m_pCommData->m_stProfile.rankBattle.inspireCount = out.inspireCount;
            m_pCommData->m_stRankBattleInfo.inspireExtra = out.inspireExtra;
            m_pCommData->m_stProfile.rankBattle.inspireExtra = out.inspireExtra;
        })
        .standard();
}

void ProtocolData::parseGetFriendHelpMoney(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TGetAssistFriendMoneyParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TGetAssistFriendMoneyParamOut& out) {
            m_pCommData->m_stProfileExt.assistMoney = out.assistMoney;
        })
        .notificationOnSuccessOnly();
}

} // namespace tessel
