/*
 * Gives a player what forging and boxing tests need, with addConf writing configuration rows and
 * addPlayer the materials and generals held. fill runs both on one CommData, using its own
 * configuration and zone. Equipment ids from equipId link the cost table, the equipment rows and
 * the species' piece lists. pickerOrder serves both as the expected order and as the list of
 * generals addPlayer hands out.
 */
#include "ForgeBoxingPlayer.h"

#include <string>

#include "ConfDefs.h"
#include "ORVLDef.h"
#include "PlayerFixtures.h"

namespace tessel {

// Needed before C++17, as pickerOrder binds references to the array through std::begin and
// std::end; redundant from C++17 on.
constexpr int16_t ForgeBoxingPlayer::kOtherSpecies[7];

namespace {

const int32_t kCommon = ORVL::ITEM_FORGE_MATERIAL;
const int32_t kSpecial4 = ORVL::ITEM_FORGE_MATERIAL_QUALITY4;
const int32_t kSpecial5 = ORVL::ITEM_FORGE_MATERIAL_QUALITY5;

// Indexed by position - 1 and quality - 3, so armour of quality 4 is entry [1][1].
const char* const kPieceNames[3][3] = {
    {"铁剑", "青锋剑", ForgeBoxingPlayer::kWeapon5Name},
    {"布甲", "锁子甲", "金丝甲"},
    {"草鞋", "快靴", "踏云靴"},
};

// pieces maps an equipment position to the ids of the equipment rows the species owns there.
ORVL::TSpeciesInfoCF speciesRow(int16_t id, const std::string& name, int32_t quality,
                                const std::map<int32_t, std::vector<int32_t>>& pieces) {
    ORVL::TSpeciesInfoCF row;
    row.id = id;
    row.speciesType = 1;
    row.name = name;
    row.petName = name;
    row.quality = quality;
    row.myEquips = pieces;
    return row;
}

// Also written into each zone's settings present at the time, so that an older zone value cannot
// differ from the shared one. A zone added later gets nothing from here.
void settings(ORVL::TConfData& conf, const std::string& key, int32_t value) {
    conf.commConf[key] = std::to_string(value);
    for (auto& zone : conf.commConfByZone)
        zone.second[key] = std::to_string(value);
}

// Sets no times; a test that needs the activity to run or end sets them itself.
ORVL::TChainActiveCF chainRow(int32_t id, int32_t kind, int32_t timeMode) {
    ORVL::TChainActiveCF row;
    row.activeId = id;
    row.chainType = kind;
    row.timeMode = timeMode;
    return row;
}

} // namespace

// The common material comes first, second or in both slots, so a reader cannot rely on its place.
// Boots of quality 4 name it twice, 6 and 1, which makes 7 of one item in all.
ForgeBoxingPlayer::Cost ForgeBoxingPlayer::costOf(int32_t position, int32_t quality) {
    if (quality == 4) {
        switch (position) {
        case 1:
            return {kCommon, 10, kSpecial4, 2};
        case 2:
            return {kSpecial4, 3, kCommon, 12};
        default:
            return {kCommon, 6, kCommon, 1};
        }
    }
    if (quality == 5) {
        switch (position) {
        case 1:
            return {kSpecial5, 2, kCommon, 20};
        case 2:
            return {kCommon, 15, kSpecial5, 3};
        default:
            return {kCommon, 8, kSpecial5, 1};
        }
    }
    // Any other quality costs four common materials; id 0 with count 0 marks the second slot as
    // empty.
    return {kCommon, 4, 0, 0};
}

// The quality 4 species has the second lowest id, 7302, yet comes last: 7301, 7303 to 7309, 7302.
// Sorting by id alone would not give this order.
std::vector<int32_t> ForgeBoxingPlayer::pickerOrder() {
    std::vector<int32_t> out = {kForgeSpecies};
    out.insert(out.end(), std::begin(kOtherSpecies), std::end(kOtherSpecies));
    out.push_back(kPlainSpecies);
    return out;
}

void ForgeBoxingPlayer::addConf(ORVL::TConfData& conf, int32_t zoneId) {
    const char* const materials[3] = {"精铁", "紫晶石", "金晶石"};
    const int32_t materialIds[3] = {kCommon, kSpecial4, kSpecial5};
    for (int i = 0; i < 3; ++i) {
        ORVL::TItemInfoCF item;
        item.itemId = materialIds[i];
        item.name = materials[i];
        conf.itemInfos[materialIds[i]] = item;
    }
    for (int32_t position = 1; position <= 3; ++position) {
        // Gives nine rows, with ids from 7313 (weapon of quality 3) to 7335 (boots of quality 5).
        for (int32_t quality = 3; quality <= 5; ++quality) {
            ORVL::TEquipmentCF row;
            row.id = equipId(position, quality);
            row.name = kPieceNames[position - 1][quality - 3];
            row.quality = quality;
            row.posType = position;
            // Pictures 0 to 8 of the equipment pictures, one per row.
            row.picId = std::to_string((position - 1) * 3 + quality - 3);
            const Cost c = costOf(position, quality);
            row.forgeItemId1 = c.id1;
            row.forgeItemCount1 = c.count1;
            row.forgeItemId2 = c.id2;
            row.forgeItemCount2 = c.count2;
            conf.equipments[row.id] = row;
        }
    }
    // Weapons are listed best first and boots worst first, so neither the first nor the last entry
    // is the best throughout. The ring list repeats weapon 5's id, 7315, and a reader that walks
    // all positions would meet that piece twice.
    conf.speciesInfos[kForgeSpecies] =
        speciesRow(kForgeSpecies, "铸剑师", 5,
                   {{ORVL::EQUIPPOSTYPE_WEAPON, {equipId(1, 5), equipId(1, 4), equipId(1, 3)}},
                    {ORVL::EQUIPPOSTYPE_ARMOR, {equipId(2, 5)}},
                    {ORVL::EQUIPPOSTYPE_BOOT, {equipId(3, 3), equipId(3, 4)}},
                    // Rings are not forged.
                    {ORVL::EQUIPPOSTYPE_RING, {equipId(1, 5)}}});
    conf.speciesInfos[kPlainSpecies] =
        speciesRow(kPlainSpecies, "行脚僧", 4,
                   {{ORVL::EQUIPPOSTYPE_WEAPON, {equipId(1, 3)}}, {ORVL::EQUIPPOSTYPE_BOOT, {equipId(3, 3)}}});
    // The number in the name is the id less 7300, so 7303 ends in 3.
    for (int16_t id : kOtherSpecies)
        conf.speciesInfos[id] =
            speciesRow(id, "侠客" + std::to_string(id - 7300), 5, {{ORVL::EQUIPPOSTYPE_WEAPON, {equipId(1, 5)}}});

    ORVL::TItemInfoCF boxing;
    boxing.itemId = ORVL::ITEM_BOXING;
    boxing.name = "沙袋";
    conf.itemInfos[ORVL::ITEM_BOXING] = boxing;
    ORVL::TSaleItemCF sale;
    sale.saleId = kBoxingSale;
    sale.itemId = ORVL::ITEM_BOXING;
    sale.currencyType = 1;
    sale.category = 1;
    sale.price = kBoxingPrice;
    // The largest signed 32-bit value, so the sale does not run out under any 32-bit test clock.
    sale.endTime = 0x7FFFFFFF;
    conf.saleItems[kBoxingSale] = sale;
    // A separate copy from the shared row; a test that changes the price must change the table its
    // reader uses.
    conf.saleItemsByZone[zoneId][kBoxingSale] = sale;
    settings(conf, ORVLDef::RUHUA_BOX_COST, kRuhuaCost);
    settings(conf, ORVLDef::QIUXIANG_BOX_COST, kQiuxiangCost);
    settings(conf, ORVLDef::RUHUA_BOX_GETLOVER, kRuhuaCharm);
    settings(conf, ORVLDef::QIUXIANG_BOX_GETLOVER, kQiuxiangCharm);
    settings(conf, ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, kBoxingOpenLevel);

    // operator[] makes the zone's table if there is none. Only this zone gets the four activities.
    auto& chains = conf.chainActives[zoneId];
    chains[kBoxingEvent] = chainRow(kBoxingEvent, 1, 1);
    chains[kBoxingEventRel] = chainRow(kBoxingEventRel, 1, 2);
    chains[kCharmEvent] = chainRow(kCharmEvent, 2, 1);
    chains[kCharmEventRel] = chainRow(kCharmEventRel, 2, 2);

    const int16_t bound = 1005;
    // An existing row is kept with its own rank; otherwise one is added first, so that the at()
    // below cannot throw.
    if (conf.beauties.count(bound) == 0) {
        ORVL::TBeautyCF row;
        row.id = bound;
        row.name = "周芷若";
        row.quality = 4;
        row.listRank = kBoundRank;
        conf.beauties[bound] = row;
    }
    const int32_t rank = conf.beauties.at(bound).listRank;
    // Ranks follow the row found: with the default 70 they are 69, 70 and 71. The equal one lets a
    // test check how a tie is treated.
    const std::pair<int16_t, int32_t> ranked[] = {
        {kBeautyBelow, rank - 1}, {kBeautyEqual, rank}, {kBeautyAbove, rank + 1}};
    for (const auto& [id, r] : ranked) {
        ORVL::TBeautyCF row;
        row.id = id;
        row.name = "拳馆" + std::to_string(id - 7370);
        row.quality = 3;
        row.listRank = r;
        conf.beauties[id] = row;
    }

    // Rows up to the ten-fold level exist; the privilege holds from it on.
    while (static_cast<int32_t>(conf.vipPrivileges.size()) <= kTenBoxingVip + 1) {
        // The level is the row's index, so levels follow on from the rows present. An empty table
        // ends with five rows, levels 0 to 4, which leaves one level above the threshold.
        ORVL::TVipPrivilegeCF row;
        row.vipLevel = static_cast<int32_t>(conf.vipPrivileges.size());
        conf.vipPrivileges.push_back(row);
    }
    // Rewrites the flag in rows that were there before as well. It goes by the row's level, not
    // its index: 2 gets 0, 3 gets 1.
    for (ORVL::TVipPrivilegeCF& row : conf.vipPrivileges)
        row.canTenBoxing = row.vipLevel >= kTenBoxingVip ? 1 : 0;
}

void ForgeBoxingPlayer::addPlayer(CommData& data) {
    // Twenty of each covers any single cost in costOf. Weapon 5 uses up all twenty common ones, so
    // a second forging of it falls short.
    for (int32_t item : {kCommon, kSpecial4, kSpecial5})
        data.m_stLoginData.items[item] = kMaterialsHeld;
    // A general already held under one of these ids is replaced; others stay and may show up
    // beside the picker's nine.
    for (int32_t id : pickerOrder())
        data.m_stLoginData.generals[id] = ORVL::fixtures::generalInfo(id, 30);
}

void ForgeBoxingPlayer::fill(CommData& data) {
    // The zone id must be set on data before this call, since the activities and the zone's sale
    // row are filed under it.
    addConf(data.m_stConfData, data.m_nZoneId);
    addPlayer(data);
}

} // namespace tessel
