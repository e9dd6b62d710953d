// The shop's side panels over the panel player: the two super cards with their
// ingot prices and sale rows, a running card, a package of every content kind
// (general, equipment fragment, equipment, beauty, plain item) with the
// species, equipment and beauty rows that colour them, map 8 for the honour
// help's contest, and world messages under title templates of kinds 397 and
// 480. Tests change in their cases what a case is about. Tests only.
#pragma once

#include <cstdint>
#include <vector>

namespace ORVL {
struct TConfData;
struct TPacketInfoCF;
} // namespace ORVL

namespace tessel {

class CommData;

struct ShopPanelsFixtures {
    // The cards: item rows with their ingot price, sale rows of shop type 1.
    static constexpr int32_t kWeekCard = 10002;
    static constexpr int32_t kMonthCard = 10003;
    static constexpr int32_t kWeekPrice = 280;
    static constexpr int32_t kMonthPrice = 680;
    static constexpr int32_t kWeekSale = 902;
    static constexpr int32_t kMonthSale = 903;
    static constexpr int32_t kYuanBao = 1234;
    // The package kPacket holds, in order, kContentCount of each of its five contents.
    static constexpr int32_t kPacket = 1501;
    static constexpr int32_t kContentCount = 5;
    static constexpr int32_t kGeneral = 5; // species quality 4
    static constexpr int32_t kGeneralItem = 20005;
    static constexpr int32_t kFragmentItem = 30007; // of equipment 7
    static constexpr int32_t kEquipItem = 5003;     // equipment 3
    static constexpr int32_t kBeautyItem = 41002;   // beauty 1002
    static constexpr int32_t kPlainItem = 61;
    static constexpr const char* kFragmentName = "青锋剑";
    // Map 8, whose first stage opens the sect leader contest.
    static constexpr int32_t kContestMap = 8;
    static constexpr const char* kContestMapName = "落霞谷";
    // World message templates: kind 397 (the shop's box messages) and 480.
    static constexpr int32_t kBoxMsgTemplate = 41;
    static constexpr int32_t kOtherMsgTemplate = 42;

    // The rows above added to a configuration.
    static void addConf(ORVL::TConfData& conf);
    // The panel player with the rows, kYuanBao basic ingots, no card and no world messages.
    static void fill(CommData& data);
    // A running card ending `seconds` after server now (its money not yet taken today).
    static void setCardEnd(CommData& data, int64_t seconds);
    // Two messages of template kind 397 and one of 480, in that order.
    static void addWorldMessages(CommData& data);
    // kPacket's row with these contents (item rows of the package's own) in order.
    static ORVL::TPacketInfoCF packet(const std::vector<int32_t>& items, int32_t count);
};

} // namespace tessel
