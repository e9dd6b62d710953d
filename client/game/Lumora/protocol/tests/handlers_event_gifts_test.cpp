// The limited and event gift replies: a limited gift's beauty awards (one copy
// of each id) and gift states, the gift query whose notify is never applied,
// the rank-item and exchange-item gifts, the rank item count (an error keeps
// it), the chain award and the event shop, which leaves the item shop's
// purchase result, buy counts and balance alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "CommandTable.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "MessageFixtures.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "ShopMsg.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using ORVL::fixtures::award;
using ORVL::fixtures::beautyAward;

// Puts the state into aux0, the field the tests read back to tell one gift entry from another.
ORVL::TLimitGiftDb gift(int32_t state) {
    ORVL::TLimitGiftDb g;
    g.aux0 = state;
    return g;
}

class EventGiftHandlersTest : public HandlerFixture {
protected:
    // Returns the live list rather than a copy, so a test reads what the last reply left there.
    std::vector<int16_t>& order() { return data->m_stLoginData.beautyOrder; }
};

} // namespace

TEST_F(EventGiftHandlersTest, ALimitedGiftStoresItsBeautiesOnceItsAwardsAndTheGiftStates) {
    // Gift 1 is missing from the reply below, so a single entry afterwards proves the map is
    // replaced and not merged.
    data->m_mapLimitGifts[1] = gift(1);
    ORVL::TGetLimitGiftParamOut out;
    // Id 1007 comes twice, with 2 and then 3. The later record wins, so the stored state is 3,
    // while the order list takes the id once and the award list keeps all three entries.
    out.awards = {beautyAward(1007, 2), award(ORVL::AWARD_ITEM, W::kItemId, 1), beautyAward(1007, 3)};
    out.limitGifts[2] = gift(4);
    ASSERT_EQ(send(CMD_GET_LIMIT_GIFT, out), 0);
    EXPECT_EQ(data->m_stLoginData.beauties.at(1007).beauty.state, 3);
    EXPECT_EQ(std::count(order().begin(), order().end(), 1007), 1);
    EXPECT_EQ(data->m_vLimitGiftAwards.size(), 3u);
    ASSERT_EQ(data->m_mapLimitGifts.size(), 1u) << "gifts the reply does not list are gone";
    EXPECT_EQ(data->m_mapLimitGifts.at(2).aux0, 4);

    // Without beauty awards: the awards, the states and the notify's change only.
    out.awards = {award(ORVL::AWARD_ITEM, W::kItemId, 1)};
    // State 5 differs from the 4 stored above, so the map counts as changed. The award list
    // shrinks from three entries to one, and m_stLoginData changes through the notify's item
    // count.
    out.limitGifts[2] = gift(5);
    out.notify = itemNotify(W::kItemId, "9");
    EXPECT_EQ(changesOf(CMD_GET_LIMIT_GIFT, out),
              (std::vector<std::string>{"m_mapLimitGifts", "m_stLoginData", "m_vLimitGiftAwards"}));
}

TEST_F(EventGiftHandlersTest, TheGiftQueryReplacesTheStatesAndNeverAppliesItsNotify) {
    data->m_mapLimitGifts[1] = gift(1);
    ORVL::TQueryLimitGiftInfo2ParamOut out;
    out.notify = itemNotify(W::kItemId, "9");
    // An applied notify would put m_stLoginData in this list as well. The empty reply map still
    // counts as an answer and removes gift 1.
    EXPECT_EQ(changesOf(CMD_QUERY_LIMIT_GIFT, out), std::vector<std::string>{"m_mapLimitGifts"});
    EXPECT_TRUE(data->m_mapLimitGifts.empty());

    out.limitGifts[3] = gift(2);
    // Status 5 is an error, so gift 3 must not reach the model.
    EXPECT_EQ(changesOf(CMD_QUERY_LIMIT_GIFT, out, 5), std::vector<std::string>());
}

