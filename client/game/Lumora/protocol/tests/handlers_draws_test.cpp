// The token and draw replies: the compose outcomes, the draw key each command
// writes, the counts of held items only, the draw-state initialisation, the
// profile of the charm draws (whose own draw state wins) and of the old dart
// upgrade.
#include <gtest/gtest.h>

#include "CommandTable.h"
#include "ConfDefs.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "SoulMsg.h"

using namespace tessel;

namespace {

using W = SmallWorld;
// Has to stay out of the items the small world fills in, because the checks below expect a count
// for this id to add no entry.
const int32_t kUnheldItem = 77;

// The two fields get different values, so serialised states with different markers never compare
// equal: marker 3 gives aux0 3 and freeLeft 4.
ORVL::TLotteryActDb drawState(int32_t marker) {
    ORVL::TLotteryActDb s;
    s.aux0 = marker;
    s.freeLeft = marker + 1;
    return s;
}

// The held item comes twice, with the unheld one between. Handling that stopped at the unheld id
// would leave 8 in the model, while applying the whole list in order ends at 9.
std::vector<ORVL::TItemChangeLog> itemChanges() {
    std::vector<ORVL::TItemChangeLog> changes(3);
    changes[0].itemId = W::kItemId;
    changes[0].newCount = 8;
    changes[1].itemId = kUnheldItem;
    changes[1].newCount = 4;
    changes[2].itemId = W::kItemId;
    changes[2].newCount = 9;
    return changes;
}

class DrawHandlersTest : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // Called again by the table-driven tests before each row, so no row sees draw states or item
    // counts of the row before. The data pointer is taken anew after the rebuild, so nothing
    // depends on the old one still being valid.
    void fresh() {
        bench.freshModel();
        bench.fillSmallWorld();
        data = &bench.data();
    }
    std::map<int32_t, ORVL::TLotteryActDb>& draws() { return data->m_stProfile.lotteryActs; }
    void expectHeldItemsOnly() {
        EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 9) << "the last change of an id wins";
        // This goes through count() because operator[] would itself insert the missing id with a
        // zero.
        EXPECT_EQ(data->m_stLoginData.items.count(kUnheldItem), 0u) << "an item not held is not added";
    }
    // A general draw whose state is marked with its command id.
    template <typename Out> int draw(int cmd) {
        // Works for any reply type that has lotteryAct and itemChanges. The code is returned
        // rather than asserted here, so the caller's ASSERT ends the test itself and not just this
        // helper.
        Out out;
        out.lotteryAct = drawState(cmd);
        out.itemChanges = itemChanges();
        bench.arm(cmd);
        return bench.reply(cmd, out).code;
    }
    ReplyHarness bench;
    CommData* data = nullptr;
};

} // namespace

TEST_F(DrawHandlersTest, GeneralDrawsStoreTheirStateUnderTheKeyOfTheirCommand) {
    // The key can't be computed from the command: the third and fourth new draws share the
    // ten-thousand key, and the free and paid draws share LOTTERY_SOUL.
    const std::pair<int, int32_t> rows[] = {{CMD_NEW_LOTTERY_SOUL_1, ORVL::LOTTERY_SOUL_TEN},
                                            {CMD_NEW_LOTTERY_SOUL_2, ORVL::LOTTERY_SOUL_HUNDRED},
                                            {CMD_NEW_LOTTERY_SOUL_3, ORVL::LOTTERY_SOUL_TEN_THOUSAND},
                                            {CMD_NEW_LOTTERY_SOUL_4, ORVL::LOTTERY_SOUL_TEN_THOUSAND},
                                            {CMD_FREE_LOTTERY_SOUL, ORVL::LOTTERY_SOUL},
                                            {CMD_PAY_LOTTERY_SOUL, ORVL::LOTTERY_SOUL}};
    for (const auto& [cmd, key] : rows) {
        SCOPED_TRACE(cmd);
        // Without a new model the second row would find two draw states and fail the size check
        // below.
        fresh();
        int code = -1;
        // The four new draws answer with one reply type, while the free and the paid draw each
        // have their own.
        if (cmd == CMD_FREE_LOTTERY_SOUL)
            code = draw<ORVL::TFreeLotterySoulParamOut>(cmd);
        else if (cmd == CMD_PAY_LOTTERY_SOUL)
            code = draw<ORVL::TPayLotterySoulParamOut>(cmd);
        else
            code = draw<ORVL::TTenLotterySoulParamOut>(cmd);
        ASSERT_EQ(code, 0);
        // A single entry proves that the state was filed under this key and under no other one.
        ASSERT_EQ(draws().size(), 1u);
        EXPECT_EQ(taf::jceBytes(draws().at(key)), taf::jceBytes(drawState(cmd)));
        expectHeldItemsOnly();
    }
}

