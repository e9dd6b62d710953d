// Reply handlers of the limited gift packages and of the timed events' gifts and
// shop: buying a limited gift (with its beauty awards) and querying the gift
// states, the rank-item and exchange-item gifts, the count of the event's rank
// item, the chain event's award and the event shop, whose purchase stays apart
// from the item shop's purchase result, buy counts and balance.
#include <cstdint>
#include <map>

#include "CommData.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "ShopMsg.h"

namespace tessel {

namespace {

// The rank-item and exchange-item gifts: beauty awards, then the charge state.
template <typename Out> void activeGiftSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data](Out& out) {
            applyBeautyAwards(data, out.awards);
            data.m_stProfile.charge = out.charge;
        })
        .standard();
}

} // namespace

void ProtocolData::parseResponseGetLimiteGift(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetLimitGiftParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            applyBeautyAwards(*m_pCommData, out.awards);
            m_pCommData->m_vLimitGiftAwards = out.awards;
            m_pCommData->m_mapLimitGifts = out.limitGifts;
        })
        .standard();
}

void ProtocolData::parseResponseQueryLimitGift(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQueryLimitGiftInfo2ParamOut;
    // The notify this reply carries is never applied.
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_mapLimitGifts = out.limitGifts; })
        .withoutNotification();
}

void ProtocolData::parseResponseGetRankItemActiveGift(TTransTaskParam&, OrvlProtocol& reply,
                                                      TProtocolParseResult& result) {
    activeGiftSteps<ORVL::TRankItemActiveGiftParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseGetExchangeItemActiveGift(TTransTaskParam&, OrvlProtocol& reply,
                                                          TProtocolParseResult& result) {
    activeGiftSteps<ORVL::TExchangeItemActiveGiftParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseQueryRankItemCount(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = TBareReply<int32_t>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_nRankItemCount = out.value; })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseGetActiveAward(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TChainActiveAwardParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vActiveAwards = out.awards; })
        .standard();
}

void ProtocolData::parseResponseBuyItemOnActive(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TBindShopBuyParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stActiveBuyResult = out.buyResult; })
        .standard();
}

} // namespace tessel
