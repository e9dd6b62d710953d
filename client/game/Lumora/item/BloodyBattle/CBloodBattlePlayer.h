// CBloodBattlePlayer: one side of the blood battle's fight show panel (studio
// scene 532, a private copy). The player's side lists one ability item per
// action of project sprite 1778; the enemy side has the line-up and scout
// buttons and an empty grid. CBloodBattleAbilityItem: an 80 x 80 item with a copy
// of one action and a number under it. Main thread only.
#pragma once

#include "Component.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CBloodAnmyDetailPanel;
class CSprite;
class Page;
class SceneBase;
class StringItem;

class CBloodBattleAbilityItem : public Component {
public:
    static const int kSize = 80;

    CBloodBattleAbilityItem(CAction* action, int value);
    ~CBloodBattleAbilityItem() override;

    CAction* m_pAction = nullptr;
    StringItem* m_pValueText = nullptr;
};

enum BLOODBATTLEPLAYER : int32_t {
    BLOODBATTLE_PLAYER_SELF = 0,
    BLOODBATTLE_PLAYER_ENEMY = 1,
};

class CBloodBattlePlayer : public StudioWindow {
public:
    static const int kStudioScene = 532;
    static const int kAbilitySprite = 1778;
    static const int kGridBase = 0;
    static const int kBoxBase = 2;
    static const int kDetailSprite = 3;
    static const int kDetectSprite = 4;
    static const int kSideSprite = 2;
    static const int kPlateSprite = 1;
    static const int kArtSprite = 0;

    CBloodBattlePlayer(CProject* project, SceneBase* scene, BLOODBATTLEPLAYER side);
    ~CBloodBattlePlayer() override;

    void init();
    void reset();
    bool gotoDetailItemAction(XAPPNode* source, XAPPNode* item);
    bool gotoDetectItemAction(XAPPNode* source, XAPPNode* item);

    BLOODBATTLEPLAYER m_nSide;
    SceneBase* m_pScene; // not owned
    Page* m_pSelfPage = nullptr;
    Page* m_pEnemyPage = nullptr;
    CSprite* m_pDetailButton = nullptr;
    CSprite* m_pDetectButton = nullptr;
    CSprite* m_pSideSprite = nullptr;
    CSprite* m_pPlateSprite = nullptr;
    Component* m_pBackBox = nullptr;
    StringItem* m_pBoxText = nullptr;
    CBloodAnmyDetailPanel* m_pAnmyDetailPanel = nullptr;
};

} // namespace tessel
