// EquipCommInfo: the summary block beside an equipment list (studio scene 153):
// picture, name, part, level, attributes, description and, when built with the
// user row, the general who wears the piece; "暂无装备" when it shows none. Its
// owner places it at an element of its own scene and refills it whenever the
// selection changes; each fill replaces the picture. Main thread only.
#pragma once

#include "EquipmentInfo.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CAction;
class StringItem;

class EquipCommInfo : public StudioWindow {
public:
    static constexpr int kStudioScene = 153;

    EquipCommInfo(CProject* project, bool showUser);
    ~EquipCommInfo() override;

    // equipId 0 shows the empty state.
    virtual void setData(const ORVL::TEquipmentInfo& info);
    void setPanelStatus(bool hasEquipment);
    // Takes the picture away.
    void clearResource();

    ORVL::TEquipmentInfo m_stInfo;
    bool m_bShowUser;
    CAction* m_pIcon = nullptr;
    CAction* m_pFrame = nullptr;
    CABase* m_pIconAnchor = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pTypeKeyText = nullptr;
    StringItem* m_pTypeText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pAttrKeyText = nullptr;
    StringItem* m_pAttrText = nullptr;
    StringItem* m_pDescText = nullptr;
    StringItem* m_pEmptyText = nullptr;
    StringItem* m_pUserKeyText = nullptr;
    StringItem* m_pUserText = nullptr;
};

} // namespace tessel
