// Reply handlers of the player's consumables and small gains: stamina and
// energy restored by items (with the purchase an automatic buy made), item
// counts granted at story steps, a sect's prestige, the daily vitality claim
// and the offline experience award.
#include <algorithm>
#include <cstdint>

#include "CommData.h"
#include "BeautyMsg.h"
#include "CommRefresh.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "NoticeMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "ShopMsg.h"

namespace tessel {

namespace {

// A stamina or energy item (the two replies share one layout): any reply clears
// the last gain first, so a failed use shows none; a successful one stores the
// purchase an automatic buy made and the gain.
template <typename Out>
void resumeSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result, int32_t CommData::*gain) {
    ReplySteps<Out>(data, reply, result)
        .beforeDecode([&data, gain](int16_t) { data.*gain = 0; })
        .payload([&data, gain](Out& out) {
            applyPurchaseResult(data, out.buyResult);
            data.*gain = out.restored;
        })
        .standard();
}

} // namespace

void ProtocolData::parseResumeVit(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    resumeSteps<ORVL::TUseResumeVitItemParamOut>(*m_pCommData, reply, result, &CommData::m_nResumeVitResult);
}

void ProtocolData::parseResumeEnery(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    resumeSteps<ORVL::TUseResumeEnergyItemParamOut>(*m_pCommData, reply, result, &CommData::m_nResumeEnergyResult);
}

void ProtocolData::parseAddItem(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TAddItemByClientParamOut>(*m_pCommData, reply, result)
        .payload([this](ORVL::TAddItemByClientParamOut& out) { applyItemCounts(*m_pCommData, out.itemChanges); })
        .standard();
}

void ProtocolData::parseAddPrestige(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = TBareReply<ORVL::TPrestigeInfo>;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // The sect of the request in flight: a held sect only gains the points,
            // a new one is taken whole and marked new.
            const int32_t sectId = m_pCommData->m_nPendingPrestigeId;
            auto& prestiges = m_pCommData->m_stLoginData.prestiges;
            auto held = prestiges.find(sectId);
            if (held != prestiges.end()) {
                held->second.prestige = saturatingAdd(held->second.prestige, out.value.prestige);
            } else {
                prestiges[sectId] = out.value;
                m_pCommData->m_mapNewSects[sectId] = 1;
            }
        })
        .withoutNotification();
}

void ProtocolData::parseResponseGetDailyVit(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetDailyVitParamOut;
    int32_t energyBefore = 0;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .beforeNotify([this, &energyBefore](Out&) { energyBefore = m_pCommData->m_stProfile.energy; })
        .payload([this, &energyBefore](Out& out) {
            m_pCommData->m_stProfile.dailyVitClaims = out.takenFeasts;
            m_pCommData->m_nDailyVitValue = out.vitGained;
            // What the notify did to the energy; 0 or less when it did not raise it.
            const int64_t rise = static_cast<int64_t>(m_pCommData->m_stProfile.energy) - energyBefore;
            m_pCommData->m_nDailyVitGain = static_cast<int32_t>(std::clamp<int64_t>(rise, INT32_MIN, INT32_MAX));
        })
        .standard();
}

void ProtocolData::parseResponseOfflineExp(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<ORVL::TGetOffLineAwardParamOut>(*m_pCommData, reply, result)
        // Stamped before the data is read, so a reply that fails to decode still counts as fetched.
        .beforeDecode([this](int16_t status) {
            if (status == 0)
                updateRefreshTime(*m_pCommData, REFRESH_PROFILE_EXT);
        })
        .standard();
}

} // namespace tessel
