// EquipItem2: one row of the bag, from studio scene 161: the item's icon, its
// name in orange and the count held, with the use button (sprite 3, use kind 5)
// or the open button (sprite 4, use kind 6). Every sprite touch goes to the
// row's action listener, the bag. Main thread only.
#pragma once

#include <cstdint>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class StringItem;

class EquipItem2 : public StudioWindow {
public:
    static constexpr int kStudioScene = 161;
    static constexpr int kUseSprite = 3;
    static constexpr int kOpenSprite = 4;
    static constexpr int kAreaSprite = 0; // the row's name area
    static constexpr uint32_t kNameColour = 0xFFFF9933u;

    explicit EquipItem2(CProject* project);
    ~EquipItem2() override;

    void setData(const ORVL::TItemInfoCF& item, int index);
    void setFocusStatus(bool focused) { m_bFocused = focused; }
    bool itemAction(Component* source, Component* item) override;

    ORVL::TItemInfoCF m_stItem;
    int32_t m_nIndex = 0;
    bool m_bFocused = false;
    CAction* m_pIcon = nullptr;
    CABase* m_pIconAnchor = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pDescText = nullptr;
    StringItem* m_pCountKeyText = nullptr;
    StringItem* m_pCountText = nullptr;
};

} // namespace tessel
