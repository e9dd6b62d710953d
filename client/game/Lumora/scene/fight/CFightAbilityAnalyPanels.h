// The analysis lists of the failure pages, each row on a private copy of its
// studio scene: the PvE list (scene 475) shows one row per open term with a bar
// of the player's value against the standard (row scene 473); the PvP list
// (scene 476) shows all seven terms with the player's bar opening leftwards
// and the opponent's rightwards (row scene 474), under both sides' hero names.
// Bars open over 0.8 s when a row is filled. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CFightFailedPanels.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class List;
class StringItem;

// The fill share (percent, 0 to 100) and colour frame of a bar for an entry: full
// frame 2 at or above the standard, empty frame 0 for a zero value against a zero standard.
struct FightBarFill {
    int32_t percent = 0;
    int32_t frame = 0;
};
FightBarFill fightBarFill(int32_t standard, int32_t own);

class CFightPveAbilityItem : public StudioWindow {
public:
    static const int kStudioScene = 473;

    explicit CFightPveAbilityItem(CProject* project);
    ~CFightPveAbilityItem() override;

    void init();
    void setData(const TDeadGuidNpc& entry);

    CABase* m_pAbilitySprite = nullptr; // scene sprite 2
    CABase* m_pBarSprite = nullptr;     // scene sprite 0
    int32_t m_nBarWidth = 0;
    TDeadGuidNpc m_stData;
};

class CFightPvpAbilityItem : public StudioWindow {
public:
    static const int kStudioScene = 474;
    static const int kBarBackSprite = 1620;
    static const int kBarSprite = 1621;

    explicit CFightPvpAbilityItem(CProject* project);
    ~CFightPvpAbilityItem() override;

    void init();
    void setData(const TDeadGuidNpc& self, const TDeadGuidNpc& opp);

    CABase* m_pAbilitySprite = nullptr; // scene sprite 0
    CSprite* m_pSelfBarBack = nullptr;
    CSprite* m_pOppBarBack = nullptr;
    CSprite* m_pSelfBar = nullptr;
    CSprite* m_pOppBar = nullptr;
    int32_t m_nBarWidth = 0;
    TDeadGuidNpc m_stSelfData;
    TDeadGuidNpc m_stOppData;

private:
    // A copy of the project sprite on base (0, base) when it exists, appended.
    CSprite* addBarSprite(int spriteId, int base);
};

class CFightAbilityPveAnalyPanel : public StudioWindow {
public:
    static const int kStudioScene = 475;

    explicit CFightAbilityPveAnalyPanel(CProject* project);
    ~CFightAbilityPveAnalyPanel() override;

    void init(std::vector<TDeadGuidNpc> entries);
    void clearList();

    List* m_pList = nullptr;
};

class CFightAbilityPvpAnalyPanel : public StudioWindow {
public:
    static const int kStudioScene = 476;

    explicit CFightAbilityPvpAnalyPanel(CProject* project);
    ~CFightAbilityPvpAnalyPanel() override;

    void init(const std::vector<TDeadGuidNpc>& self, const std::vector<TDeadGuidNpc>& opp);
    void clearList();

    List* m_pList = nullptr;
    StringItem* m_pSelfNameText = nullptr;
    StringItem* m_pOppNameText = nullptr;
};

} // namespace tessel
