// CElitePvePointTip: the fixed panel of the elite stage scene (studio scene
// 259) describing the selected stage: title, fights against the daily limit or
// the chest's claim, cost, up to three award lines, and the fight, claim and
// formation buttons, which call the owner scene. It keeps no state beyond its
// widgets: updatePveLevelItem rewrites everything from the configuration and
// the player's record. Main thread only.
#pragma once

#include "ConfPve.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CPveLevelItem;
class CPveMapComponent;
class CSprite;
class EliteStageOwner;
class StringItem;

class CElitePvePointTip : public StudioWindow {
public:
    static constexpr int kStudioScene = 259;
    static constexpr int kNoticeSprite = 1757;
    static constexpr int kClaimButton = 0;
    static constexpr int kFightButton = 5;
    static constexpr int kTeamButton = 6;
    static constexpr int kAwardLines = 3;

    CElitePvePointTip(CProject* project, EliteStageOwner* owner, CPveMapComponent* circle);
    ~CElitePvePointTip() override;

    // Shows the stage: a chest (any kind but 1) or a fight; null does nothing.
    void updatePveLevelItem(CPveLevelItem* item);
    void updateFightLevelItem(CPveLevelItem* item);
    void updateMeasureLevelItem(CPveLevelItem* item);
    void updateAward(const ORVL::THeroLvlCF& row);
    // The claim and fight buttons focusable or not.
    void setBtnCanTouch(bool on);
    // The notice mark follows the formation notice check.
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;

    EliteStageOwner* m_pOwnerScene;
    CPveMapComponent* m_pMapComponent;
    StringItem* m_pTitleLabel = nullptr;
    StringItem* m_pCountLabel = nullptr;
    StringItem* m_pCostLabel1 = nullptr;
    StringItem* m_pCostLabel2 = nullptr;
    StringItem* m_pAwardTitle = nullptr;
    StringItem* m_pAwardLabels[kAwardLines] = {};
    CAction* m_pTeamMark = nullptr;

private:
    CSprite* button(int tag);
    // The row of the item's index; false, with a log line, when the table lacks it.
    bool rowOf(CPveLevelItem* item, ORVL::THeroLvlCF& row);
};

} // namespace tessel
