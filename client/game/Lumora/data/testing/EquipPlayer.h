// The panel player outfitted for the equipment screens: equipment rows of every
// part and quality, a general whose signature list names pieces under their own
// part and under another, a store with two identical pieces, a worn grid with an
// empty slot, fragments that compose, fill up or fall short, the melt and pool
// settings, map 16 passed, VIP rows for the book-slot, fill-up and strengthening
// privileges, and the stamina and energy refills with their discounted sale rows.
// Tests fill a model with it and change in their cases what a case is about; a
// feature grows its own rows in conf() or fill() in places of its own. Tests only.
#pragma once

#include <cstdint>

#include "PanelPlayer.h"

namespace tessel {

// The id of the fixture's equipment row of a part (1 to 5) and quality (1 to 5).
constexpr int32_t equipPieceId(int32_t part, int32_t quality) {
    return 100 + 10 * part + quality;
}

struct EquipPlayer : PanelPlayer {
    // Equipment rows: one of every part (1 to 5) and quality (1 to 5), with
    // id equipId(part, quality) (equipPieceId), picture picture(part, quality) (a
    // sub-action of the project's equipment pictures), first attribute of type
    // part and value 10 x quality, second attribute of type part % 5 + 1 and value
    // 5 x quality, except quality 1, which has none (value 0). Base price 100 for
    // weapons (part 1), 101 for the other parts. Quality-5 rows carry skill kEquipSkill.
    static constexpr int32_t equipId(int32_t part, int32_t quality) { return equipPieceId(part, quality); }
    static constexpr int32_t picture(int32_t part, int32_t quality) { return (part - 1) * 2 + (quality > 3 ? 1 : 0); }
    static constexpr int32_t kWeaponBasePrice = 100;
    static constexpr int32_t kOtherBasePrice = 101;
    static constexpr int32_t kEquipSkill = 1501;
    // Descriptions: kShortDescEquip has one of 5 bytes ("a" and two GBK characters),
    // kSixByteDescEquip one of 6 bytes (three GBK characters); the others are longer.
    static constexpr int32_t kShortDescEquip = equipPieceId(2, 1);
    static constexpr int32_t kSixByteDescEquip = equipPieceId(2, 2);
    static constexpr const char* kSixByteDesc = "名剑谱";

    // General A (team slot 2) lists, besides the small world's sword and armour,
    // kOwnPartEquip under its own part (1) and kOtherPartEquip (part 3) under part 1.
    static constexpr int32_t kOwnPartEquip = equipPieceId(1, 4);
    static constexpr int32_t kOtherPartEquip = equipPieceId(3, 4);

    // Worn grid: the hero (team slot 1) wears one piece on every part, kHeroWorn[part - 1]
    // at level kHeroWornLevel[part - 1]; general A (slot 2) wears kOwnPartEquip at level
    // kAWeaponLevel on part 1 and nothing on parts 2 to 5.
    static constexpr int32_t kHeroWorn[5] = {equipPieceId(1, 5), equipPieceId(2, 3), equipPieceId(3, 2),
                                             equipPieceId(4, 4), equipPieceId(5, 1)};
    static constexpr int32_t kHeroWornLevel[5] = {5, 3, 1, 0, 0};
    static constexpr int32_t kAWeaponLevel = 2;

    // Store: kStoreSize pieces over every part; the first two are identical (kTwinEquip
    // at level 0, part 1). setStoreCount fills it with any number up to 50 (full).
    static constexpr int32_t kStoreSize = 12;
    static constexpr int32_t kTwinEquip = equipPieceId(1, 3);

    // Fragments, held by the id of the equipment they compose into, with base rules
    // (keyed 0) needing kFragmentsNeeded:
    // kFragReady: kFragmentsNeeded held, composes; kFragFill (quality 2): kFragHeld held,
    // with a fill-up rule keyed kFragmentsNeeded - kFragHeld (7) at kFillPrice yuanbao;
    // kFragShort: kFragHeld held, a fill-up rule keyed 5 only; kFragUnknown: no
    // equipment row and no rule, kFragHeld held.
    static constexpr int32_t kFragReady = equipPieceId(2, 4);
    static constexpr int32_t kFragFill = equipPieceId(4, 2);
    static constexpr int32_t kFragShort = equipPieceId(5, 3);
    static constexpr int32_t kFragUnknown = 999;
    static constexpr int32_t kFragmentsNeeded = 10;
    static constexpr int32_t kFragHeld = 3;
    static constexpr int32_t kFillPrice = 70;

    // Settings: "forge_gold_switch" "1", "open_lottery_equip_lvl" kMeltOpenLevel and
    // "equippool_openlvl_hp" kPoolOpenLevel, both reached at the player's level 30; map
    // 16 passed beyond stage 4 (kMap16Passed stages).
    static constexpr int32_t kMeltOpenLevel = 25;
    static constexpr int32_t kPoolOpenLevel = 28;
    static constexpr int32_t kMap16Passed = 5;

    // VIP rows 0 to 3 (the player is VIP 2): the book-slot unlock (privilege 3) from
    // VIP 1, the fill-up compose (privilege 4) from VIP 2, strengthening levels beyond
    // the cap (privilege 13) kVipExtra[level].
    static constexpr int32_t kVipExtra[4] = {0, 0, 5, 10};

    // Refills: item 1 (stamina) and item 2 (energy) name their sale rows kStaminaSale and
    // kEnergySale in tag 18; both sell for kRefillPrice yuanbao (currency 1), or
    // kRefillDiscount inside [kSaleStart, kSaleEnd) server seconds. None is held.
    static constexpr int32_t kStaminaSale = 401;
    static constexpr int32_t kEnergySale = 402;
    static constexpr int32_t kRefillPrice = 50;
    static constexpr int32_t kRefillDiscount = 30;
    static constexpr int32_t kSaleStart = 1000000;
    static constexpr int32_t kSaleEnd = 1200000;

    static ORVL::TConfData conf();
    static void fill(CommData& data);
    // Replaces the store with count pieces cycling over every part and quality, the
    // first two identical, and rebuilds the views.
    static void setStoreCount(CommData& data, int count);
};

} // namespace tessel
