/*
 * Answers questions about events, activities and turntables from the configuration tables, keeping
 * no state of its own. Keyed tables are read through entryOf, and row pointers handed out refer
 * into the caller's TConfData, so they last only while those tables stay unchanged. For chain
 * activities, chainTimed and chainTime settle the window, then the caller's ChainState callback
 * tells which rows are done or unlocked. turntableStopSlot gives an index into the list it
 * receives, which should be the one turntableSlots returned.
 */
#include "ConfEvents.h"

#include <algorithm>

namespace tessel {
namespace conf {

using namespace ORVL;

namespace {

// Gives a pointer to the table's own entry, or null for a missing key, so a caller can look up and
// test in one condition. find leaves the table unchanged.
template <typename M> const typename M::mapped_type* entryOf(const M& table, int32_t key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

// A chain row's time shifted by the player's base time in time mode 2.
int64_t chainTime(const TChainActiveCF& row, int32_t t, int64_t baseTime) {
    return row.timeMode == 2 ? t + baseTime : t;
}

// Must be checked before a window is compared: chainTime passes the times of an unknown mode
// through unshifted, so such a row would otherwise behave like mode 1.
bool chainTimed(const TChainActiveCF& row) {
    return row.timeMode == 1 || row.timeMode == 2;
}

} // namespace

const TTriggerEventCF* findTriggerEvent(const TConfData& conf, int32_t sectId, int32_t eventId) {
    if (const auto* rows = entryOf(conf.triggerEvents, sectId))
        for (const TTriggerEventCF& r : *rows)
            if (r.eventId == eventId)
                return &r;
    return nullptr;
}

// Keeps the order of the sect's rows. An unknown sect and an event without options both give an
// empty list.
std::vector<const TTriggerEventItem*> triggerEventOptions(const TConfData& conf, int32_t sectId, int32_t eventId) {
    std::vector<const TTriggerEventItem*> out;
    if (const auto* rows = entryOf(conf.triggerEventItems, sectId))
        for (const TTriggerEventItem& r : *rows)
            if (r.eventId == eventId)
                out.push_back(&r);
    return out;
}

bool optionShowsCost(const TTriggerEventItem& option) {
    return option.eventType != 0 && option.costKind != -1;
}

const TAwardCF& optionAward(const TTriggerEventItem& option, bool prestigeFull) {
    return prestigeFull ? option.fullPrestigeAward : option.award;
}

const TZhuanPanCF* findZhuanPan(const TConfData& conf, int32_t level) {
    for (const TZhuanPanCF& r : conf.zhuanPans)
        if (r.level == level)
            return &r;
    return nullptr;
}

std::string zhuanPanName(const TConfData& conf, int32_t level) {
    const TZhuanPanCF* r = findZhuanPan(conf, level);
    return r ? r->name : "闯王宝藏";
}

int32_t zhuanPanSpinsNeeded(const TConfData& conf, int32_t level, int32_t spins) {
    int32_t top = 0;
    bool any = false;
    for (const TZhuanPanCF& r : conf.zhuanPans) {
        // The first row sets top outright, so the 0 it starts with never competes with real
        // levels.
        top = any ? std::max(top, r.level) : r.level;
        any = true;
    }
    const TZhuanPanCF* cur = findZhuanPan(conf, level);
    if (!any || level >= top || !cur)
        return -1;
    return cur->nextLevelTurns - spins;
}

// Table order defines the ladder, as pos counts the ordinary rows before the match. With levels 1,
// 2 (special) and 3, level 3 gives 1 and level 2 gives -1. A tenth ordinary row would be position
// 9 and also gives -1.
int32_t zhuanPanLadderPos(const TConfData& conf, int32_t level) {
    int32_t pos = 0;
    for (const TZhuanPanCF& r : conf.zhuanPans) {
        bool ordinary = r.special != 1;
        if (r.level == level)
            return ordinary && pos <= 8 ? pos : -1;
        if (ordinary)
            ++pos;
    }
    return -1;
}

std::vector<TPacketItemCF> packetEntries(const TConfData& conf, int32_t packetId, size_t max) {
    std::vector<TPacketItemCF> out;
    // The min keeps the end iterator inside items: max 5 on a packet of 3 entries copies 3.
    if (const TPacketInfoCF* p = entryOf(conf.packetInfos, packetId))
        out.assign(p->items.begin(), p->items.begin() + static_cast<std::ptrdiff_t>(std::min(max, p->items.size())));
    return out;
}

bool rankExchangeTabOpen(const TConfData& conf, int32_t activeType, int64_t now) {
    for (const TRankAndExchangeActiveCF& r : conf.rankAndExchangeActives)
        if (r.activeType == activeType && r.openTime <= now && now < r.closeTime)
            return true;
    return false;
}

// Ignores openTime, unlike rankExchangeTabOpen, so an activity that has not started yet is
// returned too. The first match in table order wins.
const TRankAndExchangeActiveCF* rankExchangeShown(const TConfData& conf, int32_t activeType, int64_t now) {
    for (const TRankAndExchangeActiveCF& r : conf.rankAndExchangeActives)
        if (r.activeType == activeType && now < r.closeTime)
            return &r;
    return nullptr;
}

GiftKind giftKind(const TRankAndExchangeActiveCF& activity, const TRankAndExchangeGiftCF& gift) {
    if (activity.activeType == 2)
        return GiftKind::Exchange;
    // A rank range of 10000 to 10000 marks an item-count gift, while 10000 to 20000 is still a
    // rank gift.
    return gift.rankFrom == 10000 && gift.rankTo <= 10000 ? GiftKind::ItemCount : GiftKind::Rank;
}

std::string rankGiftText(const TRankAndExchangeGiftCF& gift) {
    std::string s = "排名：" + std::to_string(gift.rankFrom);
    if (gift.rankTo != gift.rankFrom)
        s += "-" + std::to_string(gift.rankTo);
    return s;
}

bool giftQualifies(GiftKind kind, const TRankAndExchangeGiftCF& gift, int64_t itemCount, int32_t rank) {
    switch (kind) {
    case GiftKind::Exchange:
        // Exchange compares with costCount and ItemCount with itemCount, so kind has to come from
        // giftKind for this same gift.
        return itemCount >= gift.costCount;
    case GiftKind::ItemCount:
        return itemCount >= gift.itemCount;
    case GiftKind::Rank:
        return gift.rankFrom <= rank && rank <= gift.rankTo;
    }
    return false;
}

bool getChainActiveCf(const TConfData& conf, int32_t zoneId, int32_t activeId, TChainActiveCF& out) {
    const auto* zone = entryOf(conf.chainActives, zoneId);
    if (!zone)
        return false;
    const TChainActiveCF* row = entryOf(*zone, activeId);
    if (!row)
        return false;
    out = *row;
    return true;
}

// Both ends are exclusive: open 100 and close 200 hold from 101 to 199, whereas
// rankExchangeTabOpen counts the opening second.
bool chainInWindow(const TChainActiveCF& row, int64_t now, int64_t baseTime) {
    return chainTimed(row) && chainTime(row, row.openTime, baseTime) < now &&
           now < chainTime(row, row.closeTime, baseTime);
}

bool chainClaimWindow(const TChainActiveCF& row, int64_t now, int64_t baseTime) {
    return chainTimed(row) && chainTime(row, row.startTime, baseTime) < now &&
           now < chainTime(row, row.closeTime, baseTime);
}

int64_t chainCountdown(const TChainActiveCF& row, int64_t now, int64_t baseTime) {
    // Tested before the shift, because in mode 2 a 0 would turn into baseTime and could show a
    // countdown that was not configured.
    if (row.countdownTime == 0)
        return 0;
    return std::max<int64_t>(0, chainTime(row, row.countdownTime, baseTime) - now);
}

// The first open, unfinished row of the type settles the answer: itself, or null when its
// prerequisites fail, without trying later rows. Say row 1 is done and leads to 2, and row 2 is
// open, unfinished and in mode 1 with prerequisite 1: row 1 is passed over and row 2 returned.
const TChainActiveCF* selectChainActive(const TConfData& conf, int32_t zoneId, int32_t chainType, int64_t now,
                                        int64_t baseTime, const ChainState& state) {
    const auto* zone = entryOf(conf.chainActives, zoneId);
    if (!zone)
        return nullptr;
    for (const auto& e : *zone) {
        const TChainActiveCF& row = e.second;
        if (row.chainType != chainType)
            continue;
        bool done = state(row.activeId) == 1;
        bool open = chainInWindow(row, now, baseTime);
        if (!done && open) {
            switch (row.prerequisiteMode) {
            case 0:
                return &row;
            case 1:
                // Only state 0 blocks here. A prerequisite in state -1 lets the row through, while
                // chainTaskList demands state 1.
                for (const auto& p : row.prerequisites)
                    if (state(p.first) == 0)
                        return nullptr;
                return &row;
            case 2:
                for (const auto& p : row.prerequisites)
                    if (state(p.first) == 1)
                        return &row;
                return nullptr;
            default:
                return nullptr;
            }
        }
        // A finished row in mode 0 with no successor stays on show while its window is open.
        if (done && open && row.prerequisiteMode == 0 && row.nextActiveId == 0)
            return &row;
    }
    return nullptr;
}

std::vector<const TChainActiveCF*> chainTaskList(const TConfData& conf, int32_t zoneId, int64_t now, int64_t baseTime,
                                                 const ChainState& state) {
    std::vector<const TChainActiveCF*> listed;
    const auto* zone = entryOf(conf.chainActives, zoneId);
    if (!zone)
        return listed;
    for (const auto& e : *zone) {
        const TChainActiveCF& row = e.second;
        if (row.chainType != 9 || !chainInWindow(row, now, baseTime))
            continue;
        bool holds = false;
        // With an empty prerequisite list mode 1 holds and mode 2 does not. A row of any other
        // mode is left out.
        if (row.prerequisiteMode == 0) {
            holds = true;
        } else if (row.prerequisiteMode == 1) {
            holds = true;
            for (const auto& p : row.prerequisites)
                holds = holds && state(p.first) == 1;
        } else if (row.prerequisiteMode == 2) {
            for (const auto& p : row.prerequisites)
                holds = holds || state(p.first) == 1;
        }
        if (holds)
            listed.push_back(&row);
    }
    std::vector<const TChainActiveCF*> out;
    for (const TChainActiveCF* row : listed) {
        // A done row gives way only to a successor that is listed as well. The search covers
        // listed rather than out, so if 1, 2 and 3 are done and linked in that order, 1 and 2 both
        // drop and 3 remains.
        bool superseded =
            state(row->activeId) == 1 && std::any_of(listed.begin(), listed.end(), [row](const TChainActiveCF* o) {
                return o != row && o->activeId == row->nextActiveId;
            });
        if (!superseded)
            out.push_back(row);
    }
    // Stable, so rows of equal sortOrder keep the order of the zone's table.
    std::stable_sort(out.begin(), out.end(),
                     [](const TChainActiveCF* a, const TChainActiveCF* b) { return a->sortOrder > b->sortOrder; });
    return out;
}

int32_t chargePriceYuan(const TChargeCF& option) {
    return option.goldAmount / 10;
}

// Only the end is tested, so texts of activities yet to begin are included.
std::vector<std::string> chargeActiveTexts(const TConfData& conf, int64_t now) {
    std::vector<std::string> out;
    for (const TChargeActiveCF& r : conf.chargeActives2)
        if (now < r.endTime)
            out.push_back(r.text);
    return out;
}

// Rows are positional, day 1 being the first. A table of two rows gives 0 for every day.
int32_t firstChargeClaimPacket(const TConfData& conf, int32_t day) {
    const auto& rows = conf.firstChargeGifts;
    if (day == 1 || day == 2)
        return rows.size() >= 3 ? rows[static_cast<size_t>(day) - 1].packetId : 0;
    if (day == 3)
        return rows.size() >= 3 ? rows[2].packetId : 0;
    return 0;
}

bool chargeConsumeHubOpen(const TConfData& conf, int64_t now) {
    for (const TChargeAndConsumeActiveCF& r : conf.chargeAndConsumeActives)
        if (r.openTime <= now && now < r.closeTime)
            return true;
    return false;
}

const TChargeAndConsumeActiveCF* chargeConsumeShown(const TConfData& conf, int64_t now) {
    for (const TChargeAndConsumeActiveCF& r : conf.chargeAndConsumeActives)
        if (now < r.closeTime)
            return &r;
    return nullptr;
}

std::vector<TConsumeActiveGiftCF> turntableSlots(const std::map<int32_t, std::vector<TConsumeActiveGiftCF>>& gifts,
                                                 int32_t activeId) {
    std::vector<TConsumeActiveGiftCF> out;
    if (const auto* rows = entryOf(gifts, activeId))
        out.assign(rows->begin(), rows->begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(8, rows->size())));
    return out;
}

// Award and count must both match, since one award may fill several slots in different amounts.
// The first of two identical slots wins.
int32_t turntableStopSlot(const std::vector<TConsumeActiveGiftCF>& slots, int32_t awardId, int32_t count) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].awardId == awardId && slots[i].count == count)
            return static_cast<int32_t>(i);
    return -1;
}

std::string slotCountText(int32_t count) {
    if (count < 2)
        return "";
    // Division drops the remainder: 129999 shows as "12万", while 99999 is still written in full.
    if (count >= 100000)
        return std::to_string(count / 10000) + "万";
    return std::to_string(count);
}

} // namespace conf
} // namespace tessel
