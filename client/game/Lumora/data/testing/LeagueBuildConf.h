// The build screen's rows on top of the league world's configuration: cost
// lists of one to four entries (one of a type no resource has), a speed-up list
// without a funds entry, and the world's own rows elsewhere (buildings 1 to 6
// at levels 1 to 5, funds 10 a minute, the league levels 1 to 5). Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
}

namespace tessel {

// Building 3 at level 3 costs one entry (funds 1000); building 4 at level 3
// four entries, the fourth (wood kLeagueBuildShortWood) beyond the world's wood;
// building 5 at level 2 funds kLeagueBuildBigFunds and kLeagueBuildUnknownAmount
// of type kLeagueBuildUnknownType; building 6 at level 3 speeds up for stone
// only. Call after the league world's configuration.
const int32_t kLeagueBuildShortWood = 100000;
const int32_t kLeagueBuildBigFunds = 400000;
const int32_t kLeagueBuildUnknownType = 9;
const int32_t kLeagueBuildUnknownAmount = 5;
void addLeagueBuildConf(ORVL::TConfData& conf);

} // namespace tessel
