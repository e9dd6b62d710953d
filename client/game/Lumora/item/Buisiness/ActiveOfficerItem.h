// ActiveOfficerItem: one general species on studio scene 596: the general's
// icon at base (0,0), its name at base (0,2) and, from object 730, a mark over
// base (0,1) when the player owned that general at binding. Like the award
// cell it needs the events hub as grand-father before binding, and a tap on
// the icon opens the general's card on the hub. Main thread only.
#pragma once

#include "ConfGenerals.h"
#include "StudioWindow.h"

namespace tessel {

class BookSkillPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class CProject;
class CSprite;
class EquipInfoPanel;
class IBeautyPopPanel;
class SceneBase;
class StringItem;
class XAPPNode;

class ActiveOfficerItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 596;
    static constexpr int kIconBase = 0;
    static constexpr int kMarkBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kFrontBase = 3; // drawn above the icon
    static constexpr int kOwnedMarkObject = 730;
    static constexpr int kMarkDrop = 20;

    ActiveOfficerItem(CProject* project, SceneBase* father);
    // Deletes the icon, the name, the mark and every detail panel made.
    ~ActiveOfficerItem() override;

    void setGrandFather(SceneBase* hub) { m_pGrandFather = hub; }
    // Shows the species; does nothing before setGrandFather.
    void bindData(const ORVL::TSpeciesInfoCF& species);
    // The icon's tap: the detail on the grand-father. Always true.
    bool gotoItemDetailItemAction(XAPPNode* clicked, XAPPNode* target);

    SceneBase* m_pFatherScene = nullptr;
    SceneBase* m_pGrandFather = nullptr;
    ORVL::TSpeciesInfoCF m_stSpeciesInfo;
    Component* m_pIcon = nullptr;
    StringItem* m_pNameLabel = nullptr;
    CSprite* m_pOwnedMark = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    EquipInfoPanel* m_pEquipInfoPanel = nullptr;
    CGeneralInfoPanel* m_pGeneralInfoPanel = nullptr;
    // Made by the beauty feature's maker; null while none is installed.
    IBeautyPopPanel* m_pBeautyPanel = nullptr;
    BookSkillPanel* m_pBookSkillPanel = nullptr;

private:
    // Base (0,3) taken off the layout on the first bind, then owned here.
    CABase* m_pFrontBase = nullptr;
    void bringFrontBaseUp();
};

} // namespace tessel
