// The reading of a fight report's awards that the stage and bloody-battle award
// pages share: the silver, the experience by general, the sect's reputation and
// the dropped items they list. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace ORVL {
struct TAwardCF;
struct TPKReport;
} // namespace ORVL

namespace tessel {

class CommData;

// The sect named for a reputation award whose sect the configuration lacks.
inline constexpr const char* kFightUnknownSect = "神秘门派";

// Sorts report's awards into the outputs, leaving an output no award names as it
// was: silver, experience by general id (0: the player's own), the sect's id,
// name (data's configuration; kFightUnknownSect without it or the sect) and
// reputation, and the drops (items, generals, equipment and pieces, and secret
// books where booksDrop) in report order. A later award of a kind replaces the earlier.
void sortReportAwards(const ORVL::TPKReport& report, const CommData* data, bool booksDrop, int& silver, int& sectId,
                      std::string& sectName, int& reputation, std::map<int, int>& exps,
                      std::vector<ORVL::TAwardCF>& drops);

} // namespace tessel
