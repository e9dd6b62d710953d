/*
 * Sets up both turntables from one set of prize items. addConf registers the prizes first, then
 * adds the activity rows and the gift tables that refer to them by id. addPlayer points the
 * player's charge record at the same two activities, so its draws and totals belong to the rows
 * that addConf stored. Both can be laid over existing data, but addConf appends its activity rows
 * and should run once per configuration.
 */
#include "EventsHubTurntableFixtures.h"

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfActivities.h"
#include "ConfBuilder.h"
#include "LoginMsg.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"

namespace tessel {

// Before C++17 a static constexpr array that is indexed at run time needs this definition outside
// the class; the values stay in the class.
constexpr int32_t EventsHubTurntableFixtures::kCounts[8];

namespace eventshubturntablefixtures {

// Award types used in the gift rows. The type decides which table an award id belongs to, so the
// two must be changed together.
const int32_t kItemAward = 1;
const int32_t kGeneralAward = 8;
const int32_t kEquipAward = 9;
const int32_t kBeautyAward = 21;
const int64_t kDay = 86400;

const char* const kNames[] = {"金疮药", "回春丹", "精铁", "银票", "玄铁", "洗髓丹", "还魂草", "天山雪莲",
                              "龙涎香", "铜钱",   "碧玉", "朱果", "灵芝", "人参",   "何首乌", "紫金"};

// Holds a time at the int32 limits; the windows here reach up to 30 days from now, so a now near
// the limit would otherwise wrap.
int32_t at(int64_t t) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, t)));
}

// Both activity types have the same field names, so one template fills either and the two wheels
// keep equal windows and rates.
template <typename Row> Row row(int32_t id, int64_t now) {
    Row r;
    r.activeId = id;
    // The draw period lies inside the display window with room on both sides. Moving now 25 days
    // on gives an activity that is still shown but no longer allows draws.
    r.drawStart = at(now - kDay);
    r.drawEnd = at(now + 20 * kDay);
    r.openTime = at(now - 2 * kDay);
    r.closeTime = at(now + 30 * kDay);
    r.unitAmount = EventsHubTurntableFixtures::kUnitAmount;
    r.unitDraws = EventsHubTurntableFixtures::kUnitDraws;
    return r;
}

} // namespace eventshubturntablefixtures

ORVL::TConsumeActiveCF EventsHubTurntableFixtures::consumeRow(int32_t id, int64_t now) {
    return eventshubturntablefixtures::row<ORVL::TConsumeActiveCF>(id, now);
}

ORVL::TChargeDrawActiveCF EventsHubTurntableFixtures::chargeRow(int32_t id, int64_t now) {
    return eventshubturntablefixtures::row<ORVL::TChargeDrawActiveCF>(id, now);
}

// The charge wheel's table uses this row type as well, so one maker serves both wheels.
ORVL::TConsumeActiveGiftCF EventsHubTurntableFixtures::gift(int32_t awardType, int32_t awardId, int32_t count) {
    ORVL::TConsumeActiveGiftCF g;
    g.awardType = awardType;
    g.awardId = awardId;
    g.count = count;
    return g;
}

std::string EventsHubTurntableFixtures::prizeName(int32_t itemId) {
    // The super card's id 10002 lies outside the run of prize ids, so it is handled before the
    // index is computed.
    if (itemId == kSuperCard)
        return "超值卡";
    const int32_t index = itemId - kFirstPrize;
    // Ids 8811 to 8826 map to the sixteen names; any other id gives an empty string.
    return index >= 0 && index < 16 ? eventshubturntablefixtures::kNames[index] : std::string();
}