TEST_F(EventGiftHandlersTest, RankAndExchangeItemGiftsReplaceTheChargeStateAndStoreNoAwardList) {
    ORVL::TRankItemActiveGiftParamOut rank;
    rank.awards = {beautyAward(1007, 3), award(ORVL::AWARD_ITEM, W::kItemId, 1)};
    rank.charge.activeId = 5;
    // The beauty lands in m_stLoginData and the charge in m_stProfile. m_vLimitGiftAwards is
    // absent although the reply carries two awards.
    EXPECT_EQ(changesOf(CMD_GET_RANK_ITEM_ACTIVE_GIFT, rank), (std::vector<std::string>{"m_stLoginData", "m_stProfile"}));
    EXPECT_EQ(data->m_stProfile.charge.activeId, 5);
    EXPECT_EQ(order().back(), 1007);

    ORVL::TExchangeItemActiveGiftParamOut exchange;
    exchange.awards = {beautyAward(1008, 2)};
    exchange.charge.activeId = 6;
    // A value other than 0 is needed here: if it leaked into m_nRankItemCount, the last check
    // would read 40.
    exchange.itemCount = 40;
    ASSERT_EQ(send(CMD_GET_EXCHANGE_ITEM_ACTIVE_GIFT, exchange), 0);
    EXPECT_EQ(data->m_stProfile.charge.activeId, 6);
    EXPECT_EQ(order().back(), 1008);
    EXPECT_EQ(data->m_nRankItemCount, 0) << "tag 3 is not the rank item count";
}

// A bare int32 reads 0 from empty data; an error status decodes nothing.
TEST_F(EventGiftHandlersTest, TheRankItemCountIsKeptByAnError) {
    TBareReply<int32_t> count;
    count.value = 12;
    ASSERT_EQ(send(CMD_QUERY_RANK_ITEM_COUNT, count), 0);
    EXPECT_EQ(data->m_nRankItemCount, 12);
    // The refused value differs from the stored 12, so a handler that decoded it in spite of
    // status 2 would be noticed.
    count.value = 13;
    EXPECT_EQ(send(CMD_QUERY_RANK_ITEM_COUNT, count, 2), 2);
    EXPECT_EQ(data->m_nRankItemCount, 12);
    // Empty data has no struct to encode, so the raw bytes go through replyData, with the command
    // armed by hand first.
    bench.arm(CMD_QUERY_RANK_ITEM_COUNT);
    ASSERT_EQ(bench.replyData(CMD_QUERY_RANK_ITEM_COUNT, "").code, 0);
    EXPECT_EQ(data->m_nRankItemCount, 0);
}

TEST_F(EventGiftHandlersTest, TheChainAwardAndTheEventShopStoreTheirOwnResults) {
    ORVL::TChainActiveAwardParamOut chain;
    chain.awards.resize(2);
    ASSERT_EQ(send(CMD_GET_ACTIVE_AWARD, chain), 0);
    EXPECT_EQ(data->m_vActiveAwards.size(), 2u);

    // These three values belong to the item shop. The reply below carries other figures, sale item
    // 8 and balance 5, so writing to the wrong place would show.
    data->m_stBuyItemResult.saleItemId = 3;
    data->m_mapBuyStatus[3].boughtCount = 1;
    data->m_stLoginData.yuanBaoExtra = 40;
    ORVL::TBindShopBuyParamOut shop;
    shop.buyResult.balanceFlag = 1;
    shop.buyResult.saleItemId = 8;
    shop.buyResult.newBalance = 5;
    shop.buyResult.itemChanges.resize(2);
    shop.notify = itemNotify(W::kItemId, "2");
    // m_stLoginData is listed because the notify sets the item count to 2. The new balance stays
    // inside m_stActiveBuyResult, and yuanBaoExtra keeps its 40.
    EXPECT_EQ(changesOf(CMD_BUY_ITEM_ON_ACTIVE, shop),
              (std::vector<std::string>{"m_stActiveBuyResult", "m_stLoginData"}));
    EXPECT_EQ(data->m_stActiveBuyResult.saleItemId, 8);
    EXPECT_EQ(data->m_stActiveBuyResult.itemChanges.size(), 2u);
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 40);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 2);
    EXPECT_EQ(data->m_mapBuyStatus.size(), 1u);
}
