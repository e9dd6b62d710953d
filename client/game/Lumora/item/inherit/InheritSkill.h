// InheritSkill: the second section of a preview column, on studio scene 508:
// the four skills of one general with their present and new levels. The giver
// falls back to level 1; the receiver takes the giver's levels, capped by the
// level rows of its own skill kinds and less "inherit_skill_offset". A tapped
// icon shows the skill's name and description. Main thread only.
#pragma once

#include <cstdint>

#include "InheritView.h"

namespace tessel {

class XAPPNode;

class InheritSkill : public InheritSection {
public:
    static constexpr int kStudioScene = 508;
    static constexpr int kTitleObject = 1742;
    static constexpr int kIconObject = 528;
    static constexpr int kLockObject = 349;
    static constexpr int kSlots = 4;
    // Slot i has the places 1 + 6 i to 6 + 6 i: icon, level, arrow, new icon, new level, mark.
    static constexpr int slotBase(int slot) { return 1 + 6 * slot; }

    explicit InheritSkill(CProject* project) : InheritSection(project, kStudioScene) {}

    void refresh() override;
    bool onTouchSkillIcon(XAPPNode* node, XAPPNode* icon);
    // The receiver's new level of a skill for a giver level: the level of the
    // last row of the kind not above it (1 without one; the kind's last row ends
    // the walk), less the offset, and never below 1.
    static int32_t reviseSkillLvl(int32_t skillId, int32_t level);
    // The toast text of a skill.
    static std::string skillTip(int32_t skillId);

    // The icons drawn, present and new by slot (null when the project lacks one).
    CAction* m_pIcons[kSlots][2] = {};
};

} // namespace tessel
