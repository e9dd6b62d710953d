// The arena guide's tables and player, in functions of their own, added on any
// player: the guide table of family 1 with the dodge banner's skill
// (ArenaGuideTable, beside the other families' tables), and a player past map 5
// stage 2 at arena step 0 with the arena gift flag unset, with PvP silver
// waiting or not. Tests only.
#pragma once

#include <cstdint>
#include <vector>

#include "ArenaGuideTable.h"

namespace ORVL {
struct TConfData;
}

namespace tessel {

class CommData;

struct ArenaGuidePlayer : ArenaGuideTable {
    // Silver waiting when the player has any.
    static constexpr int32_t kWage = 500;

    // The family-1 guide table, its lines and the dodge skill (ArenaGuideTable).
    static void addArenaGuideConf(ORVL::TConfData& conf) { addArenaGuideTable(conf); }
    // Past map 5 stage 2, arena step 0, the gift flag unset, kWage waiting or none.
    static void addArenaGuidePlayer(CommData& data, bool silverWaiting);
};

} // namespace tessel
