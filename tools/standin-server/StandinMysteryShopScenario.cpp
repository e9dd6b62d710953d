/*
 * Offers six goods in the mystery shop and answers buying one, listing them and renewing the list.
 * The goods are worked out afresh from the configuration by each function that needs them, so the
 * player's profile, the list and the purchase answers agree only while its equipment and generals
 * stay the same. Purchases are answered per slot with the changed slot, the money left and, for
 * items, the new count; other requests to buy fall to one refusal.
 */
#include "StandinMysteryShopScenario.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "ConfBuilder.h"
#include "ConfDefs.h"

namespace standin {

const char kPlayMysteryRefusedText[] = "该货物已无法购买";

namespace standinmysteryshopscenario {

// The first key of a notice's changes is one of the kNotify numbers; the second is a slot, a
// profile field or an item id, depending on the first.
const int32_t kNotifyMysticShop = 21;
const int32_t kNotifyProfile = 1;
const int32_t kProfileTokens = 62;
const int32_t kNotifyItems = 2;
const int32_t kYuanBaoItem = 10001;
const uint32_t kCmdBuy = 202;
const int kTagSlot = 1;
const int32_t kIngots = 1;
const int32_t kGems = 2;

// One slot of the change notice: type|id|count|price|currency|bought[|vip].
std::string slotText(const ORVL::TMysticShopItemDB& good) {
    std::string text = std::to_string(good.awardType) + "|" + std::to_string(good.awardId) + "|" +
                       std::to_string(good.count) + "|" + std::to_string(good.price) + "|" +
                       std::to_string(good.priceType) + "|" + std::to_string(good.sold);
    // The vip field is left out when it is 0, so slot 2 ends in 30|2|0 (price, gems, not bought),
    // while slot 4 has a seventh field with its vip level.
    return good.aux6 != 0 ? text + "|" + std::to_string(good.aux6) : text;
}

ORVL::TMysticShopItemDB good(int32_t type, int32_t id, int32_t count, int32_t price, int32_t currency, int16_t sold,
                             int32_t vip) {
    ORVL::TMysticShopItemDB g;
    g.awardType = type;
    g.awardId = id;
    g.count = count;
    g.price = price;
    g.priceType = currency;
    g.sold = sold;
    g.aux6 = vip;
    return g;
}

// The first configured equipment piece, 0 without one.
int32_t firstEquipment(const ORVL::TConfData& conf) {
    for (const auto& [id, row] : conf.equipments)
        if (id > 0 && !row.name.empty())
            return id;
    return 0;
}

// The first configured general whose id reads as a general's (ids 1001 to 1999
// read as items), 0 without one.
int32_t firstGeneral(const ORVL::TConfData& conf) {
    for (const auto& [id, row] : conf.speciesInfos)
        if (id > 0 && (id < 1001 || id > 1999) && !row.petName.empty())
            return id;
    return 0;
}

} // namespace standinmysteryshopscenario

void addPlayMysteryShopConf(ORVL::TConfData& conf) {
    tessel::ConfBuilder b(conf);
    b.item(ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD, "刷新符")
        .item(ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD, "高级刷新符");
    b.edit([](ORVL::TConfData& c) {
        c.itemInfos[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD].yuanBaoPrice = kPlayMysteryCardPrice;
        c.itemInfos[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD].yuanBaoPrice = kPlayMysterySuperCardPrice;
        // A new row's vip level is its index, and rows are added until the one after
        // kPlayMysterySuperVip exists. With a super vip of 5, an empty table would grow to seven
        // rows, levels 0 to 6.
        while (static_cast<int32_t>(c.vipPrivileges.size()) <= kPlayMysterySuperVip + 1) {
            ORVL::TVipPrivilegeCF row;
            row.vipLevel = static_cast<int32_t>(c.vipPrivileges.size());
            c.vipPrivileges.push_back(row);
        }
        for (ORVL::TVipPrivilegeCF& row : c.vipPrivileges)
            row.canSuperRefresh = row.vipLevel >= kPlayMysterySuperVip ? 1 : 0;
    });
    // This replaces conf as a whole, so the settings and the error text are written afterwards.
    // The pointers below are also taken only now, since the assignment could leave earlier ones
    // into the zones dangling.
    conf = b.build();
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["mystic_shop_refresh_consume_num"] = std::to_string(kPlayMysteryRefreshNeed);
        (*settings)["mystic_shop_super_refresh_consume_num"] = std::to_string(kPlayMysterySuperNeed);
        (*settings)["secret_shop_superrefresh_open_lv"] = std::to_string(kPlayMysterySuperOpenLevel);
    }
    conf.errorMessages[kPlayMysteryRefusedCode] = kPlayMysteryRefusedText;
}

// The goods name configured equipment and a configured general, so conf must already hold them;
// otherwise those slots carry id 0.
void addPlayMysteryShopPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login, const ORVL::TConfData& conf) {
    login.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD] = kPlayMysteryCards;
    login.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD] = kPlayMysterySuperCards;
    profile.mysticShopItems = playMysteryShopGoods(conf);
}

