// CBloodBattleShowPanel: the blood battle's fight show panel (studio scene 531):
// the player's column and the enemy's, the generals button, and one of three
// button strips at (260, 45): before a fight the fight strip (533), after a lost
// fight whose report has result 2 the relive strip (534), after another lost
// fight the back-only strip (535). The fight button plays the report the player
// model holds in the fight scene, which returns here; nothing is asked of the
// server. A plain child of the scene. Main thread only.
#pragma once

#include "FightDefs.h"
#include "StudioWindow.h"

namespace tessel {

class CBloodBattlePlayer;
class CBloodBattleShowPanel;
class ImageText;
class SceneBase;
class StringItem;

class CBloodBattlePkShowSub1 : public StudioWindow {
public:
    static const int kStudioScene = 533;
    static const int kFightSprite = 2;

    CBloodBattlePkShowSub1(CProject* project, CBloodBattleShowPanel* panel);
    ~CBloodBattlePkShowSub1() override;
    bool gotoFightItemAction(XAPPNode* source, XAPPNode* item);

    CBloodBattleShowPanel* m_pPanel; // not owned
    StringItem* m_pText = nullptr;
};

class CBloodBattlePkShowSub2 : public StudioWindow {
public:
    static const int kStudioScene = 534;
    static const int kBackSprite = 1;
    static const int kReliveSprite = 2;

    CBloodBattlePkShowSub2(CProject* project, CBloodBattleShowPanel* panel);
    ~CBloodBattlePkShowSub2() override;
    bool gotoReLiveItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoReDefenceItemAction(XAPPNode* source, XAPPNode* item);

    CBloodBattleShowPanel* m_pPanel; // not owned
    StringItem* m_pText = nullptr;
    StringItem* m_pText1 = nullptr;
    ImageText* m_pNumber = nullptr;
};

class CBloodBattlePkShowSub3 : public StudioWindow {
public:
    static const int kStudioScene = 535;
    static const int kBackSprite = 1;

    CBloodBattlePkShowSub3(CProject* project, CBloodBattleShowPanel* panel);
    ~CBloodBattlePkShowSub3() override;
    bool gotoReDefenceItemAction(XAPPNode* source, XAPPNode* item);

    CBloodBattleShowPanel* m_pPanel; // not owned
    StringItem* m_pText = nullptr;
    ImageText* m_pNumber = nullptr;
};

class CBloodBattleShowPanel : public StudioWindow {
public:
    static const int kStudioScene = 531;
    static const int kGeneralsSprite = 0;
    static const int kSubX = 260;
    static const int kSubY = 45;
    static const int kGeneralsMode = 107;
    static const int kReliveResult = 2;

    CBloodBattleShowPanel(CProject* project, SceneBase* scene);
    ~CBloodBattleShowPanel() override;

    void init();
    void show();
    void hide();
    void resetPanel();
    void setFightBeginOrEnd(bool fightEnded);
    bool gotoGeneralsItemAction(XAPPNode* source, XAPPNode* item);
    void gotoFightItemAction();
    void gotoReLiveItemAction();
    void gotoReDefenceItemAction();

    SceneBase* m_pScene; // not owned
    CBloodBattlePlayer* m_pSelfPlayer = nullptr;
    CBloodBattlePlayer* m_pEnemyPlayer = nullptr;
    bool m_bFightEnded = false;
    CBloodBattlePkShowSub1* m_pBeginSub = nullptr;
    CBloodBattlePkShowSub2* m_pReliveSub = nullptr;
    CBloodBattlePkShowSub3* m_pDefendSub = nullptr;
    // What the fight scene's parameters point to; it reads them when shown.
    tag_FightPara m_stFightPara;
};

} // namespace tessel
