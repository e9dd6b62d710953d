// CBuisinessScene: the events hub (scene 20098). A tab row of the timed events
// open now and the page of the chosen one; each page is a scene of its own,
// made through the page table on the first choice of its tab, kept until the
// hub goes, shown again when its tab is chosen. Every reply and every click
// the hub does not take goes to the page on show. The class also holds the
// open rules of the events, which the home and the feature screens ask without
// a hub: they read the model through the scene host and scan the configuration
// on every call. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "BuisinessTypes.h"
#include "SceneBase.h"

namespace ORVL {
struct TChainActiveCF;
struct TSaleItemCF;
} // namespace ORVL

namespace tessel {

class BaseList;
class CBuisinessTabItem;
class CCommAwardPanel;
class CSprite;

class CBuisinessScene : public SceneBase {
public:
    static const int kStudioScene = 481;
    // Layout 0: the tab list's and the page area's bases.
    static const int kTabListBase = 4;
    static const int kPageAreaBase = 5;
    static const int kDecorationObject = 252;
    static const int kCloseObject = 369;
    static const int kCloseX = 732, kCloseY = 6;
    static const int kStepObject = 747;
    static const int kStepAction = 1;
    static constexpr float kStepScale = 4.0f;
    static const int kStepX = 325, kStepY = 90;

    // ---- the open rules (server seconds, now as CommData::getServerNow)

    // The key of the current step of that chain type, 0 when none; for the
    // cost-item type the number of events getCostItemGetAward lists.
    static int32_t checkChainActiveOpen(int32_t chainType);
    // The cost-item events open now, in key order; 1 when any.
    static int32_t getCostItemGetAward(std::vector<ORVL::TChainActiveCF>& list);
    static bool checkWonderfulAnnounceSceneOpen();
    static bool checkTurnTableOpen();
    static bool checkChargeTurnTableOpen();
    static bool checkChargeAndConsumeOpen();
    static bool checkExchangeActiveOpen(ExchangeActiveType type);
    static bool checkLimitGiftOpen();
    // The limited sale's window holds now and at least one row of the zone
    // passes isLimitSaleItem.
    static bool checkLimitSaleOpen();
    // The limited sale's row filter, the one test of what the sale lists.
    static bool isLimitSaleItem(const ORVL::TSaleItemCF& row);
    // Whether now lies strictly inside the step's open window (openTime to
    // closeTime) or, with stepWindow, its claim window (startTime to closeTime).
    static bool chainWindowHolds(const ORVL::TChainActiveCF& step, bool stepWindow);

    // After a chain gift was taken: on to the chain's next step (the first
    // argument is not used).
    static void gotoNextBeautyActive(int32_t, int32_t activeId);

    // ---- the hub

    explicit CBuisinessScene(CProject* project);
    ~CBuisinessScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool execute(int event, void* payload) override;
    bool itemAction(Component* source, Component* item) override;
    bool isStoryTrig(int, int) override { return true; }
    void notifyPopComponentRemoved(Component*) override {}

    // Whether the tab of that index is offered now.
    bool tabOpen(int32_t index) const;
    // The page of the index, made through the page table (null without an entry).
    SceneBase* newScene(eBuisinessSubSceneIndex index);
    void setCurSubScene(eBuisinessSubSceneIndex index);
    // Shows the highlight of that tab only; null hides them all.
    void setState(Component* tab);
    // The tab of an index, null when not offered or outside the row.
    CBuisinessTabItem* tabAt(int32_t index) const;

    // What the pages ask of the hub.
    void refershTabFlag();
    void setCurChainType(int32_t chainType, int32_t activeId);
    void doRefreshAction(int32_t subScene);
    void playAniEnd();
    void gotoRefresh(int32_t chainType, int32_t activeId);

    BaseList* m_pTabList = nullptr;
    std::vector<CBuisinessTabItem*> m_vTabs; // one slot per index, null where closed
    std::map<int32_t, SceneBase*> m_mapSubScenes;
    SceneBase* m_pCurSubScene = nullptr;
    int32_t m_nCurSubScene = -1;
    int32_t m_nDefaultSubScene = 0;
    bool m_bFirstTab = true;
    bool m_bHasPara = false;
    // The parameters given to showMap, for the next showNotify (extra is not kept).
    int32_t m_nParaArg = 0, m_nParaArg2 = 0, m_nParaReturnScene = 0, m_nParaMode = 0;
    CCommAwardPanel* m_pAwardPanel = nullptr;
    int32_t m_nAwardChainType = 0;
    int32_t m_nAwardActiveId = 0;
    int32_t m_nNextSubScene = 0;
    CSprite* m_pDecoration = nullptr;
    CSprite* m_pCloseSprite = nullptr;

private:
    void clearTabs();
    void showPage(int32_t index);
    SceneBase* currentPage() const { return m_pCurSubScene; }
};

} // namespace tessel
