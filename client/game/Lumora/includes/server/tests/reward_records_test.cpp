// Task, gift, event and shop records: the flags that requests always write,
// the optional fields that are left out at their defaults, the non-zero
// defaults of the state records, the reply bodies read at tag 0, and the
// records that share one layout.
#include "EventMsg.h"
#include "GiftMsg.h"
#include "ShopMsg.h"
#include "TaskMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using recordtest::checkUidOnly;
using recordtest::decode;
using recordtest::encode;
using recordtest::expectBytes;
using recordtest::hex;
using recordtest::unhex;
using namespace ORVL;

const std::string kNotifyAt1 = "1A 08 0C 1C 0B";
// One award {type 1, id 2, count 3} in a list at tag 0; tag 4 keeps its default 10000.
const std::string kAwardsAt0 = "09 00 01 0A 00 01 10 02 2C 30 03 0B";
// A default purchase result at tag 0.
const std::string kBuyResultAt0 = "0A 0C 1C 2C 3C 49 0C 5A 0C 1C 0B 0B";

std::vector<TAwardCF> oneAward() {
    TAwardCF a;
    a.type = 1;
    a.id = 2;
    a.count = 3;
    return {a};
}

} // namespace

TEST(TaskRecords, RequestsWriteEveryTagEvenAtItsDefault) {
    TGetTaskScoreAwardParamIn claim; // tags 0, 1 and 3; there is no tag 2
    claim.uid = "7";
    expectBytes(claim, "06 01 37 1C 3C");
    claim.taskKind = 3;
    claim.taskId = 1001;
    expectBytes(claim, "06 01 37 10 03 31 03 E9");

    TRefreshTaskParamIn refresh;
    refresh.uid = "7";
    refresh.taskKind = 2;
    expectBytes(refresh, "06 01 37 10 02 20 01"); // free holds its default 1 and is still written
    TGetAllTaskParamIn all;
    all.uid = "7";
    expectBytes(all, "06 01 37 10 01");
}

TEST(TaskRecords, SevenDayTaskDefaultsAndTheReplyAtTag0) {
    TTaskDb task = decode<TTaskDb>(unhex("00 05 20 01"));
    EXPECT_EQ(5, task.taskId);
    EXPECT_EQ(1, task.status);
    EXPECT_EQ(1, task.aux3); // tag 3 absent: 1, not 0
    expectBytes(TTaskDb(), "");
    task.aux3 = 0;
    expectBytes(task, "00 05 20 01 3C");

    // Command 103: the body holds the state as a required record at tag 0.
    TUserTaskDb state;
    taf::JceInputStream<taf::BufferReader> is;
    std::string body = unhex("0A 09 00 01 0A 00 05 0B 10 64 0B");
    is.setBuffer(body);
    is.read(state, 0, true);
    ASSERT_EQ(1u, state.tasks.size());
    EXPECT_EQ(5, state.tasks[0].taskId);
    EXPECT_EQ(100, state.startTime);
    std::string empty;
    is.setBuffer(empty);
    EXPECT_THROW(is.read(state, 0, true), taf::JceDecodeRequireNotExist);
}

TEST(GiftRecords, SignInStreakDefaults) {
    TContinueSignIn streak = decode<TContinueSignIn>(unhex("10 05 20 02"));
    EXPECT_TRUE(streak.aux0);
    EXPECT_EQ(5, streak.lastSignInTime);
    EXPECT_EQ(2, streak.signedDays);
    EXPECT_EQ(3, streak.targetDays);
    expectBytes(TContinueSignIn(), "");
    streak.aux0 = false;
    streak.targetDays = 0;
    expectBytes(streak, "0C 10 05 20 02 3C");
}

TEST(GiftRecords, FeastRequestWritesMakeUpAtItsDefault) {
    TGetDailyVitParamIn feast;
    feast.uid = "7";
    feast.feastHour = 12;
    expectBytes(feast, "06 01 37 10 0C 20 01");
    feast.makeUp = 0;
    expectBytes(feast, "06 01 37 10 0C 2C");
}

TEST(GiftRecords, AwardRepliesShareOneLayout) {
    const std::string bytes = kAwardsAt0 + " " + kNotifyAt1;
    TReceiveTotalLoginRewardParamOut login;
    login.awards = oneAward();
    expectBytes(login, bytes);
    TReceiveLevelRewardParamOut level;
    level.awards = oneAward();
    expectBytes(level, bytes);
    TUseActiveCodeParamOut code;
    code.awards = oneAward();
    expectBytes(code, bytes);
}

TEST(EventRecords, StateDefaults) {
    EXPECT_EQ(1, decode<TNewYearLottery>(unhex("10 05")).level);
    TLockBoxDb box = decode<TLockBoxDb>("");
    EXPECT_EQ(1, box.aux0);
    EXPECT_EQ(1, box.aux1);
    EXPECT_EQ(0, box.aux2);
    EXPECT_EQ(0, box.aux5);
    expectBytes(TLockBoxDb(), "");
    box.aux0 = 0;
    expectBytes(box, "0C");
}

