/*
 * Builds the mystery shop's state in two independent halves: addConf writes goods rows, card
 * prices, VIP rows and settings, while addPlayer writes offers, balances, cards and levels. Both
 * take their values from the header's constants, which ties the player's VIP and level to the
 * limits in the configuration. A model needs both halves before its offers can be matched with
 * rows.
 */
#include "ShopMysteryFixtures.h"

#include <string>
#include <vector>

#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ORVLDef.h"

namespace tessel {

// The VIP bound is carried in aux6, and 0, the default, is what offers without one get. A non-zero
// sold marks the offer as bought.
ORVL::TMysticShopItemDB MysteryShopFixtures::offer(int32_t type, int32_t id, int32_t count, int32_t price,
                                                   int32_t currency, int16_t sold, int32_t vip) {
    ORVL::TMysticShopItemDB o;
    o.awardType = type;
    o.awardId = id;
    o.count = count;
    o.price = price;
    o.priceType = currency;
    o.sold = sold;
    o.aux6 = vip;
    return o;
}

// Keyed by slot. Priced in ingots are slots 3, 5 and 11, the rest in gems. The ids of slots 8 and
// 11 get no row from addConf: 20005 stands for general 5, and 4653 is the piece without a row.
std::map<int32_t, ORVL::TMysticShopItemDB> MysteryShopFixtures::offers() {
    const int32_t gems = 2;
    const int32_t ingots = 1;
    return {
        {kFreeSlot, offer(ORVL::AWARD_ITEM, kItem, 5, 0, gems)},
        {kGemSlot, offer(ORVL::AWARD_ITEM, kItem, 2, kGemPrice, gems)},
        {kIngotSlot, offer(ORVL::AWARD_EQUIP, kEquip, 1, kIngotPrice, ingots)},
        {kGeneralSlot, offer(ORVL::AWARD_PET, kGeneral, 1, 80, gems)},
        {kBeautySlot, offer(ORVL::AWARD_BEAUTY, kBeauty, 1, 200, ingots, 0, kSuperVip)},
        {kChipSlot, offer(ORVL::AWARD_EQUIP_CHIP, kEquip, 10, 40, gems)},
        {kBoughtSlot, offer(ORVL::AWARD_ITEM, kItem, 1, 20, gems, 1)},
        {kStandsSlot, offer(ORVL::AWARD_ITEM, kGeneralItem, 3, 60, gems)},
        {kSilverSlot, offer(ORVL::AWARD_MONEY, 0, 5000, 10, gems)},
        {kVitSlot, offer(ORVL::AWARD_VIT, 0, 20, 10, gems)},
        {kUnknownSlot, offer(ORVL::AWARD_EQUIP, kUnknownEquip, 1, 90, ingots)},
    };
}

void MysteryShopFixtures::addConf(ORVL::TConfData& conf) {
    // The contents of conf are given up here, so it must not be read again until the built result
    // is assigned back at the end.
    ConfBuilder b(std::move(conf));
    b.item(ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD, "刷新符")
        .item(ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD, "高级刷新符");
    b.item(kItem, "还魂丹");
    b.species(kGeneral, "令狐冲", 4);
    b.equipment(kEquip, "青锋剑", 3, 1);
    b.beauty(kBeauty, "钟灵", 5);
    b.edit([](ORVL::TConfData& c) {
        c.itemInfos[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD].yuanBaoPrice = kCardPrice;
        c.itemInfos[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD].yuanBaoPrice = kSuperCardPrice;
        c.itemInfos[kItem].iconId = "30";
        // Rows up to one past the super refresh's level; the privilege holds from it on.
        while (static_cast<int32_t>(c.vipPrivileges.size()) <= kSuperVip + 1) {
            ORVL::TVipPrivilegeCF row;
            // The size before the push is the new row's level, which keeps index and level equal.
            // An empty table grows to levels 0 to 4, and one with five rows or more gets none
            // added.
            row.vipLevel = static_cast<int32_t>(c.vipPrivileges.size());
            c.vipPrivileges.push_back(row);
        }
        // Runs over rows that were there before too, so their own flag is overwritten: level 2
        // gets 0, levels 3 and 4 get 1.
        for (ORVL::TVipPrivilegeCF& row : c.vipPrivileges)
            row.canSuperRefresh = row.vipLevel >= kSuperVip ? 1 : 0;
        // Settings exist once in general and once for each zone, and all copies get the same
        // values, so the result does not depend on which one is read. The pointers refer into c,
        // so no zone may be added or removed while they are in use.
        std::vector<std::map<std::string, std::string>*> sets = {&c.commConf};
        for (auto& zone : c.commConfByZone)
            sets.push_back(&zone.second);
        for (auto* settings : sets) {
            (*settings)[ORVLDef::MYSTIC_SHOP_REFRESH_INTERVAL] = std::to_string(kInterval);
            (*settings)[ORVLDef::MYSTIC_SHOP_REFRESH_CONSUME_NUM] = std::to_string(kRefreshNeed);
            (*settings)[ORVLDef::MYSTIC_SHOP_SUPER_REFRESH_CONSUME_NUM] = std::to_string(kSuperNeed);
            (*settings)[ORVLDef::SECRET_SHOP_SUPERREFRESH_OPEN_LV] = std::to_string(kSuperOpenLevel);
        }
    });
    conf = b.build();
}

void MysteryShopFixtures::addPlayer(CommData& data) {
    ORVL::TProfileDb& profile = data.m_stProfile;
    profile.mysticShopItems = offers();
    // Half an interval back, 3600 / 2 = 1800 seconds, which leaves another 1800 until a full
    // interval has passed. It is taken from the model's server time, so set that before this call.
    profile.mysteryShopRefreshTime = data.getServerNow() - kInterval / 2;
    profile.tokenCount = kGems;
    // VIP 2 is one below kSuperVip, so this player's level has no super refresh privilege,
    // although level 40 is past kSuperOpenLevel.
    profile.vip.vipLvl = kVip;
    profile.avatarLvl = kLevel;
    data.m_stLoginData.yuanBao = kIngots;
    data.m_stLoginData.yuanBaoExtra = kIngotsExtra;
    data.m_stLoginData.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD] = kCards;
    data.m_stLoginData.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD] = kSuperCards;
}

} // namespace tessel
