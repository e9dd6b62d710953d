// The equipment replies: wear, take-off and strengthen from the facts of the
// request in flight (and a slot outside the grid), the pool, one-key
// outfitting, inheritance with its score change, and the old equipment draw.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "ConfDefs.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "PlayerFixtures.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using NotifyReply = TBareReply<ORVL::TDataNotify>;

// Sets only the three fields that same() compares; the rest keep their defaults.
TEquipmentSort piece(int32_t id, int32_t level, int32_t quality) {
    TEquipmentSort p;
    p.id = id;
    p.level = level;
    p.quality = quality;
    return p;
}

// Packs id and level into one number and keeps the list's order, so a single comparison checks
// content and sorting. For example, id 12 at level 3 becomes 1203. This is unambiguous only while
// levels stay below 100.
std::vector<int32_t> ids(const std::vector<TEquipmentSort>& list) {
    std::vector<int32_t> out;
    for (const TEquipmentSort& p : list)
        out.push_back(p.id * 100 + p.level);
    return out;
}

class EquipmentHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        bench.fillSmallWorld();
        data = &bench.data();
    }
    // Writes the facts that a request leaves in the model for its reply to use. Slots count from
    // 1, and for strengthening slot 0 means a piece in the store. The step matters only to
    // strengthening, hence its default of 0.
    void pending(int32_t slot, int32_t equipId, int32_t level, int32_t step = 0) {
        data->m_nPendingEquipSlot = slot;
        data->m_stPendingEquip.equipId = equipId;
        data->m_stPendingEquip.level = level;
        data->m_nPendingEquipLevelStep = step;
    }
    // The wear and take-off replies carry nothing but a notify, so what happens to the grid has to
    // come from the facts set by pending().
    int notifyReply(int cmd, const ORVL::TDataNotify& notify = ORVL::TDataNotify()) {
        NotifyReply out;
        out.value = notify;
        bench.arm(cmd);
        return bench.reply(cmd, out).code;
    }
    // The reply is sent empty, so a rise in level can come only from the pending level and step.
    int strengthen() {
        ORVL::TUpgradeEquipmentParamOut out;
        bench.arm(CMD_EQUIP_UPGRADE);
        return bench.reply(CMD_EQUIP_UPGRADE, out).code;
    }
    // Turns a slot number into an index. Slot 0 would wrap to the largest size_t, and at() then
    // throws instead of reading outside the grid.
    std::map<int32_t, TEquipmentSort>& slot(size_t n) { return data->m_vEquipGrid.at(n - 1); }
    ReplyHarness bench;
    CommData* data = nullptr;
};

bool same(const TEquipmentSort& a, const TEquipmentSort& b) {
    return a.id == b.id && a.level == b.level && a.quality == b.quality;
}

} // namespace

TEST_F(EquipmentHandlersTest, WearReplacesThePartsEntryAndTakeOffErasesIt) {
    // Neither the part nor the quality is given here. Both come from the row of the piece: the
    // saber lands on part 1, where the sword was, and the armour below on part 2.
    pending(1, W::kSaberId, 5);
    ASSERT_EQ(notifyReply(CMD_EQUIP_CHANGE), 0);
    EXPECT_TRUE(same(slot(1).at(1), piece(W::kSaberId, 5, W::kSaberQuality))) << "the sword there is replaced";

    pending(1, W::kArmourId, 2);
    ASSERT_EQ(notifyReply(CMD_EQUIP_CHANGE), 0);
    EXPECT_EQ(slot(1).size(), 2u);
    // The same armour id is now worn in two slots at different levels, 2 here and 1 in slot 2, so
    // a change that searched by id alone would show.
    EXPECT_TRUE(same(slot(1).at(2), piece(W::kArmourId, 2, W::kArmourQuality)));
    EXPECT_TRUE(same(slot(2).at(2), piece(W::kArmourId, 1, W::kArmourQuality))) << "another slot stays";

    // A piece without a row changes nothing.
    pending(1, 4040, 1);
    ASSERT_EQ(notifyReply(CMD_EQUIP_CHANGE), 0);
    ASSERT_EQ(notifyReply(CMD_EQUIP_DOWN), 0);
    EXPECT_EQ(slot(1).size(), 2u);

    // Slot 1 holds the saber and the armour here. The first take-off leaves only the armour, and
    // repeating it succeeds without touching the armour.
    pending(1, W::kSaberId, 5);
    ASSERT_EQ(notifyReply(CMD_EQUIP_DOWN), 0);
    EXPECT_EQ(slot(1).count(1), 0u);
    ASSERT_EQ(notifyReply(CMD_EQUIP_DOWN), 0) << "a part holding nothing";
    EXPECT_EQ(slot(1).size(), 1u);
}

