// CPersonInfoPanel: the pop-up that opens on a touch of the portrait on the home
// and stage screens: the hero (portrait, name, uid, class), the agency level with
// its experience bar, the charm level with its bar, stamina and energy with live
// count-downs to their next point, the currencies, honour and the VIP level. While
// it is shown it runs the stamina and energy passes every frame; a stamina step
// it grants refreshes it and posts "UPDATE_USER_PROFILE_BAR", an energy step only
// refreshes it. Its buttons close it, open the charm-boxing screen and the VIP
// screen. Its own copy of scene 268. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class EnergyBar;
class ImageText;
class StringItem;
class XAPPNode;

class CPersonInfoPanel : public CommonPopPanel {
public:
    static const int kStudioScene = 268;

    CPersonInfoPanel(StudioWindow* parent, CProject* project, int petId);
    ~CPersonInfoPanel() override;

    void init();
    using CommonPopPanel::update;
    void update();
    void show();
    void hide() override;
    void handle(float dt) override;
    void updateStrengthTime();
    void updateEnergyTime();

    bool gotoCloseAction(XAPPNode* source, XAPPNode* item);
    bool gotoAddMeiLiAction(XAPPNode* source, XAPPNode* item);
    bool gotoSeeVipAction(XAPPNode* source, XAPPNode* item);

    // "mm:ss" below an hour and "h:mm:ss" above; a value at a unit boundary is
    // written in the smaller unit (60 s reads "00:60", 3600 s "60:00").
    static std::string countDownText(int seconds);

    StudioWindow* m_pParent;
    int32_t m_nPetId;
    ImageText* m_pVipDigits = nullptr;
    CAction* m_pHeadAction = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pClassText = nullptr;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pLevelText = nullptr;
    EnergyBar* m_pExpBar = nullptr;
    StringItem* m_pCharmLvlText = nullptr;
    EnergyBar* m_pCharmBar = nullptr;
    CAction* m_pStrengthIcon = nullptr;
    StringItem* m_pStrengthText = nullptr;
    StringItem* m_pStrengthTip = nullptr;
    StringItem* m_pStrengthTime = nullptr;
    CAction* m_pEnergyIcon = nullptr;
    StringItem* m_pEnergyText = nullptr;
    StringItem* m_pEnergyTip = nullptr;
    StringItem* m_pEnergyTime = nullptr;
    StringItem* m_pBonusText = nullptr;
    StringItem* m_pGiftYuanBaoText = nullptr;
    StringItem* m_pYuanBaoText = nullptr;
    StringItem* m_pSilverText = nullptr;
    StringItem* m_pHonorText = nullptr;

private:
    StringItem* key(int id, const char* text);
    StringItem* value(int id);
    EnergyBar* bar(int id, bool valueText);
    CAction* icon(int id, int action);
    std::vector<Component*> m_vOwned; // every widget made here, deleted with the panel
};

} // namespace tessel
