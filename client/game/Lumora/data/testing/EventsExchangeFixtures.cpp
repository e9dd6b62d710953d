/*
 * Makes event rows whose gift conditions depend on the kind, and a ranking to go with them. Both
 * makers return values and touch no configuration, so the caller stores the rows and registers the
 * packets they name.
 */
#include "EventsExchangeFixtures.h"

#include <algorithm>
#include <climits>
#include <string>

#include "ConfActivities.h"
#include "NoticeMsg.h"

namespace tessel {

namespace events_exchange_fixtures {

int32_t clamped(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, v)));
}

// One maker serves all gift conditions; the callers pass 0 for the conditions a row does not use.
ORVL::TRankAndExchangeGiftCF gift(int32_t cost, int32_t from, int32_t to, int32_t items, int32_t packet) {
    ORVL::TRankAndExchangeGiftCF row;
    row.costCount = cost;
    row.rankFrom = from;
    row.rankTo = to;
    row.itemCount = items;
    row.packetId = packet;
    return row;
}

} // namespace events_exchange_fixtures

using events_exchange_fixtures::clamped;
using events_exchange_fixtures::gift;

ORVL::TRankAndExchangeActiveCF EventsExchangeFixtures::event(int32_t id, int32_t kind, int64_t now) {
    ORVL::TRankAndExchangeActiveCF row;
    row.activeId = id;
    row.activeType = kind;
    row.periodStart = clamped(now - 3600);
    row.periodEnd = clamped(now + 3600);
    row.openTime = clamped(now - 3600);
    // Display ends an hour after the period does, which leaves a stretch where the event is still
    // shown but has ended.
    row.closeTime = clamped(now + 7200);
    row.itemId = kEventItem;
    // Any kind other than 2 gets the score-rank gifts.
    if (kind == 2) {
        row.gifts = {gift(5, 0, 0, 0, kPacketFive), gift(10, 0, 0, 0, kPacketTen)};
    } else {
        // The first three rows cover places 1 to 10 without gap or overlap. The last one is the
        // only row with an item need.
        row.gifts = {gift(0, 1, 1, 0, kPacketRankOne), gift(0, 2, 3, 0, kPacketRankTwo),
                     gift(0, 4, 10, 0, kPacketRankFour), gift(0, 10000, 0, kScoreGiftNeed, kPacketItemNeed)};
    }
    return row;
}

std::vector<ORVL::THotDataInfo> EventsExchangeFixtures::ranking(int32_t n) {
    std::vector<ORVL::THotDataInfo> out;
    for (int32_t i = 0; i < n; ++i) {
        ORVL::THotDataInfo entry;
        entry.uid = std::to_string(20000 + i);
        entry.values[2] = "侠客" + std::to_string(i + 1);
        // Values are stored as text and fall by one per entry, so no two places tie: entry 0 has
        // uid 20000 and value 1000, entry 1 has 20001 and 999.
        entry.values[10000] = std::to_string(1000 - i);
        out.push_back(entry);
    }
    return out;
}

} // namespace tessel
