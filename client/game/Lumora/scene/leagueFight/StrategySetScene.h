// StrategySetScene (20108): the city battle's strategy screen. It lists the
// cities the own league declared war on and those it holds; for the chosen
// city it shows the five battle fields as markers, the stars won there, the
// stars needed to take it and a line counting down to the next battle. A
// marker opens the layout screen of its field, the battle report panel or a
// toast saying why neither is possible now, by the phase of the week's battle.
// The league's record is asked for again (257) at each change of phase and
// redrawn on the reply. StrategyOpt is the heading row of either group.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneBase.h"
#include "StudioWindow.h"

namespace tessel {

class BaseList;
class CityInfoStatus;
class FightPoint;
class LFReportPanel;
class StringItem;

class StrategyOpt : public StudioWindow {
public:
    static constexpr int kStudioScene = 582;
    static constexpr int kTitleTag = 0;

    // held: the held cities' heading (frame 1), else the declared cities' (frame 0).
    StrategyOpt(CProject* project, bool held);
    ~StrategyOpt() override;
};

class StrategySetScene : public SceneBase {
public:
    static constexpr int kStudioScene = 581;
    // Layout 0.
    static constexpr int kListBase = 7;
    static constexpr int kTimeBase = 8;
    static constexpr int kStarCountBase = 10;
    static constexpr int kNeedStarBase = 11;
    static constexpr int kFirstPointBase = 12;
    static constexpr int kNoCityBase = 17;
    // Layout 1.
    static constexpr int kBackTag = 0;
    // Where the city's name stands.
    static constexpr int kCityNameX = 173;
    static constexpr int kCityNameY = 116;
    static constexpr int kCityNameW = 83;
    static constexpr int kCityNameH = 18;
    static constexpr uint32_t kCityNameColour = 0xFF00FF00u;

    explicit StrategySetScene(CProject* project);
    ~StrategySetScene() override;

    void initData();
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void refresh();
    void refreshCityList();
    void clearCityList();
    void setCurTab(Component* cell);
    void refreshScene();
    void clearScene();
    int checkWinWWZ();
    void onResquestCityBattleLeagueInfo();

    std::vector<FightPoint*> m_vFightPoints;
    BaseList* m_pCityList = nullptr;
    int32_t m_nLastPhase = 0;
    // The server second and phase of the last league query; a second query in both is dropped.
    int64_t m_llLastAskSecond = INT64_MIN;
    int32_t m_nLastAskPhase = -1;
    int32_t m_nCurCityId = 0;
    StringItem* m_pStarCountText = nullptr;
    StringItem* m_pNeedStarText = nullptr;
    StringItem* m_pNoCityText = nullptr;
    StringItem* m_pTimeText = nullptr;
    Component* m_pDefaultTab = nullptr;
    LFReportPanel* m_pReportPanel = nullptr;
    StringItem* m_pCityNameText = nullptr;

private:
    void onFightPointClicked(FightPoint& point);
    std::vector<CityInfoStatus*> cityCells();
};

} // namespace tessel
