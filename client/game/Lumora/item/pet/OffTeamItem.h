// OffTeamItem: one slot of the second team on the formation's second-team tab:
// the general standing in it with its name, or the empty-slot look, locked with
// its opening level until the escort agency reaches it. Its add button is the
// slot's touch target: on the player's own team a filled slot opens the
// formation's general detail with change and take-down buttons, an open empty
// slot the roster in second-team mode, a locked one explains itself with a
// toast. Works on its own copy of studio scene 79. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class Component;
class ImageText;
class SceneBase;
class StringItem;

class OffTeamItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 79;
    // The add button's integer value 0, which alone acts.
    static constexpr int kAddButtonValue = 477;
    static constexpr int kSlotObject = 478;
    static constexpr int kDigitsObject = 1270;
    static constexpr int kLockCaptionObject = 1527;

    OffTeamItem(SceneBase* owner, int slot);
    ~OffTeamItem() override;

    // Shows the general (below 1: the empty slot, locked or open by the player's level).
    void setPetId(int petId);
    // Removes and deletes the slot's figure or empty-slot animation.
    void clearResource();
    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pScene;
    int32_t m_nSlot;
    int32_t m_nPetId = 0;
    StringItem* m_pNameLabel = nullptr;
    CAction* m_pSlotAni = nullptr;
    CABase* m_pSlotFrame = nullptr;
    CAction* m_pAddButton = nullptr;
    CABase* m_pHighlight = nullptr;
    ImageText* m_pLockLevel = nullptr;
    CAction* m_pLockCaption = nullptr;
    CABase* m_pFrameSprite = nullptr; // layout 1 base 1: sub-frame 0 filled, 1 empty
};

} // namespace tessel
