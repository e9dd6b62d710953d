// The turntable and cornucopia replies: the new-year draw's award merge, its
// lottery state and first reputation award (with the configuration check) and
// its award list emptied by a failed draw; the level-up turntable's notify on
// success only; the cornucopia's notify alone; the spending and charge
// turntables' beauty awards.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "MessageFixtures.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using ORVL::fixtures::award;
using ORVL::fixtures::beautyAward;

// Tests of replies fed through the bench, which comes with the player model `data` from
// HandlerFixture. Results are read straight from the model's members, and what one reply stores
// stays there for the next reply of the same test.
class TurntableHandlersTest : public HandlerFixture {
protected:
    // Sends one draw whose scalar fields are fixed, so a test varies only awards, status and
    // notify. The merge test asserts these fixed values (1, 44, 3, turns 6, bowl 2, two item
    // changes), so change them together. Returns the code the reply ended with.
    int newYear(std::vector<ORVL::TAwardCF> awards, int16_t status = 0,
                const ORVL::TDataNotify& notify = ORVL::TDataNotify()) {
        ORVL::TNewYearLotteryParamOut out;
        out.turnCount = 1;
        out.hitItemId = 44;
        out.hitItemCount = 3;
        out.lottery.turns = 6;
        out.lottery.currentBowl = 2;
        out.awards = std::move(awards);
        out.itemChanges.resize(2);
        out.notify = notify;
        // Arming issues the request id that the reply answers under.
        bench.arm(CMD_NEW_YEAR_TURN_TABLE);
        return bench.reply(CMD_NEW_YEAR_TURN_TABLE, out, status).code;
    }
    // at() throws for a sect that is not held, where operator[] would insert an empty entry and
    // hide the miss.
    int32_t prestigeOf(int32_t sectId) { return data->m_stLoginData.prestiges.at(sectId).prestige; }
};

} // namespace

// Equipment counts pieces, general experience folds into the first entry whatever
// its id, other awards of one type and id add up; the rest of the draw is stored.
TEST_F(TurntableHandlersTest, NewYearDrawMergesItsAwardsAndStoresItsLotteryState) {
    // Left over from an earlier draw: a handler that appended instead of replacing would end with
    // five entries, not four.
    data->m_vNewYearAwards = {award(ORVL::AWARD_ITEM, 99, 1)};
    // Seven awards become four entries in order of first appearance. The two sword awards give 2
    // pieces although their counts are 5 and 3, experience gives 100 + 50 = 150 under id 1, the
    // items give 2 + 4 = 6, and the armour's 9 still counts as one piece.
    ASSERT_EQ(newYear({award(ORVL::AWARD_EQUIP, W::kSwordId, 5), award(ORVL::AWARD_PET_EXP, 1, 100),
                       award(ORVL::AWARD_ITEM, W::kItemId, 2), award(ORVL::AWARD_EQUIP, W::kSwordId, 3),
                       award(ORVL::AWARD_PET_EXP, 2, 50), award(ORVL::AWARD_ITEM, W::kItemId, 4),
                       award(ORVL::AWARD_EQUIP, W::kArmourId, 9)}),
              0);
    const std::vector<ORVL::TAwardCF>& merged = data->m_vNewYearAwards;
    ASSERT_EQ(merged.size(), 4u) << "the earlier draw's awards are gone";
    EXPECT_EQ(merged[0].type, ORVL::AWARD_EQUIP);
    EXPECT_EQ(merged[0].id, W::kSwordId);
    EXPECT_EQ(merged[0].count, 2);
    EXPECT_EQ(merged[1].type, ORVL::AWARD_PET_EXP);
    EXPECT_EQ(merged[1].id, 1);
    EXPECT_EQ(merged[1].count, 150);
    EXPECT_EQ(merged[2].count, 6);
    EXPECT_EQ(merged[3].id, W::kArmourId);
    EXPECT_EQ(merged[3].count, 1);

    EXPECT_EQ(data->m_vNewYearItemChanges.size(), 2u);
    EXPECT_EQ(data->m_nNewYearValue, 1);
    EXPECT_EQ(data->m_nNewYearResultA, 44);
    EXPECT_EQ(data->m_nNewYearResultB, 3);
    EXPECT_EQ(data->m_stProfile.newYearLottery.turns, 6);
    EXPECT_EQ(data->m_stProfile.newYearLottery.currentBowl, 2);
}