// The slots cover the different cases: 1 is free, 2 costs gems, 3 and 6 ingots, 4 asks a vip level
// two above kPlayMysterySuperVip, and 5 is already bought.
std::map<int32_t, ORVL::TMysticShopItemDB> playMysteryShopGoods(const ORVL::TConfData& conf) {
    namespace k = standinmysteryshopscenario;
    const int32_t equipment = k::firstEquipment(conf);
    const int32_t general = k::firstGeneral(conf);
    return {
        {1, k::good(ORVL::AWARD_ITEM, 1101, 5, 0, k::kGems, 0, 0)},
        {2, k::good(ORVL::AWARD_ITEM, 1102, 2, 30, k::kGems, 0, 0)},
        {3, k::good(ORVL::AWARD_PET, general, 1, 120, k::kIngots, 0, 0)},
        {4, k::good(ORVL::AWARD_BEAUTY, 1001, 1, 200, k::kIngots, 0, kPlayMysterySuperVip + 2)},
        {5, k::good(ORVL::AWARD_EQUIP_CHIP, equipment, 10, 40, k::kGems, 1, 0)},
        {6, k::good(ORVL::AWARD_EQUIP, equipment, 1, 80, k::kIngots, 0, 0)},
    };
}

ORVL::TGetMysticShopItemListParamOut playMysteryShopListReply(const ORVL::TConfData& conf, int32_t serverTime) {
    namespace k = standinmysteryshopscenario;
    ORVL::TGetMysticShopItemListParamOut out;
    out.serverTime = serverTime;
    // The last refresh lies kPlayMysteryAge before the server time; atPlayMysteryShopNow repeats
    // this distance and has to change with it.
    out.refreshTime = serverTime - kPlayMysteryAge;
    for (const auto& [slot, good] : playMysteryShopGoods(conf))
        out.notify.changes[k::kNotifyMysticShop][slot] = k::slotText(good);
    return out;
}

std::vector<ScenarioEntry> playMysteryShopReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                  const ORVL::TLoginDataOut& login, int32_t serverTime) {
    namespace k = standinmysteryshopscenario;
    std::vector<ScenarioEntry> out;
    for (const auto& [slot, offer] : playMysteryShopGoods(conf)) {
        const bool gems = offer.priceType != k::kIngots;
        // Gems are counted in the profile and ingots in the login data. Each answer starts from
        // these holdings, so it does not take an earlier purchase into account.
        const int64_t held = gems ? profile.tokenCount : login.yuanBao;
        // A slot that is bought, asks a higher vip level or costs more than is held gets no answer
        // of its own and falls to the refusal. The free slot 1 passes even with no gems.
        if (offer.sold != 0 || offer.aux6 > profile.vip.vipLvl || held < offer.price)
            continue;
        ORVL::TBuyMysticShopItemParamOut bought;
        bought.serverTime = serverTime;
        ORVL::TMysticShopItemDB sold = offer;
        sold.sold = 1;
        bought.notify.changes[k::kNotifyMysticShop][slot] = k::slotText(sold);
        // The notice carries the balance after the purchase: 100 gems less slot 2's price of 30
        // gives "70". A price below 0 counts as 0, so buying never adds money.
        const std::string left = std::to_string(held - std::max(0, offer.price));
        if (gems)
            bought.notify.changes[k::kNotifyProfile][k::kProfileTokens] = left;
        else
            bought.notify.changes[k::kNotifyItems][k::kYuanBaoItem] = left;
        // Only items have a count to report, the one held plus the one bought: 3 of item 1102
        // become "5" with slot 2. For other awards the notice tells just the slot and the money.
        if (offer.awardType == ORVL::AWARD_ITEM) {
            const auto items = login.items.find(offer.awardId);
            bought.notify.changes[k::kNotifyItems][offer.awardId] =
                std::to_string(int64_t{items == login.items.end() ? 0 : items->second} + offer.count);
        }
        out.push_back(keyedBy(k::kTagSlot, std::to_string(slot), atNow(0, 0, recordReply(k::kCmdBuy, bought))));
    }
    ORVL::TBuyMysticShopItemParamOut refused;
    refused.serverTime = serverTime;
    // Not keyed by a slot, unlike the answers above, so it serves the slots that were skipped.
    out.push_back(atNow(0, 0, recordReply(k::kCmdBuy, refused, kPlayMysteryRefusedCode)));
    ORVL::TGetMysticShopItemListParamOut renewed;
    renewed.serverTime = serverTime;
    renewed.refreshTime = serverTime - kPlayMysteryAge;
    // The command is taken by its position in kMysteryShopCommands, so reordering that array
    // changes what is answered here. The notice stays empty: the renewal brings new times and no
    // changed slots.
    out.push_back(atPlayMysteryShopNow(recordReply(kMysteryShopCommands[2], renewed)));
    return out;
}

ScenarioEntry atPlayMysteryShopNow(ScenarioEntry listReply) {
    // The offsets are those the list record is built with: 0 for the server time, -kPlayMysteryAge
    // for the refresh time.
    return atNow(0, 0, atNow(1, -kPlayMysteryAge, std::move(listReply)));
}

} // namespace standin
