// InheritAttribute: the first section of a preview column, on studio scene 507:
// the level and the five aptitudes of one general now and after the
// inheritance. The giver falls back to level 1 and the low end of each range;
// the receiver takes the giver's level and the giver's aptitudes carried over
// in proportion into its own ranges. Main thread only.
#pragma once

#include <cstdint>

#include "InheritView.h"

namespace tessel {

class InheritAttribute : public InheritSection {
public:
    static constexpr int kStudioScene = 507;
    // Base places of the rows; each row has label, present, arrow, new, mark.
    static constexpr int kLevelRow = 0, kHpRow = 5, kExtDefenceRow = 10, kIntDefenceRow = 15, kAttackRow = 20;

    explicit InheritAttribute(CProject* project) : InheritSection(project, kStudioScene) {}

    void refresh() override;
    // The giver's value u in its range (high s, low r) carried into the range
    // (high v, low w): 0 when s - r is below 1, else w + (u - r)(v - w)/(s - r)
    // + 0.5 truncated toward zero.
    static int32_t carryOver(int32_t u, int32_t s, int32_t r, int32_t v, int32_t w);
};

} // namespace tessel
