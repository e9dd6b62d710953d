// Which beauties the meet screen offers: the beauties the player knows and,
// after them, at most three the campaign brings next, counted from the map the
// player reached last. The meet screen builds its rows from it and the charm
// level pop-up asks it whether a beauty can be reached there. Reads the model
// only. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ORVL {
struct TBeautyCF;
}

namespace tessel {

class CommData;

// The most upcoming beauties the list offers.
constexpr size_t kMeetUpcomingMax = 3;

// The beauty a campaign map brings: walking the sections in ascending id and
// each section's map ids in order, the first stage with a beauty (tag 21) of
// the first listing of the map that has one; 0 when none does.
int32_t meetMapBeautyId(const CommData& data, int32_t mapId);
// Every configured beauty the player knows (any state), in ascending id.
std::vector<int16_t> meetKnownIds(const CommData& data);
// From the largest map id of the progress on, while below the number of listed
// map ids: the configured beauties the maps bring that the player does not know,
// at most three; none without progress.
std::vector<int16_t> meetUpcomingIds(const CommData& data);
// Copies of the known beauties' rows, then of the upcoming ones' (no sorting, no rank filter).
void meetListBeauties(const CommData& data, std::vector<ORVL::TBeautyCF>& out);

} // namespace tessel
