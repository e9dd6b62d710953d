/*
 * Makes single rows for the event tables and, for chain steps, sale keys and beauties, also writes
 * them into the data. The row makers taking open and close let a test place the window before,
 * around or after now, while those taking now centre a window of kWindow each side. All of them
 * pass times through the same clamp. The functions that take CommData read its zone and server
 * time, so these must be set first.
 */
#include "EventsFixtures.h"

#include <algorithm>
#include <climits>

#include "CommData.h"
#include "ConfBuilder.h"

namespace tessel {

namespace events_fixtures {

// Keeps extreme times at the int32 limits, so a caller can pass a very distant begin or end
// without it wrapping.
int32_t clamped(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, v)));
}

// Writes the clamped value as text to the shared settings and to each zone already present, so
// that no zone keeps a different value. A zone added afterwards does not get the key.
void setKey(ORVL::TConfData& conf, const std::string& key, int64_t value) {
    const std::string text = std::to_string(clamped(value));
    conf.commConf[key] = text;
    for (auto& zone : conf.commConfByZone)
        zone.second[key] = text;
}

} // namespace events_fixtures

ORVL::TChainActiveCF EventsFixtures::chainStep(int32_t id, int32_t type, int64_t now) {
    ORVL::TChainActiveCF step;
    step.activeId = id;
    step.chainType = type;
    // A target of 1 is the smallest step: a single unit of progress meets it.
    step.targetCount = 1;
    step.timeMode = 1;
    step.openTime = events_fixtures::clamped(now - kWindow);
    step.startTime = events_fixtures::clamped(now - kWindow);
    step.countdownTime = events_fixtures::clamped(now + kWindow);
    step.closeTime = events_fixtures::clamped(now + kWindow);
    return step;
}

void EventsFixtures::addOpenChainActive(CommData& data, int32_t type, int32_t id) {
    // The step is filed under the player's current zone. Changing the zone or moving the server
    // time beyond kWindow afterwards means the step has to be added again.
    data.m_stConfData.chainActives[data.m_nZoneId][id] = chainStep(id, type, data.getServerNow());
    // Removes an earlier record under this id, since a claimed one left behind would make the step
    // no longer unclaimed.
    data.m_stProfile.chainActives.erase(id);
}

void EventsFixtures::addOpenChainActives(CommData& data) {
    // Types 1 to 9 get ids 8701 to 8709.
    for (int32_t type = 1; type <= 9; ++type)
        addOpenChainActive(data, type, kOpenChainBase + type);
}

ORVL::TScrollMsgCF EventsFixtures::announcement(int32_t kind, int64_t begin, int64_t end, const std::string& content) {
    ORVL::TScrollMsgCF row;
    row.startTime = events_fixtures::clamped(begin);
    row.endTime = events_fixtures::clamped(end);
    row.title = "公告";
    row.content = content;
    row.showMode = kind;
    return row;
}

ORVL::TChargeAndConsumeActiveCF EventsFixtures::chargeRow(int32_t id, int32_t kind, int64_t open, int64_t close) {
    ORVL::TChargeAndConsumeActiveCF row;
    row.activeId = id;
    row.activeType = kind;
    // One window fills both the period and the display times, so the two open and close together.
    row.periodStart = events_fixtures::clamped(open);
    row.periodEnd = events_fixtures::clamped(close);
    row.openTime = events_fixtures::clamped(open);
    row.closeTime = events_fixtures::clamped(close);
    return row;
}

ORVL::TConsumeActiveCF EventsFixtures::turntableRow(int32_t id, int64_t open, int64_t close) {
    ORVL::TConsumeActiveCF row;
    row.activeId = id;
    row.drawStart = events_fixtures::clamped(open);
    row.drawEnd = events_fixtures::clamped(close);
    row.openTime = events_fixtures::clamped(open);
    row.closeTime = events_fixtures::clamped(close);
    // One draw for each 100 of the amount.
    row.unitAmount = 100;
    row.unitDraws = 1;
    return row;
}

ORVL::TChargeDrawActiveCF EventsFixtures::chargeTurntableRow(int32_t id, int64_t open, int64_t close) {
    ORVL::TChargeDrawActiveCF row;
    row.activeId = id;
    row.drawStart = events_fixtures::clamped(open);
    row.drawEnd = events_fixtures::clamped(close);
    row.openTime = events_fixtures::clamped(open);
    row.closeTime = events_fixtures::clamped(close);
    // Same rate as turntableRow, so both turntables can be tested with the same amounts.
    row.unitAmount = 100;
    row.unitDraws = 1;
    return row;
}

// Sets neither gift rows nor an item id, so a test that needs them must fill them in on the
// returned row.
ORVL::TRankAndExchangeActiveCF EventsFixtures::exchangeRow(int32_t id, int32_t kind, int64_t open, int64_t close) {
    ORVL::TRankAndExchangeActiveCF row;
    row.activeId = id;
    row.activeType = kind;
    row.periodStart = events_fixtures::clamped(open);
    row.periodEnd = events_fixtures::clamped(close);
    row.openTime = events_fixtures::clamped(open);
    row.closeTime = events_fixtures::clamped(close);
    return row;
}

ORVL::TSaleItemCF EventsFixtures::limitSaleRow(int32_t saleId, int32_t itemId, int64_t now) {
    ORVL::TSaleItemCF row;
    row.saleId = saleId;
    row.currencyType = 1;
    // The discount price 80 is below the price 100, and the discount window equals the sale
    // window, so the row is discounted for as long as it is on sale.
    row.discountPrice = 80;
    row.name = "限时礼包";
    row.itemId = itemId;
    row.category = 1;
    row.startTime = events_fixtures::clamped(now - kWindow);
    row.endTime = events_fixtures::clamped(now + kWindow);
    row.listing = 2;
    row.discountStart = events_fixtures::clamped(now - kWindow);
    row.discountEnd = events_fixtures::clamped(now + kWindow);
    row.price = 100;
    return row;
}

// Both keys hold seconds as decimal text. Begin and end are not compared, so a caller can also set
// a window that is empty or reversed.
void EventsFixtures::setLimitSaleWindow(ORVL::TConfData& conf, int64_t begin, int64_t end) {
    events_fixtures::setKey(conf, "limit_buy_begin", begin);
    events_fixtures::setKey(conf, "limit_buy_end", end);
}

void EventsFixtures::addRankedBeauties(ORVL::TConfData& conf) {
    ConfBuilder b(conf);
    b.beauty(kBeautyBefore, "林诗音", 3).beauty(kRankBeauty, "孙小红", 3).beauty(kBeautyAfter, "林仙儿", 3);
    // Replaces the whole configuration, so the list ranks are set after it; set on conf earlier,
    // they would be overwritten. The beauties also have to exist by then, as the lookups below
    // write to their rows.
    conf = b.build();
    conf.beauties[kBeautyBefore].listRank = 4;
    conf.beauties[kRankBeauty].listRank = 5;
    conf.beauties[kBeautyAfter].listRank = 6;
}

} // namespace tessel