TEST(EventRecords, TurntableRequestsWriteTimesOnlyWhenNotOne) {
    TDrawConsumeActiveGiftParamIn consume;
    consume.uid = "7";
    expectBytes(consume, "06 01 37");
    consume.times = 10;
    expectBytes(consume, "06 01 37 10 0A");
    TDrawChargeActiveGiftParamIn charge;
    charge.uid = "7";
    expectBytes(charge, "06 01 37");
    charge.times = 10;
    expectBytes(charge, "06 01 37 10 0A");
    EXPECT_EQ(1, decode<TDrawChargeActiveGiftParamIn>(unhex("06 01 37")).times);
}

TEST(EventRecords, ChainRewardReplyHasTheNoticeFirst) {
    TChainActiveAwardParamOut chain;
    chain.awards = oneAward();
    expectBytes(chain, "0A 08 0C 1C 0B 19 00 01 0A 00 01 10 02 2C 30 03 0B");
}

TEST(EventRecords, AwardRepliesShareOneLayout) {
    const std::string bytes = kAwardsAt0 + " " + kNotifyAt1;
    TGetCornucopiaAwardParamOut bowl;
    bowl.awards = oneAward();
    expectBytes(bowl, bytes);
    TDrawConsumeActiveGiftParamOut consume;
    consume.awards = oneAward();
    expectBytes(consume, bytes);
    TDrawChargeActiveGiftParamOut charge;
    charge.awards = oneAward();
    expectBytes(charge, bytes);
}

TEST(EventRecords, ItemCountReplyWithoutTag0LeavesZero) {
    // The body of command 250 is a bare int32 at tag 0; a missing required
    // int32 does not fail the read.
    taf::JceInputStream<taf::BufferReader> is;
    std::string empty;
    is.setBuffer(empty);
    taf::Int32 count = 0;
    EXPECT_FALSE(is.read(count, 0, true));
    EXPECT_EQ(0, count);
}

TEST(ShopRecords, SaleRequestWritesTheCardFlagOnlyWhenSet) {
    TBuySaleItemParamIn buy;
    buy.uid = "7";
    buy.saleId = 3;
    buy.count = 1;
    expectBytes(buy, "06 01 37 10 03 20 01"); // tags 0, 1 and 2 only
    buy.isSuperCard = 1;
    expectBytes(buy, "06 01 37 10 03 20 01 40 01");

    TBindShopBuyParamIn offer; // there is no tag 1
    offer.uid = "7";
    offer.activeId = 88;
    offer.offerId = 2;
    expectBytes(offer, "06 01 37 20 58 30 02");

    TGetMysticShopItemListParamIn shop;
    shop.uid = "7";
    expectBytes(shop, "06 01 37 10 01");
}

TEST(ShopRecords, BuyStatusWithoutTag3LeavesTheSecondBalanceAtZero) {
    TQueryUserBuyStatusParamOut status = decode<TQueryUserBuyStatusParamOut>(unhex("08 0C 10 05 2C"));
    EXPECT_EQ(5, status.yuanBao);
    EXPECT_EQ(0, status.yuanBaoExtra);
    status.yuanBaoExtra = 9;
    expectBytes(status, "08 0C 10 05 2C 30 09");
}

TEST(ShopRecords, RecordsThatShareALayout) {
    checkUidOnly<TQueryUserBuyStatusParamIn>();
    checkUidOnly<TGetVipCardMoneyParamIn>();
    checkUidOnly<TRefreshVipStatusParamIn>();
    checkUidOnly<TRefreshChargeInfoParamIn>();

    expectBytes(TBuySaleItemParamOut(), kBuyResultAt0 + " " + kNotifyAt1);
    expectBytes(TBindShopBuyParamOut(), kBuyResultAt0 + " " + kNotifyAt1);

    TBuyMysticShopItemParamOut item;
    item.serverTime = 1700000000;
    expectBytes(item, "02 65 53 F1 00 " + kNotifyAt1);
    TBuyMysticShopGemParamOut gem;
    gem.serverTime = 1700000000;
    expectBytes(gem, "02 65 53 F1 00 " + kNotifyAt1);

    TUseResumeVitItemParamIn vitIn;
    vitIn.uid = "7";
    vitIn.saleId = 5;
    vitIn.buyIfLacking = 1;
    expectBytes(vitIn, "06 01 37 10 05 20 01");
    TUseResumeEnergyItemParamIn energyIn;
    energyIn.uid = "7";
    energyIn.saleId = 5;
    energyIn.buyIfLacking = 1;
    expectBytes(energyIn, "06 01 37 10 05 20 01");

    TUseResumeVitItemParamOut vitOut;
    vitOut.restored = 30;
    expectBytes(vitOut, kBuyResultAt0 + " 10 1E 2A 08 0C 1C 0B");
    TUseResumeEnergyItemParamOut energyOut;
    energyOut.restored = 30;
    expectBytes(energyOut, kBuyResultAt0 + " 10 1E 2A 08 0C 1C 0B");
}

TEST(ShopRecords, ChargeStateIsAllOptional) {
    expectBytes(TChargeDb(), "FA 0F 0B"); // only the nested rank gift at tag 15
    TChargeDb charge = decode<TChargeDb>(unhex("00 64 10 07 38 00 01 00 32 1A 20 01 0B"));
    EXPECT_EQ(100, charge.activeAmount);
    EXPECT_EQ(7, charge.activeId);
    EXPECT_EQ(1, charge.activeGifts.at(50).taken);
}