// The reply's profile comes first, its tags 1 to 5 beside it; the reply's own
// draw state then replaces the one the profile brought for that key.
TEST_F(DrawHandlersTest, CharmDrawsTakeTheProfileThenTheirOwnDrawState) {
    const std::pair<int, int32_t> rows[] = {{CMD_RANDOM_BEAUTY_1, ORVL::LOTTERY_BOXING_RUHUA},
                                            {CMD_RANDOM_BEAUTY_BOXING_BY_ITEM, ORVL::LOTTERY_BOXING_RUHUA},
                                            {CMD_RANDOM_BEAUTY_2, ORVL::LOTTERY_BOXING_QIUXIANG},
                                            {CMD_RANDOM_BEAUTY_BOXING, ORVL::LOTTERY_BOXING_QIUXIANG},
                                            {CMD_RANDOM_BEAUTY_3, ORVL::LOTTERY_BOXING_WANTONG}};
    for (const auto& [cmd, key] : rows) {
        SCOPED_TRACE(cmd);
        fresh();
        ORVL::TUpgradeMLByRuhuaParamOut out;
        out.profile.profileDb.roleName = "新名";
        // Three markers tell the sources apart. The profile brings 1 for the command's own key and
        // 2 for another key, and the reply itself brings 3. Ending with 3 and 2 shows both that
        // the profile's map was taken and that the reply's state was written after it. In the
        // opposite order the key would end at 1.
        out.profile.profileDb.lotteryActs[key] = drawState(1);
        out.profile.profileDb.lotteryActs[ORVL::LOTTERY_SOUL] = drawState(2);
        // Five different numbers, so two values stored in each other's place would show. They land
        // in the brief, beside the profile and not inside it.
        out.profile.expNeeded = 11;
        out.profile.aux2 = 12;
        out.profile.aux3 = 13;
        out.profile.charmNeeded = 14;
        out.profile.aux5 = 15;
        out.lotteryAct = drawState(3);
        out.itemChanges = itemChanges();
        bench.arm(cmd);
        ASSERT_EQ(bench.reply(cmd, out).code, 0);
        EXPECT_EQ(data->m_stProfile.roleName, "新名");
        EXPECT_EQ(taf::jceBytes(draws().at(key)), taf::jceBytes(drawState(3)));
        EXPECT_EQ(taf::jceBytes(draws().at(ORVL::LOTTERY_SOUL)), taf::jceBytes(drawState(2)));
        const TProfileBrief& brief = data->m_stProfileBrief;
        EXPECT_EQ(std::vector<int32_t>(
                      {brief.nextLevelExp, brief.value2, brief.value3, brief.nextCharmLevelValue, brief.value5}),
                  std::vector<int32_t>({11, 12, 13, 14, 15}));
        // Item counts are kept in the login data, so replacing the profile must not stop the item
        // changes from being applied.
        expectHeldItemsOnly();
    }
}

