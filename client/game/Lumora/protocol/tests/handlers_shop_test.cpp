// The shop, item, VIP and charge replies: item use against a purchase, the buy
// status and balances, the charge order, the VIP card, the charge state, and the
// beauty awards of the charge gifts (one copy of each id in the beauty order, a
// body that does not decode). The mystery shop clock and the statuses that still
// store are in the reply steps' tests.
#include <gtest/gtest.h>

#include "BeautyMsg.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "MessageFixtures.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "ShopMsg.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;
const int16_t kNewBeauty = 1007;

using ORVL::fixtures::beautyAward;

class ShopHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
    }
    int chargeGift(std::vector<ORVL::TAwardCF> awards, int32_t giftIndex = 3,
                   const ORVL::TDataNotify& notify = ORVL::TDataNotify()) {
        ORVL::TGetChargeGiftParamOut out;
        out.giftIndex = giftIndex;
        out.firstChargeGifts[giftIndex].aux0 = 1;
        out.awards = std::move(awards);
        out.notify = notify;
        bench.arm(CMD_GET_CHARGE_GIFT);
        return bench.reply(CMD_GET_CHARGE_GIFT, out).code;
    }
    std::vector<int16_t>& order() { return data->m_stLoginData.beautyOrder; }
    int16_t stateOf(int32_t beautyId) { return data->m_stLoginData.beauties.at(beautyId).beauty.state; }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

// Unlike a purchase, item use leaves the buy status map; the balance follows tag 6
// only with the balance flag.
TEST_F(ShopHandlersTest, ItemUseKeepsItsPurchaseButNotItsBuyStatus) {
    data->m_stLoginData.yuanBaoExtra = 40;
    data->m_vTurntableItemChanges.resize(2);
    ORVL::TUseItemParamOut use;
    use.buyResult.balanceFlag = 0;
    use.buyResult.saleItemId = 12;
    use.buyResult.newBalance = 7;
    use.restored = 30;
    use.awards.resize(1);
    bench.arm(CMD_USE_ITEM);
    ASSERT_EQ(bench.reply(CMD_USE_ITEM, use).code, 0);
    EXPECT_EQ(taf::jceBytes(data->m_stBuyItemResult), taf::jceBytes(use.buyResult));
    EXPECT_TRUE(data->m_mapBuyStatus.empty());
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 40);
    EXPECT_EQ(data->m_stLoginData.yuanBao, W::kYuanBao);
    EXPECT_TRUE(data->m_vTurntableItemChanges.empty());
    EXPECT_EQ(data->m_vUseItemAwards.size(), 1u);
    EXPECT_EQ(data->m_nUseItemResult, 30);

    use.buyResult.balanceFlag = 1;
    bench.arm(CMD_USE_ITEM);
    ASSERT_EQ(bench.reply(CMD_USE_ITEM, use).code, 0);
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 7);
    EXPECT_TRUE(data->m_mapBuyStatus.empty());

    ORVL::TBuySaleItemParamOut buy;
    buy.buyResult = use.buyResult;
    buy.buyResult.buyStatus.boughtCount = 2;
    buy.buyResult.newBalance = 6;
    bench.arm(CMD_BUY_ITEM);
    ASSERT_EQ(bench.reply(CMD_BUY_ITEM, buy).code, 0);
    EXPECT_EQ(data->m_mapBuyStatus.at(12).boughtCount, 2);
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 6);
}

// The map is replaced whole; an absent tag 3 is a second balance of 0.
TEST_F(ShopHandlersTest, BuyStatusReplacesTheCountsAndBothBalances) {
    data->m_mapBuyStatus[5].boughtCount = 1;
    data->m_stLoginData.yuanBaoExtra = 40;
    data->m_stYuanBaoStatus.yuanBaoExtra = 40;
    ORVL::TQueryUserBuyStatusParamOut status;
    status.buyStatus[8].boughtCount = 3;
    status.yuanBao = 210;
    status.honour = 33;
    bench.arm(CMD_BUY_STATUS);
    ASSERT_EQ(bench.reply(CMD_BUY_STATUS, status).code, 0);
    EXPECT_EQ(data->m_mapBuyStatus.size(), 1u);
    EXPECT_EQ(data->m_mapBuyStatus.at(8).boughtCount, 3);
    EXPECT_EQ(data->m_stLoginData.yuanBao, 210);
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 0);
    EXPECT_EQ(data->m_stYuanBaoStatus.yuanBao, 210);
    EXPECT_EQ(data->m_stYuanBaoStatus.value, 33);
    EXPECT_EQ(data->m_stYuanBaoStatus.yuanBaoExtra, 0);
    EXPECT_EQ(data->m_stProfile.rankBattle.honourBalance, 33);

    // An error status decodes nothing.
    bench.arm(CMD_BUY_STATUS);
    const CommDataSnapshot before = bench.snapshot();
    ASSERT_EQ(bench.replyData(CMD_BUY_STATUS, std::string("\xFF", 1), 4).code, 4);
    EXPECT_TRUE(bench.snapshot().changedSince(before).empty());
}

