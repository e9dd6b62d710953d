// InheritRetItem: the row of the inheritance result, on studio scene 520: the
// receiver before the inheritance (entry 3 of the reply's generals) against the
// receiver now, level, aptitudes and skills, and what the giver got back. A
// reply of other than four generals has no before state: the before places stay
// empty, the after values show in white without marks, and the skills and the
// pay-back are left out. A before state listing fewer skills than a slot reads
// level 1 there, the level of a skill not learned. Main thread only.
#pragma once

#include <cstdint>

#include "InheritView.h"

namespace tessel {

class InheritRetItem : public InheritView {
public:
    static constexpr int kStudioScene = 520;
    static constexpr int kPayBackPlace = 36;
    static constexpr int skillBase(int slot) { return 20 + 4 * slot; }

    explicit InheritRetItem(CProject* project) : InheritView(project, kStudioScene) {}

    void setPetId(int petId);
    void refresh();
    // The class-up pills of the general's steps up to its present class.
    static int32_t getCostShenjiCnt(int generalId, int grade, int classLevel);

    int32_t m_nPetId = 0;
};

} // namespace tessel