// Only the first reputation award counts; an unheld sect needs a configuration row.
TEST_F(TurntableHandlersTest, NewYearDrawAppliesItsFirstReputationAwardToAConfiguredSect) {
    // The reputation award need not come first in the list: the item before it is passed over. The
    // second one, 7 for kSectId, is ignored, so that sect keeps kPrestige.
    ASSERT_EQ(newYear({award(ORVL::AWARD_ITEM, W::kItemId, 1), award(ORVL::AWARD_REPUTATION, W::kSectId2, 30),
                       award(ORVL::AWARD_REPUTATION, W::kSectId, 7)}),
              0);
    EXPECT_EQ(prestigeOf(W::kSectId2), 30);
    // A sect gained by the draw gets an entry with auxValue 1 and is also marked in m_mapNewSects.
    EXPECT_EQ(data->m_stLoginData.prestiges.at(W::kSectId2).auxValue, 1);
    EXPECT_EQ(data->m_mapNewSects[W::kSectId2], 1);
    EXPECT_EQ(prestigeOf(W::kSectId), W::kPrestige);

    // For a sect already held the award adds to the prestige instead of making a new entry.
    ASSERT_EQ(newYear({award(ORVL::AWARD_REPUTATION, W::kSectId, 7)}), 0);
    EXPECT_EQ(prestigeOf(W::kSectId), W::kPrestige + 7);

    const int32_t unconfigured = 202;
    ASSERT_EQ(newYear({award(ORVL::AWARD_REPUTATION, unconfigured, 5), award(ORVL::AWARD_REPUTATION, W::kSectId, 7)}),
              0);
    // count() looks without inserting, so the check itself cannot create the entry it expects to
    // be absent.
    EXPECT_EQ(data->m_stLoginData.prestiges.count(unconfigured), 0u);
    EXPECT_EQ(data->m_mapNewSects.count(unconfigured), 0u);
    // Still the 7 from the draw before; had the walk gone on past the unconfigured sect, this
    // would be kPrestige + 14.
    EXPECT_EQ(prestigeOf(W::kSectId), W::kPrestige + 7) << "the walk ends at the first reputation award";
}

// A failed draw empties the award list, applies its notify and stores nothing else.
TEST_F(TurntableHandlersTest, AFailedNewYearDrawEmptiesOnlyItsAwardList) {
    data->m_vNewYearAwards = {award(ORVL::AWARD_ITEM, 99, 1)};
    // These presets differ from what newYear sends (value 1, two item changes), so a failed draw
    // that stored them would show.
    data->m_nNewYearValue = 8;
    data->m_vNewYearItemChanges.resize(1);
    ASSERT_EQ(newYear({award(ORVL::AWARD_ITEM, W::kItemId, 2)}, 9, itemNotify(W::kItemId, "4")), 9);
    EXPECT_TRUE(data->m_vNewYearAwards.empty());
    EXPECT_EQ(data->m_nNewYearValue, 8);
    EXPECT_EQ(data->m_vNewYearItemChanges.size(), 1u);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 4);

    // Refilled because the reply above already emptied the list; otherwise the last check would
    // pass even if the handler did nothing.
    data->m_vNewYearAwards.resize(1);
    bench.arm(CMD_NEW_YEAR_TURN_TABLE);
    EXPECT_EQ(bench.replyData(CMD_NEW_YEAR_TURN_TABLE, "", 9).code, 9);
    EXPECT_TRUE(data->m_vNewYearAwards.empty()) << "also without data";
}

// The same record is sent twice and only the status differs. Unlike the new-year draw, a failure
// here leaves the notify unapplied, so the item keeps kItemCount.
TEST_F(TurntableHandlersTest, LevelUpTurntableAppliesItsNotifyOnSuccessOnly) {
    ORVL::TUpLvlLotteryParamOut out;
    out.itemChanges.resize(3);
    out.notify = itemNotify(W::kItemId, "1");
    bench.arm(CMD_TURNTABLE);
    ASSERT_EQ(bench.reply(CMD_TURNTABLE, out, 5).code, 5);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], W::kItemCount);
    EXPECT_TRUE(data->m_vTurntableItemChanges.empty());

    bench.arm(CMD_TURNTABLE);
    ASSERT_EQ(bench.reply(CMD_TURNTABLE, out).code, 0);
    // The notify carries the new total, not a difference: "1" replaces kItemCount.
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 1);
    EXPECT_EQ(data->m_vTurntableItemChanges.size(), 3u);
}

