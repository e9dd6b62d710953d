#include "StandinMysteryShopScenario.h"

#include <map>
#include <string>

#include "ConfBuilder.h"
#include "ConfDefs.h"

namespace standin {

namespace standinmysteryshopscenario {

const int32_t kNotifyMysticShop = 21;
const int32_t kIngots = 1;
const int32_t kGems = 2;

// One slot of the change notice: type|id|count|price|currency|bought[|vip].
std::string slotText(int32_t type, int32_t id, int32_t count, int32_t price, int32_t currency, int32_t bought,
                     int32_t vip) {
    std::string text = std::to_string(type) + "|" + std::to_string(id) + "|" + std::to_string(count) + "|" +
                       std::to_string(price) + "|" + std::to_string(currency) + "|" + std::to_string(bought);
    return vip != 0 ? text + "|" + std::to_string(vip) : text;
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
        while (static_cast<int32_t>(c.vipPrivileges.size()) <= kPlayMysterySuperVip + 1) {
            ORVL::TVipPrivilegeCF row;
            row.vipLevel = static_cast<int32_t>(c.vipPrivileges.size());
            c.vipPrivileges.push_back(row);
        }
        for (ORVL::TVipPrivilegeCF& row : c.vipPrivileges)
            row.canSuperRefresh = row.vipLevel >= kPlayMysterySuperVip ? 1 : 0;
    });
    conf = b.build();
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["mystic_shop_refresh_consume_num"] = std::to_string(kPlayMysteryRefreshNeed);
        (*settings)["mystic_shop_super_refresh_consume_num"] = std::to_string(kPlayMysterySuperNeed);
        (*settings)["secret_shop_superrefresh_open_lv"] = std::to_string(kPlayMysterySuperOpenLevel);
    }
}

void addPlayMysteryShopPlayer(ORVL::TLoginDataOut& login) {
    login.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_CARD] = kPlayMysteryCards;
    login.items[ORVL::ITEMID_MYSTIC_SHOP_REFRESH_SUPERCARD] = kPlayMysterySuperCards;
}

ORVL::TGetMysticShopItemListParamOut playMysteryShopListReply(const ORVL::TConfData& conf, int32_t serverTime) {
    namespace k = standinmysteryshopscenario;
    ORVL::TGetMysticShopItemListParamOut out;
    out.serverTime = serverTime;
    out.refreshTime = serverTime - kPlayMysteryAge;
    const int32_t equipment = k::firstEquipment(conf);
    const int32_t general = k::firstGeneral(conf);
    std::map<int32_t, std::string>& slots = out.notify.changes[k::kNotifyMysticShop];
    slots[1] = k::slotText(ORVL::AWARD_ITEM, 1101, 5, 0, k::kGems, 0, 0);
    slots[2] = k::slotText(ORVL::AWARD_ITEM, 1102, 2, 30, k::kGems, 0, 0);
    slots[3] = k::slotText(ORVL::AWARD_PET, general, 1, 120, k::kIngots, 0, 0);
    slots[4] = k::slotText(ORVL::AWARD_BEAUTY, 1001, 1, 200, k::kIngots, 0, kPlayMysterySuperVip + 2);
    slots[5] = k::slotText(ORVL::AWARD_EQUIP_CHIP, equipment, 10, 40, k::kGems, 1, 0);
    slots[6] = k::slotText(ORVL::AWARD_EQUIP, equipment, 1, 80, k::kIngots, 0, 0);
    return out;
}

std::vector<ScenarioEntry> playMysteryShopReplies(int32_t serverTime) {
    ORVL::TBuyMysticShopItemParamOut bought;
    bought.serverTime = serverTime;
    ORVL::TGetMysticShopItemListParamOut renewed;
    renewed.serverTime = serverTime;
    renewed.refreshTime = serverTime - kPlayMysteryAge;
    return {recordReply(kMysteryShopCommands[1], bought), recordReply(kMysteryShopCommands[2], renewed)};
}

} // namespace standin
