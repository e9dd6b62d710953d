// BeautyActiveItem: one entry of an event's award packet on studio scene 594:
// the item's icon at base (0,0) and its count at base (0,1), 10000 and more in
// units of ten thousand ("万"). The cell lives on an event page (the father)
// inside the events hub (the grand-father, set before binding); a tap on the
// icon opens the detail of what the item stands for on the hub. Main thread only.
#pragma once

#include <cstdint>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class BookSkillPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CProject;
class EquipInfoPanel;
class IBeautyPopPanel;
class SceneBase;
class StringItem;
class XAPPNode;

class BeautyActiveItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 594;
    static constexpr int kIconBase = 0;
    static constexpr int kCountBase = 1;

    BeautyActiveItem(CProject* project, SceneBase* father);
    // Deletes the icon, the count and every detail panel made.
    ~BeautyActiveItem() override;

    void setGrandFather(SceneBase* hub) { m_pGrandFather = hub; }
    // Shows the entry; does nothing before setGrandFather. A second bind
    // replaces the icon and the count and keeps the panels.
    void bindData(const ORVL::TPacketItemCF& entry);
    // The icon's tap: the detail on the grand-father. Always true.
    bool gotoItemDetailItemAction(XAPPNode* clicked, XAPPNode* target);

    // The count as the cell writes it.
    static std::string countText(int32_t count);

    SceneBase* m_pFatherScene = nullptr;
    SceneBase* m_pGrandFather = nullptr;
    ORVL::TItemInfoCF m_stItemInfo;
    int32_t m_nCount = 0;
    int32_t m_nParam2 = 0, m_nParam3 = 0; // kept with the count, never shown
    Component* m_pIcon = nullptr;
    StringItem* m_pCountLabel = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    // Made by the beauty feature's maker; null while none is installed.
    IBeautyPopPanel* m_pBeautyPanel = nullptr;
    BookSkillPanel* m_pBookSkillPanel = nullptr;
};

} // namespace tessel
