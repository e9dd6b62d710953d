/*
 * Puts sale and gift test data on top of what the caller already has. Configuration changes go
 * through a ConfBuilder copy that is assigned back to conf at the end, while the gift records and
 * the stock are written straight into the profile and CommData. The three gift methods share the
 * gift ids, which link a package's row, its record and its stock. The sale rows and the settings'
 * sale window are set by separate calls.
 */
#include "EventsSaleFixtures.h"

#include <algorithm>
#include <climits>

#include "CommData.h"
#include "ConfBuilder.h"
#include "EventsFixtures.h"
#include "ConfActivities.h"
#include "ConfShop.h"
#include "GiftMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "TaskMsg.h"

namespace tessel {

namespace events_sale_fixtures {

// Saturates instead of wrapping when a 64-bit time leaves the 32-bit range: 2147483000 + 1000
// gives 2147483647, not a negative time.
int32_t clamped(int64_t t) {
    return static_cast<int32_t>(std::clamp<int64_t>(t, INT32_MIN, INT32_MAX));
}

// Starts from the shared limited-sale row and overrides what the tests vary. The sale price is 80
// in each row, so normal prices 0, 5 and 50 lie below it and 500, 5000 and 50000 above.
ORVL::TSaleItemCF row(int32_t saleId, int32_t itemId, int64_t now, const char* name, int32_t price, int32_t weight,
                      int32_t limitType, int32_t limit) {
    ORVL::TSaleItemCF r = EventsFixtures::limitSaleRow(saleId, itemId, now);
    r.name = name;
    r.discountPrice = EventsSaleFixtures::kSalePrice;
    r.price = price;
    r.sortWeight = weight;
    r.limitType = limitType;
    r.buyLimit = limit;
    r.iconId = "3";
    return r;
}

ORVL::TViplimitSaleItemCF vipLimit(int32_t level, int32_t limit) {
    ORVL::TViplimitSaleItemCF v;
    v.vipLevel = level;
    v.buyLimit = limit;
    return v;
}

ORVL::TLimitGiftCF gift(int32_t id, const char* title, const char* condition, int32_t packetId) {
    ORVL::TLimitGiftCF g;
    g.giftId = id;
    g.title = title;
    g.condition = condition;
    g.packetId = packetId;
    return g;
}

ORVL::TGiftTaskStatusDb record(int32_t giftId, int32_t status, int32_t ready, int32_t taken) {
    ORVL::TGiftTaskStatusDb r;
    r.giftId = giftId;
    r.status = status;
    r.readyCount = ready;
    r.takenCount = taken;
    return r;
}

} // namespace events_sale_fixtures

namespace esf = events_sale_fixtures;

void EventsSaleFixtures::addSaleRows(ORVL::TConfData& conf, int32_t zone, int64_t now) {
    ConfBuilder b(conf);
    b.item(kSaleItem, "金创药").item(kSalePacket, "江湖礼盒").packet(kSalePacket, {{kSaleItem, 5}});
    b.edit([](ORVL::TConfData& c) {
        c.itemInfos[kSaleItem].iconId = "6";
        c.itemInfos[kSalePacket].iconId = "62";
    });
    // Tops the VIP table up to six rows and leaves a longer one alone. The size is read again on
    // each pass, so an empty table gets the arguments 0, 100 and so on to 500.
    while (static_cast<int32_t>(b.conf().vipPrivileges.size()) < kVipLevels)
        b.vipLevel(static_cast<int32_t>(b.conf().vipPrivileges.size()) * 100);
    // Taken after the last builder call, since the rows below go into this copy and not back
    // through the builder.
    ORVL::TConfData out = b.build();
    // The row's own limit stays 0; its limits by level are in vipLimitSaleItems, filled below.
    ORVL::TSaleItemCF vip = esf::row(kVipSale, kSaleItem, now, "贵宾药", 500, 40, 1, 0);
    vip.limitByVip = 1;
    ORVL::TSaleItemCF package = esf::row(kPackageSale, kSalePacket, now, "江湖礼盒", 5000, 30, 0, 0);
    package.category = 2;
    // Id order and weight order differ: by falling weight the ids run 9002, 9003, 9004, 9005,
    // 9006, 9001.
    const ORVL::TSaleItemCF rows[] = {
        esf::row(kUnlimitedSale, kSaleItem, now, "小还丹", 0, 10, 0, 0),
        esf::row(kDailySale, kSaleItem, now, "金创药", 5, 60, 1, kDailyLimit),
        esf::row(kTotalSale, kSaleItem, now, "大还丹", 50, 50, 2, kTotalLimit),
        vip,
        package,
        esf::row(kDearSale, kSaleItem, now, "九转丹", 50000, 20, 0, 0),
    };
    // The zone's table and the shared one get separate copies, so a later edit to one does not
    // reach the other. Rows with other ids stay.
    for (const ORVL::TSaleItemCF& r : rows) {
        out.saleItemsByZone[zone][r.saleId] = r;
        out.saleItems[r.saleId] = r;
    }
    out.vipLimitSaleItems[kVipSale] = {esf::vipLimit(0, 3), esf::vipLimit(1, 3), esf::vipLimit(2, 3),
                                       esf::vipLimit(3, 3), esf::vipLimit(4, 5), esf::vipLimit(5, 8)};
    conf = out;
}

// The sums are made in 64 bits and clamped afterwards. With now 1000, before 100 and after 200 the
// window is 900 to 1200.
void EventsSaleFixtures::setSaleWindow(ORVL::TConfData& conf, int64_t now, int64_t before, int64_t after) {
    EventsFixtures::setLimitSaleWindow(conf, esf::clamped(now - before), esf::clamped(now + after));
}

void EventsSaleFixtures::addLimitGifts(ORVL::TConfData& conf) {
    ConfBuilder b(conf);
    b.item(kFirstPacket, "新手礼包").item(kSecondPacket, "进阶礼包").item(kSaleItem, "金创药");
    b.packet(kFirstPacket, {{kSaleItem, 2}}).packet(kSecondPacket, {{kSaleItem, 4}});
    b.edit([](ORVL::TConfData& c) {
        c.itemInfos[kSaleItem].iconId = "6";
        c.itemInfos[kFirstPacket].iconId = "62";
        c.itemInfos[kSecondPacket].iconId = "72";
    });
    b.add(&ORVL::TConfData::limitGifts, esf::gift(kFirstGift, "新手礼包", "等级达到10级", kFirstPacket));
    b.add(&ORVL::TConfData::limitGifts, esf::gift(kSecondGift, "进阶礼包", "等级达到20级", kSecondPacket));
    // Names a packet this method does not add, for readers that must cope with a failed packet
    // lookup.
    b.add(&ORVL::TConfData::limitGifts, esf::gift(kThirdGift, "豪侠礼包", "VIP达到3级", kMissingPacket));
    conf = b.build();
}

void EventsSaleFixtures::setGiftStates(ORVL::TProfileDb& profile) {
    profile.taskLimitGift.finishFlag = 0;
    auto& tasks = profile.taskLimitGift.giftTasks;
    // Drops whatever records the player had, so that the third gift has none.
    tasks.clear();
    // Keys differ from the ids on purpose: records are found by their gift id.
    tasks[1] = esf::record(kFirstGift, 1, 1, 0);
    tasks[2] = esf::record(kSecondGift, 2, 1, 1);
}

void EventsSaleFixtures::setGiftStock(CommData& data, int32_t first, int32_t second, int32_t third) {
    // Old entries go first, then operator[] makes three new ones in which only the remaining count
    // is set.
    data.m_mapLimitGifts.clear();
    data.m_mapLimitGifts[kFirstGift].remaining = first;
    data.m_mapLimitGifts[kSecondGift].remaining = second;
    data.m_mapLimitGifts[kThirdGift].remaining = third;
}

} // namespace tessel
