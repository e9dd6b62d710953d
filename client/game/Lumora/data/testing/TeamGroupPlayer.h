// What the second-team tab and the recommended groups view read, added on top of
// any player (the formation's or the panel player's): the opening levels of the
// six second-team slots, a second team, and recommended groups in two categories
// (and one empty category) with fates whose members lie in the group's main
// team, its second team, both, or partly outside it. Tests only.
#pragma once

#include <cstdint>
#include <map>

#include "CommData.h"

namespace tessel {

struct TeamGroupPlayer {
    // Second-team slots 1 to 6 open at these levels ("petteamoff_open1" to 6):
    // one digit and two digits, so both digit placements show.
    static constexpr int32_t kOffOpenLevels[6] = {1, 9, 12, 20, 30, 60};

    // Groups. Category kFirstCategory holds kBigGroup (five main members, the first
    // four of them with figures in the demo project, eight second-team members) and
    // kGapGroup (a member id 0 between two members); kSecondCategory holds kLoneGroup;
    // kEmptyCategory holds no row.
    static constexpr int32_t kFirstCategory = 5;
    static constexpr int32_t kSecondCategory = 6;
    static constexpr int32_t kEmptyCategory = 7;
    static constexpr int32_t kBigGroup = 51;
    static constexpr int32_t kGapGroup = 52;
    static constexpr int32_t kLoneGroup = 61;
    static constexpr int32_t kBigGroupStar = 4;
    static constexpr int32_t kMain[5] = {5, 6, 7, 8, 9};
    static constexpr int32_t kSecond[8] = {5101, 5102, 5103, 5104, 5105, 5106, 5107, 5108};
    static constexpr int32_t kOutsider = 5199;
    // Fates of the main members (species tag 23) and what they add within kBigGroup,
    // in hundredths of a percent:
    //   kMain[0]: attack +250 (kind 1, split with a second-team member), HP nothing
    //             (kind 5 with an outsider);
    //   kMain[1]: external defence 0 (kind 2, empty value map), internal -150 (kind 4);
    //   kMain[2]: attack 100 + 150 (kinds 3 and 7), HP 300 (kind 5), nothing (kind 6);
    //   kMain[3]: attack 120 (kind 1, the smallest key of {3: 700, 1: 120}), external
    //             defence 200 (kind 2);
    //   kMain[4]: no fate.
    // kMain[0] (the mark's member) has mark animation kMarkIndex.
    static constexpr int32_t kMarkIndex = 2;

    // The opening keys, in the shared set and every zone's set.
    static void addSecondTeamConf(ORVL::TConfData& conf);
    // Species rows of the members (kept when present, fates added), the fates and the groups.
    static void addGroupConf(ORVL::TConfData& conf);
    // Places the generals on second-team slots of the player (login data) by slot.
    static void placeSecondTeam(CommData& data, const std::map<int32_t, int16_t>& generalBySlot);
};

} // namespace tessel
