// The events' fixtures: rows of every table the events' open rules read (chain
// steps, announcements, charge-and-consume, turntable, charge-draw and
// rank-and-exchange rows, limited-sale rows and keys), the beauties ranked
// around beauty 1005, and the open, unclaimed chain step of a type that the
// screens asking for an event need. Windows are clamped to the int32 range.
// Ids are in the 87xx range. Tests only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TChainActiveCF;
struct TChargeAndConsumeActiveCF;
struct TChargeDrawActiveCF;
struct TConfData;
struct TConsumeActiveCF;
struct TRankAndExchangeActiveCF;
struct TSaleItemCF;
struct TScrollMsgCF;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsFixtures {
    // The open step of chain type t is kOpenChainBase + t.
    static constexpr int32_t kOpenChainBase = 8700;
    // Half the width of the windows the makers open around now.
    static constexpr int32_t kWindow = 3600;
    // Beauties of list ranks 4, 5 and 6: the rank beauty 1005 and one on each side.
    static constexpr int16_t kBeautyBefore = 8704, kRankBeauty = 1005, kBeautyAfter = 8706;

    // A step with absolute open and claim windows around now, no prerequisite, the last of its chain.
    static ORVL::TChainActiveCF chainStep(int32_t id, int32_t type, int64_t now);
    // The step in the player's zone, open now, with no record of the player's.
    static void addOpenChainActive(CommData& data, int32_t type, int32_t id);
    // One such step of each type 1 to 9, ids kOpenChainBase + type.
    static void addOpenChainActives(CommData& data);

    static ORVL::TScrollMsgCF announcement(int32_t kind, int64_t begin, int64_t end, const std::string& content);
    static ORVL::TChargeAndConsumeActiveCF chargeRow(int32_t id, int32_t kind, int64_t open, int64_t close);
    static ORVL::TConsumeActiveCF turntableRow(int32_t id, int64_t open, int64_t close);
    static ORVL::TChargeDrawActiveCF chargeTurntableRow(int32_t id, int64_t open, int64_t close);
    static ORVL::TRankAndExchangeActiveCF exchangeRow(int32_t id, int32_t kind, int64_t open, int64_t close);
    // A gold-shop row listed in the limited sale, on sale and discounted around now, unlimited.
    static ORVL::TSaleItemCF limitSaleRow(int32_t saleId, int32_t itemId, int64_t now);
    // "limit_buy_begin" and "limit_buy_end" in the shared and every zone's settings.
    static void setLimitSaleWindow(ORVL::TConfData& conf, int64_t begin, int64_t end);
    // Beauties kBeautyBefore, kRankBeauty and kBeautyAfter with list ranks 4, 5 and 6.
    static void addRankedBeauties(ORVL::TConfData& conf);
};

} // namespace tessel
