// GVPetItem: one general a recommended group suggests for the second team, on
// the groups view's second-team tab: its figure in a frame and its species name
// in the colour of its quality. A tap on the frame opens the view's general
// detail in its species view. Works on its own copy of studio scene 598. Main
// thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class PetGroupViewScene;
class StringItem;

class GVPetItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 598;
    static constexpr int kFrameTag = 0;

    GVPetItem(PetGroupViewScene* owner, int petId);
    ~GVPetItem() override;

    bool itemAction(Component* source, Component* item) override;

    PetGroupViewScene* m_pScene;
    int32_t m_nPetId;
    StringItem* m_pNameLabel = nullptr;
    CAction* m_pPetAni = nullptr;
    CABase* m_pSlotFrame = nullptr;
};

} // namespace tessel
