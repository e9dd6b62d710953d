// InheritPayBack: the block at the foot of the preview, on studio scene 510:
// what the giver gets back of its class-up steps, its own tokens beside its
// portrait and name, and the class-up pills (item 54). Main thread only.
#pragma once

#include <cstdint>

#include "InheritView.h"

namespace tessel {

class InheritPayBack : public InheritView {
public:
    static constexpr int kStudioScene = 510;

    explicit InheritPayBack(CProject* project) : InheritView(project, kStudioScene) {}

    void setInheritInfo(int mainId);

    int32_t m_nMainPetId = 0;
};

// The pay-back as the block and the result row draw it, at the six places from
// base: the frame with the general's portrait (variant portrait) under the cover,
// its general name in nameColour, "x" tokens, the pill's icon and name, "x" pills.
void drawInheritPayBack(InheritView& view, int base, int32_t generalId, int32_t portrait, uint32_t nameColour,
                        int32_t tokens, int32_t pills);

} // namespace tessel