TEST_F(ShopHandlersTest, ChargeOrderVipCardAndChargeState) {
    ORVL::TGetChargeOrderIdParamOut order;
    order.orderId = "A-1";
    order.sdkOrderId = "B-2";
    bench.arm(CMD_SDK_ORDER);
    ASSERT_EQ(bench.reply(CMD_SDK_ORDER, order, 3).code, 3);
    EXPECT_TRUE(data->m_sChargeOrderId.empty());
    bench.arm(CMD_SDK_ORDER);
    ASSERT_EQ(bench.reply(CMD_SDK_ORDER, order).code, 0);
    EXPECT_EQ(data->m_sChargeOrderId, "A-1");
    EXPECT_EQ(data->m_sChargeOrderExtra, "B-2");

    ORVL::TGetVipCardMoneyParamOut card;
    card.awards.resize(2);
    bench.arm(CMD_GET_VIP_CARD_MONEY);
    ASSERT_EQ(bench.reply(CMD_GET_VIP_CARD_MONEY, card).code, 0);
    EXPECT_EQ(data->m_vVipCardAwards.size(), 2u);
    card.awards.resize(1);
    bench.arm(CMD_GET_VIP_CARD_MONEY);
    ASSERT_EQ(bench.reply(CMD_GET_VIP_CARD_MONEY, card, 8).code, 8);
    EXPECT_EQ(data->m_vVipCardAwards.size(), 2u) << "an error keeps the last awards";

    ORVL::TRefreshChargeInfoParamOut info;
    info.chargeCounts[6] = 2;
    info.firstChargeGifts[1].aux0 = 1;
    info.charge.activeId = 9;
    bench.arm(CMD_REFRESH_CHARGE_INFO);
    ASSERT_EQ(bench.reply(CMD_REFRESH_CHARGE_INFO, info).code, 0);
    EXPECT_EQ(data->m_stLoginData.chargeCounts, (std::map<int32_t, int32_t>{{6, 2}}));
    EXPECT_EQ(data->m_stLoginData.firstChargeGifts.size(), 1u);
    EXPECT_EQ(data->m_stProfile.charge.activeId, 9);
}

// Two new beauties in award order; an owned one is replaced and not listed again;
// other awards pass.
TEST_F(ShopHandlersTest, ChargeGiftStoresItsBeautiesListingEachIdOnce) {
    ASSERT_EQ(chargeGift({beautyAward(kNewBeauty, 2), ORVL::fixtures::award(ORVL::AWARD_ITEM, W::kItemId, 2),
                          beautyAward(1006, 3), beautyAward(W::kBeautyMet, 3)}),
              0);
    EXPECT_EQ(order(), (std::vector<int16_t>{W::kBeautyWon, W::kBeautyMet, kNewBeauty, 1006}));
    EXPECT_EQ(stateOf(kNewBeauty), 2);
    EXPECT_EQ(stateOf(1006), 3);
    EXPECT_EQ(stateOf(W::kBeautyMet), 3);
    EXPECT_EQ(data->m_nChargeGiftValue, 3);
    EXPECT_EQ(data->m_stLoginData.firstChargeGifts.count(3), 1u);

    // Two awards of one beauty: the second record stays, the id is listed once.
    ASSERT_EQ(chargeGift({beautyAward(1008, 2), beautyAward(1008, 3)}), 0);
    EXPECT_EQ(stateOf(1008), 3);
    EXPECT_EQ(std::count(order().begin(), order().end(), 1008), 1);

    // A kind-16 notify and an award of the same new beauty leave one copy.
    ORVL::TDataNotify notify;
    notify.changes[16][1009] = "";
    ASSERT_EQ(chargeGift({beautyAward(1009, 2)}, 3, notify), 0);
    EXPECT_EQ(std::count(order().begin(), order().end(), 1009), 1);

    ORVL::TGetChargeAndConsumeGiftParamOut consume;
    consume.charge.activeId = 4;
    consume.awards = {beautyAward(1010, 3)};
    bench.arm(CMD_CHARGE_AND_CONSUME_GIFT);
    ASSERT_EQ(bench.reply(CMD_CHARGE_AND_CONSUME_GIFT, consume).code, 0);
    EXPECT_EQ(data->m_stProfile.charge.activeId, 4);
    EXPECT_EQ(order().back(), 1010);
}

// A body that does not decode ends the reply as a decode failure: the beauties
// before it stay, nothing after the loop is stored.
TEST_F(ShopHandlersTest, ABeautyBodyThatDoesNotDecodeEndsTheReplyAfterTheBeautiesBeforeIt) {
    ORVL::TAwardCF broken = beautyAward(1011, 3);
    broken.text5 = std::string("\x0C\x01", 2); // tag 0 holds no record
    data->m_nChargeGiftValue = 1;
    EXPECT_EQ(chargeGift({beautyAward(kNewBeauty, 2), broken, beautyAward(1012, 2)}, 5),
              ProtocolData::kDecodeFailedCode);
    EXPECT_EQ(stateOf(kNewBeauty), 2);
    EXPECT_EQ(order().back(), kNewBeauty);
    EXPECT_EQ(data->m_stLoginData.beauties.count(1011), 0u);
    EXPECT_EQ(data->m_stLoginData.beauties.count(1012), 0u);
    EXPECT_EQ(data->m_nChargeGiftValue, 1);
    EXPECT_EQ(data->m_stLoginData.firstChargeGifts.count(5), 0u);
}
