// One typical mid-game player in a fresh model, grown from the small world: the
// same generals, items, sect, book, equipment and message template, now at agency
// level 30 and VIP 2, with the configuration rows the lookups of the player model
// and of ConfigManager read: species, fates, souls that compose, prestige levels,
// book levels and skills, a beauty, open levels, a three-map campaign, VIP rows,
// sale rows, honours, monsters and channel ranges. Tests fill a model with it and
// change in their case tables what a case is about. Tests only.
#pragma once

#include <cstdint>

#include "SmallWorld.h"

namespace tessel {

struct MidGamePlayer : SmallWorld {
    static constexpr int16_t kLevel = 30;
    static constexpr int32_t kVipLevel = 2;

    // General C sits on substitute slot 1. Species: A quality 3 in kSectId with fate
    // kFateId and signature equipment (weapon kSwordId, armour kArmourId); B quality 4;
    // C quality 2. The hero has no species row (its name is the player's).
    static constexpr int32_t kGeneralC = 5;
    static constexpr int32_t kGeneralAQuality = 3;
    static constexpr int32_t kGeneralBQuality = 4;

    // Souls: kSoulReady holds 30 of the 20 its quality-3 species needs; kSoulShort 5 of
    // 40 (quality 4); general B's own soul is held too (an owned general never composes).
    static constexpr int32_t kSoulReady = 11;
    static constexpr int32_t kSoulShort = 12;

    // Fate kFateId (hero and A): external attack + 12.5%.
    static constexpr int32_t kFateValue = 1250;

    // Item kItemId costs kItemPrice yuanbao and shows icon kItemIcon; item 305 has a row.
    static constexpr int32_t kItemPrice = 10;
    static constexpr int32_t kItemIcon = 5;
    // Equipment pictures of the sword and the armour.
    static constexpr int32_t kSwordPic = 6;
    static constexpr int32_t kArmourPic = 11;

    // Prestige levels of kSectId at 0, 100 and 300; the player holds kPrestige (50).
    // Book kBookId level 1 teaches skill kBookSkill.
    static constexpr int32_t kBookSkill = 1207;

    // Beauty kBeautyId is bound to general A.
    static constexpr int32_t kBeautyId = 1002;

    // Campaign: maps 1 and 2 in section 1 (5 levels each), map 3 in section 2 (6 levels).
    // Map 1 finished (5 passed), map 2 has kMap2Passed.
    static constexpr int32_t kMap2Passed = 3;

    // Zone sale kSaleId sells kItemId for kSalePrice yuanbao, kSaleDiscount inside
    // [kDiscountStart, kDiscountEnd). VIP packages of level 3 in the shared table: the
    // free gift kVipGiftSale and the package for sale kVipPackSale.
    static constexpr int32_t kSaleId = 101;
    static constexpr int32_t kSalePrice = 20;
    static constexpr int32_t kSaleDiscount = 15;
    static constexpr int32_t kDiscountStart = 1000000;
    static constexpr int32_t kDiscountEnd = 2000000;
    static constexpr int32_t kVipGiftSale = 202;
    static constexpr int32_t kVipPackSale = 201;

    // Error code kErrorCode has the text "体力不足".
    static constexpr int32_t kErrorCode = 1001;
    // Honour kHonourId of category 1, with a reach tip.
    static constexpr int32_t kHonourId = 10101;
    // Monster kMonsterId shows head picture 17.
    static constexpr int32_t kMonsterId = 101;

    static ORVL::TConfData conf();
    static ORVL::TProfileDb profile();
    static ORVL::TLoginDataOut loginData();
    // The small world's fill with the records above, and the honour progress: type
    // 10001 with an unclaimed level, 10002 all claimed, 20001 unclaimed.
    static void fill(CommData& data);
};

} // namespace tessel
