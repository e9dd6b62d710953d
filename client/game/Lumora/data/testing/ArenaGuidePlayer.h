// The arena guide's tables and player, in functions of their own, added on any
// player: the guide table of family 1 (every action step of the arena
// tutorials without a group, each step between with one dialogue line on the
// scene that reaches it, so the family walks from the hub's first line to the
// end), the dodge banner's skill of the tutorial's third fight, and a player
// past map 5 stage 2 at arena step 0 with the arena gift flag unset, with PvP
// silver waiting or not. Group and line ids are in the 61xx range, clear of the
// other fixtures. Tests only.
#pragma once

#include <cstdint>
#include <vector>

namespace ORVL {
struct TConfData;
}

namespace tessel {

class CommData;

struct ArenaGuidePlayer {
    // The family's action steps: collect and go to the board on the hub; the
    // three fights, the gift and the end on the board.
    static constexpr int32_t kHubSteps[] = {2, 4};
    static constexpr int32_t kBoardSteps[] = {6, 8, 10, 12, 14};
    // The dialogue steps on the hub (20064) and on the board (20056); the line
    // of step s is kLineBase + s, its group kGroupBase + s.
    static constexpr int32_t kHubLines[] = {1, 3};
    static constexpr int32_t kBoardLines[] = {5, 7, 9, 11, 13};
    static constexpr int32_t kLineBase = 6100;
    static constexpr int32_t kGroupBase = 6100;
    static constexpr int32_t kSpeaker = 8005;
    // The banner of the dodge in the third fight.
    static constexpr int32_t kDodgeSkill = 821;
    static constexpr const char* kDodgeSkillName = "凌波微步";
    // Silver waiting when the player has any.
    static constexpr int32_t kWage = 500;

    // The family-1 guide table, its lines and the dodge skill.
    static void addArenaGuideConf(ORVL::TConfData& conf);
    // Past map 5 stage 2, arena step 0, the gift flag unset, kWage waiting or none.
    static void addArenaGuidePlayer(CommData& data, bool silverWaiting);
};

} // namespace tessel
