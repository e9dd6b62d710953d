/*
 * Fills play's configuration with sale rows and gift packages, gives the player package records to
 * match, and builds the stock and take answers. The package ids kPlayTakeableGift, kPlayTakenGift
 * and kPlayUnmetGift tie the parts together: configuration, player record, stock and change notice
 * all use them as keys. The take answer starts from the stock answer, so a change to
 * kPlayGiftStock reaches both.
 */
#include "StandinEventsSaleScenario.h"

#include <string>

#include "ConfBuilder.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace events_sale_scenario {

const int32_t kIngots = 1;
const int32_t kLimitSaleListing = 2;
const int32_t kPackage = 2;
const int32_t kPlayGiftPackets[] = {9561, 9562, 9563};
const int32_t kPlayGiftContent = 8611;
const int32_t kLimitGiftNotice = 23;

// One line of the sale table. The kind becomes the row's category, and price and salePrice become
// its full and discounted price, both in currency type kIngots.
struct SaleRow {
    int32_t sale;
    int32_t item;
    const char* name;
    int32_t kind;
    int32_t price;
    int32_t salePrice;
    int32_t limitType;
    int32_t limit;
    int32_t weight;
};

// Items of the item shop's rows: the pill and its package, whose packet "play" holds.
const SaleRow kSaleRows[] = {
    {9501, 8611, "回春丹", 1, 50, 30, 1, 3, 30},
    {9502, 8614, "侠客礼包", kPackage, 600, 300, 2, 2, 20},
    {9503, 8612, "洗髓丹", 1, 5000, 2000, 0, 0, 10},
};

// Gives the listing and the discount the same window, so a row is at its sale price for as long as
// it is listed.
ORVL::TSaleItemCF saleRow(const SaleRow& r) {
    ORVL::TSaleItemCF s;
    s.saleId = r.sale;
    s.itemId = r.item;
    s.name = r.name;
    s.currencyType = kIngots;
    s.category = r.kind;
    s.price = r.price;
    s.discountPrice = r.salePrice;
    s.limitType = r.limitType;
    s.buyLimit = r.limit;
    s.sortWeight = r.weight;
    s.listing = kLimitSaleListing;
    s.startTime = kDefaultServerTime - kPlaySaleBefore;
    s.endTime = kDefaultServerTime + kPlaySaleAfter;
    s.discountStart = s.startTime;
    s.discountEnd = s.endTime;
    return s;
}

// Writes the key to the shared settings and to each zone set that already exists. It creates no
// zone set, so zones must be in commConfByZone before this runs to get the key.
void setKey(ORVL::TConfData& conf, const std::string& key, int64_t value) {
    conf.commConf[key] = std::to_string(value);
    for (auto& zone : conf.commConfByZone)
        zone.second[key] = std::to_string(value);
}

} // namespace events_sale_scenario

namespace ess = events_sale_scenario;

// Puts the same three rows in the shared list and under each zone passed in. Indexing
// saleItemsByZone creates a zone's list when it has none, unlike setKey, which touches existing
// sets only. Other rows already in the lists stay, unless they have the same sale id.
void addPlayEventsSaleConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones) {
    for (const ess::SaleRow& r : ess::kSaleRows) {
        const ORVL::TSaleItemCF sale = ess::saleRow(r);
        conf.saleItems[r.sale] = sale;
        for (int32_t zone : zones)
            conf.saleItemsByZone[zone][r.sale] = sale;
    }
    // These two keys repeat the rows' own window, so both must be moved together. The cast makes
    // the sum 64-bit.
    ess::setKey(conf, "limit_buy_begin", static_cast<int64_t>(kDefaultServerTime) - kPlaySaleBefore);
    ess::setKey(conf, "limit_buy_end", static_cast<int64_t>(kDefaultServerTime) + kPlaySaleAfter);

    const struct {
        int32_t id;
        const char* title;
        const char* condition;
    } gifts[] = {{kPlayTakeableGift, "新手礼包", "等级达到10级"},
                 {kPlayTakenGift, "进阶礼包", "等级达到20级"},
                 {kPlayUnmetGift, "豪侠礼包", "VIP达到5级"}};
    // Play's packages are these three, whose stock 244 answers.
    conf.limitGifts.clear();
    // The builder is made after the old packages are cleared, so that what it builds holds these
    // three alone.
    tessel::ConfBuilder b(conf);
    for (size_t i = 0; i < 3; ++i) {
        const int32_t packet = ess::kPlayGiftPackets[i];
        // The packet's id also serves as the id of an item carrying the package's title. Its
        // content is item 8611 with the number (i + 1) * 2, which gives 2, 4 and 6 for the three
        // packages.
        b.item(packet, gifts[i].title, 1).packet(packet, {{ess::kPlayGiftContent, static_cast<int32_t>(i + 1) * 2}});
        ORVL::TLimitGiftCF g;
        g.giftId = gifts[i].id;
        g.title = gifts[i].title;
        g.condition = gifts[i].condition;
        g.packetId = packet;
        b.add(&ORVL::TConfData::limitGifts, g);
    }
    conf = b.build();
}

void addPlayEventsSalePlayer(ORVL::TProfileDb& profile) {
    profile.taskLimitGift.finishFlag = 0; // the entry open
    // Keyed by package id, as the change notices of kind 23 key them.
    auto& tasks = profile.taskLimitGift.giftTasks;
    // Drops earlier records so that just two packages have one. The unmet package gets none.
    tasks.clear();
    tasks[kPlayTakeableGift].giftId = kPlayTakeableGift;
    tasks[kPlayTakeableGift].status = 1;
    tasks[kPlayTakeableGift].readyCount = 1;
    tasks[kPlayTakenGift].giftId = kPlayTakenGift;
    tasks[kPlayTakenGift].status = 2;
    tasks[kPlayTakenGift].readyCount = 1;
    tasks[kPlayTakenGift].takenCount = 1;
}

// Pairs ids with kPlayGiftStock by position, so both must keep the same order: 9551 has 5 left,
// 9552 has 3 and 9553 has 10.
ORVL::TQueryLimitGiftInfo2ParamOut playLimitGiftStockReply() {
    ORVL::TQueryLimitGiftInfo2ParamOut out;
    const int32_t ids[] = {kPlayTakeableGift, kPlayTakenGift, kPlayUnmetGift};
    for (size_t i = 0; i < 3; ++i)
        out.limitGifts[ids[i]].remaining = kPlayGiftStock[i];
    return out;
}

std::vector<ScenarioEntry> playEventsSaleReplies() {
    ORVL::TGetLimitGiftParamOut take;
    take.awards = {tessel::confAward(2, 0, kPlayGiftAwardSilver)};
    take.limitGifts = playLimitGiftStockReply().limitGifts;
    // Only the package taken goes down, from 5 to 4. The other two keep the stock that the query
    // reports.
    take.limitGifts[kPlayTakeableGift].remaining -= 1;
    // The player's record of the package: taken once (gift id, aux, status, ready, taken).
    take.notify.changes[ess::kLimitGiftNotice][kPlayTakeableGift] = std::to_string(kPlayTakeableGift) + "|0|2|1|1";
    return {recordReply(kEventsSaleCommands[0], take)};
}

} // namespace standin
