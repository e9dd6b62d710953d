// The beauty player: what it promises the beauty screens holds through the model's
// own beauty rules and lookups.
#include "BeautyPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ConfigManager.h"

namespace tessel {
namespace {

using B = BeautyPlayer;

TEST(BeautyPlayer, HoldsTheBeautiesCharmStuntsAndMilestonesItPromises) {
    CommData d;
    B::fill(d);

    ASSERT_EQ(d.m_stConfData.beauties.size(), static_cast<size_t>(B::kConfiguredBeauties));
    // Counted from the table during the loop and compared with kPursued afterwards, so the
    // constant the milestones rely on can't drift from the rows.
    int32_t pursued = 0;
    for (const B::Beauty& b : B::beauties()) {
        SCOPED_TRACE(b.id);
        ORVL::TBeautyCF row;
        ASSERT_EQ(d.getBeautyCF(b.id, row), 1);
        EXPECT_EQ(row.name, b.name);
        EXPECT_EQ(row.meetItemId, B::kMeetItem);
        // State 0 means not owned, so such a beauty must have no entry at all, not an entry with
        // an empty state.
        EXPECT_EQ(d.m_stLoginData.beauties.count(b.id), b.state != 0 ? 1u : 0u);
        // Only state 2 exactly is ready to meet, while the pursued count below also takes in
        // higher states.
        EXPECT_EQ(d.checkIsMeet(b.id), b.state == 2);
        pursued += b.state >= 2 ? 1 : 0;
        const auto& plates = d.m_stProfile.plate.plates;
        // A beauty may have no plate. That reads as state 0, so the end iterator must be tested
        // before the state is read.
        auto plate =
            std::find_if(plates.begin(), plates.end(), [&](const ORVL::TBeautyPlate& p) { return p.beautyId == b.id; });
        EXPECT_EQ(plate == plates.end() ? 0 : plate->state, b.plate);
    }
    EXPECT_EQ(pursued, B::kPursued);
    EXPECT_EQ(d.m_stLoginData.beauties.size(), static_cast<size_t>(B::kOwnedBeauties));
    ASSERT_EQ(d.m_stLoginData.beautyOrder.size(), static_cast<size_t>(B::kOwnedBeauties));
    // The order must differ from ascending ids; otherwise a screen that sorted by id instead of
    // following the stored order would look right.
    EXPECT_FALSE(std::is_sorted(d.m_stLoginData.beautyOrder.begin(), d.m_stLoginData.beautyOrder.end()));
    for (int16_t id : d.m_stLoginData.beautyOrder)
        EXPECT_EQ(d.m_stLoginData.beauties.count(id), 1u) << id;

    // The ready beauty (state 2, favour full) is what the home's beauty button looks for.
    EXPECT_TRUE(d.checkMeetBeauty());
    EXPECT_EQ(d.m_nBeautyStuntCount, B::kIntimates);
    EXPECT_EQ(d.m_stLoginData.beautyStunt, B::kStuntActive);
    ASSERT_EQ(d.m_stConfData.beautyBattlefields.size(), 3u);
    // Two of the three battlefields are within reach of the player's intimates and one is not, so
    // both cases can be shown.
    EXPECT_EQ(std::count_if(d.m_stConfData.beautyBattlefields.begin(), d.m_stConfData.beautyBattlefields.end(),
                            [](const ORVL::TBeautyBattlefield& s) { return s.beautiesNeeded <= B::kIntimates; }),
              2);

    EXPECT_TRUE(d.isPassedMap(B::kGiftMap, B::kGiftStage));
    EXPECT_TRUE(d.isPassedMap(B::kStuntMap, B::kStuntStage));
    ConfigManager config(&d, nullptr);
    EXPECT_TRUE(config.checkOpen("open_beauty_quixiang_lvl", false));

    EXPECT_EQ(d.m_stProfile.charmLvl, B::kCharmLevel);
    EXPECT_EQ(d.m_stProfile.charmExp, B::kCharmValue);
    ASSERT_EQ(d.m_stConfData.meiliLvls.size(), static_cast<size_t>(B::kTopCharmLevel));
    // Rows start at level 1, hence the index one below the level; the size assertion above stops
    // the test before a short table is indexed.
    EXPECT_EQ(d.m_stConfData.meiliLvls[B::kCharmLevel - 1].charmNeeded, 200);

    // Milestones: the first claimed, the second reached, each packet configured.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The inner map goes from the pursued count a milestone needs to the id of its packet.
        const auto& inner = d.m_stConfData.beautyCountAwards.at(B::kMilestone[i]);
        ASSERT_EQ(inner.size(), 1u);
        // The first two thresholds are at or under kPursued and the third is above it.
        EXPECT_EQ(inner.begin()->first <= B::kPursued, i < 2);
        const ORVL::TPacketInfoCF& packet = d.m_stConfData.packetInfos.at(inner.begin()->second);
        ASSERT_EQ(packet.items.size(), 2u);
        EXPECT_EQ(packet.items[1].count, B::milestonePacketCount(i));
    }
    // The second milestone is reached but missing here, which leaves it ready to claim.
    EXPECT_EQ(d.m_stProfile.beautyCntAwardsTaken, std::vector<int32_t>{B::kMilestone[0]});
}

} // namespace
} // namespace tessel