TEST_F(DrawHandlersTest, DrawStateInitialisationReplacesTheMapAndMarksItDone) {
    // A state is put in first so that an empty reply has something to remove. Merging the reply
    // into the map would leave this entry behind.
    draws()[ORVL::LOTTERY_SOUL] = drawState(1);
    TBareReply<std::map<int32_t, ORVL::TLotteryActDb>> init;
    bench.arm(CMD_INIT_LOTTERY_SOUL);
    ASSERT_EQ(bench.reply(CMD_INIT_LOTTERY_SOUL, init).code, 0);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(data->m_stProfile.lotterySoulInited, 1);

    init.value[ORVL::LOTTERY_SOUL_TEN] = drawState(4);
    // The successful reply above left the flag at 1, so it is put back to 0 to show that the
    // failed reply doesn't set it, although that reply carries a draw state.
    data->m_stProfile.lotterySoulInited = 0;
    bench.arm(CMD_INIT_LOTTERY_SOUL);
    ASSERT_EQ(bench.reply(CMD_INIT_LOTTERY_SOUL, init, 5).code, 5);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(data->m_stProfile.lotterySoulInited, 0);
}

TEST_F(DrawHandlersTest, ComposeOutcomesKeepTheLastRandomOrTargetedOneApartFromTheOneKeyList) {
    ORVL::TComposeRandSoulParamOut random;
    random.result.generalId = 13;
    ORVL::TComposeTargetSoulParamOut target;
    target.result.generalId = 14;
    target.result.resultKind = 2;
    bench.arm(CMD_PET_COMPOSE_RAND);
    ASSERT_EQ(bench.reply(CMD_PET_COMPOSE_RAND, random).code, 0);
    EXPECT_EQ(data->m_stComposeSoulResult.result.generalId, 13);
    bench.arm(CMD_PET_COMPOSE_TARGET);
    ASSERT_EQ(bench.reply(CMD_PET_COMPOSE_TARGET, target).code, 0);
    // Both kinds of compose write the same member, so the whole targeted result, resultKind
    // included, must have replaced the random one.
    EXPECT_EQ(taf::jceBytes(data->m_stComposeSoulResult.result), taf::jceBytes(target.result));

    ORVL::TComposeRandSoulBatchParamOut batch;
    batch.results.resize(3);
    bench.arm(CMD_ONE_KEY_COMPOSE_SOUL);
    ASSERT_EQ(bench.reply(CMD_ONE_KEY_COMPOSE_SOUL, batch).code, 0);
    EXPECT_EQ(data->m_vOneKeyComposeSoulResults.size(), 3u);
    // Still 14 from the targeted compose: the batch writes only its own list.
    EXPECT_EQ(data->m_stComposeSoulResult.result.generalId, 14);
    // A successful batch without results must empty the list, or the three earlier outcomes would
    // still be there.
    batch.results.clear();
    bench.arm(CMD_ONE_KEY_COMPOSE_SOUL);
    ASSERT_EQ(bench.reply(CMD_ONE_KEY_COMPOSE_SOUL, batch).code, 0);
    EXPECT_TRUE(data->m_vOneKeyComposeSoulResults.empty());
}

// The dart upgrade replaces the profile only, never the values beside it, and an
// error status with data changes nothing at all.
TEST_F(DrawHandlersTest, DartUpgradeReplacesTheProfileOnSuccessOnly) {
    ORVL::TUpgradeAngryByDartParamOut out;
    out.profile.roleName = "镖王";
    data->m_stProfileBrief.nextLevelExp = 70;
    bench.arm(CMD_UPGRADE_ANGRY);
    // Taken after arm(), because arming records the request in the model and that would count as a
    // change. The failed reply must then leave no member different.
    const CommDataSnapshot before = bench.snapshot();
    ASSERT_EQ(bench.reply(CMD_UPGRADE_ANGRY, out, 6).code, 6);
    EXPECT_EQ(bench.snapshot().changedSince(before), std::vector<std::string>());

    bench.arm(CMD_UPGRADE_ANGRY);
    ASSERT_EQ(bench.reply(CMD_UPGRADE_ANGRY, out).code, 0);
    EXPECT_EQ(data->m_stProfile.roleName, "镖王");
    // The 70 set at the start is still there. A charm draw would have overwritten it from its
    // reply, but here the reply's profile has no such values beside it.
    EXPECT_EQ(data->m_stProfileBrief.nextLevelExp, 70);
}
