#include "StandinVipScenario.h"

#include <algorithm>
#include <string>

#include "CampaignBuilder.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "StandinPlayScenario.h"

namespace standin {

namespace standin_vip_scenario {

const char* const kTexts[] = {"VIP特权一", "VIP特权一\nVIP特权二", "特权一\n特权二\n特权三\n",
                              "特权一\n特权二\n特权三\n特权四", ""};
const int32_t kChargeAmounts[] = {6, 60, 300, 648, 3280};
const int32_t kShopVipPackageLevel = 1;
const int32_t kPackageItem = tessel::CampaignBuilder::kAwardItem;

ORVL::TPacketInfoCF packet(int32_t id, int32_t contents) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (int32_t k = 0; k < contents; ++k)
        items.push_back({kPackageItem, k + 1});
    ORVL::TPacketInfoCF p = tessel::confPacket(id, items);
    // Distinct show orders, not in list order.
    for (size_t k = 0; k < p.items.size(); ++k)
        p.items[k].param3 = static_cast<int32_t>((k * 7 + 3) % 11);
    return p;
}

ORVL::TSaleItemCF package(int32_t level, bool free) {
    ORVL::TSaleItemCF s;
    s.saleId = free ? playVipFreeSale(level) : playVipPaidSale(level);
    s.currencyType = 1;
    s.category = 3;
    s.itemId = free ? playVipFreePacket(level) : playVipPaidPacket(level);
    s.name = "VIP" + std::to_string(level) + (free ? "免费礼包" : "特惠礼包");
    s.iconId = "72";
    s.endTime = INT32_MAX;
    s.limitType = 2;
    s.buyLimit = 1;
    s.price = free ? 0 : 100 * level;
    s.vipLevel = level;
    // Sold by the VIP pages, not listed by the shop.
    s.listing = 0;
    return s;
}

} // namespace standin_vip_scenario

namespace svs = standin_vip_scenario;

void addPlayVipConf(ORVL::TConfData& conf) {
    auto& rows = conf.vipPrivileges;
    ORVL::TVipPrivilegeCF own;
    // The privileges the player holds: the last row at or below its level, in list order.
    for (const ORVL::TVipPrivilegeCF& row : rows)
        if (row.vipLevel <= kPlayVipLevel)
            own = row;
    for (int32_t level = 0; level <= kPlayVipTopLevel; ++level) {
        auto it =
            std::find_if(rows.begin(), rows.end(), [&](const ORVL::TVipPrivilegeCF& r) { return r.vipLevel == level; });
        if (it == rows.end()) {
            ORVL::TVipPrivilegeCF row = level > kPlayVipLevel ? own : ORVL::TVipPrivilegeCF();
            row.vipLevel = level;
            rows.push_back(row);
            it = rows.end() - 1;
        }
        it->chargeNeeded = kPlayVipNeeds[level];
        it->privilegeText = svs::kTexts[level % 5];
    }
    for (int32_t level = 1; level <= kPlayVipTopLevel; ++level) {
        for (bool free : {true, false}) {
            if (!free && level == svs::kShopVipPackageLevel)
                continue;
            const ORVL::TSaleItemCF row = svs::package(level, free);
            conf.saleItems[row.saleId] = row;
            // The client reads its zone's table in place of the shared one; unlisted, the shop shows none of them.
            for (auto& zone : conf.saleItemsByZone)
                zone.second[row.saleId] = row;
        }
        conf.packetInfos[playVipFreePacket(level)] = svs::packet(playVipFreePacket(level), 3);
        conf.packetInfos[playVipPaidPacket(level)] = svs::packet(playVipPaidPacket(level), 4);
    }
    conf.charges.clear();
    int32_t id = 1;
    for (int32_t amount : svs::kChargeAmounts) {
        ORVL::TChargeCF row;
        row.param0 = id;
        row.goldAmount = amount;
        row.bonus = amount / 10;
        row.firstBonus = amount;
        row.picture = id - 1;
        row.doubleMark = amount == 60 ? 1 : 0;
        conf.charges.push_back(row);
        ++id;
    }
    for (int32_t key = 0; key < kPlayVipListKeys; ++key) {
        conf.packetInfos[playVipListPacket(key)] = svs::packet(playVipListPacket(key), 3 + key % 4);
        conf.vipItemLists[key] = {playVipListPacket(key)};
    }
    addPlayChargeActiveTip(conf);
}

void addPlayChargeActiveTip(ORVL::TConfData& conf) {
    ORVL::TChargeActiveCF tip;
    tip.text = kPlayChargeTipText;
    tip.endTime = kPlayChargeTipEnd;
    conf.chargeActives2.push_back(tip);
}

std::vector<ScenarioEntry> playVipReplies() {
    return {recordReply(kVipCommands[0], ORVL::TGetChargeOrderIdParamOut()),
            bareReply(kVipCommands[1], ORVL::TDataNotify())};
}

} // namespace standin
