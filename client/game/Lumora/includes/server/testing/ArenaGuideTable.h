// The arena guide's table of family 1: every action step of the arena tutorials
// without a group, each step between with one dialogue line (in both dialogue
// tables) on the scene that reaches it, so the family walks from the hub's first
// line to the end; and the dodge banner's skill of the tutorial's third fight.
// Group and line ids are in the 61xx range, clear of the other fixtures. Beside
// the other families' tables so the stand-in's scenarios can hold it too. Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
}

namespace tessel {

struct ArenaGuideTable {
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

    // The family-1 guide table, its lines and the dodge skill.
    static void addArenaGuideTable(ORVL::TConfData& conf);
};

} // namespace tessel
