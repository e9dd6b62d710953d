// The consumable replies: stamina and energy items with their purchase result,
// the item counts of a grant (general tokens included), a sect's prestige, the
// daily vitality and the offline award's refresh stamp.
#include <gtest/gtest.h>

#include "BeautyMsg.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "NoticeMsg.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "ShopMsg.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

ORVL::TItemChangeLog change(int32_t itemId, int32_t newCount) {
    ORVL::TItemChangeLog c;
    c.itemId = itemId;
    c.newCount = newCount;
    return c;
}

class ConsumableHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
    }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

// The buy status is filed under the sale item id (tag 1), and the second
// currency follows tag 6 only when the balance flag (tag 0) is set.
TEST_F(ConsumableHandlersTest, StaminaItemStoresItsGainAndThePurchaseResult) {
    data->m_stLoginData.yuanBaoExtra = 40;
    ORVL::TUseResumeVitItemParamOut out;
    out.restored = 25;
    out.buyResult.balanceFlag = 0;
    out.buyResult.saleItemId = 12;
    out.buyResult.buyStatus.boughtCount = 3;
    out.buyResult.newBalance = 7;
    bench.arm(CMD_RESUME_VIT);
    ASSERT_EQ(bench.reply(CMD_RESUME_VIT, out).code, 0);
    EXPECT_EQ(data->m_nResumeVitResult, 25);
    EXPECT_EQ(data->m_mapBuyStatus.count(0), 0u);
    EXPECT_EQ(data->m_mapBuyStatus[12].boughtCount, 3);
    EXPECT_EQ(taf::jceBytes(data->m_stBuyItemResult), taf::jceBytes(out.buyResult));
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 40);

    // A failed use leaves no gain behind.
    bench.arm(CMD_RESUME_VIT);
    EXPECT_EQ(bench.reply(CMD_RESUME_VIT, out, 3).code, 3);
    EXPECT_EQ(data->m_nResumeVitResult, 0);

    ORVL::TUseResumeEnergyItemParamOut energy;
    energy.restored = 6;
    energy.buyResult.balanceFlag = 1;
    energy.buyResult.saleItemId = 13;
    energy.buyResult.newBalance = 7;
    bench.arm(CMD_RESUME_ENERGY);
    ASSERT_EQ(bench.reply(CMD_RESUME_ENERGY, energy).code, 0);
    EXPECT_EQ(data->m_nResumeEnergyResult, 6);
    EXPECT_EQ(data->m_stLoginData.yuanBaoExtra, 7);
    EXPECT_EQ(data->m_mapBuyStatus.size(), 2u);
    bench.arm(CMD_RESUME_ENERGY);
    EXPECT_EQ(bench.replyData(CMD_RESUME_ENERGY, "", 4).code, 4);
    EXPECT_EQ(data->m_nResumeEnergyResult, 0);
}

// Items 20001 to 20999 are general tokens; 20000 and 21000 are not. A later
// change of one id wins.
TEST_F(ConsumableHandlersTest, ItemCountsInsertAndSetTheTokensOfGenerals) {
    ORVL::TAddItemByClientParamOut out;
    out.itemChanges = {change(20005, 2),
                       change(20000, 4),
                       change(21000, 6),
                       change(20999, 1),
                       change(SmallWorld::kItemId, 8),
                       change(SmallWorld::kItemId, 9)};
    bench.arm(CMD_ADD_ITEM);
    ASSERT_EQ(bench.reply(CMD_ADD_ITEM, out).code, 0);
    auto& items = data->m_stLoginData.items;
    auto& tokens = data->m_stLoginData.petSouls;
    EXPECT_EQ(items[20005], 2);
    EXPECT_EQ(items[20000], 4);
    EXPECT_EQ(items[21000], 6);
    EXPECT_EQ(items[SmallWorld::kItemId], 9);
    EXPECT_EQ(tokens, (std::map<int32_t, int32_t>{{5, 2}, {999, 1}}));
}

