/*
 * Stocks play's item shop and answers purchases, balance queries and the daily card money. Two
 * tables drive it: the shop rows become sale rows and items, and the card rows become the week and
 * month cards, with matching purchase answers. The packages are assembled afterwards from the
 * items just written. The replies take balances and card state from the player's profile and
 * login, so these should be filled in before the replies are built.
 */
#include "StandinItemShopScenario.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ConfShop.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace standin_item_shop_scenario {
// The notify's kinds and keys: the card's money taken (kind 19, key 53), the yuanbao (kind 2, item 10001).
const int32_t kNotifyVipCard = 19;
const int32_t kVipCardDrawKey = 53;
const int32_t kNotifyItems = 2;
const int32_t kYuanBaoItem = 10001;
} // namespace standin_item_shop_scenario

namespace {

const uint32_t kCmdBuyItem = 81;
const uint32_t kCmdBuyStatus = 82;
const int32_t kIngots = 1, kHonour = 2, kSectHonour = 3;
const int32_t kSingle = 1, kPackage = 2, kVipPackage = 3;
// The discounts run for a day either side of the default server time; the
// counting-down row stops selling two days after it.
const int32_t kDiscountSpan = 86400;
// Comes to 183600 seconds, counted from the default server time.
const int32_t kCountDownSpan = 2 * 86400 + 3 * 3600;

// One row describes both the sale and the item sold, so name and icon cannot differ between the
// two.
struct ShopRow {
    int32_t sale;
    int32_t item;
    const char* name;
    const char* desc;
    const char* icon;
    int32_t currency;
    int32_t kind;
    int32_t price;
    int32_t salePrice; // 0: no discount
    int32_t limitType;
    int32_t limit;
    int32_t weight;
    bool countDown;
};

// Together the rows cover three currencies, three kinds, discounted and full prices, and one
// countdown. The package rows use the package ids as their item ids, which is how the packages
// find their own item later.
const ShopRow kShopRows[] = {
    {kPlayShopGoodsSale, 8611, "回春丹", "恢复体力", "6", kIngots, kSingle, 20, 0, 0, 0, 50, false},
    {kPlayShopDiscountGoodsSale, 8612, "洗髓丹", "提升资质", "13", kIngots, kSingle, 100, 60, 1, 5, 40, false},
    {kPlayShopCountDownSale, 8613, "铁甲符", "限时出售", "30", kIngots, kSingle, 80, 0, 1, 3, 30, true},
    {kPlayShopPackageSale, kPlayShopPackage, "侠客礼包", "内含丹药", "62", kIngots, kPackage, 300, 200, 1, 2, 60,
     false},
    {kPlayShopVipPackageSale, kPlayShopVipPackage, "VIP1礼包", "VIP专享", "72", kIngots, kVipPackage, 500, 0, 2, 1, 20,
     false},
    {kPlayShopHonourSale, 8616, "荣誉令", "荣誉兑换", "6", kHonour, kSingle, 50, 0, 0, 0, 10, false},
    {kPlayShopSectSale, 8617, "门派令", "门派兑换", "13", kSectHonour, kSingle, 40, 0, 0, 0, 10, false},
};

struct CardRow {
    int32_t sale;
    int32_t item;
    const char* name;
    int32_t price;
};

const CardRow kCardRows[] = {
    {kPlayShopWeekCardSale, kPlayShopWeekCard, "超值周卡", kPlayShopWeekCardPrice},
    {kPlayShopMonthCardSale, kPlayShopMonthCard, "超值月卡", kPlayShopMonthCardPrice},
};

ORVL::TSaleItemCF saleRow(const ShopRow& r) {
    ORVL::TSaleItemCF s;
    s.saleId = r.sale;
    s.itemId = r.item;
    s.name = r.name;
    s.description = r.desc;
    s.iconId = r.icon;
    s.currencyType = r.currency;
    s.category = r.kind;
    s.price = r.price;
    s.discountPrice = r.salePrice;
    // Only a discounted row gets a period. The one priced 100 sells at 60 from a day before the
    // default server time to a day after; the others keep the default start and end.
    if (r.salePrice != 0) {
        s.discountStart = kDefaultServerTime - kDiscountSpan;
        s.discountEnd = kDefaultServerTime + kDiscountSpan;
    }
    s.limitType = r.limitType;
    s.buyLimit = r.limit;
    s.sortWeight = r.weight;
    s.startTime = 0;
    // Rows without a countdown end at the largest 32-bit time, which in practice keeps them on
    // sale.
    s.endTime = r.countDown ? kDefaultServerTime + kCountDownSpan : std::numeric_limits<int32_t>::max();
    s.showCountdown = r.countDown ? 1 : 0;
    s.vipLevel = r.kind == kVipPackage ? 1 : 0;
    if (r.currency == kSectHonour)
        s.sectIds = {0};
    return s;
}

ORVL::TItemInfoCF itemRow(const ShopRow& r) {
    ORVL::TItemInfoCF item;
    item.itemId = r.item;
    item.name = r.name;
    item.iconId = r.icon;
    return item;
}

} // namespace