TEST_F(EquipmentHandlersTest, StrengthenRaisesTheWornPieceThatStillMatches) {
    // The worn sword is at level 3, so a step of 2 brings it to 5. The pending level moves along
    // with it, so the remembered piece still describes the worn one.
    pending(1, W::kSwordId, 3, 2);
    ASSERT_EQ(strengthen(), 0);
    EXPECT_EQ(slot(1).at(1).level, 5);
    EXPECT_EQ(data->m_stPendingEquip.level, 5);

    // The worn sword no longer has the pending level: nothing rises.
    pending(1, W::kSwordId, 4, 2);
    ASSERT_EQ(strengthen(), 0);
    EXPECT_EQ(slot(1).at(1).level, 5);
    // Stays at 4 and doesn't become 6: the pending level moves only when a piece was really
    // raised.
    EXPECT_EQ(data->m_stPendingEquip.level, 4);
    // The level equals that of the worn sword, so only the id differs. This shows that a matching
    // level is not enough.
    pending(1, W::kSaberId, 5, 2); // another id on the same part
    ASSERT_EQ(strengthen(), 0);
    EXPECT_EQ(slot(1).at(1).level, 5);
    EXPECT_EQ(data->m_stPendingEquip.level, 5);
}

// Of two identical stored pieces only the first rises; the store is re-sorted,
// also when the part has no list at all.
TEST_F(EquipmentHandlersTest, StrengthenRaisesTheFirstMatchingStoredPieceAndResortsTheStore) {
    const TEquipmentSort sword0 = piece(W::kSwordId, 0, W::kSwordQuality);
    data->m_mapEquipStoreByType[1] = {sword0, sword0};
    // Builds the flat store from the lists per part, so the test starts with the two in agreement.
    data->sortEquipStore();
    // Slot 0 sends the strengthening to the store instead of the grid. The first sword goes from 0
    // to 3 and its twin stays at 0.
    pending(0, W::kSwordId, 0, 3);
    ASSERT_EQ(strengthen(), 0);
    EXPECT_EQ(ids(data->m_mapEquipStoreByType[1]), (std::vector<int32_t>{W::kSwordId * 100 + 3, W::kSwordId * 100}));
    EXPECT_EQ(data->m_stPendingEquip.level, 3);
    // The flat store has to show the raised sword as well. The armour at level 2 was already in
    // the small world's store, so the rebuilt list covers the other parts too.
    EXPECT_EQ(ids(data->m_vEquipStore),
              (std::vector<int32_t>{W::kSwordId * 100 + 3, W::kSwordId * 100, W::kArmourId * 100 + 2}));

    // With no list for the saber's part, nothing can be raised. The flat store is emptied by hand,
    // so finding the armour in it again proves that the rebuild ran anyway.
    data->m_mapEquipStoreByType.erase(1);
    data->m_vEquipStore.clear();
    pending(0, W::kSaberId, 0, 3);
    ASSERT_EQ(strengthen(), 0);
    EXPECT_EQ(ids(data->m_vEquipStore), std::vector<int32_t>{W::kArmourId * 100 + 2});
}

// Slot 0 or past a two-slot grid: the grid is left and one line logged; the notify applies.
TEST_F(EquipmentHandlersTest, ASlotOutsideTheGridChangesNothingButTheNotify) {
    ORVL::TDataNotify notify;
    notify.changes[2][W::kItemId] = "3";
    // Slots 0 and 3 lie just outside either end of a two-slot grid. Strengthening has no row for
    // slot 0, since there it means the store and is valid.
    const std::pair<int, int32_t> rows[] = {
        {CMD_EQUIP_CHANGE, 0}, {CMD_EQUIP_CHANGE, 3}, {CMD_EQUIP_DOWN, 0}, {CMD_EQUIP_DOWN, 3}, {CMD_EQUIP_UPGRADE, 3}};
    for (const auto& [cmd, slotNo] : rows) {
        SCOPED_TRACE(testing::Message() << cmd << " slot " << slotNo);
        bench.freshModel();
        bench.fillSmallWorld();
        data = &bench.data();
        pending(slotNo, W::kSwordId, 3, 1);
        // Taken before the request is armed, so the list of request ids is among the expected
        // changes. The login data changes through the notify's item count. The grid must not
        // appear in the list.
        const CommDataSnapshot before = bench.snapshot();
        // The capture has to be closed before any ASSERT can leave the test, so the code is kept
        // in a variable and checked only after the log has been fetched.
        testing::internal::CaptureStderr();
        int code = -1;
        if (cmd == CMD_EQUIP_UPGRADE) {
            ORVL::TUpgradeEquipmentParamOut out;
            out.notify = notify;
            bench.arm(cmd);
            code = bench.reply(cmd, out).code;
        } else {
            code = notifyReply(cmd, notify);
        }
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(code, 0);
        EXPECT_EQ(bench.snapshot().changedSince(before),
                  (std::vector<std::string>{"m_mapRequestIdsByCmd", "m_stLoginData"}));
        EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 3);
        EXPECT_NE(log.find("outside the grid"), std::string::npos) << log;
    }
}

