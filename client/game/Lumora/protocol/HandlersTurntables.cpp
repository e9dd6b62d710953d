// Reply handlers of the lottery turntables and the cornucopia of the events hub:
// the level-up turntable, the new-year turntable (its awards merged into one
// entry per kind, its lottery state, the row it stopped at and the first
// reputation award), the cornucopia and its collect-all, and the spending and
// charge turntables, whose beauty awards join the player's beauties.
#include <cstdint>
#include <vector>

#include "CommData.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"

namespace tessel {

namespace {

// The new-year draw's awards, one entry per kind: equipment entries count pieces
// (one per award, whatever count was sent), every general-experience award folds
// into the first one whatever its id, other awards of one type and id add up.
void mergeNewYearAwards(std::vector<ORVL::TAwardCF>& merged, const std::vector<ORVL::TAwardCF>& awards) {
    for (const ORVL::TAwardCF& award : awards) {
        ORVL::TAwardCF* entry = nullptr;
        for (ORVL::TAwardCF& held : merged) {
            if (held.type == award.type && (award.type == ORVL::AWARD_PET_EXP || held.id == award.id)) {
                entry = &held;
                break;
            }
        }
        const bool piece = award.type == ORVL::AWARD_EQUIP;
        if (entry != nullptr) {
            entry->count = saturatingAdd(entry->count, piece ? 1 : award.count);
            continue;
        }
        merged.push_back(award);
        if (piece)
            merged.back().count = 1;
    }
}

// The spending and charge turntables: beauty awards, then the award list.
template <typename Out>
void turntableGiftSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result,
                        std::vector<ORVL::TAwardCF> CommData::*awardsMember) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data, awardsMember](Out& out) {
            applyBeautyAwards(data, out.awards);
            data.*awardsMember = out.awards;
        })
        .standard();
}

} // namespace

void ProtocolData::parseResponseTurntable(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUpLvlLotteryParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vTurntableItemChanges = out.itemChanges; })
        .notificationOnSuccessOnly();
}

void ProtocolData::parseResponseNewYearTurnTable(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TNewYearLotteryParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        // A failed draw shows no awards of an earlier one.
        .beforeDecode([this](int16_t) { m_pCommData->m_vNewYearAwards.clear(); })
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            mergeNewYearAwards(data.m_vNewYearAwards, out.awards);
            data.m_vNewYearItemChanges = out.itemChanges;
            data.m_nNewYearValue = out.turnCount;
            data.m_stProfile.newYearLottery = out.lottery;
            data.m_nNewYearResultA = out.hitItemId;
            data.m_nNewYearResultB = out.hitItemCount;
            applyFirstReputationAward(data, out.awards, EReputationCheck::kConfiguredSect);
        })
        .standard();
}

void ProtocolData::parseResponseCornucopiaAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TGetCornucopiaAwardParamOut>(*m_pCommData, reply, result).standard();
}

void ProtocolData::parseResponseAllCornucopiaAward(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    ReplySteps<ORVL::TGetCornucopiaAwardParamOut>(*m_pCommData, reply, result).standard();
}

void ProtocolData::parseResponseTurnTableGift(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    turntableGiftSteps<ORVL::TDrawConsumeActiveGiftParamOut>(*m_pCommData, reply, result,
                                                             &CommData::m_vTurntableGiftAwards);
}

void ProtocolData::parseResponseChargeTurntableAward(TTransTaskParam&, OrvlProtocol& reply,
                                                     TProtocolParseResult& result) {
    turntableGiftSteps<ORVL::TDrawChargeActiveGiftParamOut>(*m_pCommData, reply, result,
                                                            &CommData::m_vChargeTurntableAwards);
}

} // namespace tessel
