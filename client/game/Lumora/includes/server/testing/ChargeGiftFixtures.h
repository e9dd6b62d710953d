// Test fixtures of the first-charge gifts: a configuration row naming a day's
// package, package contents with a show order, the player's per-day gift
// states, and the two replies that carry them (the charge state, 237, and a
// gift taken, 238). For tests only; link records_testing.
#pragma once

#include <cstdint>
#include <map>

#include "ConfActivities.h"
#include "ConfItems.h"
#include "GiftMsg.h"
#include "ShopMsg.h"

namespace ORVL {
namespace fixtures {

TFirstChargeGiftCF firstChargeRow(int32_t packetId);
// One content of a package: the item (id, kind 1), its count and show order.
TPacketItemCF packetContent(int32_t itemId, int32_t count, int32_t showOrder);
// Gift states by day (1 to 3): true taken, false open; a day left out has no entry.
std::map<int32_t, TFirstChargeGiftDb> firstChargeStates(const std::map<int32_t, bool>& takenByDay);
TRefreshChargeInfoParamOut chargeInfoOut(const std::map<int32_t, TFirstChargeGiftDb>& gifts);
// The take's answer: tag 0 the packet id taken, with the states after it.
TGetChargeGiftParamOut chargeGiftOut(int32_t packetId, const std::map<int32_t, TFirstChargeGiftDb>& gifts);

} // namespace fixtures
} // namespace ORVL
