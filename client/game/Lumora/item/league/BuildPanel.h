// BuildPanel: the build screen's detail of one league building (studio scene
// 412): its level and the next, what it gives at both, the conditions and costs
// of the next upgrade with their met marks, and while an upgrade runs a bar with
// its count-down and the speed-up button. Both buttons end in the owner's
// doUpgrade (LeagueUpgradeHost); an upgrade the server should have finished
// makes the owner ask for the league again, as LeagueEndQuery bounds it (a
// speed-up click restarts it). The one-second tick runs for the panel's whole
// life on the shared scheduler. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "ConfLeague.h"
#include "LeagueDb.h"
#include "LeagueEndQuery.h"
#include "StudioWindow.h"

namespace tessel {

class CommData;
class CSprite;
class EnergyBar;
class SceneBase;
class StringItem;
class XAPPNode;

class BuildPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 412;
    // Layout 0.
    static constexpr int kLevelBase = 1;
    static constexpr int kNextLevelBase = 2;
    static constexpr int kConditionBase = 3;
    static constexpr int kFirstCostBase = 4;
    static constexpr int kFirstEffectBase = 7;
    static constexpr int kFirstNextEffectBase = 10;
    // Layout 1.
    static constexpr int kSpeedUpTag = 4;
    static constexpr int kUpgradeTag = 5;
    static constexpr int kUpgradingDecoTag = 6;
    static constexpr int kIdleDecoTag = 7;
    static constexpr int kHallDecoTag = 8;
    static constexpr int kSpeedDecoTag = 9;
    static constexpr int kMarkObject = 1380;
    static constexpr int kBarBackObject = 410;
    static constexpr int kBarFillObject = 402;
    // Without a configured length an upgrade counts as two hours.
    static constexpr int kDefaultSeconds = 7200;

    explicit BuildPanel(SceneBase* owner);
    ~BuildPanel() override;

    void initItem();
    void init(int buildingId);
    void refresh();
    void setHallInfo();
    void setBuildInfo();
    void setHallEffect();
    void setBuildEffect();
    // entry -1: the building condition on line with mark A; 0 to 2: that cost entry
    // of the current level with mark B to D.
    void setUpgradeConditionStr(int level, StringItem* line, int entry);
    bool getBuildCondition(int level);
    bool canUpgrade();
    bool canUpspeed();
    bool doUpgrade(XAPPNode* sender, XAPPNode* target);
    void updateTimer(float dt);
    bool execute(int event, void* payload) override;

    SceneBase* m_pOwner = nullptr;
    CommData* m_pCommData = nullptr;
    int32_t m_nBuildingId = 1;
    ORVL::TLeagueBuildingDb m_stBuilding;
    std::map<int32_t, ORVL::TLeagueBuildingCF> m_mapLevels;
    int32_t m_nMaxLevel = 0;
    ORVL::TLeagueCF m_stLeagueRow;
    LeagueEndQuery m_stEndQuery;

    CSprite* m_pUpgradeBtn = nullptr;
    CSprite* m_pSpeedUpBtn = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pNextLevelText = nullptr;
    StringItem* m_pConditionText = nullptr;
    StringItem* m_pCostTexts[3] = {};
    StringItem* m_pEffectTexts[6] = {};
    StringItem* m_pSpeedHint = nullptr;
    EnergyBar* m_pBar = nullptr;
    StringItem* m_pTimerText = nullptr;
    // A for the condition, B to D for the cost lines.
    CSprite* m_pMarks[4] = {};
    CSprite* m_pDecos[4] = {};

private:
    bool upgrading() const { return m_stBuilding.upgradeStartTime != 0; }
    // The current level's row; null without one.
    const ORVL::TLeagueBuildingCF* currentRow() const;
    int64_t duration() const;
    int64_t serverNow() const;
    // What the hall and the other buildings share after their effect lines.
    void setUpgradeState();
    void showDeco(int tag, bool on);
    void placeMark(CSprite* mark, StringItem* line, int dx, bool met);
};

} // namespace tessel