void EventsHubTurntableFixtures::addConf(ORVL::TConfData& conf, int64_t now) {
    namespace k = eventshubturntablefixtures;
    // conf is handed over to the builder and is usable again only after the assignment from
    // build() at the end.
    ConfBuilder b(std::move(conf));
    for (int32_t id = kFirstPrize; id < kFirstPrize + 16; ++id)
        b.item(id, prizeName(id));
    b.item(kSuperCard, prizeName(kSuperCard));
    b.species(kGeneral, "令狐冲", 4).equipment(kEquipment, "倚天剑", 4, 1).beauty(kBeauty, "任盈盈", 4);
    b.commConf("charge_draw_times_limit", kDrawLimit);
    // The second and third templates each differ from the first in one property, channel 13 or
    // kind 480, so a filter that checks only one of the two lets a wrong message through.
    b.titleTemplate(kMsgTemplate, 481, 1, "${pnm}在转盘中抽中了${item}", 14);
    b.titleTemplate(kOtherChannelTemplate, 481, 1, "${pnm}在别处抽中了${item}", 13);
    b.titleTemplate(kOtherKindTemplate, 480, 1, "${pnm}另有所得${item}", 14);
    // now is captured by value; the ids and counts are static constants and need no capture.
    b.edit([now](ORVL::TConfData& c) {
        c.consumeActives.push_back(consumeRow(kConsumeId, now));
        c.chargeDrawActives.push_back(chargeRow(kChargeId, now));
        std::vector<ORVL::TConsumeActiveGiftCF> consume, charge, five, ten;
        for (int32_t i = 0; i < 5; ++i)
            consume.push_back(gift(k::kItemAward, kFirstPrize + i, kCounts[i]));
        // The three awards that are not items follow the five items, which puts them in slots 5 to
        // 7. Slot order is the order of these calls.
        consume.push_back(gift(k::kGeneralAward, kGeneral, 1));
        consume.push_back(gift(k::kEquipAward, kEquipment, 1));
        consume.push_back(gift(k::kBeautyAward, kBeauty, 1));
        charge.push_back(gift(k::kItemAward, kSuperCard, 1));
        // Starts at 1 because slot 0 is the super card. Slot 1 is item 8820 once and slot 7 is
        // item 8826 seven times, so no prize is shared with the consume wheel.
        for (int32_t i = 1; i < 8; ++i)
            charge.push_back(gift(k::kItemAward, kFirstPrize + 8 + i % 8, i));
        for (int32_t i = 0; i < 5; ++i)
            five.push_back(gift(k::kItemAward, kFirstPrize + i, 1));
        for (int32_t i = 0; i < 10; ++i)
            ten.push_back(gift(k::kItemAward, kFirstPrize + i, i + 1));
        c.consumeActiveGifts[kConsumeId] = consume;
        // Only the gift tables of these two ids are stored; a test that wants them as activities
        // adds a consumeRow with the id.
        c.consumeActiveGifts[kFiveGiftsId] = five;
        c.consumeActiveGifts[kTenGiftsId] = ten;
        c.chargeDrawGifts[kChargeId] = charge;
    });
    conf = b.build();
}

void EventsHubTurntableFixtures::addPlayer(CommData& data) {
    ORVL::TChargeDb& charge = data.m_stProfile.charge;
    charge.consumeTurntableId = kConsumeId;
    charge.consumeDraws = kConsumeDraws;
    charge.consumeTotal = kConsumeTotal;
    charge.consumeProgress = kConsumeProgress;
    // This field holds the charge turntable's activity id, the counterpart of consumeTurntableId
    // above.
    charge.aux16 = kChargeId;
    charge.chargeDraws = kChargeDraws;
    charge.chargeTotal = kChargeTotal;
    charge.chargeProgress = kChargeProgress;
    // Resets the card to its default state, so nothing from the player underneath carries over.
    data.m_stLoginData.vipCard = ORVL::TVIPCardDb();
}

ORVL::TWorldMsg EventsHubTurntableFixtures::worldMsg(int32_t templateId, const std::string& player,
                                                     const std::string& item) {
    ORVL::TWorldMsg msg;
    msg.templateId = templateId;
    // The keys must match the ${pnm} and ${item} placeholders of the templates.
    msg.params = {{"pnm", player}, {"item", item}};
    return msg;
}

} // namespace tessel
