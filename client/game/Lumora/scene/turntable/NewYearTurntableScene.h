// NewYearTurntableScene: the new-year level turntable (20079, studio scene 346).
// The wheel shows the eight prizes of the player's level in the event; one or a
// hundred draws (137) are paid with item 31. The marker starts at the tap, before
// the reply, on the screen's own input lock (the request has no waiting
// indicator) and stops on the prize the reply names; a landing effect plays and
// the award panel lists the merged awards. Leaving a level marked for it plays
// the level-change animation before the next level's wheel. A stage pop-up
// shows the levels on nine positions; winners' messages (template 131) list
// below the wheel, reloaded every 20 s (96). Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfItems.h"
#include "SceneBase.h"

namespace tessel {

class CABase;
class CCommAwardPanel;
class CNewYearAwardPanel;
class Component;
class CSprite;
class List;
class NewYearAwardMsgItem;
class NewYearTurntableItem;
class StringItem;

class NewYearTurntableScene : public SceneBase {
public:
    static constexpr int kStudioScene = 346;
    static constexpr int kSlotCount = 8;
    static constexpr int kFirstSlot = 7;
    static constexpr int kLevelNameElement = 3;
    static constexpr int kLevelLeftElement = 4;
    static constexpr int kKeyCountElement = 5;
    static constexpr int kMsgElement = 6;
    static constexpr int kHomeSprite = 0;
    static constexpr int kDrawOneSprite = 3;
    static constexpr int kDrawHundredSprite = 4;
    static constexpr int kStageSprite = 5;
    static constexpr int kMarkSprite = 6;
    static constexpr int kCornucopiaSprite = 7;
    static constexpr int kTopLevelSprite = 8;
    static constexpr int kMarkerObject = 1185;
    static constexpr int kLandObject = 737;
    static constexpr int kLevelUpObject = 1202;
    static constexpr int kLevelUpX = 179;
    static constexpr int kLevelUpY = 173;
    static constexpr int kLandDx = 15;
    static constexpr int kLandDy = 10;
    static constexpr int32_t kKeyItem = 31;
    static constexpr int32_t kMsgTemplate = 131;
    static constexpr uint32_t kMaskColour = 0x99000000u;
    static constexpr float kMsgSeconds = 20.0f;

    explicit NewYearTurntableScene(CProject* project);
    ~NewYearTurntableScene() override;

    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    bool keyPressed(int key) override;
    void showMap(const TScenePara* para) override;

    void updateDynamicInfo();
    void updateTurnTable();
    // Draws still needed to leave the current level; -1 at the top level or without its row.
    int getNextLvlNeedsTurnNum();
    std::string getCurLvlName();

    void onRequestLottery(int32_t times);
    void runTable();
    void moveFlagCallback(float dt);
    void moveFlagEnd();
    void moveFlagEndCallback();
    void showAwardsPanel(const std::vector<ORVL::TAwardCF>& awards);
    void showGuanKaAwardPanel();
    void returnfromAwardPanel(void* object);
    void updateTurnTableAni();
    void clear();

    void loadMsgCallBack(float dt);
    void reSetMsg();
    void updataMsg();
    void clearMsgList();

    CABase* m_vSlotAnchors[kSlotCount] = {};
    CSprite* m_pMarker = nullptr;
    int32_t m_nCurSlot = 0;
    int32_t m_nTargetSlot = -1;
    float m_fElapsed = 0.0f;
    float m_fStepInterval = 0.0f;
    int32_t m_nFastSteps = 0;
    StringItem* m_pLevelLeftText = nullptr;
    StringItem* m_pLevelNameText = nullptr;
    StringItem* m_pKeyCountText = nullptr;
    CSprite* m_pTopLevelSprite = nullptr;
    std::vector<ORVL::TPacketItemCF> m_vItems;
    std::vector<NewYearTurntableItem*> m_vPrizeCells;
    bool m_bLevelAnim = false;
    Component* m_pMask = nullptr;
    std::vector<std::string> m_vMsgTexts;
    List* m_pMsgList = nullptr;
    std::vector<NewYearAwardMsgItem*> m_vMsgRows;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    CNewYearAwardPanel* m_pStagePanel = nullptr;

private:
    void stopSpin();
    void setDrawButton(int sprite, bool on);
};

} // namespace tessel
