// RankContestScene (20077): the ladder of one sect in the sect rank contest,
// drawn from studio scene 318. It lists the sect's members by rank, shows the
// player's fighter card beside the chosen opponent's, sends the challenge (with
// the token offer once the day's free challenges are used up), plays the fight
// in the battle scene and, back on the ladder, runs a three-second cool-down.
// It shows the own rank, honour and prestige with the sect, collects the
// prestige the sect paid, owns the award pop-up and sends its claims, and
// opens the top list, the contest messages and the neighbouring screens. The
// fight results are observed only from the challenge reply to the first
// result, and never after the scene is gone. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FightDefs.h"
#include "SceneBase.h"

namespace tessel {

class BaseList;
class CAction;
class CCommAwardPanel;
class CPvpMasterAwardPanel;
class CSprite;
class EnergyBar;
class PvpChallengeConfirmPanel;
class RankFightPanel;
class RankMsgPanel;
class RankRoleItem;
class RankRoleListItem;
class SpecifyAwardPanel;
class StringItem;
struct opoint;

class RankContestScene : public SceneBase {
public:
    static constexpr int kStudioScene = 318;
    // Layout 0 bases.
    static constexpr int kListBase = 4;
    static constexpr int kHonourKeyBase = 5;
    static constexpr int kHonourBase = 6;
    static constexpr int kRankKeyBase = 7;
    static constexpr int kRankBase = 8;
    static constexpr int kChallengeBase = 10;
    static constexpr int kMyCardBase = 11;
    static constexpr int kTargetBase = 12;
    static constexpr int kBarBase = 13;
    static constexpr int kLevelBase = 14;
    static constexpr int kNextLevelBase = 15;
    static constexpr int kCollectBase = 16;
    static constexpr int kAwardTextBase = 17;
    static constexpr int kExchangeTextBase = 18;
    // Layout 1: the award button.
    static constexpr int kAwardButtonBase = 7;
    // Scene sprites by tag.
    static constexpr int kTagHome = 0;
    static constexpr int kTagChallenge = 2;
    static constexpr int kTagSectDetail = 3;
    static constexpr int kTagFaq = 4;
    static constexpr int kEmblemSprite = 5;
    static constexpr int kTagAwards = 7;
    static constexpr int kTagShop = 8;
    static constexpr int kHintSprite = 9;
    static constexpr int kTagTopList = 10;
    static constexpr int kTagMessages = 11;
    static constexpr int kEmblem2Sprite = 14;
    static constexpr int kTagSelect = 15;
    // Project objects.
    static constexpr int kCollectObject = 1177;
    static constexpr int kNoticeObject = 1757;
    static constexpr int kRankUpObject = 1194;
    static constexpr int kBarBackObject = 410;
    static constexpr int kBarFillObject = 402;
    static constexpr int kFaqTopic = 10;
    static constexpr int kShopTab = 4;
    static constexpr int kTopCount = 150;
    static constexpr int kCalmSeconds = 3;
    static constexpr int kCodeRetry = 11;
    static constexpr int kCodePushedOut = 843;

    explicit RankContestScene(CProject* project);
    ~RankContestScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionEnd(Component* c) override;

    void clear();
    void refresh();
    void refreshShengWang();
    void refreshWeekAndTop();
    void setTips();
    void calmDownCallBack(float dt);
    void startCalmDown();
    void onRequestRankList();
    void onRequestPk();
    void onRequestTopUser(int sectId, int count);
    void onRequestWeekAward();
    void onRequestTopAward(int index);
    void onRequestGetShengWang();
    // Level index of the prestige among the sect's rows, next its threshold.
    int32_t getShengwangLvAndNextExp(int32_t prestige, int32_t& next) const;
    static const char* getShengWang(int32_t level);
    bool isCanGetWeekAward() const;
    bool isCanGetTopAward() const;
    void showRankMsgPanel();
    void showRankFightPanel();
    void resetListAction();
    void getActionPoint(opoint& out);
    void moveEnd();
    bool gotoGetGroupShengWangAward(XAPPNode* source, XAPPNode* item);
    void returnFromFightWin(void* object);
    void returnFromFightLoss(void* object);

    int32_t m_nSectId = 0;
    BaseList* m_pRankList = nullptr;
    RankRoleItem* m_pMyCard = nullptr;
    RankRoleItem* m_pTargetCard = nullptr;
    Component* m_pTargetBox = nullptr;          // clips the opponent card
    std::vector<RankRoleItem*> m_vLeavingCards; // owned until their slide ends
    StringItem* m_pRankLabel = nullptr;
    StringItem* m_pHonorLabel = nullptr;
    StringItem* m_pChallengeLabel = nullptr;
    StringItem* m_pPrestigeLevelLabel = nullptr;
    StringItem* m_pNextPrestigeLevelLabel = nullptr;
    EnergyBar* m_pPrestigeBar = nullptr;
    CSprite* m_pPrestigeAwardButton = nullptr;
    CAction* m_pAwardNotice = nullptr;
    CSprite* m_pHomeControl = nullptr;
    CPvpMasterAwardPanel* m_pMasterAwardPanel = nullptr;
    SpecifyAwardPanel* m_pSpecifyAwardPanel = nullptr;
    CCommAwardPanel* m_pDayAwardResult = nullptr;
    CCommAwardPanel* m_pTopAwardResult = nullptr;
    PvpChallengeConfirmPanel* m_pConfirmPanel = nullptr;
    RankMsgPanel* m_pRankMsgPanel = nullptr;     // owned, made on first use
    RankFightPanel* m_pRankFightPanel = nullptr; // owned, made on first use
    CAction* m_pRankUpEffect = nullptr;
    int32_t m_nCalmDown = 0;
    bool m_bCalming = false;
    bool m_bFromFight = false;
    bool m_bObserving = false;
    int32_t m_nRankBeforeFight = 0;
    tag_FightPara m_stFightPara; // what the battle scene is shown with

private:
    void buildLabels();
    void buildButtons();
    void chooseOpponent(RankRoleListItem* row);
    void rowClicked(RankRoleListItem* row);
    // itemAction's steps: a sprite of the confirm panel or an award row (false when the item
    // is neither), and a sprite of the scene by its tag.
    bool panelSpriteAction(const CSprite& sprite, Component* item);
    bool sceneSpriteAction(int tag);
    void challenge();
    void observeFight(bool on);
    void showDayAwardResult();
    void showPrestigeCollected();
    void dropLeavingCards();
    int64_t serverNow() const;
};

} // namespace tessel
