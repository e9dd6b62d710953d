// CFightResultCommPanel: the block at the top of every result page (studio
// scene 224): the title animation of the outcome, the agency level with its
// experience bar, the silver, the sect reputation with the sect's prestige bar,
// and the stage's stars after a PvE stage fight. The host hands it the amounts
// of the fight; the bars' current and maximum values come from the player
// model, which the fight's reply has already updated. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CActionLayer.h"
#include "FightDefs.h"
#include "StudioWindow.h"

namespace tessel {

class CProject;
class CSprite;
class FighttingResultPanel;
class RollEnergyBar;
class RollNum;
class StringItem;

class CFightResultCommPanel : public StudioWindow, public ActionStateChangeListener {
public:
    static const int kStudioScene = 224;
    static const int kStarSprite = 1547;
    static const int kExpBarSprite = 403;
    static const int kPrestigeBackSprite = 412;
    static const int kPrestigeBarSprite = 405;

    // levelUps: agency levels gained in the fight (the experience bar's spins).
    CFightResultCommPanel(FighttingResultPanel* resultPanel, CProject* project, RESULTTYPE resultType, int expGain,
                          int levelUps, int silver, int sectId, std::string sectName, int reputation);
    ~CFightResultCommPanel() override;

    // resultType is not used: the constructor has set it.
    void init(RESULTTYPE resultType, int expGain, int levelUps, int silver, int sectId, std::string sectName,
              int reputation);
    void clearStarSprites();

    void handle(float dt) override;
    void NotifyActionStart(Component* c) override;
    // The title animation has ended: the title picture shows.
    void NotifyActionEnd(Component* c) override;

    RESULTTYPE m_eResultType;
    FighttingResultPanel* m_pResultPanel; // not owned; may be null
    RollNum* m_pExpNum = nullptr;
    RollNum* m_pSilverNum = nullptr;
    RollNum* m_pReputationNum = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pSectText = nullptr;
    RollEnergyBar* m_pExpBar = nullptr;
    RollEnergyBar* m_pPrestigeBar = nullptr; // null without reputation or prestige rows
    std::vector<CSprite*> m_vStarSprites;    // left to right

private:
    StringItem* m_pLevelLabel = nullptr;
    StringItem* m_pSilverLabel = nullptr;
    StringItem* m_pReputationLabel = nullptr;
    // A started RollNum of value on the base (font height of the base, white), appended.
    RollNum* addRollNum(int base, int value);
    void addStars();
};

} // namespace tessel
