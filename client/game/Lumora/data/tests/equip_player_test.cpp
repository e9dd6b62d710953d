// The equipment player: what it promises the equipment screens holds in the
// views the model builds and in the lookups the screens call.
#include "EquipPlayer.h"

#include <gtest/gtest.h>

#include "ConfigManager.h"

namespace tessel {
namespace {

using E = EquipPlayer;

TEST(EquipPlayer, FillsTheViewsAndLookupsTheEquipmentScreensRead) {
    CommData d;
    EquipPlayer::fill(d);

    // Every row builds a record (its skills have rows), the second attribute only above quality 1.
    for (int32_t part = 1; part <= 5; ++part) {
        // Runs all 25 combinations of part and quality; the record needs just the id, as part and
        // quality are expected back from the configuration row.
        for (int32_t quality = 1; quality <= 5; ++quality) {
            ORVL::TEquipmentDb db;
            db.equipId = E::equipId(part, quality);
            ORVL::TEquipmentInfo info;
            ASSERT_EQ(d.buildEquipmentInfo(0, db, info), 1) << db.equipId;
            EXPECT_EQ(info.equipType, part);
            EXPECT_EQ(info.quality, quality);
            // Compares two conditions, so it fails both when quality 1 has a second attribute and
            // when a quality from 2 to 5 lacks one.
            EXPECT_EQ(info.mainAttr.attrValue2 > 0, quality > 1) << db.equipId;
        }
    }
    // The size of a std::string counts bytes, not characters, which matters for descriptions in
    // multi-byte text.
    EXPECT_EQ(d.m_stConfData.equipments.at(E::kShortDescEquip).desc.size(), 5u);
    EXPECT_EQ(d.m_stConfData.equipments.at(E::kSixByteDescEquip).desc.size(), 6u);

    ASSERT_EQ(d.m_vEquipGrid.size(), 2u);
    EXPECT_EQ(d.m_vEquipGrid[0].size(), 5u);
    EXPECT_EQ(d.m_vEquipGrid[1].at(1).id, E::kOwnPartEquip);
    // The second team position wears a piece on part 1 and has no entry at all for part 2, so
    // screens must look a part up before reading it.
    EXPECT_EQ(d.m_vEquipGrid[1].count(2), 0u);
    EXPECT_EQ(d.m_vEquipStore.size(), static_cast<size_t>(E::kStoreSize));
    for (int32_t part = 1; part <= 5; ++part)
        EXPECT_FALSE(d.m_mapEquipStoreByType[part].empty()) << part;
    EXPECT_FALSE(d.isEquipFull());
    // The filled store leaves room; a count of 50 is enough to make it full.
    E::setStoreCount(d, 50);
    EXPECT_TRUE(d.isEquipFull());

    ASSERT_EQ(d.m_vEquipPartStore.size(), 4u);
    EXPECT_EQ(d.m_vEquipPartStore.back().id, E::kFragUnknown) << "an id without a row sorts as quality 1";

    ConfigManager config(&d, nullptr);
    ORVL::TEquipComposeCF rule;
    // ConfigManager answers 0 for found and -1 for not found, while the CommData lookups answer 1
    // for found.
    EXPECT_EQ(config.getEquipComposeCF(E::kFragFill, rule), 0);
    EXPECT_EQ(rule.needCount, E::kFragmentsNeeded);
    // This lookup goes by the number of fragments still missing, needed minus held. The same
    // number finds a price for kFragFill and no row for kFragShort.
    EXPECT_EQ(config.getEquipComposeCFByNeedCnt(E::kFragFill, E::kFragmentsNeeded - E::kFragHeld, rule), 0);
    EXPECT_EQ(rule.yuanbaoCost, E::kFillPrice);
    EXPECT_EQ(config.getEquipComposeCFByNeedCnt(E::kFragShort, E::kFragmentsNeeded - E::kFragHeld, rule), -1);
    EXPECT_TRUE(config.isMyEquip(E::kGeneralA, E::kOtherPartEquip));
    EXPECT_TRUE(config.checkOpen("open_lottery_equip_lvl", false));
    EXPECT_TRUE(d.checkEquipOpen());

    int32_t need = 0, value = 0;
    std::string msg;
    EXPECT_TRUE(d.checkVipPrivilege(3, need, msg, value));
    EXPECT_TRUE(d.checkVipPrivilege(4, need, msg, value));
    EXPECT_FALSE(d.checkVipPrivilege(13, need, msg, value)) << "VIP 3 adds more levels";
    // The out value is filled on refusal too, with the extra amount of the player's VIP level.
    EXPECT_EQ(value, E::kVipExtra[E::kVipLevel]);

    EXPECT_EQ(d.getSaleId(1, 1), E::kStaminaSale);
    EXPECT_EQ(d.getSaleId(2, 1), E::kEnergySale);
    // The sale id is reachable two ways, by getSaleId and through param18 of the item row, and
    // both must agree.
    EXPECT_EQ(d.m_stConfData.itemInfos.at(1).param18, E::kStaminaSale);
    EXPECT_EQ(d.getItemCount(1), 0);
}

} // namespace
} // namespace tessel
