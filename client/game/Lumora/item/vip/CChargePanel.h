// CChargePanel: the recharge pop-up any screen shows when the player lacks
// yuanBao or a VIP level (SceneBase::showRechargeDialog, through the maker the
// VIP registration installs). Nothing is built until show; every show rebuilds
// it from the model: studio scene 464 while a charge activity runs (a tip whose
// end time is later than server now), else 463; the title picture's frame or a
// free text; the player's VIP level and what the next one costs; the items of
// the level's gift packages as turntable cells, each opening its detail panel;
// the running activities' tips; and a charge button leading to the VIP scene's
// charge tab. The detail panels are made on first use and owned. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommonPopPanel.h"
#include "RechargePanelMaker.h"

namespace tessel {

class CGeneralInfoPanel;
class CItemDetailPanel;
class CProject;
class CSprite;
class EquipInfoPanel;
class IBeautyPopPanel;
class List;
class SceneBase;
class ScrollList;
class StringItem;
class XAPPNode;

class CChargePanel : public CommonPopPanel, public IRechargePanel {
public:
    static constexpr int kPlainScene = 463;
    static constexpr int kActivityScene = 464;
    // Layout elements of layer 0.
    static constexpr int kTitleTextBase = 0;
    static constexpr int kVipInfoBase = 1;
    static constexpr int kExtraTextBase = 2;
    static constexpr int kNextLevelBase = 3;
    static constexpr int kItemListBase = 4;
    static constexpr int kTipListBase = 5; // the activity layout only
    // Scene sprites.
    static constexpr int kCloseSprite = 0;
    static constexpr int kChargeSprite = 1;
    static constexpr int kTitleSprite = 2;
    static constexpr int kVipLevelSprite = 3;
    static constexpr int kNextVipSprite = 4;
    static constexpr int kTipWidth = 380;
    static constexpr int kMetaFontSize = 18;
    static constexpr uint32_t kOrange = 0xFFFF9933u;
    static constexpr uint32_t kGreen = 0xFF00FF00u;
    // From this many cells on the list starts scrolled in by kScrolledViewportX.
    static constexpr size_t kScrollFromCells = 5;
    static constexpr int kScrolledViewportX = 20;

    CChargePanel(CProject* project, SceneBase* scene);
    // Deletes every widget, both lists and the detail panels.
    ~CChargePanel() override;

    void show(ChargePanelTitleShowType type, const std::string& text) override;
    // Off the scene's pop-ups when the scene has any.
    void hide() override;

    // The tip texts of the rows of TConfData.chargeActives2 still running at
    // server now, in table order; whether there is any.
    bool checkChargeActive(std::vector<std::string>& out);
    // One cell per content row of the packages listed for level + 1, else for
    // level, each package's rows by show order, larger first.
    void createVipItemList(int level);
    void showBaseInfo();
    void showVipActiveTip();

    // Click callbacks, called with the clicked node and the panel: the close
    // sprite, the charge sprite and an item cell (which opens its detail panel).
    bool closeItemAction(XAPPNode* clicked, XAPPNode* target);
    bool chargeItemAction(XAPPNode* clicked, XAPPNode* target);
    bool processSelItem(XAPPNode* clicked, XAPPNode* target);

    // The scene's recharge pop-up when it is this panel (the maker's), else null.
    static CChargePanel* of(const SceneBase* scene);
    // The run of text in colour, preceded by its size-and-colour tag.
    static std::string colouredRun(uint32_t colour, const std::string& text);

    SceneBase* m_pScene; // not owned
    CSprite* m_pCloseButton = nullptr;
    CSprite* m_pChargeButton = nullptr;
    CSprite* m_pTitleSprite = nullptr;
    CSprite* m_pVipLevelSprite = nullptr;
    CSprite* m_pNextVipSprite = nullptr;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pVipInfoText = nullptr;
    StringItem* m_pExtraText = nullptr;
    StringItem* m_pNextLevelText = nullptr;
    ScrollList* m_pItemList = nullptr;
    List* m_pTipList = nullptr;
    bool m_bChargeActive = false;
    std::vector<std::string> m_vActiveTips;
    CItemDetailPanel* m_pItemDetail = nullptr;
    EquipInfoPanel* m_pEquipInfo = nullptr;
    CGeneralInfoPanel* m_pGeneralInfo = nullptr;
    IBeautyPopPanel* m_pBeautyInfo = nullptr; // made by the beauty feature's maker
    // What the last show was asked for.
    ChargePanelTitleShowType m_eTitleType = CHARGE_TITLE_0;
    std::string m_sTitleText;

private:
    // Loads the layout for the activity state and makes the texts, lists and buttons.
    void init();
    // Removes and deletes every widget the last init made.
    void clearWidgets();
    void clearItemList();
    void clearTipList();
};

// The maker the VIP registration installs.
IRechargePanel* newChargePanel(CProject* project, SceneBase* owner);

} // namespace tessel