// A sect not held is taken as sent (level and books) and marked new; a held
// one only gains the points.
TEST_F(ConsumableHandlersTest, PrestigeOfTheSectOfTheRequestInFlight) {
    TBareReply<ORVL::TPrestigeInfo> reply;
    reply.value.prestige = 15;
    reply.value.auxValue = 4;
    reply.value.books.resize(2);
    auto& prestiges = data->m_stLoginData.prestiges;

    data->m_nPendingPrestigeId = 303;
    bench.arm(CMD_ADD_PRESTIGE);
    ASSERT_EQ(bench.reply(CMD_ADD_PRESTIGE, reply).code, 0);
    EXPECT_EQ(taf::jceBytes(prestiges[303]), taf::jceBytes(reply.value));
    EXPECT_EQ(data->m_mapNewSects[303], 1);

    data->m_nPendingPrestigeId = SmallWorld::kSectId;
    bench.arm(CMD_ADD_PRESTIGE);
    ASSERT_EQ(bench.reply(CMD_ADD_PRESTIGE, reply).code, 0);
    EXPECT_EQ(prestiges[SmallWorld::kSectId].prestige, SmallWorld::kPrestige + 15);
    EXPECT_EQ(prestiges[SmallWorld::kSectId].auxValue, 0);
    EXPECT_EQ(prestiges[SmallWorld::kSectId].books.size(), 1u);
    EXPECT_EQ(data->m_mapNewSects.count(SmallWorld::kSectId), 0u);

    // Points never wrap.
    prestiges[SmallWorld::kSectId].prestige = INT32_MAX - 1;
    bench.arm(CMD_ADD_PRESTIGE);
    ASSERT_EQ(bench.reply(CMD_ADD_PRESTIGE, reply).code, 0);
    EXPECT_EQ(prestiges[SmallWorld::kSectId].prestige, INT32_MAX);
}

// Tag 0 is the vitality given; the energy gain is what the notify did to the energy.
TEST_F(ConsumableHandlersTest, DailyVitalityTakesTheClaimsAndTheEnergyRiseOfItsNotify) {
    data->m_stProfile.energy = 50;
    data->m_nDailyVitGain = 99;
    ORVL::TGetDailyVitParamOut out;
    out.vitGained = 60;
    out.takenFeasts = {12, 18};
    bench.arm(CMD_GET_DAILY_VIT);
    ASSERT_EQ(bench.reply(CMD_GET_DAILY_VIT, out).code, 0);
    EXPECT_EQ(data->m_nDailyVitValue, 60);
    EXPECT_EQ(data->m_stProfile.dailyVitClaims, (std::vector<int32_t>{12, 18}));
    EXPECT_EQ(data->m_nDailyVitGain, 0) << "the notify left the energy alone";

    out.notify.changes[1][35] = "80"; // profile field 35: the energy
    bench.arm(CMD_GET_DAILY_VIT);
    ASSERT_EQ(bench.reply(CMD_GET_DAILY_VIT, out).code, 0);
    EXPECT_EQ(data->m_stProfile.energy, 80);
    EXPECT_EQ(data->m_nDailyVitGain, 30);
}

TEST_F(ConsumableHandlersTest, OfflineAwardStampsItsRefreshEvenWhenItsDataFails) {
    bench.setNow(5000000);
    bench.arm(CMD_OFFLINE_EXP);
    EXPECT_EQ(bench.replyData(CMD_OFFLINE_EXP, std::string("\xFF", 1)).code, ProtocolData::kDecodeFailedCode);
    EXPECT_EQ(data->m_nStampProfileExt, 5000);

    // An error status stamps nothing.
    data->m_nStampProfileExt = 0;
    bench.arm(CMD_OFFLINE_EXP);
    EXPECT_EQ(bench.replyData(CMD_OFFLINE_EXP, "", 8).code, 8);
    EXPECT_EQ(data->m_nStampProfileExt, 0);
}
