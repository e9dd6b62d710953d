/*
 * Sets up two events that share one event item and builds the ranking, claim and score answers for
 * them. The configuration holds the events and their packets, the login data holds the item count,
 * and the charge record names both events and says whether the rank gift is taken. The claim
 * answers are worked out from the same constants as the starting state, so a changed cost or
 * holding carries through to them.
 */
#include "StandinExchangeActiveScenario.h"

#include <string>

#include "ConfBuilder.h"
#include "ConfActivities.h"
#include "EventMsg.h"
#include "NoticeMsg.h"
#include "SectRankMsg.h"
#include "ShopMsg.h"
#include "StandinDefaultScenario.h"
#include "StandinPlayChargeLedger.h"

namespace standin {

namespace standinexchangeactive {

const int32_t kDay = 86400;

// Both events use this one row type. The exchange gift fills only the cost, while the ranking's
// gifts fill a place range or an item count and leave the cost at 0.
ORVL::TRankAndExchangeGiftCF gift(int32_t cost, int32_t from, int32_t to, int32_t items, int32_t packet) {
    ORVL::TRankAndExchangeGiftCF g;
    g.costCount = cost;
    g.rankFrom = from;
    g.rankTo = to;
    g.itemCount = items;
    g.packetId = packet;
    return g;
}

// Every event opens three days before the server time and closes ten days after it. The end of its
// period is passed in, so that a ranking can be over while its event is still open.
ORVL::TRankAndExchangeActiveCF event(int32_t id, int32_t kind, int32_t periodEnd) {
    ORVL::TRankAndExchangeActiveCF e;
    e.activeId = id;
    e.activeType = kind;
    e.periodStart = kDefaultServerTime - 3 * kDay;
    e.periodEnd = periodEnd;
    e.openTime = kDefaultServerTime - 3 * kDay;
    e.closeTime = kDefaultServerTime + 10 * kDay;
    e.itemId = kPlayEventItem;
    return e;
}

} // namespace standinexchangeactive

void addPlayExchangeActiveConf(ORVL::TConfData& conf) {
    namespace k = standinexchangeactive;
    // The configuration is moved into the builder, so conf must not be read again until the built
    // result is assigned back at the end.
    tessel::ConfBuilder b(std::move(conf));
    b.item(kPlayEventItem, "兑换令");
    b.packet(kPlayExchangePacket, {{kPlayEventItem + 1, 2}});
    b.packet(kPlayRankPacket, {{kPlayEventItem + 2, 3}});
    b.packet(kPlayScorePacket, {{kPlayEventItem + 3, 1}});
    b.item(kPlayEventItem + 1, "金疮药包");
    b.item(kPlayEventItem + 2, "名次礼盒");
    b.item(kPlayEventItem + 3, "积分礼盒");
    b.edit([](ORVL::TConfData& c) {
        ORVL::TRankAndExchangeActiveCF exchange = k::event(kPlayExchangeEvent, 2, kDefaultServerTime + 5 * k::kDay);
        exchange.gifts = {k::gift(kPlayExchangeNeed, 0, 0, 0, kPlayExchangePacket)};
        // The ranking closed yesterday; its gifts can be taken until the event ends.
        ORVL::TRankAndExchangeActiveCF rank = k::event(kPlayScoreRankEvent, 1, kDefaultServerTime - k::kDay);
        // The first gift is for places 1 to 10. The second goes by 50 points instead, and its
        // range from 10000 down to 0 holds no place.
        rank.gifts = {k::gift(0, 1, 10, 0, kPlayRankPacket), k::gift(0, 10000, 0, 50, kPlayScorePacket)};
        c.rankAndExchangeActives.push_back(exchange);
        c.rankAndExchangeActives.push_back(rank);
    });
    conf = b.build();
}

void addPlayExchangeActivePlayer(ORVL::TLoginDataOut& login) {
    login.items[kPlayEventItem] = kPlayEventItemHeld;
}

std::vector<ScenarioEntry> playExchangeActiveReplies() {
    ORVL::TGetRankListParamOut ranking;
    // Ten entries in falling order of score: the first has uid 30000 and 900 points, the tenth uid
    // 30009 and 810.
    for (int32_t i = 0; i < 10; ++i) {
        ORVL::THotDataInfo entry;
        entry.uid = std::to_string(30000 + i);
        entry.values[2] = "侠客" + std::to_string(i + 1);
        entry.values[10000] = std::to_string(900 - 10 * i);
        ranking.entries.push_back(entry);
    }
    // The place is set on its own, not looked up in the entries. Third lies within 1 to 10, so the
    // player qualifies for the first rank gift.
    ranking.myRank.position = kPlayOwnEventRank;
    ORVL::TRankItemActiveGiftParamOut rank;
    PlayChargeClaims taken;
    taken.rankGift = true;
    rank.charge = playChargeRecord(taken);
    ORVL::TExchangeItemActiveGiftParamOut exchange;
    exchange.charge = playChargeRecord();
    // The count is what remains, not the change: 6 held less 5 spent leaves 1, too few for a
    // second exchange.
    exchange.itemCount = kPlayEventItemHeld - kPlayExchangeNeed;
    return {
        keyedBy(1, std::to_string(kPlayEventRankType), recordReply(kExchangeActiveCommands[0], ranking)),
        recordReply(kExchangeActiveCommands[1], rank),
        recordReply(kExchangeActiveCommands[2], exchange),
        bareReply(kExchangeActiveCommands[3], kPlayEventScore),
    };
}

// Writes only these events' fields and leaves the rest of the record alone. With rankGiftTaken
// false, rankGift stays as the caller passed it.
void addPlayExchangeActiveCharge(ORVL::TChargeDb& charge, bool rankGiftTaken) {
    charge.exchangeActiveId = kPlayExchangeEvent;
    charge.rankActiveId = kPlayScoreRankEvent;
    if (rankGiftTaken) {
        charge.rankGift.giftId = kPlayRankPacket;
        charge.rankGift.taken = 1;
    }
}

} // namespace standin
