/*
 * Builds the equipment configuration once and copies it into each model that is filled, then lays
 * out worn pieces, store and fragments to match it. Ids follow one formula, 100 + 10 x part +
 * quality, and both the rows and the grouping of the store depend on it. The raw login data is
 * written first and the model's update calls come last, so that they work on the finished data.
 * setStoreCount follows the same order for the store alone.
 */
#include "EquipPlayer.h"

#include "ConfBuilder.h"
#include "ORVLDef.h"

namespace tessel {

// The values stand in the class; before C++17 these definitions are also needed to give the arrays
// storage when they are indexed at run time.
constexpr int32_t EquipPlayer::kHeroWorn[5];
constexpr int32_t EquipPlayer::kHeroWornLevel[5];
constexpr int32_t EquipPlayer::kVipExtra[4];

namespace {

const char* const kPartNames[5] = {"剑", "甲", "冠", "珠", "带"};
const char* const kQualityNames[5] = {"铁", "青", "玄", "紫", "金"};

// Expects part and quality from 1 to 5, as both index the name tables. Part 5 of quality 3 gets id
// 153, picture "8", 30 of attribute 5 and 15 of attribute 1.
ORVL::TEquipmentCF equipmentRow(int32_t part, int32_t quality) {
    ORVL::TEquipmentCF e;
    e.id = EquipPlayer::equipId(part, quality);
    e.name = std::string(kQualityNames[quality - 1]) + kPartNames[part - 1];
    e.quality = quality;
    e.posType = part;
    e.basePrice = part == 1 ? EquipPlayer::kWeaponBasePrice : EquipPlayer::kOtherBasePrice;
    e.attrType = part;
    e.attrValue = 10 * quality;
    // The wrap keeps the second attribute's type different from the first: 1 gives 2, and 5 gives
    // 1.
    e.attrType2 = part % 5 + 1;
    e.attrValue2 = quality == 1 ? 0 : 5 * quality;
    e.skillId = quality == 5 ? EquipPlayer::kEquipSkill : 0;
    e.picId = std::to_string(EquipPlayer::picture(part, quality));
    e.desc = e.name + "，江湖上流传已久的兵器";
    return e;
}

ORVL::TEquipComposeCF composeRule(int32_t needed, int32_t price) {
    ORVL::TEquipComposeCF r;
    r.yuanbaoCost = price;
    r.needCount = needed;
    return r;
}

ORVL::TSaleItemCF refillSale(int32_t saleId, int32_t itemId, const std::string& text) {
    ORVL::TSaleItemCF s;
    s.saleId = saleId;
    s.itemId = itemId;
    s.currencyType = 1;
    s.category = 1;
    s.description = text;
    s.price = EquipPlayer::kRefillPrice;
    s.discountPrice = EquipPlayer::kRefillDiscount;
    s.discountStart = EquipPlayer::kSaleStart;
    s.discountEnd = EquipPlayer::kSaleEnd;
    s.endTime = 0x7FFFFFFF;
    return s;
}

ORVL::TEquipmentDb piece(int32_t id, int32_t level) {
    ORVL::TEquipmentDb p;
    p.equipId = id;
    p.level = level;
    return p;
}

} // namespace

ORVL::TConfData EquipPlayer::conf() {
    ConfBuilder b(PanelPlayer::conf());
    for (int32_t part = 1; part <= 5; ++part)
        for (int32_t quality = 1; quality <= 5; ++quality)
            b.put(&ORVL::TConfData::equipments, equipId(part, quality), equipmentRow(part, quality));
    b.skill(kEquipSkill, "破甲", 5).item(1, "大力肉包").item(2, "九花玉露");
    // Runs after the rows and items above are in place, because the edits below change single
    // fields of them; indexing a missing id would create a blank row instead.
    b.edit([](ORVL::TConfData& c) {
        c.equipments[kShortDescEquip].desc = "a剑谱";
        c.equipments[kSixByteDescEquip].desc = kSixByteDesc;

        // Both pieces go into the list for part 1, although 134 is a part 3 piece; that mismatch
        // is the case being set up.
        std::vector<int32_t>& weapons = c.speciesInfos[kGeneralA].myEquips[1];
        weapons.push_back(kOwnPartEquip);
        weapons.push_back(kOtherPartEquip);

        auto& ready = c.equipComposes[30000 + kFragReady];
        ready[0] = composeRule(kFragmentsNeeded, 0);
        auto& fill = c.equipComposes[30000 + kFragFill];
        fill[0] = composeRule(kFragmentsNeeded, 0);
        // The inner key is the number of fragments missing: 10 needed less 3 held gives 7.
        // kFragShort also lacks 7 but has its rule under 5, so no rule matches its gap.
        fill[kFragmentsNeeded - kFragHeld] = composeRule(kFragmentsNeeded, kFillPrice);
        auto& shortRules = c.equipComposes[30000 + kFragShort];
        shortRules[0] = composeRule(kFragmentsNeeded, 0);
        shortRules[5] = composeRule(kFragmentsNeeded, kFillPrice);

        c.commConf[ORVLDef::FORGE_GOLD_SWITCH] = "1";
        c.commConf[ORVLDef::OPEN_LOTTERY_EQUIP_LVL] = std::to_string(kMeltOpenLevel);
        c.commConf[ORVLDef::EQUIPPOOL_OPENLVL_HP] = std::to_string(kPoolOpenLevel);

        for (ORVL::TVipPrivilegeCF& row : c.vipPrivileges) {
            const int32_t level = row.vipLevel;
            row.canUnlockBookSlot = level >= 1 ? 1 : 0;
            row.canFillUpCompose = level >= 2 ? 1 : 0;
            // The range check guards the four-entry table, and any higher level gets no bonus. VIP
            // 2 gets 5.
            row.strengthenCapBonus = level >= 0 && level < 4 ? kVipExtra[level] : 0;
        }

        c.itemInfos[1].param18 = kStaminaSale;
        c.itemInfos[2].param18 = kEnergySale;
        const ORVL::TSaleItemCF stamina = refillSale(kStaminaSale, 1, "立即恢复体力");
        const ORVL::TSaleItemCF energy = refillSale(kEnergySale, 2, "立即恢复精力");
        c.saleItems[kStaminaSale] = stamina;
        c.saleItems[kEnergySale] = energy;
        // The zone table holds separate copies, so a later change to a sale has to be made in both
        // tables.
        c.saleItemsByZone[kZoneId][kStaminaSale] = stamina;
        c.saleItemsByZone[kZoneId][kEnergySale] = energy;
    });
    return b.build();
}

void EquipPlayer::fill(CommData& data) {
    PanelPlayer::fill(data);
    // Built on the first call and then copied, so a test may change its model's configuration
    // without touching the next one's.
    static const ORVL::TConfData builtConf = conf();
    data.m_stConfData = builtConf;
    data.m_stProfile.pveStat.maps[16].passedCount = kMap16Passed;

    ORVL::TLoginDataOut& login = data.m_stLoginData;
    std::map<int32_t, ORVL::TEquipmentDb> hero;
    for (int32_t part = 1; part <= 5; ++part)
        hero[part] = piece(kHeroWorn[part - 1], kHeroWornLevel[part - 1]);
    // The outer position is the team slot minus one and the inner key is the part. General A has
    // just key 1, which leaves the other parts empty.
    login.equipGrid = {hero, {{1, piece(kOwnPartEquip, kAWeaponLevel)}}};

    login.equipStore.clear();
    const ORVL::TEquipmentDb store[kStoreSize] = {
        piece(kTwinEquip, 0),    piece(kTwinEquip, 0),    piece(equipId(1, 4), 1), piece(equipId(1, 5), 2),
        piece(equipId(2, 1), 0), piece(equipId(2, 2), 0), piece(equipId(3, 3), 0), piece(equipId(3, 4), 0),
        piece(equipId(4, 2), 1), piece(equipId(4, 5), 0), piece(equipId(5, 1), 0), piece(equipId(5, 4), 3),
    };
    // The tens digit of the id is the part: 145 / 10 is 14, and 14 % 10 is 4. An id outside the
    // formula would land in the wrong group.
    for (const ORVL::TEquipmentDb& p : store)
        login.equipStore[p.equipId / 10 % 10].push_back(p);

    login.equipParts = {
        {kFragReady, kFragmentsNeeded}, {kFragFill, kFragHeld}, {kFragShort, kFragHeld}, {kFragUnknown, kFragHeld}};
    // Removes the refills from the bag, so that neither is held whatever the base fill gave.
    login.items.erase(1);
    login.items.erase(2);

    data.updateEquipGrid(login.equipGrid, data.m_vEquipGrid);
    data.updateEquipStore(login.equipStore);
    data.sortEquipPartStore();
}

void EquipPlayer::setStoreCount(CommData& data, int count) {
    std::map<int32_t, std::vector<ORVL::TEquipmentDb>>& store = data.m_stLoginData.equipStore;
    store.clear();
    for (int i = 0; i < count; ++i) {
        // The first two are the same piece; then every part and quality in turn.
        const int k = i == 0 ? 0 : i - 1;
        const int32_t part = k % 5 + 1;
        const int32_t quality = k / 5 % 5 + 1;
        store[part].push_back(piece(equipId(part, quality), 0));
    }
    data.updateEquipStore(store);
}

} // namespace tessel
