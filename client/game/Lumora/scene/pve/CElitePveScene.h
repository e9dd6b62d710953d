// CElitePveScene: the secret realm (scene 20031), one fixed chain of elite
// stages climbed one at a time. Built on studio scene 187: the stages stand on
// the stage circle (CPveMapComponent) as CPveLevelItem, the tip
// (CElitePvePointTip) shows the selected one with its fight, claim and
// formation buttons, a progress bar and a slider show and turn the circle.
//
// The server judges everything: a fight is command 45, a chest claim command
// 46; their replies (stored in CommData by the protocol client) arrive through
// execute and start the battle, the chest animation under the input lock, or
// an error dialog. The battle result posts "FIGHT_RESULT_WIN" or
// "FIGHT_RESULT_LOSS"; a frontier win or frontier chest advances the circle.
// Stories run on an EquipStrongTrigStoryPlay. Main thread only.
//
// Rows of a kind other than 1 are shown and claimed as chests; without rows
// the circle holds no items and the buttons do nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "CommData.h"
#include "EliteStageOwner.h"
#include "FightDefs.h"
#include "SceneBase.h"
#include "Slider.h"

namespace ORVL {
struct THeroLvlCF;
}

namespace tessel {

class CAddItemPanel;
class CCommAwardPanel;
class CElitePvePointTip;
class CPveLevelItem;
class CPveMapComponent;
class CSprite;
class CTaskAwardPanel;
class EquipStrongTrigStoryPlay;
class ProgressBar;
class StringItem;

class CElitePveScene : public SceneBase, public EliteStageOwner, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 187;
    static constexpr int kFrameSprite = 251;
    static constexpr int kBackSprite = 369;
    static constexpr int kTitleSprite = 880;
    static constexpr int kBarSprite = 884;
    static constexpr int kThumbSprite = 882;
    static constexpr int kChestOpenSprite = 742;
    static constexpr int kChestOpenAction = 4;
    static constexpr int kTipX = 80;
    static constexpr int kTipY = 310;
    static constexpr int kItemWidth = 120;
    static constexpr int kItemHeight = 145;
    // The slider reaches this many stages past the selected one.
    static constexpr int kSliderReach = 16;
    static constexpr const char* kRefreshPanel = "PVE_REFRESH_PANEL";
    static constexpr const char* kMapSlider = "PVE_MAP_SLIDRE";
    static constexpr const char* kNextStage = "PVE_NEXT_STAGE";
    static constexpr const char* kAwardClose = "GLOBAL_AWARD_PANEL_CLOSE";
    static constexpr const char* kFightWin = "FIGHT_RESULT_WIN";
    static constexpr const char* kFightLoss = "FIGHT_RESULT_LOSS";

    explicit CElitePveScene(CProject* project);
    ~CElitePveScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    // Replies 45, 46 and 88 and the dialog values; other replies are taken and ignored.
    bool execute(int event, void* payload) override;
    void notifyPopComponentRemoved(Component* c) override;
    bool isStoryTrig(int step, int flag) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;

    bool returnBackItemAction(XAPPNode* source, XAPPNode* item);
    void gotoFightItemAction() override;
    void getWardItemAction() override;
    void gotoTeamSelItemAction() override;
    // Shows a stage item in the tip and selects it on the circle; null does nothing.
    void updatePveLevelItem(void* item) override;
    void setCurrItem(int index) override { m_nCurrItem = index; }
    int getCurrItem() const { return m_nCurrItem; }
    // The battle background of the selected stage, -1 when it has none.
    int32_t getFightBg(int index);

    void gotoNextStage(void*);
    void statCurStateVictory(void*);
    void stayCurStage(void*);
    void updateSlider(void* value);

    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;

    void showAddVitPanel();
    void showAwardsPanel();
    void updateGlobalValue();
    void updateProgressBar();

    // The frontier: the 1-based stage the player may play next.
    int32_t frontier() const;
    // The row of index, or null outside the table.
    const ORVL::THeroLvlCF* row(int index) const;

    CPveMapComponent* m_pMapComponent = nullptr;
    CElitePvePointTip* m_pPointTip = nullptr;
    ProgressBar* m_pProgressBar = nullptr;
    Slider* m_pSlider = nullptr;
    // The slider's track, a copy of base 5 cut to its reach; the slider does not own it.
    CSprite* m_pSliderTrack = nullptr;
    StringItem* m_pStrengthLabel = nullptr;
    StringItem* m_pTimesLabel = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    CAddItemPanel* m_pAddVitPanel = nullptr;
    Component* m_pMaskLayer = nullptr;
    CTaskAwardPanel* m_pTaskAwardPanel = nullptr;
    CSprite* m_pFrame = nullptr;
    CSprite* m_pBackBtn = nullptr;
    CSprite* m_pTitle = nullptr;
    CSprite* m_pBarPicture = nullptr;
    int32_t m_nMaxIndex = 0;
    int32_t m_nCurrItem = 0;
    float m_fSliderValue = 0.0f;
    int32_t m_nRemainTimes = 0;
    bool m_bFrontierFight = false;
    TFailGuideParam m_stFailGuide;
    EquipStrongTrigStoryPlay* m_pStoryPlay = nullptr;
    int32_t m_nStoryStep = 0;
    int32_t m_nStoryFlag = 0;
    // What TScenePara.extra points at while the battle reads it.
    tag_FightPara m_stFightPara;
    // Set while the scene clears its pop-ups on going away.
    bool m_bClearingPopups = false;

private:
    void init();
    void createLevelItems();
    void computeIndices();
    int onFightReply(int code);
    int onClaimReply(int code);
    void removeFightObservers();
    void startTask(int taskId);
    void finishTask(int taskId);
};

} // namespace tessel
