// The silver one token compose costs at a quality row of the configuration's
// token levels (TConfData.soulLevels). A row the table lacks reads as a cost of
// 0, as an absent configuration value does, with one log line per reporter: the
// server decides every compose, so a cost of 0 only lets the request go out.
// Main thread only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
}

namespace tessel {

// who names the screen in the log line; reported is its own once-flag.
int64_t soulLevelCost(const ORVL::TConfData& conf, int64_t row, bool& reported, const char* who);

} // namespace tessel
