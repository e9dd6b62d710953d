// The failure pages of a lost fight, both on the shared studio scene 226: the
// PvE page measures the player's seven fight-power terms against the standard
// of the player's level, the PvP page measures both sides against the standard
// of the higher of the player's and the opponent's estimated level. Each puts
// the common result block on top, the analysis list beside seven guide
// buttons, highlights the suggested term's button in the middle slot, and
// sends a tap on a guide button to the screen that raises its term when that
// feature is open (a toast says when it opens otherwise). This file also owns
// the term table, the value sources and the feature-open test that the
// analysis lists reuse. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "StudioWindow.h"
#include "ogeometry.h"

namespace tessel {

class CFightAbilityPveAnalyPanel;
class CFightAbilityPvpAnalyPanel;
class CFightResultCommPanel;
class CSprite;
class FighttingResultPanel;

enum EFightAbility : int32_t {
    ABILITY_EQUIP_STRONG = 0,
    ABILITY_LEAGUE_ART = 1,
    ABILITY_GENERAL = 2,
    ABILITY_EQUIP_GRADE = 3,
    ABILITY_BEAUTY = 4,
    ABILITY_MERIDIAN = 5,
    ABILITY_SEVEN_STAR = 6,
    ABILITY_COUNT = 7,
};

// Term i has show level i + 1; carried in the entries, read by no one here.
extern const int32_t g_FightAbilityShowLevel[ABILITY_COUNT];

// One term after a lost fight.
struct TDeadGuidNpc {
    std::string m_sAbilityName;
    std::string m_sNpcName;
    int32_t m_nStandard = 1; // 1 when the configuration has no standard
    int32_t m_nOwn = 0;
    int32_t m_nShowLevel = 0;
    int32_t m_nAbilityType = 0;
};

// value x 100 as a whole percentage: truncated, beyond the int32 range the limit
// of its sign, and 0 for a value that is not a number (0 / 0).
int32_t fightPercentToInt(float percent);

class CFightPveFailedPanel : public StudioWindow {
public:
    static const int kStudioScene = 226;
    static const int kGuideSprite = 9;
    static const int kMiddleSlot = 3;

    CFightPveFailedPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightPveFailedPanel() override;

    void showPanel() {}
    void initPanel();
    // The standard of a term at a player level; false (out -1) without a row.
    static bool getFightAbilityByUserLevel(int level, int type, int& out);
    // A side's sum of a term over its fighters in the played report, clamped to int32.
    static bool getFighterAllAbility(int type, int& out, bool self);
    // Whether the feature behind a term is open; message says when it opens otherwise.
    // general is read for the meridian term only.
    static bool checkFunctionOpen(int type, std::string& message, const int32_t* general);
    // The team general with the fewest meridian lines (earliest of equals), 0 for none.
    static int32_t getMeridianCandidate();
    // The weakest open term against its standard (the later one of equals).
    static int getMinAbilityItem(const std::vector<TDeadGuidNpc>& entries);
    // The entry of term i with the standard of level and the side's value.
    static TDeadGuidNpc makeEntry(int level, int term, bool self);
    void getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain, int& levelUps);
    // Every button home, then the suggested one highlighted and swapped into the middle slot.
    static void changeSpritePos(int index);
    // Takes the button home positions from the shared scene the first time (or
    // again when the scene was loaded anew).
    static void captureButtons(StudioWindow& page);

    bool gotoEquipStrongSceneItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoLeagueLearnSceneItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoGeneralSceneItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoEquipShopSceneItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoLoverSceneItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoJingMaiSceneItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoSevenStarSceneItemAction(XAPPNode* source, XAPPNode* item);
    bool itemAction(Component* source, Component* item) override;
    bool touchEventDown(int x, int y) override;

    // The jumps and clicks shared with the PvP page.
    static bool guideJump(FighttingResultPanel* resultPanel, int term);
    static bool guideItemAction(StudioWindow& page, FighttingResultPanel* resultPanel, Component* source);
    static void pressGuide(StudioWindow& page);

    CFightResultCommPanel* m_pCommPanel = nullptr;
    CABase* m_pGuideSprite = nullptr; // scene sprite 9; not owned
    FighttingResultPanel* m_pResultPanel;
    CFightAbilityPveAnalyPanel* m_pAnalyPanel = nullptr;
    std::vector<TDeadGuidNpc> m_vDeadGuidNpcs;

    static bool bInitialized;
    static std::vector<opoint> m_vBtnPos;
    static std::vector<CSprite*> m_vBtnSprite;
};

class CFightPvpFailedPanel : public StudioWindow {
public:
    CFightPvpFailedPanel(CProject* project, FighttingResultPanel* resultPanel);
    ~CFightPvpFailedPanel() override;

    void showPanel() {}
    void initPanel();
    void getAward(int& silver, int& sectId, std::string& sectName, int& reputation, int& expGain, int& levelUps,
                  int& score);
    // The open term in which the opponent stands highest against the standard (the later one of equals).
    static int getMinAbilityItem(const std::vector<TDeadGuidNpc>& self, const std::vector<TDeadGuidNpc>& opp);
    // The opponent's first own hero's level / 3, 0 without one.
    static int getOppEstimatedLevel();
    void changeSpritePos(int index) { CFightPveFailedPanel::changeSpritePos(index); }
    bool itemAction(Component* source, Component* item) override;
    bool touchEventDown(int x, int y) override;

    CFightResultCommPanel* m_pCommPanel = nullptr;
    CABase* m_pGuideSprite = nullptr;
    FighttingResultPanel* m_pResultPanel;
    CFightAbilityPvpAnalyPanel* m_pAnalyPanel = nullptr;
    std::vector<TDeadGuidNpc> m_vSelfNpcs;
    std::vector<TDeadGuidNpc> m_vOppNpcs;
    bool m_bAboveOpponent = false;
};

} // namespace tessel
