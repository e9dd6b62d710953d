// The first-charge screen's fixtures, added on any configuration and player:
// three first-charge rows (or two) naming packages 9670 to 9672, whose contents
// stand for an item, a general, an equipment fragment and a beauty with show
// orders out of list order (day 1: 5, 9 and 1), the rows of items 1971 to
// 1973, and the enter-game data's
// first-charge time and per-day gift states. Tests only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace ORVL {
struct TConfData;
struct TLoginDataOut;
} // namespace ORVL

namespace tessel {

struct FirstChargeFixtures {
    static constexpr int32_t kDays = 3;
    static int32_t dayPacket(int32_t day) { return 9669 + day; } // days 1 to 3
    // A packet id no configuration row has.
    static constexpr int32_t kMissingPacket = 9679;
    // Day 1's contents in list order and in the order they show (show orders 9, 5, 1).
    static std::vector<int32_t> dayOneItems();
    static std::vector<int32_t> dayOneShown();

    // The packages of the three days put into conf, and the first rows of them
    // (2 or 3) as its first-charge rows, replacing any there were.
    static void addConf(ORVL::TConfData& conf, int32_t rows = kDays);
    // The first-charge time (0: never charged) and the gift states by day (true taken).
    static void setLogin(ORVL::TLoginDataOut& login, int32_t chargeTime, const std::map<int32_t, bool>& takenByDay);
};

} // namespace tessel
