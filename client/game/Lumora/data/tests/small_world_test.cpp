// The small test world: the views the model builds from its records agree with
// what the world promises the tests that trim it.
#include "SmallWorld.h"

#include <gtest/gtest.h>

namespace tessel {
namespace {

// One fill call must leave both the records and the views derived from them ready, since no
// rebuild is called before the checks.
TEST(SmallWorld, FillsRecordsAndTheViewsBuiltFromThem) {
    CommData d;
    SmallWorld::fill(d);
    using W = SmallWorld;

    // Asserted rather than expected, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(d.m_stLoginData.team.size(), 2u);
    EXPECT_EQ(d.m_stLoginData.team[0].generalId, W::kHeroId);
    EXPECT_EQ(d.m_stLoginData.team[1].generalId, W::kGeneralA);
    // The second general is owned but outside the team, so the position is 0 and the record also
    // sits in an off-team slot.
    EXPECT_EQ(d.m_stLoginData.generals.at(W::kGeneralB).teamPos, 0);
    EXPECT_EQ(d.m_stLoginData.offTeam.at(W::kOffTeamSlot).generalId, W::kGeneralB);
    EXPECT_EQ(d.m_mapFatesByGeneral.at(W::kFateId), (std::vector<int32_t>{W::kHeroId, W::kGeneralA}));

    ASSERT_EQ(d.m_vEquipGrid.size(), 2u);
    // The inner index is the equipment slot: 1 holds the weapon, 2 the armour.
    EXPECT_EQ(d.m_vEquipGrid[0].at(1).id, W::kSwordId);
    EXPECT_EQ(d.m_vEquipGrid[1].at(2).quality, W::kArmourQuality);
    ASSERT_EQ(d.m_vEquipStore.size(), 2u);
    EXPECT_EQ(d.m_vEquipStore[0].id, W::kSwordId); // higher quality first
    ASSERT_EQ(d.m_vEquipPartStore.size(), 1u);
    EXPECT_EQ(d.m_vEquipPartStore[0].level, W::kSwordParts);
    EXPECT_EQ(d.m_mapEquipPool.size(), 1u);

    EXPECT_EQ(d.m_stLoginData.items.at(W::kItemId), W::kItemCount);
    EXPECT_EQ(d.m_stLoginData.yuanBao, W::kYuanBao);
    EXPECT_EQ(d.m_stLoginData.prestiges.at(W::kSectId).books.at(0).bookId, W::kBookId);
    // The second sect exists only in the configuration: its row and book are found, yet the player
    // has no prestige record for it.
    EXPECT_EQ(d.m_stLoginData.prestiges.count(W::kSectId2), 0u);
    ORVL::TSectsCF sect;
    EXPECT_EQ(d.getSectsCF(W::kSectId2, sect), 1);
    EXPECT_EQ(d.m_stConfData.escotericasBySect.at(W::kSectId2).at(0).id, W::kBook2Id);
    EXPECT_EQ(d.m_stConfData.equipments.at(W::kSaberId).posType, 1);
    EXPECT_EQ(d.m_stLoginData.teamBeauties.at(1).beautyId, W::kBeautyWon);
    // Compares order as well as content, the won beauty first.
    EXPECT_EQ(d.m_stLoginData.beautyOrder, (std::vector<int16_t>{W::kBeautyWon, W::kBeautyMet}));
    EXPECT_EQ(d.m_stConfData.titleTemplates.count(W::kTemplateId), 1u);
    EXPECT_EQ(d.m_stProfile.avatarLvl, W::kPlayerLevel);
    EXPECT_EQ(d.m_nCurrentMapId, W::kMapId);
    EXPECT_EQ(d.m_stLoginParam.uid, W::kUid);
}

} // namespace
} // namespace tessel
