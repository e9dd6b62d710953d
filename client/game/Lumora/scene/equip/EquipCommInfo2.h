// EquipCommInfo2: the bag's summary of the selected item, from studio scene 154:
// icon, name in orange and description ("无" under 6 bytes); "暂无道具" when the
// bag is empty. Main thread only.
#pragma once

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class StringItem;

class EquipCommInfo2 : public StudioWindow {
public:
    static constexpr int kStudioScene = 154;
    static constexpr uint32_t kNameColour = 0xFFFF9933u;

    explicit EquipCommInfo2(CProject* project);
    ~EquipCommInfo2() override;

    void setData(const ORVL::TItemInfoCF& item);
    // The item's parts visible when shown, else the empty text.
    void setPanelStatus(bool shown);

    ORVL::TItemInfoCF m_stItem;
    CAction* m_pIcon = nullptr;
    CABase* m_pIconAnchor = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pDescText = nullptr;
    StringItem* m_pEmptyText = nullptr;
};

} // namespace tessel
