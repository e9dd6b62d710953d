// CExchangeActive: the events hub's item-exchange (page 7) and score-rank
// (page 8) event page: the event's item, period and count-down, one row per
// gift, the player's state panel and the message or ranking list. It shows
// what the replies brought; the rows send the claims. Its static checks
// answer, without a page, whether a tab of the hub deserves its notice dot; the
// home's collection window asks them too, so they are compiled into the
// events' rules library and read the model of the scene host. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "BuisinessTypes.h"
#include "SceneBase.h"

namespace tessel {

class CActiveCollectItem;
class CActiveListPanel;
class CCommAwardPanel;
class CItemDetailPanel;
class CMyActiveStatePanel;
class CProject;
class CSymposiumRegPanel;
class List;
class StringItem;
class XAPPNode;

class CExchangeActive : public SceneBase {
public:
    static constexpr int kStudioScene = 512;
    static constexpr int kPeriodBase = 17, kTimeBase = 18, kGiftListBase = 19, kPanelBase = 20, kItemBase = 21;
    static constexpr int kRulesSprite = 0, kChargeSprite = 1, kKindSprite = 2;
    static constexpr float kRankSeconds = 20.0f;
    static constexpr int kAwardTitle = 5;
    static constexpr int kExchangeRules = 4, kScoreRankRules = 5;
    static constexpr uint32_t kGreen = 0xFF00FF00;

    CExchangeActive(CProject* project, SceneBase* hub, ExchangeActiveType type);
    ~CExchangeActive() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara*) override {}

    void setChargeGiftID(int32_t packetId) { m_nChargeGiftId = packetId; }
    void showAwardPanel(int32_t packetId);
    void refresh();
    void refreshTime();
    // "<d>天<h>:<mm>:<ss>" of the seconds left; a full day still counts as day 0.
    static std::string countdownText(int64_t left);

    SceneBase* m_pParentScene = nullptr;
    ExchangeActiveType m_eType;
    List* m_pGiftList = nullptr;
    StringItem* m_pPeriodLabel = nullptr;
    StringItem* m_pTimeLabel = nullptr;
    CActiveCollectItem* m_pCollectItem = nullptr;
    CMyActiveStatePanel* m_pStatePanel = nullptr;
    CActiveListPanel* m_pListPanel = nullptr;
    CSymposiumRegPanel* m_pExchangeRulePanel = nullptr;
    CSymposiumRegPanel* m_pRankRulePanel = nullptr;
    CItemDetailPanel* m_pItemDetailPanel = nullptr;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    int32_t m_nActiveId = 0;
    int32_t m_nEndTime = 0;
    int32_t m_nLastSecond = 0;
    int32_t m_nChargeGiftId = 0;

    // Per-zone markers of an open event seen once.
    static constexpr const char* kExchangeSeenKey = "itemexchangeactive";
    static constexpr const char* kScoreRankSeenKey = "scorerankactive";
    static constexpr const char* kChargeTurntableSeenKey = "chargeturntableactive";

    // The first sight of an open event of the kind in a zone answers true (and
    // marks the zone); afterwards whether a gift can be taken. For an exchange
    // event of the player's charge state it stores the held item count as the
    // event score.
    static bool checkCostNeedTip(ExchangeActiveType type);
    // An open charge turntable: true on first sight per zone, then while draws are left.
    static bool chargeTurntableNeedTip();
    // The limited sale's tab exists exactly when it has something to show.
    static bool LimitSaleNeedTip();
    // The open step of the chain is inside its step window, not taken and reached.
    static bool checkShow(int32_t kind);
    // As checkShow's window and claim, then the step's fate condition.
    static bool checkYTTXShow(int32_t kind);
    // Some listed cost-item activity is not taken and its progress reached its target.
    static bool checkCostItemGetAwardShow();

private:
    void build();
    void clearGifts();
    void rankTick(float dt);
    bool itemCellAction(XAPPNode* clicked, XAPPNode* target);
    bool showRegPanel(XAPPNode* clicked, XAPPNode* target);
    bool chargeAction(XAPPNode* clicked, XAPPNode* target);
};

} // namespace tessel
