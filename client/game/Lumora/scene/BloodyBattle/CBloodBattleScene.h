// CBloodBattleScene: the blood battle (20102, studio scene 527): the mode's state
// and its panels, made on first use: the difficulty choice, the fight show panel
// before and after a fight, the blessing pop-up after a win and the rankings
// pop-up. It exchanges nothing with the server: the fight plays the report the
// player model holds, and the fight's result panel tells the outcome by the
// notifications "FIGHT_RESULT_WIN" and "FIGHT_RESULT_LOSS", which the scene hears
// only while it is shown. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace tessel {

class CBloodBattleRankPanel;
class CBloodBattleShowPanel;
class CBloodBlessPanel;
class CBloodDifSelPanel;
class CSprite;

class CBloodBattleScene : public SceneBase {
public:
    enum BLOODBATTLESTATE : int32_t {
        BLOODBATTLE_STATE_DIF_SEL = 0,
        BLOODBATTLE_STATE_FIGHT_BEGIN = 1,
        BLOODBATTLE_STATE_FIGHT_END = 2,
    };
    static const int kStudioScene = 527;
    static const int kRankSprite = 2;
    static const int kFrameSprite = 251;
    static const int kCloseSprite = 369;
    static const int kCloseX = 732;
    static const int kCloseY = 6;
    static const int kPanelX = 0;
    static const int kPanelY = 45;

    explicit CBloodBattleScene(CProject* project);
    ~CBloodBattleScene() override;

    void init();
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void setBloodBattleState(BLOODBATTLESTATE state);
    void winBloodBattle(void* payload);
    void loseBloodBattle(void* payload);
    void showBloodBattleDifSelPanel();
    void showBloodBattleShowPanel(bool fightEnded);
    void showBloodBlessPanel();
    bool gotoSeeRankItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoCloseItemAction(XAPPNode* source, XAPPNode* item);

    CBloodDifSelPanel* m_pDifSelPanel = nullptr;
    CBloodBattleShowPanel* m_pShowPanel = nullptr;
    CBloodBattleRankPanel* m_pRankPanel = nullptr;
    CBloodBlessPanel* m_pBlessPanel = nullptr;
    BLOODBATTLESTATE m_nState = BLOODBATTLE_STATE_DIF_SEL;
    CSprite* m_pFrame = nullptr; // on the recycle list
    CSprite* m_pClose = nullptr; // on the recycle list
};

} // namespace tessel
