// Reply handlers of spending and paying: using a bag item, buying from the
// item shop, the purchase counts, the mystery shop (list, paid refresh,
// purchase) and the token exchange, the charge order, the VIP card money and
// status, the daily sign-in and the charge replies (counters and state, the
// first-charge gift and the charge-and-consume gift, both with beauty awards).
// This group departs most from the standard steps: some replies have no
// notify, some store only on success, and two act on one particular status.
#include <cstdint>

#include "CommData.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "ShopMsg.h"

namespace tessel {

namespace {

// The one error status of the mystery shop list that still applies its notify and refresh time.
const int16_t kMysteryShopStoredStatus = 1040;
// The one error status of the sign-in that still stores its streak and awards (not its notify).
const int16_t kSignInStoredStatus = 1130;

// A mystery shop purchase or exchange: the server time of any reply that has data,
// the notify on success only.
template <typename Out> void mysteryShopSteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<Out>(data, reply, result)
        .payload([&data](Out& out) { data.updateLocalTime(out.serverTime); })
        .onError([&data](Out& out, int16_t) { data.updateLocalTime(out.serverTime); })
        .notificationOnSuccessOnly();
}

} // namespace

void ProtocolData::parseResponseUseItem(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUseItemParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // Unlike a purchase, the buy status map is left as it is.
            CommData& data = *m_pCommData;
            data.m_stBuyItemResult = out.buyResult;
            data.m_vTurntableItemChanges.clear();
            data.m_vUseItemAwards = out.awards;
            data.m_nUseItemResult = out.restored;
            if (out.buyResult.balanceFlag != 0)
                data.m_stLoginData.yuanBaoExtra = out.buyResult.newBalance;
        })
        .standard();
}

void ProtocolData::parseResponseBuyItem(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TBuySaleItemParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { applyPurchaseResult(*m_pCommData, out.buyResult); })
        .standard();
}

void ProtocolData::parseResponseBuyStatus(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQueryUserBuyStatusParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_mapBuyStatus = out.buyStatus;
            data.m_stYuanBaoStatus.yuanBao = out.yuanBao;
            data.m_stYuanBaoStatus.value = out.honour;
            data.m_stYuanBaoStatus.yuanBaoExtra = out.yuanBaoExtra;
            // An absent tag 3 decodes as 0 and sets the second balance to 0.
            data.m_stLoginData.yuanBao = out.yuanBao;
            data.m_stLoginData.yuanBaoExtra = out.yuanBaoExtra;
            data.m_stProfile.rankBattle.honourBalance = out.honour;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseRefreshMysteryShop(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = ORVL::TGetMysticShopItemListParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->updateLocalTime(out.serverTime);
            m_pCommData->m_stProfile.mysteryShopRefreshTime = out.refreshTime;
        })
        .onError([this](Out& out, int16_t status) {
            m_pCommData->updateLocalTime(out.serverTime);
            if (status != kMysteryShopStoredStatus)
                return;
            applyReplyNotify(*m_pCommData, out.notify);
            m_pCommData->m_stProfile.mysteryShopRefreshTime = out.refreshTime;
        })
        .notificationOnSuccessOnly();
}

void ProtocolData::parseResponseSuperRefreshMysteryShop(TTransTaskParam&, OrvlProtocol& reply,
                                                        TProtocolParseResult& result) {
    mysteryShopSteps<ORVL::TGetMysticShopItemListParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseBuyMysteryItem(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    mysteryShopSteps<ORVL::TBuyMysticShopItemParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseBuyGem(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    mysteryShopSteps<ORVL::TBuyMysticShopGemParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseSDKOrder(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetChargeOrderIdParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_sChargeOrderId = out.orderId;
            m_pCommData->m_sChargeOrderExtra = out.sdkOrderId;
        })
        .decodingOnSuccessOnly();
}

void ProtocolData::parseResponseGetVIPCardMoney(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetVipCardMoneyParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_vVipCardAwards = out.awards; })
        .notificationOnSuccessOnly();
}

void ProtocolData::parseRefreshVipStatus(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<TBareReply<ORVL::TDataNotify>>(*m_pCommData, reply, result).notificationOnSuccessOnly();
}

void ProtocolData::parseResponseDatingQueen(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TDailySignInParamOut;
    auto storeSignIn = [this](Out& out) {
        m_pCommData->m_stProfile.continueSignIn = out.signIn;
        m_pCommData->m_vSignInAwards = out.awards;
    };
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload(storeSignIn)
        .onError([storeSignIn](Out& out, int16_t status) {
            if (status == kSignInStoredStatus)
                storeSignIn(out);
        })
        .notificationOnSuccessOnly();
}

void ProtocolData::parseResponseRefreshChargeInfo(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TRefreshChargeInfoParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_stLoginData.chargeCounts = out.chargeCounts;
            m_pCommData->m_stLoginData.firstChargeGifts = out.firstChargeGifts;
            m_pCommData->m_stProfile.charge = out.charge;
        })
        .standard();
}

void ProtocolData::parseResponseGetChargeGift(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGetChargeGiftParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            applyBeautyAwards(*m_pCommData, out.awards);
            m_pCommData->m_stLoginData.firstChargeGifts = out.firstChargeGifts;
            m_pCommData->m_nChargeGiftValue = out.giftIndex;
        })
        .standard();
}

void ProtocolData::parseResponseChargeAndConsumeGift(TTransTaskParam&, OrvlProtocol& reply,
                                                     TProtocolParseResult& result) {
    using Out = ORVL::TGetChargeAndConsumeGiftParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            applyBeautyAwards(*m_pCommData, out.awards);
            m_pCommData->m_stProfile.charge = out.charge;
        })
        .standard();
}

} // namespace tessel