TEST_F(EquipmentHandlersTest, ReclaimSetsThePoolAndOneKeyRebuildsTheGrid) {
    ORVL::TReclaimEquipmentParamOut reclaim;
    reclaim.pool.poolType = 3;
    reclaim.pool.level = 6;
    bench.arm(CMD_EQUIP_RECLAIM);
    ASSERT_EQ(bench.reply(CMD_EQUIP_RECLAIM, reclaim).code, 0);
    // The reply's pool is filed under its poolType, 3, and the other entry remains, so the reply
    // doesn't replace the whole map.
    EXPECT_EQ(data->m_mapEquipPool.size(), 2u);
    EXPECT_EQ(data->m_mapEquipPool.at(3).level, 6);

    // One map for a two-slot team; a piece without a row is dropped.
    ORVL::TOneKeyEquipmentParamOut oneKey;
    ORVL::TEquipmentDb saber;
    saber.equipId = W::kSaberId;
    saber.level = 2;
    ORVL::TEquipmentDb unknown;
    unknown.equipId = 4040;
    // The outer list is the slots and each map goes from part to piece. The grid takes its size
    // from this list, so it shrinks from two slots to one, and the saber's quality is again filled
    // in from its row.
    oneKey.equipGrid = {{{1, saber}, {2, unknown}}};
    bench.arm(CMD_EQUIP_ONE_KEY);
    ASSERT_EQ(bench.reply(CMD_EQUIP_ONE_KEY, oneKey).code, 0);
    ASSERT_EQ(data->m_vEquipGrid.size(), 1u);
    ASSERT_EQ(slot(1).size(), 1u);
    EXPECT_TRUE(same(slot(1).at(1), piece(W::kSaberId, 2, W::kSaberQuality)));
}

// Four records: the first two enter the roster, the change of a stored on-team
// general counts (a fall too); any other count only keeps the result list.
TEST_F(EquipmentHandlersTest, InheritStoresTheFirstTwoOfFourRecords) {
    auto& generals = data->m_stLoginData.generals;
    ORVL::TInheritOut out;
    // The third argument is the team mark and the fourth the fight power. The hero is stored with
    // 900, so 850 gives a change of -50. General B is marked 3 in the reply but 0 in the roster,
    // so its new power doesn't count.
    out.generals = {ORVL::fixtures::generalInfo(W::kHeroId, 20, 0, 850),
                    ORVL::fixtures::generalInfo(W::kGeneralB, 9, 3, 900), ORVL::fixtures::generalInfo(50, 1, 0, 1),
                    ORVL::fixtures::generalInfo(51, 1, 0, 2)};
    out.returnedSouls = 6;
    out.returnedItems = 7;
    // Set to zero so that the expected -50 is the change made by this reply alone.
    data->m_nPendingPowerGain = 0;
    bench.arm(CMD_INHERIT);
    ASSERT_EQ(bench.reply(CMD_INHERIT, out).code, 0);
    EXPECT_EQ(data->m_nPendingPowerGain, -50) << "the hero's stored mark counts; general B's stored mark is 0";
    EXPECT_EQ(generals[W::kHeroId].fightPower, 850);
    EXPECT_EQ(generals[W::kGeneralB].fightPower, 900);
    EXPECT_EQ(generals.count(50), 0u);
    // The result list keeps all four records, including the two that don't enter the roster.
    EXPECT_EQ(data->m_vInheritResults.size(), 4u);
    EXPECT_EQ(data->m_nInheritPetCount, 6);
    EXPECT_EQ(data->m_nInheritItemCount, 7);

    // The reply above stored the hero with mark 0. Its fall from 850 to 5 is therefore saved but
    // not counted, although this record carries mark 1, and the earlier -50 is not reset either.
    out.generals = {ORVL::fixtures::generalInfo(52, 1), ORVL::fixtures::generalInfo(W::kHeroId, 1, 1, 5),
                    ORVL::fixtures::generalInfo(53, 1, 0, 3), ORVL::fixtures::generalInfo(54, 1)};
    bench.arm(CMD_INHERIT);
    ASSERT_EQ(bench.reply(CMD_INHERIT, out).code, 0);
    EXPECT_EQ(generals.count(52), 1u) << "a general not owned is inserted";
    EXPECT_EQ(generals[W::kHeroId].fightPower, 5);
    EXPECT_EQ(data->m_nPendingPowerGain, -50) << "the stored hero is off the team now; the new mark does not count";

    // The list is cut to two records and then grown to three with a default one. In both cases
    // general A arrives with power 1 and the roster must keep its old power, while the result list
    // takes the new size.
    for (size_t count : {2u, 3u}) {
        out.generals.resize(count);
        out.generals[0] = ORVL::fixtures::generalInfo(W::kGeneralA, 1, 2, 1);
        bench.arm(CMD_INHERIT);
        ASSERT_EQ(bench.reply(CMD_INHERIT, out).code, 0);
        EXPECT_EQ(generals[W::kGeneralA].fightPower, W::kGeneralAPower);
        EXPECT_EQ(data->m_vInheritResults.size(), count);
    }
}

