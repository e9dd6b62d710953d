// CXFightScene: the screen every fight is played back on (scene 20008). It
// builds the battle layout of studio scene 75, creates the playback manager
// over CommData.m_stPkReport, shows the head queues, the status panel of the
// two fighters, the debuff rows and the round counter, offers a control bar
// with a skip and a speed button, and at the end shows the result panel,
// returns silently, or (tutorial fights) returns with a win or loss
// notification. While it lives it sets the global action speed factor and
// restores the one it found. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "FightDefs.h"
#include "SceneBase.h"

namespace tessel {

class CAction;
class CCFiniteTimeAction;
class CDeBufferItem;
class CFightHeadItem;
class CSprite;
class CXFightManager;
class CXHeroCard;
class FightDialog;
class FighttingResultPanel;
class ImageText;
class StringItem;

class CXFightScene : public SceneBase {
public:
    static const int kStudioScene = 75;
    static constexpr float kSpeedFactors[3] = {1.6f, 2.3f, 2.8f};
    static constexpr const char* kSpeedKey = "fightSpeed";

    explicit CXFightScene(CProject* project);
    ~CXFightScene() override;

    void showMap(const TScenePara* para) override;
    void handle(float dt) override;
    void draw() override;
    bool touchEventUp(int x, int y) override;

    // ---- called by the playback ----
    void setRoundNum(int n);
    int getRoundNum() { return m_nRoundNum; }
    void updateSkipType(int selfPosition, int oppPosition);
    void showFightDialog(const ORVL::TAttackData& attack, bool asPopup);
    bool isFightDialogShowed();
    void fightOver();
    // True once fightOver has run.
    bool isFightOver() { return m_bFightOver; }
    void showFightResult();

    // ---- called by the action factory ----
    CCFiniteTimeAction* makeMask();
    CCFiniteTimeAction* clearMask();
    Component* getFightBg() { return m_pFightBg; }

    // ---- called by the result panel ----
    void fightReturn();
    void fightAgain();
    void fightDeadGuide();
    int getPreSceneIndex() { return m_nPreSceneIndex; }

    // ---- buttons ----
    bool skipItemAction(XAPPNode* source, XAPPNode* target);
    bool addSpeedItemAction(XAPPNode* source, XAPPNode* target);
    bool isCanFightAddSpeed();

    // ---- status display and head queues (CXFightSceneStatus.cpp) ----
    void initFightQueue();
    void initPlayerStringItems();
    void resetHeadPos();
    CCFiniteTimeAction* createSelfHeadMoveAction();
    CCFiniteTimeAction* createOppHeadMoveAction();
    CAction* getGeneralHeadAction(CXHeroCard* card, bool isBeauty);
    // The species icon of a general (first: alive form); null for a beauty or a
    // general without a species row.
    CAction* getAttrAction(int generalId, bool first, bool isBeauty);
    void updateGeneralState(CXHeroCard* card, bool isMe);
    // 0 none, 1 the own fighter counters, 2 the opponent's; 0 for a missing fighter.
    int getKeStatus(CXHeroCard* own, CXHeroCard* opp);
    CCFiniteTimeAction* createKeAction(int keStatus);
    CCFiniteTimeAction* createFirstHandAction(bool ownFirst);
    CCFiniteTimeAction* createBloodShineAction(bool isMe);

    // ---- debuff rows (CXFightSceneDebuff.cpp) ----
    CDeBufferItem* createDebufferItem(int id, int rounds, int type, int valueKind, int value, bool side);
    void updateDebufferItem(int id, bool side, int rounds, int type, int valueKind, int value);
    void updateDebufferItem(int id, bool side, int rounds, int value);
    void sortDebuffItemPos(bool side);
    void clearDebufferItems(bool side);
    // "攻击-15.5%" for type 3, kind 2, value -1550; empty for a type without icon.
    static std::string debuffEffectText(int type, int valueKind, int value);

