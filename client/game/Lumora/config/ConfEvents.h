// Lookups and derived values over the event, turntable, chain activity and
// charge activity rows. Times are server seconds ("now" is the caller's server
// time). Reads only; nothing is inserted, and divisions by a configured amount
// of 0 give 0 instead of dividing.
#pragma once

#include "SocialGameCommDef.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessel {
namespace conf {

// ---- Sect events
const ORVL::TTriggerEventCF* findTriggerEvent(const ORVL::TConfData& conf, int32_t sectId, int32_t eventId);
std::vector<const ORVL::TTriggerEventItem*> triggerEventOptions(const ORVL::TConfData& conf, int32_t sectId,
                                                                int32_t eventId);
bool optionShowsCost(const ORVL::TTriggerEventItem& option);
// The award shown for an option: fullPrestigeAward once the sect's prestige is full.
const ORVL::TAwardCF& optionAward(const ORVL::TTriggerEventItem& option, bool prestigeFull);

// ---- New-year turntable, by the player's turntable level
const ORVL::TZhuanPanCF* findZhuanPan(const ORVL::TConfData& conf, int32_t level); // first row of that level
std::string zhuanPanName(const ORVL::TConfData& conf, int32_t level);              // "闯王宝藏" without a row
// Spins still needed: -1 at or above the top level or without a row.
int32_t zhuanPanSpinsNeeded(const ORVL::TConfData& conf, int32_t level, int32_t spins);
// Position 0..8 of the level on the ladder; -1 when the marker is hidden.
int32_t zhuanPanLadderPos(const ORVL::TConfData& conf, int32_t level);
// The first `max` content entries of a packet (fewer when it holds fewer).
std::vector<ORVL::TPacketItemCF> packetEntries(const ORVL::TConfData& conf, int32_t packetId, size_t max);

// ---- Score-rank (activeType 1) and item-exchange (2) activities
bool rankExchangeTabOpen(const ORVL::TConfData& conf, int32_t activeType, int64_t now);
const ORVL::TRankAndExchangeActiveCF* rankExchangeShown(const ORVL::TConfData& conf, int32_t activeType, int64_t now);
enum class GiftKind { Exchange, Rank, ItemCount };
GiftKind giftKind(const ORVL::TRankAndExchangeActiveCF& activity, const ORVL::TRankAndExchangeGiftCF& gift);
std::string rankGiftText(const ORVL::TRankAndExchangeGiftCF& gift); // "排名：" from[-to]
bool giftQualifies(GiftKind kind, const ORVL::TRankAndExchangeGiftCF& gift, int64_t itemCount, int32_t rank);

// ---- Chain activities
// The activity row of the player's zone: true and copied; false leaves out as it was.
bool getChainActiveCf(const ORVL::TConfData& conf, int32_t zoneId, int32_t activeId, ORVL::TChainActiveCF& out);
// openTime < now < closeTime, times raised by baseTime in time mode 2; a row of
// another time mode is never in its window.
bool chainInWindow(const ORVL::TChainActiveCF& row, int64_t now, int64_t baseTime);
// startTime < now < closeTime under the same time rules: the award may be claimed.
bool chainClaimWindow(const ORVL::TChainActiveCF& row, int64_t now, int64_t baseTime);
// Seconds left to countdownTime, 0 when it is 0 or has passed.
int64_t chainCountdown(const ORVL::TChainActiveCF& row, int64_t now, int64_t baseTime);
// The player's chain state of an activity: -1 none, 0 not done, 1 done.
typedef std::function<int(int32_t activeId)> ChainState;
// The activity a chain type 1..8 screen shows, or null when the type is not offered.
const ORVL::TChainActiveCF* selectChainActive(const ORVL::TConfData& conf, int32_t zoneId, int32_t chainType,
                                              int64_t now, int64_t baseTime, const ChainState& state);
// The chain type 9 list, larger sortOrder first.
std::vector<const ORVL::TChainActiveCF*> chainTaskList(const ORVL::TConfData& conf, int32_t zoneId, int64_t now,
                                                       int64_t baseTime, const ChainState& state);

// ---- Charge activities
int32_t chargePriceYuan(const ORVL::TChargeCF& option); // goldAmount / 10
std::vector<std::string> chargeActiveTexts(const ORVL::TConfData& conf, int64_t now);
// Packet a first-charge claim of day 1..3 sends; 0 when there is none to send
// (days 1 and 2 need at least three rows).
int32_t firstChargeClaimPacket(const ORVL::TConfData& conf, int32_t day);
bool chargeConsumeHubOpen(const ORVL::TConfData& conf, int64_t now);
const ORVL::TChargeAndConsumeActiveCF* chargeConsumeShown(const ORVL::TConfData& conf, int64_t now);

// ---- Consume and charge turntables (TConsumeActiveCF and TChargeDrawActiveCF)
template <typename Row> const Row* turntableOpen(const std::vector<Row>& rows, int64_t now) {
    for (const Row& r : rows)
        if (r.openTime <= now && now < r.closeTime)
            return &r;
    return nullptr;
}
template <typename Row> int64_t turntablePerDraw(const Row& r) {
    return r.unitDraws == 0 ? 0 : static_cast<int64_t>(r.unitAmount) / r.unitDraws;
}
template <typename Row> int64_t turntableDrawsEarned(const Row& r, int64_t total) {
    return r.unitAmount == 0 ? 0 : total * r.unitDraws / r.unitAmount;
}
template <typename Row> bool turntableWheelActive(const Row& r, int64_t now) {
    return r.drawStart < now && now <= r.drawEnd;
}
// The slots of an activity (first eight rows of its list).
std::vector<ORVL::TConsumeActiveGiftCF>
turntableSlots(const std::map<int32_t, std::vector<ORVL::TConsumeActiveGiftCF>>& gifts, int32_t activeId);
// Index of the slot a single draw stops on, -1 when none matches.
int32_t turntableStopSlot(const std::vector<ORVL::TConsumeActiveGiftCF>& slots, int32_t awardId, int32_t count);
// Count appended to a slot name: "" below 2, N/10000 "万" from 100000.
std::string slotCountText(int32_t count);

} // namespace conf
} // namespace tessel
