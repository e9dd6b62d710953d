#include "StandinVipScenario.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CampaignBuilder.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "StandinBagScenario.h"
#include "StandinMeetBeautyScenario.h"
#include "StandinPlayScenario.h"

namespace standin {

namespace standin_vip_scenario {

const char* const kTexts[] = {"VIP特权一", "VIP特权一\nVIP特权二", "特权一\n特权二\n特权三\n",
                              "特权一\n特权二\n特权三\n特权四", ""};
const int32_t kShopVipPackageLevel = 1;

// play's items that the packages hold, named by their rows in its configuration;
// a package of n contents takes n of them in turn, from its id's place on.
const int32_t kPackageItems[] = {
    tessel::CampaignBuilder::kAwardItem, kPlayBagPill, kPlayBoxKey, kPlayBoxItem, kPlayMeetItem,
    tessel::CampaignBuilder::kShovel};
const int32_t kPackageItemCount = static_cast<int32_t>(sizeof(kPackageItems) / sizeof(kPackageItems[0]));

ORVL::TPacketInfoCF packet(const ORVL::TConfData& conf, int32_t id, const std::string& name, int32_t contents) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (int32_t k = 0; k < contents && k < kPackageItemCount; ++k)
        items.push_back({kPackageItems[(id + k) % kPackageItemCount], k + 1});
    ORVL::TPacketInfoCF p = tessel::confPacket(id, items);
    p.item.name = name;
    for (size_t k = 0; k < p.items.size(); ++k) {
        auto named = conf.itemInfos.find(p.items[k].item.itemId);
        if (named != conf.itemInfos.end())
            p.items[k].item = named->second;
        // Distinct show orders, not in list order.
        p.items[k].param3 = static_cast<int32_t>((k * 7 + 3) % 11);
    }
    return p;
}

// The shop's usual ladder: gold the offer buys, shown with a tenth of it as its
// price in yuan (6, 30, 60, 328 and 648). Every charge adds a tenth, as the
// running activity's tip says; a first charge a fifth, the marked one doubles.
struct Offer {
    int32_t gold;
    int32_t bonus;
    int32_t firstBonus;
};
const Offer kOffers[] = {
    {60, 6, 12}, {300, 30, 60}, {kPlayDoubledCharge, 60, kPlayDoubledCharge}, {3280, 328, 656}, {6480, 648, 1296}};

std::string packageName(int32_t level, bool free) {
    return "VIP" + std::to_string(level) + (free ? "免费礼包" : "特惠礼包");
}

ORVL::TSaleItemCF package(int32_t level, bool free) {
    ORVL::TSaleItemCF s;
    s.saleId = free ? playVipFreeSale(level) : playVipPaidSale(level);
    s.currencyType = 1;
    s.category = 3;
    s.itemId = free ? playVipFreePacket(level) : playVipPaidPacket(level);
    s.name = packageName(level, free);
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
        conf.packetInfos[playVipFreePacket(level)] =
            svs::packet(conf, playVipFreePacket(level), svs::packageName(level, true), 3);
        conf.packetInfos[playVipPaidPacket(level)] =
            svs::packet(conf, playVipPaidPacket(level), svs::packageName(level, false), 4);
    }
    conf.charges.clear();
    int32_t id = 1;
    for (const svs::Offer& offer : svs::kOffers) {
        ORVL::TChargeCF row;
        row.param0 = id;
        row.goldAmount = offer.gold;
        row.bonus = offer.bonus;
        row.firstBonus = offer.firstBonus;
        row.picture = id - 1;
        row.doubleMark = offer.gold == kPlayDoubledCharge ? 1 : 0;
        conf.charges.push_back(row);
        ++id;
    }
    for (int32_t key = 0; key < kPlayVipListKeys; ++key) {
        conf.packetInfos[playVipListPacket(key)] =
            svs::packet(conf, playVipListPacket(key), "VIP" + std::to_string(key) + "礼包", 3 + key % 4);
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

ORVL::TBuySaleItemParamOut playVipFreeGiftReply(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login,
                                                int32_t level) {
    const int32_t kItemType = 1; // a plain item, shown as an item award
    ORVL::TBuySaleItemParamOut out;
    out.buyResult.saleItemId = playVipFreeSale(level);
    out.buyResult.buyStatus.boughtCount = svs::package(level, true).buyLimit;
    const auto packet = conf.packetInfos.find(playVipFreePacket(level));
    if (packet == conf.packetInfos.end())
        return out;
    for (const ORVL::TPacketItemCF& row : packet->second.items) {
        ORVL::TItemChangeLog change;
        change.itemId = row.item.itemId;
        change.changeCount = row.count;
        change.itemType = kItemType;
        const auto held = login.items.find(row.item.itemId);
        change.newCount = static_cast<int32_t>(
            std::min<int64_t>(int64_t{held == login.items.end() ? 0 : held->second} + row.count, INT32_MAX));
        out.buyResult.itemChanges.push_back(change);
    }
    return out;
}

std::vector<ScenarioEntry> playVipReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out = {recordReply(kVipCommands[0], ORVL::TGetChargeOrderIdParamOut()),
                                      bareReply(kVipCommands[1], ORVL::TDataNotify())};
    for (int32_t level = 1; level <= kPlayVipTopLevel; ++level)
        out.push_back(keyedBy(1, std::to_string(playVipFreeSale(level)),
                              recordReply(kVipCommands[2], playVipFreeGiftReply(conf, login, level))));
    return out;
}

} // namespace standin
