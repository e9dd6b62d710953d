// The exchange and score-rank events' fixtures: event rows of both kinds with
// gift rows of every condition, and event rankings. Times are clamped to the int32 range. Ids are in the 89xx
// range. Tests only.
#pragma once

#include <cstdint>
#include <vector>

namespace ORVL {
struct THotDataInfo;
struct TRankAndExchangeActiveCF;
} // namespace ORVL

namespace tessel {

struct EventsExchangeFixtures {
    static constexpr int32_t kExchangeEvent = 8901, kScoreRankEvent = 8902;
    static constexpr int32_t kEventItem = 8910;
    // Packets of the gift rows: exchange 5 and 10 items; ranks 1, 2-3, 4-10; item need 50.
    static constexpr int32_t kPacketFive = 8921, kPacketTen = 8922;
    static constexpr int32_t kPacketRankOne = 8931, kPacketRankTwo = 8932, kPacketRankFour = 8933;
    static constexpr int32_t kPacketItemNeed = 8934;
    static constexpr int32_t kScoreGiftNeed = 50;

    // An event of kind 2 (exchange) or 1 (score rank) with its gift rows: its
    // period began an hour ago and ends in an hour; its display runs from an hour
    // ago to two hours on.
    static ORVL::TRankAndExchangeActiveCF event(int32_t id, int32_t kind, int64_t now);
    // n event-ranking entries in place order: entry i named "侠客<i + 1>" (key 2) with
    // the event value 1000 - i (key 10000).
    static std::vector<ORVL::THotDataInfo> ranking(int32_t n);
};

} // namespace tessel
