// CCostActiveScene: the events hub's page of the charge (index 1) and consume
// (index 2) gifts on studio scene 483: the first event whose end lies ahead,
// its period, a count-down to the period's end, the player's sum and ingots,
// one CCostItem row per gift tier, and the world messages of its template
// family, reloaded every 20 s while the page is shown. A row's claim comes
// back through getChargeGift; every request is bound to the hub, which hands
// the replies on. The static notice check is compiled into the events' rules
// library: the home asks it without a hub. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "SceneBase.h"

namespace tessel {

class CCommAwardPanel;
class CCostItem;
class CSprite;
class CSymposiumRegPanel;
class List;
class StringItem;
class XAPPNode;

class CCostActiveScene : public SceneBase {
public:
    static constexpr int kStudioScene = 483;
    // Layout 0.
    static constexpr int kPeriodBase = 23, kCountdownBase = 24, kGiftListBase = 25;
    static constexpr int kSumBase = 26, kYuanBaoBase = 27, kMsgListBase = 28;
    // Scene sprites.
    static constexpr int kRulesSprite = 0, kBadgeSprite = 1, kChargeSprite = 2;
    static constexpr const char* kSeenKey = "wonderfullActive";
    // The world message templates this page lists: channel (tag 3) 15.
    static constexpr int16_t kMsgChannel = 15;
    static constexpr float kMsgSeconds = 20.0f;
    static constexpr int kMsgFont = 18;
    static constexpr int kAwardTitle = 5;
    static constexpr int kRulesTextId = 2;
    static constexpr uint32_t kGreen = 0xFF00FF00;
    // The hub's indices of the two tabs.
    static constexpr int32_t kChargeTab = 1, kConsumeTab = 2;

    // tab: the hub's index the page stands for; an event of kind 3, both charge and
    // consume, shows that tab's look.
    CCostActiveScene(SceneBase* owner, CProject* project, int32_t tab = kConsumeTab);
    ~CCostActiveScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;

    // The rows and labels from the configuration and the charge state; the
    // hub's dots after.
    void refresh();
    // Sends the row's claim (239); a null row does nothing.
    void getChargeGift(CCostItem* row);
    bool gotoAskHowPlayItemAction(XAPPNode* clicked, XAPPNode* target);
    bool gotoChargeItemAction(XAPPNode* clicked, XAPPNode* target);
    void loadMsgCallBack(float dt);
    // The message lines, newest on top.
    void reSetMsg();

    // Whether the tabs of indices 1 and 2 (and the home's collection icon)
    // show their dot.
    static bool checkCostNeedTip();
    // "d天h:mm:ss" of the seconds left.
    static std::string countdownText(int64_t left);

    SceneBase* m_pOwner = nullptr;
    List* m_pGiftList = nullptr;
    List* m_pMsgList = nullptr;
    StringItem* m_pPeriodLabel = nullptr;
    StringItem* m_pCountdownLabel = nullptr;
    StringItem* m_pSumLabel = nullptr;
    StringItem* m_pYuanBaoLabel = nullptr;
    CSprite* m_pKindBadge = nullptr;
    int64_t m_nEndTime = 0;
    int64_t m_nShownSecond = 0;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    CSymposiumRegPanel* m_pRulesPanel = nullptr;
    int32_t m_nClaimPacketId = 0;
    int32_t m_nTab = kConsumeTab;

private:
    // The charge look for a charge event (kind 1), the consume look for a consume
    // event (kind 2), else the look of the page's tab.
    bool showsCharge(int32_t kind) const;
    void clearRows();
    void clearMsgs();
    void showAwards();
};

} // namespace tessel
