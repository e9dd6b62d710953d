/*
 * Builds the VIP screen's rows from a level or a list key by plain arithmetic, so a test can work
 * out the expected ids, prices and counts for itself. Sale rows, packets and banner lists are made
 * separately and joined only by the header's id functions: a sale row's itemId and a list's entry
 * are both keys of the packet map. addConf puts all the tables into a configuration, while
 * setCharged and setVip change only the player's side and can be called on their own.
 */
#include "VipFixtures.h"

#include <string>

#include "CommData.h"
#include "ConfActivities.h"
#include "ConfItems.h"
#include "ConfShop.h"
#include "LoginMsg.h"
#include "ProfileExt.h"
#include "SocialGameCommDef.h"

namespace tessel {

namespace vip_fixtures {

// Privilege texts by level modulo 5: one line, two, three ending in a newline, four, none.
const char* const kTexts[] = {"VIP特权一", "VIP特权一\nVIP特权二", "特权一\n特权二\n特权三\n",
                              "特权一\n特权二\n特权三\n特权四", ""};
// Base for the ids of packet contents. Each packet takes a block of ten from its last two digits:
// packet 9541 holds 10110, 10111 and 10112. Packets whose ids differ by a multiple of 100, or that
// hold more than ten contents, would share ids.
const int32_t kContentItem = 9700;

ORVL::TItemInfoCF item(int32_t id, const std::string& name) {
    ORVL::TItemInfoCF i;
    i.itemId = id;
    i.itemKind = 1;
    i.name = name;
    return i;
}

ORVL::TPacketInfoCF packet(int32_t id, int32_t contents) {
    ORVL::TPacketInfoCF p;
    p.item = item(id, "礼包" + std::to_string(id));
    // Counts rise from 1 with the position. The show orders run 3, 10, 6, 2, 9, 5 for six
    // contents, and stay distinct up to eleven because 7 and 11 share no factor.
    for (int32_t k = 0; k < contents; ++k) {
        ORVL::TPacketItemCF e;
        e.item = item(kContentItem + (id % 100) * 10 + k, "物品" + std::to_string(k));
        e.count = k + 1;
        // Distinct show orders, not in list order: 3 1 4 ... reversed by the banners.
        e.param3 = (k * 7 + 3) % 11;
        p.items.push_back(e);
    }
    return p;
}

} // namespace vip_fixtures

namespace vfx = vip_fixtures;

// Level 1 needs 150, level 2 needs 500 and level 12 needs 15000; a negative level counts as level
// 0.
int32_t VipFixtures::need(int32_t level) {
    return level <= 0 ? 0 : 100 * level * level + 50 * level;
}

// Level, need and text are overwritten on each copy, so values the caller sets for these three are
// lost. Levels 4 and 9 get the empty text.
std::vector<ORVL::TVipPrivilegeCF> VipFixtures::vipRows(const ORVL::TVipPrivilegeCF& privileges) {
    std::vector<ORVL::TVipPrivilegeCF> rows;
    for (int32_t level = 0; level <= kTopLevel; ++level) {
        ORVL::TVipPrivilegeCF row = privileges;
        row.vipLevel = level;
        row.chargeNeeded = need(level);
        row.privilegeText = vfx::kTexts[level % 5];
        rows.push_back(row);
    }
    return rows;
}

std::vector<ORVL::TVipPrivilegeCF> VipFixtures::vipRows() {
    return vipRows(ORVL::TVipPrivilegeCF());
}

std::vector<ORVL::TChargeCF> VipFixtures::charges() {
    // Gold in tens, so each price in yuan is whole: 6, 30, 60, 328 and 648.
    const int32_t amounts[] = {60, 300, 600, 3280, 6480};
    std::vector<ORVL::TChargeCF> rows;
    int32_t id = 1;
    for (int32_t amount : amounts) {
        // Drives both the first bonus and the mark, which must agree: 300 gives 300 extra at first
        // and 30 later, while 600 gives 120 and then 60.
        const bool doubled = amount == kDoubledA || amount == kDoubledB;
        ORVL::TChargeCF row;
        row.param0 = id;
        row.goldAmount = amount;
        row.bonus = amount / 10;
        // A first charge adds a fifth; a marked one doubles.
        row.firstBonus = doubled ? amount : amount / 5;
        row.picture = id - 1;
        row.doubleMark = doubled ? 1 : 0;
        rows.push_back(row);
        ++id;
    }
    return rows;
}

std::map<int32_t, ORVL::TSaleItemCF> VipFixtures::packages() {
    std::map<int32_t, ORVL::TSaleItemCF> rows;
    for (int32_t level = 1; level <= kTopLevel; ++level) {
        for (bool free : {true, false}) {
            // Level 7 gets its paid row alone, so the map holds 23 rows. Its free packet is still
            // built by packets(), with no sale row pointing to it.
            if (free && level == kNoFreeLevel)
                continue;
            ORVL::TSaleItemCF s;
            // Free ids lie below paid ones, so in key order level 5 meets 9505 before 9525.
            s.saleId = free ? freeSaleId(level) : paidSaleId(level);
            s.currencyType = 1;
            s.category = 3;
            s.itemId = free ? freePacket(level) : paidPacket(level);
            s.name = "VIP" + std::to_string(level) + (free ? "免费礼包" : "特惠礼包");
            s.iconId = "6";
            s.endTime = INT32_MAX;
            s.limitType = 2;
            s.buyLimit = 1;
            s.price = free ? 0 : paidPrice(level);
            s.vipLevel = level;
            rows[s.saleId] = s;
        }
    }
    return rows;
}

std::map<int32_t, ORVL::TPacketInfoCF> VipFixtures::packets() {
    std::map<int32_t, ORVL::TPacketInfoCF> out;
    for (int32_t level = 1; level <= kTopLevel; ++level) {
        out[freePacket(level)] = vfx::packet(freePacket(level), 3);
        out[paidPacket(level)] = vfx::packet(paidPacket(level), 4);
    }
    // Keys 0 to 13 give 3, 4, 5, 6, 3 and so on, so each size comes up at least three times.
    for (int32_t key = 0; key < kListKeys; ++key)
        out[listPacket(key)] = vfx::packet(listPacket(key), 3 + key % 4);
    return out;
}

std::map<int32_t, std::vector<int32_t>> VipFixtures::vipItemLists() {
    std::map<int32_t, std::vector<int32_t>> lists;
    for (int32_t key = 0; key < kListKeys; ++key)
        lists[key] = {listPacket(key)};
    return lists;
}

void VipFixtures::addConf(ORVL::TConfData& conf, int32_t zoneId) {
    conf.vipPrivileges = vipRows();
    conf.charges = charges();
    // The VIP packages are replaced too: a page takes the first of its level in key order.
    for (auto* table : {&conf.saleItems, &conf.saleItemsByZone[zoneId]}) {
        for (auto it = table->begin(); it != table->end();) {
            if (it->second.limitType == 2 && it->second.vipLevel >= 1)
                it = table->erase(it);
            else
                ++it;
        }
    }
    for (const auto& e : packages()) {
        conf.saleItems[e.first] = e.second;
        conf.saleItemsByZone[zoneId][e.first] = e.second;
    }
    for (const auto& e : packets())
        conf.packetInfos[e.first] = e.second;
    conf.vipItemLists = vipItemLists();
}

void VipFixtures::setCharged(ORVL::TLoginDataOut& login, bool charged) {
    // Cleared in both cases, so a login record that was already charged can be turned back into
    // one that never was.
    login.chargeCounts.clear();
    login.firstChargeTime = 0;
    if (!charged)
        return;
    login.firstChargeTime = kFirstChargeTime;
    // Counts are keyed by the offer's gold amount, not its id. One plain and one doubled offer are
    // used up, and 3280 is left without a count.
    login.chargeCounts[60] = 1;
    login.chargeCounts[kDoubledA] = 1;
}

// The two values are stored as given and not checked against each other; pass need(level) or more,
// below the next level's need, for a consistent player.
void VipFixtures::setVip(CommData& data, int32_t level, int32_t charged) {
    data.m_stProfile.vip.vipLvl = level;
    data.m_stProfile.vip.chargeTotal = charged;
}

} // namespace tessel
