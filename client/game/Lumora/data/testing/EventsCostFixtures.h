// What the charge and consume gifts and the cost-item award list read, added on
// top of any player: plain items, the cost item, packets of one to four plain
// items, charge (kind 1) and consume (kind 2) events with gift tiers of 100,
// 500 and 1000, the player's charge state, cost-item chain steps of each cost
// kind with a sort value, and world message templates of channel 15 and of
// another channel. Windows are clamped to the int32 range. Ids are in the 89xx
// range. Tests and the stand-in's scenarios only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ORVL {
struct TChainActiveCF;
struct TChargeAndConsumeActiveCF;
struct TChargeAndConsumeGiftCF;
struct TChargeDb;
struct TConfData;
struct TWorldMsg;
} // namespace ORVL

namespace tessel {

struct EventsCostFixtures {
    static constexpr int32_t kChargeEvent = 8901, kConsumeEvent = 8902;
    // Plain items kPlainItem to kPlainItem + 3.
    static constexpr int32_t kPlainItem = 8910;
    // The item a cost-item step asks to use, buy or give.
    static constexpr int32_t kCostItem = 8919;
    static constexpr const char* kCostItemName = "江湖令";
    // Packet of n plain items (1 to 4): kPacketBase + n.
    static constexpr int32_t kPacketBase = 8920;
    // The tiers' needs; tier i has packet kPacketBase + i + 1.
    static constexpr int32_t kNeeds[3] = {100, 500, 1000};
    static constexpr int32_t kCostStepBase = 8940;
    // Templates of channel 15 and of another channel.
    static constexpr int32_t kMsgTemplate = 8960, kOtherTemplate = 8961;
    static constexpr int32_t kWindow = 3600;

    static void addConf(ORVL::TConfData& conf);
    static const char* plainName(int32_t i);

    // An event offered and counting around now (kWindow each side).
    static ORVL::TChargeAndConsumeActiveCF event(int32_t id, int32_t kind, int64_t now);
    // The three tiers of an event.
    static std::vector<ORVL::TChargeAndConsumeGiftCF> gifts(int32_t eventId);
    // The event and its tiers, appended.
    static void addEvent(ORVL::TConfData& conf, const ORVL::TChargeAndConsumeActiveCF& row);
    // The player's sum in the event and the tiers reached, by need: taken flag.
    static ORVL::TChargeDb chargeState(int32_t eventId, int32_t amount, const std::map<int32_t, int32_t>& reached);

    // A cost-item step open around now: cost kind, sort value, target 10, a packet of contents entries.
    static ORVL::TChainActiveCF costStep(int32_t id, int32_t costKind, int32_t sortOrder, int64_t now,
                                         int32_t contents = 3);
    static ORVL::TWorldMsg worldMsg(int32_t templateId, const std::string& player);
};

} // namespace tessel