    // ---- state, for the battle's own classes and tests ----
    CXFightManager* getFightManager() { return m_pFightManager; }
    int getFightType() { return m_nFightType; }
    int getSkipType() { return m_nSkipType; }
    int getSpeedLevel() { return m_nSpeedLevel; }
    float getSavedSpeed() { return m_fSavedSpeed; }
    CSprite* getSkipButton() { return m_pSkipButton; }
    CSprite* getSpeedButton() { return m_pSpeedButton; }
    Component* getControlBar() { return m_pControlBar; }
    Component* getMask() { return m_pMask; }
    CAction* getFirstHandMark() { return m_pFirstHandMark; }
    FightDialog* getFightDialog() { return m_pFightDialog; }
    FighttingResultPanel* getResultPanel() { return m_pResultPanel; }
    StringItem* getRoundText() { return m_pRoundText; }
    std::vector<CFightHeadItem*>& getHeadItems(bool isMe) { return isMe ? m_vSelfHeadItems : m_vOppHeadItems; }
    std::vector<CDeBufferItem*>& getDebuffItems(bool isMe) { return isMe ? m_vSelfDebuffItems : m_vOppDebuffItems; }
    CAction* getPortrait(bool isMe) { return isMe ? m_pSelfPortrait : m_pOppPortrait; }
    CAction* getTypeIcon(bool isMe) { return isMe ? m_pSelfTypeIcon : m_pOppTypeIcon; }
    ImageText* getClassPlus(bool isMe) { return isMe ? m_pSelfClassPlus : m_pOppClassPlus; }
    StringItem* getNameText(bool isMe) { return isMe ? m_pSelfNameText : m_pOppNameText; }
    StringItem* getLevelText(bool isMe) { return isMe ? m_pSelfLevelText : m_pOppLevelText; }
    StringItem* getPowerText(bool isMe) { return isMe ? m_pSelfPowerText : m_pOppPowerText; }
    CAction* getBBF(bool isMe) { return isMe ? m_pSelfBBF : m_pOppBBF; }
    CSprite* getVsEmblem() { return m_pVsEmblem; }

    // The background chosen for a BATTLE_FROM and an index.
    static int getBgMap(int from, int index);
    static void initBgMap();
    static std::map<int, std::set<int>> m_BgMap;

private:
    // A layout item of the battle layout (layer 0); empty with a log line when missing.
    orect layoutRect(int index);
    CSprite* sceneSprite(int id);
    void initBBF();
    void setSpeedLevel(int level);
    void setSkipButtonFrame();
    void hideControlBar();
    void removeFirstHandMark();
    // Drops this finished scene from the scene cache once the screen has left it.
    void dropFinishedScene();
    void replaceAction(CAction*& slot, CAction* action, int x, int y);
    // updateGeneralState's steps: the class plus, the name in a colour, and the own and the
    // opponent's portrait, name and level by the report's fight type.
    void showStatusClassPlus(CXHeroCard* card, bool isMe);
    void setStatusName(bool isMe, const std::string& text, int32_t colour);
    void setSpeciesStatusName(CXHeroCard* card, bool isMe, bool hasSpecies);
    void showOwnStatus(CXHeroCard* card, bool hasSpecies, const orect& portrait);
    void showOppStatus(CXHeroCard* card, bool hasSpecies, const orect& portrait);
    const ORVL::TPKReport& report();
    CCFiniteTimeAction* headMove(std::vector<CFightHeadItem*>& items, int layoutItem, int direction);
    void headPosition(CFightHeadItem* item, int slot, bool isMe);

    CXFightManager* m_pFightManager = nullptr;
    std::vector<CFightHeadItem*> m_vSelfHeadItems, m_vOppHeadItems;
    std::vector<CDeBufferItem*> m_vSelfDebuffItems, m_vOppDebuffItems;
    CAction* m_pSelfPortrait = nullptr;
    CAction* m_pOppPortrait = nullptr;
    CAction* m_pSelfTypeIcon = nullptr;
    CAction* m_pOppTypeIcon = nullptr;
    ImageText* m_pSelfClassPlus = nullptr;
    ImageText* m_pOppClassPlus = nullptr;
    StringItem* m_pSelfLevelText = nullptr;
    StringItem* m_pOppLevelText = nullptr;
    StringItem* m_pSelfNameText = nullptr;
    StringItem* m_pOppNameText = nullptr;
    StringItem* m_pSelfPowerText = nullptr;
    StringItem* m_pOppPowerText = nullptr;
    StringItem* m_pRoundText = nullptr;
    FighttingResultPanel* m_pResultPanel = nullptr;
    int32_t m_nFightType = FIGHT_TYPE_REPLAY;
    int32_t m_nSkipType = 0;
    CSprite* m_pSkipButton = nullptr;
    CSprite* m_pSpeedButton = nullptr;
    Component* m_pFightBg = nullptr;
    Component* m_pMask = nullptr;
    CSprite* m_pVsEmblem = nullptr;
    int32_t m_nRoundNum = 0;
    int32_t m_nPreSceneIndex = 0;
    Component* m_pControlBar = nullptr;
    CAction* m_pFirstHandMark = nullptr;
    float m_fSavedSpeed = 1.0f;
    float m_fSpeed = kSpeedFactors[0];
    int32_t m_nSpeedLevel = 0;
    FightDialog* m_pFightDialog = nullptr;
    CAction* m_pSelfBBF = nullptr;
    CAction* m_pOppBBF = nullptr;
    bool m_bFightOver = false;
};

} // namespace tessel
