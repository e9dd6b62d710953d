// Reply handlers of the server-wide tournament: the three bets and the three
// guess awards (the player's bets live in the profile), the rank award, the
// match players and fight reports of one stage (one slot each, whatever the
// stage: the screen knows it from the command id), the players of all groups
// and of the final with its champion, the player's record, the guess
// candidates, the guess results and the joined flag with the champion. Only
// the bets and awards carry a notify.
#include <cstdint>
#include <vector>

#include "CommData.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "TournamentMsg.h"

namespace tessel {

namespace {

using MatchList = std::vector<ORVL::TMatchPlayerDb>;
using MatchGroups = std::vector<MatchList>;

// The list as the only group, or no group at all when it is empty.
void storeAsOnlyGroup(MatchGroups& groups, const MatchList& list) {
    groups.clear();
    if (!list.empty())
        groups.push_back(list);
}

// The majority winner of the final, taken from its first match's pair: player1
// unless player1 lost more matches than it won. A match whose winner names
// neither player counts against player1.
const ORVL::TWulinPlayer& finalChampion(const MatchList& final) {
    int wins = 0;
    int losses = 0;
    for (const ORVL::TMatchPlayerDb& match : final)
        (match.winnerUid == match.player1.uid ? wins : losses)++;
    return wins < losses ? final.front().player2 : final.front().player1;
}

// A bet: the bets are stored, the item changes are left to the notify.
template <typename Out> void betSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<Out>(data, reply, result).payload([&data](Out& out) { data.m_stProfile.quiz = out.quiz; }).standard();
}

void guessAwardSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetRaiseSectsIdAwardParamOut;
    ReplySteps<Out>(data, reply, result)
        .payload([&data](Out& out) {
            data.m_stProfile.quiz = out.quiz;
            data.m_vGuessAwards = out.awards;
        })
        .standard();
}

} // namespace

void ProtocolData::parseResponseRaiseGroup(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    betSteps<ORVL::TRaiseSectsIdParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseRaise4Player(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    betSteps<ORVL::TRaiseFourPlayerParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseRaiseWinner(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    betSteps<ORVL::TRaiseWinerParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseGuessGroupAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    guessAwardSteps(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseGuessTop4Award(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    guessAwardSteps(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseGuessTopAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    guessAwardSteps(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseGetWuLinRankAward(TTransTaskParam&, OrvlProtocol& reply,
                                                  TProtocolParseResult& result) {
    using Out = ORVL::TGetWulinRankAwardParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_stWulinPkRecord = out.pkRecord;
            m_pCommData->m_vWulinRankAwards = out.awards;
            m_pCommData->m_nWulinHonorGain = out.honour;
        })
        .standard();
}

void ProtocolData::parseResponseMatchPlayers(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetMatchPlayer550ParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            storeAsOnlyGroup(m_pCommData->m_vMatchPlayers, out.matches);
            m_pCommData->m_nMatchRound = out.symposiumIndex;
        })
        .withoutNotification();
}

void ProtocolData::parseResponseSympsiumPkReport(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetWulinPkReport550ParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_vSymposiumPkReports = out.reports;
            m_pCommData->m_nPkReportRound = out.symposiumIndex;
        })
        .withoutNotification();
}

void ProtocolData::parseResponseGetAllMatchPlayers(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = ORVL::TGetAllMatchPlayerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_vAllMatchPlayers[0] = out.groups32;
            data.m_nMatchRound = out.symposiumIndex;
            data.m_vAllMatchPlayers[1] = out.groups16;
            storeAsOnlyGroup(data.m_vAllMatchPlayers[2], out.matches8);
        })
        .withoutNotification();
}

void ProtocolData::parseResponseGetFinalMatchPlayers(TTransTaskParam&, OrvlProtocol& reply,
                                                     TProtocolParseResult& result) {
    using Out = ORVL::TGetAllFinalPlayerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            storeAsOnlyGroup(data.m_vFinalMatchPlayers[0], out.matches4);
            data.m_nMatchRound = out.symposiumIndex;
            storeAsOnlyGroup(data.m_vFinalMatchPlayers[1], out.finalMatches);
            // No final yet: the champion stays the one known.
            if (!out.finalMatches.empty())
                data.m_stWulinSelf = finalChampion(out.finalMatches);
        })
        .withoutNotification();
}

void ProtocolData::parseResponseGetPkRecord(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TWulinPkRecordDb>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stWulinPkRecord = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseGetGuessPlayerPre(TTransTaskParam&, OrvlProtocol& reply,
                                                  TProtocolParseResult& result) {
    using Out = ORVL::TGetPreFinalPlayerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vGuessPlayersPre = out.matches; })
        .withoutNotification();
}

void ProtocolData::parseResponseGetGuessPlayer32(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetPreMatchPlayerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vGuessPlayers32 = out.groups32; })
        .withoutNotification();
}

void ProtocolData::parseResponseGetGuessPlayer4(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetPreFinalPlayerParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vGuessPlayers4 = out.matches; })
        .withoutNotification();
}

void ProtocolData::parseResponseQueryGuessRet(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TQuizDb>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile.quiz = out.value; })
        .withoutNotification();
}

void ProtocolData::parseResponseQueryJoinWuLinRace(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = ORVL::THasJoinWulinRaceParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_nWulinJoinState = out.joined;
            // The current champion, whatever the player's own flag says.
            m_pCommData->m_stWulinSelf = out.champion;
        })
        .withoutNotification();
}

} // namespace tessel
