// The VIP screen's fixtures, added on any configuration and player: the VIP
// table for levels 0 to 12 (rising needs, privilege texts of one to four lines,
// one ending in a newline, one empty), a free and a paid VIP package with its
// packet for levels 1 to 12 (none free at kNoFreeLevel), the charge offers of
// 60, 300, 600, 3280 and 6480 gold (300 and 3280 doubled on their first
// charge), the banner package lists for keys 0 to 13 (packets of three to six
// contents with distinct show orders), and the enter-game data of a player who
// never charged or charged before. Ids are in the 95xx range, clear of the other fixtures.
// Tests only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace ORVL {
struct TChargeCF;
struct TConfData;
struct TLoginDataOut;
struct TPacketInfoCF;
struct TSaleItemCF;
struct TVipPrivilegeCF;
} // namespace ORVL

namespace tessel {

class CommData;

struct VipFixtures {
    static constexpr int32_t kTopLevel = 12;
    static constexpr int32_t kNoFreeLevel = 7;
    static constexpr int32_t kListKeys = 14; // keys 0 to 13
    static constexpr int32_t kDoubledA = 300;
    static constexpr int32_t kDoubledB = 3280;
    static constexpr int32_t kFirstChargeTime = 1797400000;

    // Charged yuanBao needed for a level: 0 for level 0, then rising.
    static int32_t need(int32_t level);
    static int32_t freeSaleId(int32_t level) { return 9500 + level; }
    static int32_t paidSaleId(int32_t level) { return 9520 + level; }
    static int32_t freePacket(int32_t level) { return 9540 + level; }
    static int32_t paidPacket(int32_t level) { return 9560 + level; }
    static int32_t listPacket(int32_t key) { return 9580 + key; }
    static int32_t paidPrice(int32_t level) { return 100 * level; }

    // Rows for levels 0 to kTopLevel, in level order, each carrying privileges' copy.
    static std::vector<ORVL::TVipPrivilegeCF> vipRows(const ORVL::TVipPrivilegeCF& privileges);
    static std::vector<ORVL::TVipPrivilegeCF> vipRows();
    static std::vector<ORVL::TChargeCF> charges();
    // The VIP packages' sale rows (limit type 2, price 0 free, else a price) by sale id.
    static std::map<int32_t, ORVL::TSaleItemCF> packages();
    // The packets of the VIP packages and the banner lists.
    static std::map<int32_t, ORVL::TPacketInfoCF> packets();
    static std::map<int32_t, std::vector<int32_t>> vipItemLists();

    // Everything above put into conf (the VIP table and the VIP packages, sale
    // rows of limit type 2 for a level from 1, replaced; the rest added), the
    // packages also into the zone's sale table.
    static void addConf(ORVL::TConfData& conf, int32_t zoneId);
    // The enter-game data's charge fields: none for a player who never charged,
    // else the first-charge time and one charge of 60 and of kDoubledA.
    static void setCharged(ORVL::TLoginDataOut& login, bool charged);
    // The player's VIP record: level and charged total.
    static void setVip(CommData& data, int32_t level, int32_t charged);
};

} // namespace tessel