TEST_F(TurntableHandlersTest, CornucopiaChangesOnlyWhatItsNotifyCarries) {
    // The counts differ so that the second command also changes the model (8 to 6); with equal
    // counts its snapshot comparison could find no change.
    for (auto [cmd, count] : {std::pair<int, int32_t>{CMD_CORNUCOPIA_AWARD, 8}, {CMD_ALL_CORNUCOPIA_AWARD, 6}}) {
        SCOPED_TRACE(cmd);
        ORVL::TGetCornucopiaAwardParamOut out;
        // These awards must not be added on top: the item ends at the notify's count, 8 rather
        // than 11.
        out.awards = {award(ORVL::AWARD_ITEM, W::kItemId, 3)};
        out.notify = itemNotify(W::kItemId, std::to_string(count).c_str());
        bench.arm(cmd);
        // Taken after arming, so the comparison covers the reply alone.
        const CommDataSnapshot before = bench.snapshot();
        ASSERT_EQ(bench.reply(cmd, out).code, 0);
        EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>{"m_stLoginData"});
        EXPECT_EQ(data->m_stLoginData.items[W::kItemId], count);
    }
}

// An owned beauty's record is replaced and she is not listed a second time.
TEST_F(TurntableHandlersTest, SpendingAndChargeTurntablesStoreTheirBeautiesAndAwards) {
    ORVL::TDrawConsumeActiveGiftParamOut spend;
    // One beauty already in the order, a plain item and a new beauty. The owned one keeps her
    // place and takes state 3, 1007 is appended, and the stored award list keeps all three
    // entries.
    spend.awards = {beautyAward(W::kBeautyMet, 3), award(ORVL::AWARD_ITEM, W::kItemId, 1), beautyAward(1007, 2)};
    bench.arm(CMD_TURN_TABLE_GIFT);
    ASSERT_EQ(bench.reply(CMD_TURN_TABLE_GIFT, spend).code, 0);
    EXPECT_EQ(data->m_stLoginData.beauties.at(W::kBeautyMet).beauty.state, 3);
    EXPECT_EQ(data->m_stLoginData.beautyOrder, (std::vector<int16_t>{W::kBeautyWon, W::kBeautyMet, 1007}));
    EXPECT_EQ(data->m_vTurntableGiftAwards.size(), 3u);
    EXPECT_TRUE(data->m_vChargeTurntableAwards.empty());

    ORVL::TDrawChargeActiveGiftParamOut charge;
    charge.awards = {beautyAward(1008, 3)};
    bench.arm(CMD_CHARGE_TURNTABLE_AWARD);
    ASSERT_EQ(bench.reply(CMD_CHARGE_TURNTABLE_AWARD, charge).code, 0);
    EXPECT_EQ(data->m_stLoginData.beautyOrder.back(), 1008);
    EXPECT_EQ(data->m_vChargeTurntableAwards.size(), 1u);
    // Each turntable has its own award list, so the charge reply leaves the spending one as it
    // was.
    EXPECT_EQ(data->m_vTurntableGiftAwards.size(), 3u);

    // A body that does not decode: the beauties before it stay, the list is not stored.
    ORVL::TAwardCF broken = beautyAward(1009, 3);
    broken.text5 = std::string("\x0C\x01", 2);
    // The order matters: 1010 comes before the broken award, so she is already stored when
    // decoding fails. The award list would hold two entries if it were stored, but keeps the one
    // from the reply before.
    charge.awards = {beautyAward(1010, 2), broken};
    bench.arm(CMD_CHARGE_TURNTABLE_AWARD);
    EXPECT_EQ(bench.reply(CMD_CHARGE_TURNTABLE_AWARD, charge).code, ProtocolData::kDecodeFailedCode);
    EXPECT_EQ(data->m_stLoginData.beauties.count(1010), 1u);
    EXPECT_EQ(data->m_vChargeTurntableAwards.size(), 1u);
}
