// CGeneralInfoPanel: the pop-up that shows one general in full: its figure, its
// name in the narrow name column, its type icon and badge, and a list of four
// rows (a general card, then the fate, beauty and equipment rows). A screen
// makes one panel with itself as owner, keeps it, and binds and shows it again
// for every general; hide() only takes it off the owner's pop-ups. Its buttons
// cultivate the general, or change or take down the general of an off-team
// slot (the take-down request goes out for the owner, who gets the reply).
// It works on its own copy of scene 446. Main thread only.
#pragma once

#include <map>
#include <string>

#include "CommonPopPanel.h"
#include "PlayerState.h"
#include "SocialGameCommDef.h"

namespace tessel {

class CAction;
class ConfigManager;
class CSprite;
class List;
class SceneBase;
class StringItem;
class XAPPNode;

class CGeneralInfoPanel : public CommonPopPanel {
public:
    static const int kStudioScene = 446;

    enum GeneralInfoPanelType {
        GENERAL_INFO_PANEL_SOUL = 0,
        GENERAL_INFO_PANEL_NORMAL = 1,
        GENERAL_INFO_PANEL_MAIN = 2,
    };
    enum GeneralInfoPanelBtnType {
        GENERAL_INFO_BTN_NONE = 0,
        GENERAL_INFO_BTN_GENERATE = 1,
        GENERAL_INFO_BTN_CHANGE_DOWN = 2,
    };

    CGeneralInfoPanel(CProject* project, SceneBase* owner);
    ~CGeneralInfoPanel() override;

    // id is the species shown for the soul type; the others show the record's petId.
    // extra: "sNick" the own hero's name, "sIndex" the off-team slot.
    void bindData(int id, const ORVL::TGeneralInfo& general, GeneralInfoPanelType type,
                  std::map<std::string, std::string>& extra, GeneralInfoPanelBtnType btn, bool toSecondRow);
    void show();
    void hide() override;

    bool generateGeneralItemAction(XAPPNode* source, XAPPNode* item);
    bool changeGeneralItemAction(XAPPNode* source, XAPPNode* item);
    bool downGeneralItemAction(XAPPNode* source, XAPPNode* item);
    bool closeItemAction(XAPPNode* source, XAPPNode* item);
    // Deletes every row and scrolls the list back to the top.
    void clearList();

    CAction* m_pFigure = nullptr;
    StringItem* m_pNameLabel = nullptr;
    CSprite* m_pBadge = nullptr;
    CSprite* m_pTypeIcon = nullptr;
    CSprite* m_pSpotSprite = nullptr;
    SceneBase* m_pOwnerScene;
    List* m_pList = nullptr;
    CSprite* m_pGenerateBtn = nullptr;
    CSprite* m_pChangeBtn = nullptr;
    CSprite* m_pDownBtn = nullptr;
    ORVL::TGeneralInfo m_stGeneral;
    std::map<std::string, std::string> m_mapExtra;

private:
    CSprite* makeSprite(int spriteId, int priority, bool focusable);
    // bindData's steps: the figure in its box, the name in its column, and the list's four rows.
    void showFigure(ConfigManager* config, int shownId);
    void showName(ConfigManager* config, int shownId, GeneralInfoPanelType type, const ORVL::TSpeciesInfoCF& species);
    void fillRows(const ORVL::TSpeciesInfoCF& species, GeneralInfoPanelType type, bool toSecondRow);
    int32_t slotOfExtra();
};

} // namespace tessel
