/*
 * Layers fusion stones, priced pieces and the five equipment pools over the equipment player.
 * conf() takes the base configuration and edits it, pool() computes one pool record, and fill()
 * runs the base fill before putting in the extended configuration and the pools.
 */
#include "FusionPlayer.h"

#include "ConfBuilder.h"
#include "ORVLDef.h"

namespace tessel {

constexpr int32_t FusionPlayer::kPoolOpenLevels[5];

namespace {

// Ordered by pool type, read as type - 1 beside kPoolOpenLevels; a swap would give a pool another
// one's open level.
const char* const kOpenKeys[5] = {ORVLDef::EQUIPPOOL_OPENLVL_HP, ORVLDef::EQUIPPOOL_OPENLVL_AT,
                                  ORVLDef::EQUIPPOOL_OPENLVL_MAT, ORVLDef::EQUIPPOOL_OPENLVL_DF,
                                  ORVLDef::EQUIPPOOL_OPENLVL_MDF};

} // namespace

ORVL::TEquipPoolInfo FusionPlayer::pool(int32_t type) {
    ORVL::TEquipPoolInfo p;
    p.poolType = type;
    p.level = kPoolLevel;
    p.exp = kPoolExp;
    p.levelExp = kPoolLevelExp;
    p.bonus = 10 * type;
    p.nextBonus = 10 * type + 5;
    return p;
}

ORVL::TConfData FusionPlayer::conf() {
    ORVL::TConfData c = EquipPlayer::conf();
    // Runs before the two extra pieces are copied, so each takes over the stone count of its
    // source row. Rows below quality 4 are set to 0.
    for (auto& [id, row] : c.equipments)
        row.meltStoneCount = row.quality == 5 ? kFiveStarStones : row.quality == 4 ? kFourStarStones : 0;

    ORVL::TEquipmentCF weapon = c.equipments.at(equipId(1, 4));
    // The id inside the copy must change with the map key, or the row would still name its source
    // piece.
    weapon.id = kPricedWeapon;
    weapon.name = "千金剑";
    weapon.basePrice = kPricedWeaponBase;
    c.equipments[kPricedWeapon] = weapon;
    ORVL::TEquipmentCF armour = c.equipments.at(equipId(2, 5));
    armour.id = kRichPiece;
    armour.name = "万金甲";
    armour.basePrice = kRichPieceBase;
    c.equipments[kRichPiece] = armour;

    for (int32_t type = 1; type <= 5; ++type) {
        c.commConf[kOpenKeys[type - 1]] = std::to_string(kPoolOpenLevels[type - 1]);
        std::vector<ORVL::TEquipPoolLvlCF>& rows = c.equipPoolLvlsByType[type];
        // Drops inherited rows, so that a row's index equals its level, from 0 to 100.
        rows.clear();
        for (int32_t level = 0; level < kPoolLevelRows; ++level) {
            ORVL::TEquipPoolLvlCF row;
            row.param0 = level;
            row.exp = kPoolRowExp;
            rows.push_back(row);
        }
    }
    ORVL::TEquipComposeExpCF chip;
    chip.param0 = 1;
    chip.expPerChip = kChipExp;
    c.equipComposeExps[1] = chip;
    return c;
}

void FusionPlayer::fill(CommData& data) {
    EquipPlayer::fill(data);
    // Built on the first call and copied into each model, so a test's edits to its own
    // configuration don't reach the next.
    static const ORVL::TConfData builtConf = conf();
    data.m_stConfData = builtConf;
    data.m_stLoginData.equipPool.clear();
    for (int32_t type = 1; type <= 5; ++type)
        data.m_stLoginData.equipPool[type] = pool(type);
    // Both copies of the pools must agree; a test that changes one has to change the other.
    data.m_mapEquipPool = data.m_stLoginData.equipPool;
}

} // namespace tessel