TEST_F(EquipmentHandlersTest, EquipmentDrawStoresItsStateAndHeldItemCounts) {
    ORVL::TGenSelectEquipParamOut make;
    make.equipLottery.aux0 = 4;
    make.equipLottery.entries.resize(2);
    make.itemChanges.resize(2);
    make.itemChanges[0].itemId = W::kItemId;
    make.itemChanges[0].newCount = 1;
    make.itemChanges[1].itemId = 88;
    make.itemChanges[1].newCount = 1;
    // A value other than zero is stored first; otherwise it couldn't be seen that the reply's
    // unset draw state overwrites the entry.
    data->m_stProfile.lotteryActs[ORVL::LOTTERY_EQUIPMENT].aux0 = 9;
    bench.arm(CMD_RANDOM_EQUIP_MAKE);
    ASSERT_EQ(bench.reply(CMD_RANDOM_EQUIP_MAKE, make).code, 0);
    EXPECT_EQ(taf::jceBytes(data->m_stProfile.equipmentLottery), taf::jceBytes(make.equipLottery));
    EXPECT_EQ(taf::jceBytes(data->m_stProfile.lotteryActs.at(ORVL::LOTTERY_EQUIPMENT)),
              taf::jceBytes(ORVL::TLotteryActDb()))
        << "an absent draw state is stored as zeros";
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 1);
    EXPECT_EQ(data->m_stLoginData.items.count(88), 0u);

    // Unlike the reply above, this one fills in a draw state, so both the equipment lottery and
    // the entry under LOTTERY_EQUIPMENT must change.
    ORVL::TLotteryEquipmentParamOut select;
    select.equipmentLottery.aux2 = 5;
    select.lotteryAct.aux0 = 3;
    bench.arm(CMD_RANDOM_EQUIP_SELECT);
    ASSERT_EQ(bench.reply(CMD_RANDOM_EQUIP_SELECT, select).code, 0);
    EXPECT_EQ(data->m_stProfile.equipmentLottery.aux2, 5);
    EXPECT_EQ(data->m_stProfile.lotteryActs.at(ORVL::LOTTERY_EQUIPMENT).aux0, 3);

    // The same reply is sent twice. With status 2 the lottery keeps the 5 from the selection; with
    // status 0 it becomes 6. The draw state of 8 is there to show that the stored 3 is not
    // replaced.
    ORVL::TQuerySelectEquipParamOut state;
    state.equipLottery.aux2 = 6;
    state.lotteryAct.aux0 = 8;
    bench.arm(CMD_RANDOM_EQUIP_STATE);
    ASSERT_EQ(bench.reply(CMD_RANDOM_EQUIP_STATE, state, 2).code, 2);
    EXPECT_EQ(data->m_stProfile.equipmentLottery.aux2, 5);
    bench.arm(CMD_RANDOM_EQUIP_STATE);
    ASSERT_EQ(bench.reply(CMD_RANDOM_EQUIP_STATE, state).code, 0);
    EXPECT_EQ(data->m_stProfile.equipmentLottery.aux2, 6);
    EXPECT_EQ(data->m_stProfile.lotteryActs.at(ORVL::LOTTERY_EQUIPMENT).aux0, 3) << "its draw state is not stored";
}
