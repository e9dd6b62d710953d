// The charge ledger of the stand-in's player: what a payment notice from the
// publisher stand-in credits (the order's extra "zoneid=Z&uin=U" and amount,
// once an order), and the answers of 117 (the VIP status) and 237 (the charge
// state) that the credited ledger gives from then on. Numbers are summed in 64
// bits and kept within int32. Plain data and functions; the scenario keeps one
// ledger under its lock.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ShopMsg.h"

namespace standin {

struct ChargeLedger {
    std::string uin;         // the player's uid in decimal, as the order's extra carries it
    // The scenario's server time (server seconds) when the ledger is set: its
    // clock, which dates the credits, runs on from there.
    int32_t serverTime = 0;
    int32_t chargeTotal = 0; // yuanBao charged so far
    int32_t vipLevel = 0;
    int32_t yuanBao = 0;                                   // the first balance
    int32_t yuanBaoExtra = 0;                              // the second balance
    int32_t firstChargeTime = 0;                           // server seconds; 0 before any charge
    std::map<int32_t, int32_t> chargeCounts;               // amount -> times charged
    std::vector<std::pair<int32_t, int32_t>> vipNeeds;     // (level, yuanBao charged it needs), in table order
    std::map<int32_t, std::pair<int32_t, int32_t>> offers; // amount -> (bonus, first-charge bonus)
    // JCE bytes of the 237 reply record the answers start from: its event fields
    // stay; the first credit marks its first-charge gifts 1 to 3 untaken.
    std::string chargeState;
    // The packet ids of first-charge days 1 to 3, in day order, that a take (238) names.
    std::vector<int32_t> giftPackets;
    // The order ids credited: a notice told again credits nothing.
    std::set<std::string> creditedOrders;
};

// A payment notice as posted: form fields "order" (the publisher's order id),
// "extra" (the order's extra information), "amount" (the yuanBao it bought)
// and "price" (the yuan paid, a decimal text).
struct PaymentNotice {
    std::string order;
    std::string extra;
    std::string zone, uin; // of the extra
    int64_t amount = 0;
    int64_t priceCents = 0; // hundredths of a yuan
};
// False with why for a body without an order id (1 to 64 bytes), an extra
// naming a uin, an amount or a price, or whose amount is not the ten yuanBao a
// yuan its price pays for.
bool parsePaymentNotice(const std::string& body, PaymentNotice& out, std::string& error);

enum class CreditResult { Credited, AlreadyCredited, Refused };

// Credits the order's amount at now (server seconds): the total, the level the
// table gives it (never lower), the first balance by the amount and the second
// by the offer's bonus (its first-charge bonus when never charged before;
// nothing for an amount no offer has), the amount's count, and, when it was 0,
// the first-charge time with first-charge gifts 1 to 3 untaken; the order is
// kept as credited. AlreadyCredited, changing nothing, for an order credited
// before; Refused with why, changing nothing, for an empty order id or an
// amount not above 0.
CreditResult creditCharge(ChargeLedger& ledger, const std::string& order, int64_t amount, int64_t now,
                          std::string& error);

// A take of the first-charge day whose packet is packetId: marks that day's gift
// taken in the charge state and gives 238's answer (tag 0 the packet id, the
// gifts after the take, the notify). False with why, changing nothing, before
// a first charge, for a packet of no day, or for a day without an open gift.
bool takeChargeGift(ChargeLedger& ledger, int64_t packetId, std::string& replyData, std::string& error);

// 237's record over the ledger's state record: its charge record and
// first-charge gifts with the ledger's counts, without a notify (the standing
// answer before any credit).
ORVL::TRefreshChargeInfoParamOut chargeStateRecord(const ChargeLedger& ledger);
// The reply records' JCE bytes after a credit: 117's notify (the VIP record,
// both balances, the first-charge time) and 237's record with the same notify.
std::string vipStatusReplyData(const ChargeLedger& ledger);
std::string chargeStateReplyData(const ChargeLedger& ledger);

// The ledger as the scenario file's "charge_ledger" object, and back; false with
// why on a field missing or of the wrong kind.
std::string chargeLedgerJson(const ChargeLedger& ledger);
bool chargeLedgerFromJson(const std::string& text, ChargeLedger& out, std::string& error);

} // namespace standin
