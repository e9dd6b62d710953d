// RandomBeauty: charm boxing, sub-scene 6 of the adventure hub, over studio
// scene 205. The player boxes with Ruhua (free once a day, else item 55 or its
// yuanbao price) or Qiuxiang (once, or ten times as a VIP privilege) to raise
// charm; each press sends one request (234 or 235), a successful reply plays
// the boxing animation under the hub's input lock, and its end shows the charm
// gained or the charm level-up panel. A banner advertises the open charm or
// boxing chain activity with its time left. checkRandomBeautyNeedTip is the
// notice-dot rule the home and the hub's tab 6 ask. The screen reaches the hub
// only through DrawHost. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "SceneBase.h"

namespace tessel {

class CAction;
class CSprite;
class EnergyBar;
class StringItem;
class XAPPNode;

class RandomBeauty : public SceneBase {
public:
    static constexpr int kStudioScene = 205;
    // The tags of the two boxing buttons (their integer property 0).
    static constexpr int kRuhuaTag = 15;
    static constexpr int kQiuxiangTag = 16;
    static constexpr int kTenSprite = 2;
    static constexpr int kEventSprite = 3;
    static constexpr int kBoxingAnimation = 769;
    // The beauty whose list rank bounds the beauties that qualify for the banner.
    static constexpr int16_t kBannerBeauty = 1005;
    static constexpr int32_t kTenPrivilege = 30;

    RandomBeauty(SceneBase* parent, CProject* project);
    ~RandomBeauty() override;

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The hub's tab parameters mean nothing here.
    void showMap(const TScenePara* para) override;
    void NotifyActionEnd(Component* c) override;

    void refresh();
    void sendRandomBeautyRequest(int cmd, int count);
    // The press callbacks of the banner and the ten-fold button.
    bool gotoBeautyAcitve(XAPPNode* source, XAPPNode* target);
    bool loverMakeTenItemAction(XAPPNode* source, XAPPNode* target);

    // The notice dot: the feature open and the day's free Ruhua boxing not taken.
    static bool checkRandomBeautyNeedTip();

    SceneBase* m_pParentScene = nullptr;
    CSprite* m_pRuhuaButton = nullptr;
    CSprite* m_pQiuxiangButton = nullptr;
    StringItem* m_pRuhuaCostText = nullptr;
    StringItem* m_pQiuxiangCostText = nullptr;
    StringItem* m_pTenCostText = nullptr;
    CAction* m_pRuhuaItemIcon = nullptr;
    CAction* m_pRuhuaGoldIcon = nullptr;
    CAction* m_pQiuxiangItemIcon = nullptr;
    CAction* m_pQiuxiangGoldIcon = nullptr;
    CAction* m_pTenItemIcon = nullptr;
    CAction* m_pTenGoldIcon = nullptr;
    StringItem* m_pItemCountText = nullptr;
    StringItem* m_pGoldText = nullptr;
    StringItem* m_pCharmLevelText = nullptr;
    EnergyBar* m_pCharmBar = nullptr;
    StringItem* m_pFreeCountdownText = nullptr;
    int64_t m_nLastCountdownSecond = -1;
    StringItem* m_pEventTitleText = nullptr;
    StringItem* m_pEventLeftLabel = nullptr;
    StringItem* m_pEventCountdownText = nullptr;
    CABase* m_pEventSprite = nullptr;
    CABase* m_pTenButton = nullptr;
    CAction* m_pBoxingAnim = nullptr;
    int32_t m_nCharmGain = 0;
    int32_t m_nCharmLevelUp = 0;
    float m_fTickAccumulator = 0.0f;

private:
    // The steps of initScene: the decorations, buttons and labels, the charm bar, the
    // cost lines' icons and the event banner with the ten-fold button.
    void initScene();
    void initButtons();
    void initCharmBar();
    void initCostIcons();
    void initEventBanner();
    void showRandomBeautyAnim();
    void updateBanner();
    void updateFreeCountdown();
    void showError(int code);
    // The one beauty that lets the banner show, scanned in id order.
    bool hasQualifyingBeauty() const;
    bool chainClaimed(int32_t activityId) const;
};

// The day's free Ruhua boxing is there: no entry 60000, or its tag 4 below 1.
bool randomBeautyFreeBoxing(const CommData& data);
// The banner's time left: "1天02：03：04" (full-width colons).
std::string randomBeautyEventTimeText(int64_t secondsLeft);

} // namespace tessel
