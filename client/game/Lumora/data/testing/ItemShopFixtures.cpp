/*
 * Builds the item shop's test data in two halves: addConf writes the configuration and addPlayer
 * sets the balances, VIP level, sect and purchase counts that its rows are read against. row gives
 * a plain sale row, table turns such rows into the full set by changing a few fields of each, and
 * addConf copies that set into the configuration with matching items, packets, VIP limits and
 * story groups. setTable instead swaps the zone's sale rows for ones a caller chooses. The sale
 * ids tie the parts together, since item ids, names and descriptions derive from them unless a row
 * overrides them.
 */
#include "ItemShopFixtures.h"

#include <limits>
#include <string>
#include <utility>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ConfShop.h"
#include "ProfileDb.h"

namespace tessel {

namespace item_shop_fixtures {

// Sale 9101 sells item 10101 and sale 9112 item 10112, so derived item ids stay clear of the
// cards' 10002 and 10003 and the packages' 9124 and 9125.
const int32_t kItemOffset = 1000;
// Each pair is the two trigger keys of one group. The entry with the same index in kShopStoryEnds
// belongs to that group, and addConf reads four of both, so the arrays must keep the same length
// and order.
const int32_t kShopStoryCodes[][2] = {{3, 1}, {1, 1}, {11, 1}, {2, 1}};
// Trigger values (tag 3) the groups end with: the grant after the home's, a ten-draw (211) after the
// soul scene's, the soul scene after the grant's, a ten-draw (210) after the box's.
const int32_t kShopStoryEnds[] = {1, 3, 2, 11};

} // namespace item_shop_fixtures

namespace isf = item_shop_fixtures;

// Fields not set here keep the struct's defaults, so a limit, a discount or a sect list exists
// only where the caller adds one. The window from 0 to the largest int32 keeps the row on sale at
// kNow.
ORVL::TSaleItemCF ItemShopFixtures::row(int32_t saleId, int32_t shopType, int32_t goodsKind) {
    ORVL::TSaleItemCF s;
    s.saleId = saleId;
    s.currencyType = shopType;
    s.category = goodsKind;
    s.itemId = saleId + isf::kItemOffset;
    s.name = "货" + std::to_string(saleId);
    s.description = "说明" + std::to_string(saleId);
    s.iconId = "6";
    s.price = kNormalPrice;
    s.startTime = 0;
    s.endTime = std::numeric_limits<int32_t>::max();
    s.sortWeight = 10;
    return s;
}

std::map<int32_t, ORVL::TSaleItemCF> ItemShopFixtures::table() {
    std::vector<ORVL::TSaleItemCF> rows;
    // limitType stays at its default although buyLimit is 4, unlike the rows below that set both.
    ORVL::TSaleItemCF goods = row(kGoodsSale, 1, 1);
    goods.buyLimit = 4;
    goods.sortWeight = 50;
    rows.push_back(goods);
    ORVL::TSaleItemCF discounted = row(kDiscountGoodsSale, 1, 1);
    discounted.limitType = 1;
    discounted.buyLimit = 5;
    discounted.discountPrice = kDiscountPrice;
    // The window reaches an hour either side of kNow, so the discount holds at that second; a test
    // clock more than 3600 seconds away sees the normal price's period.
    discounted.discountStart = kNow - 3600;
    discounted.discountEnd = kNow + 3600;
    discounted.sortWeight = 40;
    rows.push_back(discounted);
    ORVL::TSaleItemCF countDown = row(kCountDownSale, 1, 1);
    countDown.limitType = 2;
    countDown.buyLimit = 3;
    countDown.showCountdown = 1;
    // 90061 seconds are 86400 + 3600 + 60 + 1: one day, one hour, one minute and one second, so
    // each unit of the remaining time is 1 at kNow.
    countDown.endTime = kNow + 90061;
    countDown.sortWeight = 30;
    rows.push_back(countDown);
    // The item id is replaced by the packet's own id, 9124 instead of the derived 10104, because
    // addConf registers the contents under kPackage.
    ORVL::TSaleItemCF package = row(kPackageSale, 1, 2);
    package.itemId = kPackage;
    package.name = "侠客礼包";
    package.limitType = 1;
    package.buyLimit = 3;
    package.discountPrice = kDiscountPrice;
    package.discountStart = kNow - 3600;
    package.discountEnd = kNow + 3600;
    package.badgeType = 1;
    package.sortWeight = 60;
    rows.push_back(package);
    ORVL::TSaleItemCF vipPackage = row(kVipPackageSale, 1, 3);
    vipPackage.itemId = kVipPackage;
    vipPackage.name = "VIP1礼包";
    vipPackage.vipLevel = 1;
    vipPackage.labelFrame = 2;
    rows.push_back(vipPackage);
    rows.push_back(row(kHonourSale, 2, 1));
    ORVL::TSaleItemCF sect = row(kSectSale, 3, 1);
    // addPlayer puts the player in sect 0, which this list holds and the next row's list does not.
    sect.sectIds = {0, 3};
    rows.push_back(sect);
    ORVL::TSaleItemCF otherSect = row(kOtherSectSale, 3, 1);
    otherSect.sectIds = {3};
    rows.push_back(otherSect);
    rows.push_back(row(kNoSectSale, 3, 1));
    ORVL::TSaleItemCF vipLimited = row(kVipLimitedSale, 1, 1);
    vipLimited.limitType = 1;
    vipLimited.limitByVip = 1;
    rows.push_back(vipLimited);
    ORVL::TSaleItemCF week = row(kWeekCardSale, 1, 1);
    week.itemId = 10002;
    week.price = kWeekCardPrice;
    rows.push_back(week);
    ORVL::TSaleItemCF month = row(kMonthCardSale, 1, 1);
    month.itemId = 10003;
    month.price = kMonthCardPrice;
    rows.push_back(month);
    std::map<int32_t, ORVL::TSaleItemCF> out;
    // Keyed by sale id, so the result runs in id order, not by sortWeight, and a repeated id would
    // keep the later row.
    for (const ORVL::TSaleItemCF& r : rows)
        out[r.saleId] = r;
    return out;
}

std::string ItemShopFixtures::storyLine(int32_t key1) {
    return "商店剧情" + std::to_string(key1);
}

void ItemShopFixtures::setTable(CommData& data, const std::vector<ORVL::TSaleItemCF>& rows) {
    // Indexing creates the zone's table if there is none. m_nZoneId must already be the zone under
    // test, and the general saleItems table is left as it was, unlike in addConf. An empty list
    // leaves the zone with nothing on sale.
    std::map<int32_t, ORVL::TSaleItemCF>& zone = data.m_stConfData.saleItemsByZone[data.m_nZoneId];
    zone.clear();
    for (const ORVL::TSaleItemCF& r : rows)
        zone[r.saleId] = r;
}

void ItemShopFixtures::addConf(ORVL::TConfData& conf, int32_t zoneId) {
    // The configuration is moved into the builder, so conf must not be read again until the
    // assignment at the end; every change between goes through b.
    ConfBuilder b(std::move(conf));
    const std::map<int32_t, ORVL::TSaleItemCF> rows = table();
    // Only the zone's table is emptied; saleItems keeps its other rows and gains these.
    b.edit([&](ORVL::TConfData& c) { c.saleItemsByZone[zoneId].clear(); });
    for (const auto& entry : rows) {
        const ORVL::TSaleItemCF& r = entry.second;
        b.edit([&](ORVL::TConfData& c) {
            c.saleItems[r.saleId] = r;
            c.saleItemsByZone[zoneId][r.saleId] = r;
        });
        // Packages and cards are left out because they get item rows with names of their own
        // below.
        if (r.itemId != kPackage && r.itemId != kVipPackage && r.itemId != 10002 && r.itemId != 10003)
            b.item(r.itemId, r.name);
    }
    b.item(10002, "周卡").item(10003, "月卡");
    // The item prices repeat those of the card sale rows, 150 and 450, so change the shared
    // constants to keep both in step.
    b.edit([](ORVL::TConfData& c) {
        c.itemInfos[10002].yuanBaoPrice = kWeekCardPrice;
        c.itemInfos[10003].yuanBaoPrice = kMonthCardPrice;
        c.itemInfos[10002].iconId = "13";
        c.itemInfos[10003].iconId = "13";
    });
    // A general, a fragment, a piece of equipment and a plain item, five of each.
    const std::vector<std::pair<int32_t, int32_t>> contents = {{20005, kPackageContentCount},
                                                               {30007, kPackageContentCount},
                                                               {5001, kPackageContentCount},
                                                               {47, kPackageContentCount}};
    // Both packets share one list of (item id, count) pairs, so each holds 4 kinds times 5, 20
    // pieces.
    b.item(kPackage, "侠客礼包").item(kVipPackage, "VIP1礼包").packet(kPackage, contents).packet(kVipPackage, contents);
    // Every goods row's item shows the icon its sale row names.
    b.edit([&](ORVL::TConfData& c) {
        // The count check keeps indexing from creating empty item rows, and the cards are skipped
        // so they keep icon 13 instead of their sale rows' 6.
        for (const auto& entry : rows)
            if (c.itemInfos.count(entry.second.itemId) != 0 && entry.second.itemId != 10002 &&
                entry.second.itemId != 10003)
                c.itemInfos[entry.second.itemId].iconId = entry.second.iconId;
    });
    b.edit([](ORVL::TConfData& c) {
        std::vector<ORVL::TViplimitSaleItemCF> limits;
        for (int32_t level = 0; level < kVipRows; ++level) {
            ORVL::TViplimitSaleItemCF l;
            l.vipLevel = level;
            // Levels 0 and 1 allow 1, level 2 allows 2 and levels 3 to 5 allow 5. The player's VIP
            // level 2 therefore reads a limit of 2.
            l.buyLimit = level < 2 ? 1 : level == 2 ? kVipLimitAt2 : kVipLimitAt3;
            limits.push_back(l);
        }
        c.vipLimitSaleItems[kVipLimitedSale] = limits;
    });
    // Existing VIP rows stay and only missing ones are appended. With four rows present the calls
    // pass 400 and 500, as the size is read anew for each.
    if (b.conf().vipPrivileges.size() < static_cast<size_t>(kVipRows)) {
        while (b.conf().vipPrivileges.size() < static_cast<size_t>(kVipRows))
            b.vipLevel(static_cast<int32_t>(b.conf().vipPrivileges.size()) * 100);
    }
    b.titleTemplate(kBoxMsgTemplate, 397, 0, "${name}在商店开出了宝物")
        .titleTemplate(kOpenBoxMsgTemplate, 480, 0, "${name}招募到了侠客");
    for (size_t i = 0; i < 4; ++i) {
        // One line a group, naming its first key, so a case sees which group plays.
        const int32_t line = kStoryLine + static_cast<int32_t>(i);
        // Lines take 9140 to 9143 and groups 9145 to 9148; more than five groups would make a line
        // id equal the first group id.
        const int32_t group = kStoryGroup + static_cast<int32_t>(i);
        // Both tables: the player's master picks the one the story reads.
        b.dialog(confDialog(line, 0, 1, {storyLine(isf::kShopStoryCodes[i][0])}));
        b.dialog(confDialog(line, 0, 1, {storyLine(isf::kShopStoryCodes[i][0])}), true);
        b.storyGroup(group, 20032, {{2, line}}, isf::kShopStoryEnds[i], 1)
            .triggerStory(ORVL::GUIDE_TYPE_RANDOMGENERATE, isf::kShopStoryCodes[i][0], isf::kShopStoryCodes[i][1],
                          group);
    }
    conf = b.build();
}

// Clearing the buy status leaves no earlier purchases counted against the rows' limits.
void ItemShopFixtures::addPlayer(CommData& data) {
    data.m_stLoginData.yuanBao = kYuanBao;
    data.m_stLoginData.yuanBaoExtra = kYuanBaoExtra;
    data.m_stProfile.rankBattle.honourBalance = kHonour;
    data.m_stProfile.rank.honor = kSectHonour;
    data.m_stProfile.rank.sectId = 0;
    data.m_stProfile.vip.vipLvl = kVipLevel;
    data.m_mapBuyStatus.clear();
}

} // namespace tessel