// Each sale goes into the shared map and into the map of every zone given, so both lookups find
// the same row. With no zones, only the shared map is filled. Existing entries with the same ids
// are overwritten.
void addPlayItemShopConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones) {
    for (const ShopRow& r : kShopRows) {
        const ORVL::TSaleItemCF sale = saleRow(r);
        conf.saleItems[r.sale] = sale;
        for (int32_t zone : zones)
            conf.saleItemsByZone[zone][r.sale] = sale;
        conf.itemInfos[r.item] = itemRow(r);
    }
    // The week and month cards: their items (priced for the card pop-up) and their
    // sale rows, which the shop's lists leave out.
    for (const CardRow& c : kCardRows) {
        ORVL::TItemInfoCF item;
        item.itemId = c.item;
        item.name = c.name;
        // The item and its sale row take their price from the same field, so the pop-up and the
        // purchase agree.
        item.yuanBaoPrice = c.price;
        conf.itemInfos[c.item] = item;
        ORVL::TSaleItemCF sale;
        sale.saleId = c.sale;
        sale.itemId = c.item;
        sale.name = c.name;
        sale.currencyType = kIngots;
        sale.category = kSingle;
        sale.price = c.price;
        // Cards bypass saleRow, so the far end time is set here as well.
        sale.endTime = std::numeric_limits<int32_t>::max();
        conf.saleItems[c.sale] = sale;
        for (int32_t zone : zones)
            conf.saleItemsByZone[zone][c.sale] = sale;
    }
    // Each package holds two of the plain goods.
    for (int32_t packet : {kPlayShopPackage, kPlayShopVipPackage}) {
        ORVL::TPacketInfoCF p;
        // Reads the item stored by the shop-row loop, which must run first; otherwise the lookup
        // would insert an empty item.
        p.item = conf.itemInfos[packet];
        for (const ShopRow& r : kShopRows) {
            // Leaves the plain goods sold for ingots, 8611, 8612 and 8613, so a package never
            // contains another package. The ordinary package holds two of each and the VIP one
            // five.
            if (r.kind != kSingle || r.currency != kIngots)
                continue;
            ORVL::TPacketItemCF content;
            content.item = conf.itemInfos[r.item];
            content.count = packet == kPlayShopPackage ? 2 : 5;
            p.items.push_back(content);
        }
        conf.packetInfos[packet] = p;
    }
}

// Fills in balances only and leaves the purchase counts at their defaults. Honour comes from the
// profile's rank battle record, the two yuanbao amounts from the login.
ORVL::TQueryUserBuyStatusParamOut playBuyStatusReply(const ORVL::TProfileDb& profile,
                                                     const ORVL::TLoginDataOut& login) {
    // The balances are the player's, as the reply sets them.
    ORVL::TQueryUserBuyStatusParamOut counts;
    counts.yuanBao = login.yuanBao;
    counts.yuanBaoExtra = login.yuanBaoExtra;
    counts.honour = profile.rankBattle.honourBalance;
    return counts;
}

std::vector<ScenarioEntry> playItemShopReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login) {
    // The unkeyed purchase answer reports one package bought; the card answers added below are
    // told apart from it by their sale id.
    ORVL::TBuySaleItemParamOut bought;
    bought.buyResult.saleItemId = kPlayShopPackageSale;
    bought.buyResult.buyStatus.boughtCount = 1;
    std::vector<ScenarioEntry> out = {recordReply(kCmdBuyItem, bought),
                                      recordReply(kCmdBuyStatus, playBuyStatusReply(profile, login))};
    // A card's purchase (keyed by its sale id, tag 1) counts that card, not the package.
    for (const CardRow& c : kCardRows) {
        ORVL::TBuySaleItemParamOut card;
        card.buyResult.saleItemId = c.sale;
        card.buyResult.buyStatus.boughtCount = 1;
        out.push_back(keyedBy(1, std::to_string(c.sale), recordReply(kCmdBuyItem, card)));
    }
    // Today's card money: the card as it was with the money taken now, in the reply and the notify.
    namespace k = standin_item_shop_scenario;
    ORVL::TGetVipCardMoneyParamOut money;
    money.vipCard = login.vipCard;
    // The same server time goes into the card and, as text, into the notify, so a client reading
    // either sees the money as drawn at one moment.
    money.vipCard.lastDrawTime = kDefaultServerTime;
    money.awards = {tessel::confAward(ORVL::AWARD_YUANBAO, 0, kPlayCardDailyYuanBao)};
    money.notify.changes[k::kNotifyVipCard][k::kVipCardDrawKey] = std::to_string(kDefaultServerTime);
    // Sends the new total, not the gain. Adding in 64 bits before capping avoids overflow: a
    // balance already at 2147483647 stays there.
    money.notify.changes[k::kNotifyItems][k::kYuanBaoItem] =
        std::to_string(std::min<int64_t>(int64_t{login.yuanBao} + kPlayCardDailyYuanBao, INT32_MAX));
    // The command is picked by position, so the third entry of kItemShopCommands has to remain the
    // card money one.
    out.push_back(recordReply(kItemShopCommands[2], money));
    return out;
}

} // namespace standin
