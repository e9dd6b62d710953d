/*
 * Sets up two prize wheels, one for consuming and one for charging, and answers single and
 * ten-fold draws on them. The configuration lists the activities and their prizes, the charge
 * record gives the player draws to spend, and the replies grant prizes computed by the same slot
 * rule as the wheels. Both wheels share their helpers and differ in activity id, first prize item
 * and winning slot.
 */
#include "StandinHubTurntableScenario.h"

#include <string>

#include "ConfBuilder.h"
#include "EventMsg.h"
#include "ShopMsg.h"
#include "StandinDefaultScenario.h"

namespace standin {

const char kPlayTurntableLimitText[] = "每日最多抽奖50次";

namespace standinhubturntable {

const int32_t kItemAward = 1;
const int32_t kDay = 86400;
const int32_t kUnitAmount = 100;
const char* const kConsumeNames[] = {"金疮药", "回春丹", "精铁", "银票", "玄铁", "洗髓丹", "还魂草", "天山雪莲"};
const char* const kChargeNames[] = {"龙涎香", "铜钱", "碧玉", "朱果", "灵芝", "人参", "何首乌", "紫金"};

// Works for both activity types because they share these field names. The draw period, from one
// day before the default server time to twenty after, lies inside the open period of two days
// before to thirty after.
template <typename Row> Row row(int32_t id) {
    Row r;
    r.activeId = id;
    r.drawStart = kDefaultServerTime - kDay;
    r.drawEnd = kDefaultServerTime + 20 * kDay;
    r.openTime = kDefaultServerTime - 2 * kDay;
    r.closeTime = kDefaultServerTime + 30 * kDay;
    r.unitAmount = kUnitAmount;
    r.unitDraws = 1;
    return r;
}

std::vector<ORVL::TConsumeActiveGiftCF> gifts(int32_t firstItem) {
    std::vector<ORVL::TConsumeActiveGiftCF> out;
    for (int32_t i = 0; i < kPlayTurntablePrizes; ++i) {
        ORVL::TConsumeActiveGiftCF g;
        g.awardType = kItemAward;
        g.awardId = firstItem + i;
        g.count = i + 1;
        out.push_back(g);
    }
    return out;
}

// Must follow the same rule as gifts, so that an award matches a prize on the wheel: slot 3 from
// item 8861 is four of item 8864.
ORVL::TAwardCF prize(int32_t firstItem, int32_t slot) {
    return tessel::confAward(kItemAward, firstItem + slot, slot + 1);
}

} // namespace standinhubturntable

void addPlayHubTurntableConf(ORVL::TConfData& conf) {
    namespace k = standinhubturntable;
    // conf is moved from here and must not be read until the built result is assigned back at the
    // end.
    tessel::ConfBuilder b(std::move(conf));
    for (int32_t i = 0; i < kPlayTurntablePrizes; ++i) {
        // The two id ranges start ten apart, so more than ten prizes would make them overlap, and
        // each needs a name in both arrays.
        b.item(kPlayConsumePrize + i, k::kConsumeNames[i]);
        b.item(kPlayChargePrize + i, k::kChargeNames[i]);
    }
    b.edit([](ORVL::TConfData& c) {
        // A zone's own settings replace the shared ones, so every set carries the text.
        c.commConf["charge_draw_times_limit"] = kPlayTurntableLimitText;
        for (auto& zone : c.commConfByZone)
            zone.second["charge_draw_times_limit"] = kPlayTurntableLimitText;
        // Activities are appended while gifts are set by id, so a second call would list each
        // activity twice.
        c.consumeActives.push_back(k::row<ORVL::TConsumeActiveCF>(kPlayConsumeTurntable));
        c.chargeDrawActives.push_back(k::row<ORVL::TChargeDrawActiveCF>(kPlayChargeTurntable));
        c.consumeActiveGifts[kPlayConsumeTurntable] = k::gifts(kPlayConsumePrize);
        c.chargeDrawGifts[kPlayChargeTurntable] = k::gifts(kPlayChargePrize);
    });
    conf = b.build();
}

void addPlayHubTurntableCharge(ORVL::TChargeDb& charge) {
    namespace k = standinhubturntable;
    charge.consumeTurntableId = kPlayConsumeTurntable;
    charge.consumeDraws = kPlayConsumeDraws;
    // Five draws at 100 each make 500.
    charge.consumeTotal = kPlayConsumeDraws * k::kUnitAmount;
    charge.consumeProgress = 30;
    // aux16 holds the charge wheel's id, as consumeTurntableId does for the other wheel.
    charge.aux16 = kPlayChargeTurntable;
    charge.chargeDraws = kPlayChargeDraws;
    charge.chargeTotal = kPlayChargeDraws * k::kUnitAmount;
    charge.chargeProgress = 70;
}

std::vector<ScenarioEntry> playHubTurntableReplies() {
    namespace k = standinhubturntable;
    ORVL::TDrawConsumeActiveGiftParamOut one;
    one.awards = {k::prize(kPlayConsumePrize, kPlayConsumeWonSlot)};
    ORVL::TDrawConsumeActiveGiftParamOut ten;
    for (int32_t i = 0; i < kPlayTenDraws; ++i)
        ten.awards.push_back(k::prize(kPlayConsumePrize, i % kPlayTurntablePrizes));
    ORVL::TDrawChargeActiveGiftParamOut chargeOne;
    chargeOne.awards = {k::prize(kPlayChargePrize, kPlayChargeWonSlot)};
    ORVL::TDrawChargeActiveGiftParamOut chargeTen;
    // Starts at the winning slot and wraps: 2 to 7, then 0 to 3.
    for (int32_t i = 0; i < kPlayTenDraws; ++i)
        chargeTen.awards.push_back(k::prize(kPlayChargePrize, (i + kPlayChargeWonSlot) % kPlayTurntablePrizes));
    return {
        recordReply(kHubTurntableCommands[0], one),
        keyedBy(1, std::to_string(kPlayTenDraws), recordReply(kHubTurntableCommands[1], ten)),
        recordReply(kHubTurntableCommands[2], chargeOne),
        keyedBy(1, std::to_string(kPlayTenDraws), recordReply(kHubTurntableCommands[3], chargeTen)),
    };
}

} // namespace standin
