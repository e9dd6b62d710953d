// LeagueSectsItem: the row of one team art on the build screen (studio scene
// 414): the league's level of the art over its maximum, the value now and at the
// next level, what the next upgrade needs, and while an upgrade runs a bar with
// its count-down. Its buttons end in the owning screen's doUpgrade
// (LeagueUpgradeHost). Main thread only.
#pragma once

#include <cstdint>

#include "LeagueEndQuery.h"
#include "StudioWindow.h"

namespace ORVL {
struct TLeagueItemInfoDb;
struct TCheatsCF;
} // namespace ORVL

namespace tessel {

class CSprite;
class EnergyBar;
class LeagueUpgradeHost;
class StringItem;
class XAPPNode;

class LeagueSectsItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 414;
    // Layout 0: the labels' places; layout 1: the sprites.
    static constexpr int kLevelBase = 0;
    static constexpr int kValueTitleBase = 1;
    static constexpr int kConditionBase = 2;
    static constexpr int kCostBase = 3;
    static constexpr int kValueBase = 4;
    static constexpr int kNextValueBase = 5;
    static constexpr int kIconTag = 1;
    static constexpr int kSpeedUpTag = 2;
    static constexpr int kUpgradeTag = 3;
    // Project objects: the met/not-met mark and the bar's back and fill.
    static constexpr int kMarkObject = 1380;
    static constexpr int kBarBackObject = 410;
    static constexpr int kBarFillObject = 402;
    // Without a configuration of the art an upgrade counts as two hours.
    static constexpr int kDefaultDuration = 7200;

    // owner: the build screen; its LeagueUpgradeHost receives the buttons.
    explicit LeagueSectsItem(StudioWindow* owner);
    ~LeagueSectsItem() override;

    // Takes the art; the build screen calls it on creation and every refresh.
    void bindData(int artId);
    // The practice room exists and stands at `level` or higher.
    bool getBuildCondition(int level);
    void setConditionStr(const ORVL::TLeagueItemInfoDb& entry, StringItem* line, CSprite* mark);
    bool canUpgrade();
    bool doUpgrade(XAPPNode* sender, XAPPNode* target);
    // Every second: the bar and the count-down; after the end the query of the
    // league, bounded by m_stEndQuery, which a speed-up click restarts.
    void updateTimer(float dt);

    StudioWindow* m_pOwner = nullptr;
    int32_t m_nArtId = 0;
    int32_t m_nLevel = 1;
    int32_t m_nMaxLevel = 10;
    int32_t m_nStartTime = 0;
    LeagueEndQuery m_stEndQuery;

    StringItem* m_pLevelText = nullptr;
    StringItem* m_pValueTitle = nullptr;
    StringItem* m_pValueText = nullptr;
    StringItem* m_pNextValueText = nullptr;
    StringItem* m_pConditionText = nullptr;
    StringItem* m_pCostText1 = nullptr;
    StringItem* m_pCostText2 = nullptr;
    StringItem* m_pSpeedUpHint = nullptr;
    StringItem* m_pUpgradingText = nullptr;
    StringItem* m_pTimerText = nullptr;
    EnergyBar* m_pBar = nullptr;
    CSprite* m_pMarkA = nullptr;
    CSprite* m_pMarkB = nullptr;
    CSprite* m_pMarkC = nullptr;

private:
    LeagueUpgradeHost* host();
    // The art's row of its current level; false (row zeroed) without the art or the row.
    bool currentRow(ORVL::TCheatsCF& row);
    bool hasArtConf();
    // Seconds of the running upgrade: 7200 without the art, 0 without the row.
    int64_t duration();
    void showButtons(bool upgrading);
    // The top level: "无", "已达最大等级", no costs, marks or timer.
    void showTopLevel();
    // No upgrade running: the practice room's condition and the cost lines with their marks.
    void drawConditions(const ORVL::TCheatsCF& row);
    // The bar and the count-down, and after the end the bounded query; tick: the
    // one-second timer's call, as LeagueEndQuery::due takes it.
    void drawTimer(bool tick);
    CSprite* newMark();
};

} // namespace tessel
