#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "alloc_meter.h"

namespace {

TEST(AllocMeterTest, PeakCountsMallocAndNewFromEveryThreadButNotOlderBlocks) {
    LUMORA_REQUIRE_ALLOC_METER();
    std::vector<char> older(1 << 20);
    lumora_test::AllocMeter meter;
    older.clear();
    older.shrink_to_fit();  // a free of an older block never counts against the peak
    EXPECT_EQ(meter.peakBytes(), 0u);

    void* block = std::malloc(300000);
    auto array = std::make_unique<char[]>(200000);
    std::thread([] { std::vector<char> v(100000); (void)v; }).join();
    EXPECT_GE(meter.peakBytes(), 600000u);
    EXPECT_LT(meter.peakBytes(), 700000u);
    std::free(block);
    array.reset();
    EXPECT_LT(meter.liveBytes(), 100000u);
    EXPECT_GE(meter.peakBytes(), 600000u);  // the peak stays after the frees
}

TEST(AllocMeterTest, ANewMeterStartsFromZero) {
    LUMORA_REQUIRE_ALLOC_METER();
    { lumora_test::AllocMeter first; std::vector<char> v(500000); (void)v; }
    lumora_test::AllocMeter second;
    EXPECT_LT(second.peakBytes(), 1000u);
}

}  // namespace
