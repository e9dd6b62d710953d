/*
 * Each maker starts from a default-constructed record and sets only a few members, so the rest
 * keep their defaults. The map firstChargeStates returns has the type both reply makers take, so
 * one set of states can fill either reply.
 */
#include "ChargeGiftFixtures.h"

#include <string>

namespace ORVL {
namespace fixtures {

TFirstChargeGiftCF firstChargeRow(int32_t packetId) {
    TFirstChargeGiftCF row;
    row.packetId = packetId;
    return row;
}

TPacketItemCF packetContent(int32_t itemId, int32_t count, int32_t showOrder) {
    TPacketItemCF content;
    content.item.itemId = itemId;
    content.item.itemKind = 1;
    content.item.name = "物品" + std::to_string(itemId);
    content.count = count;
    // The show order travels in param3.
    content.param3 = showOrder;
    return content;
}

std::map<int32_t, TFirstChargeGiftDb> firstChargeStates(const std::map<int32_t, bool>& takenByDay) {
    std::map<int32_t, TFirstChargeGiftDb> out;
    for (const auto& [day, taken] : takenByDay) {
        // The day is both the map key and aux0, so the two agree: {1: true, 3: false} gives entry
        // 1 with claimed 1 and entry 3 with claimed 0.
        out[day].aux0 = day;
        out[day].claimed = taken ? 1 : 0;
    }
    return out;
}

TRefreshChargeInfoParamOut chargeInfoOut(const std::map<int32_t, TFirstChargeGiftDb>& gifts) {
    TRefreshChargeInfoParamOut out;
    out.firstChargeGifts = gifts;
    return out;
}

TGetChargeGiftParamOut chargeGiftOut(int32_t packetId, const std::map<int32_t, TFirstChargeGiftDb>& gifts) {
    TGetChargeGiftParamOut out;
    out.giftIndex = packetId;
    out.firstChargeGifts = gifts;
    return out;
}

} // namespace fixtures
} // namespace ORVL
