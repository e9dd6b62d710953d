// LeagueBuildScene (20087): the league's buildings and team arts. The three
// stocks, a column of seven icons (six buildings and the team arts), and below
// them the selected building's panel or the list of team-art rows. Every
// upgrade and speed-up passes through doUpgrade, which checks the player's post,
// asks before a paid speed-up and sends 183 (building) or 189 (team art); the
// panel and rows ask for the league again (192) when an upgrade should have
// ended. Tabs lead to the main scene, the hall and the members. Main thread only.
#pragma once

#include <vector>

#include "LeagueUpgradeHost.h"
#include "SceneBase.h"

namespace tessel {

class AddSpeedConfirmDialog;
class BuildIconItem;
class BuildPanel;
class CAction;
class LeagueSectsItem;
class List;
class ScrollList;
class StringItem;

class LeagueBuildScene : public SceneBase, public LeagueUpgradeHost {
public:
    static constexpr int kStudioScene = 411;
    // Layout 0.
    static constexpr int kIconListBase = 5;
    static constexpr int kPanelBase = 6;
    static constexpr int kFundsKeyBase = 7;
    static constexpr int kFundsBase = 8;
    static constexpr int kStoneKeyBase = 9;
    static constexpr int kStoneBase = 10;
    static constexpr int kWoodKeyBase = 11;
    static constexpr int kWoodBase = 12;
    // Layout 1.
    static constexpr int kMainTag = 0;
    static constexpr int kHallTag = 6;
    static constexpr int kMembersTag = 7;
    static constexpr int kBuildTag = 8;
    static constexpr int kApplyMarkObject = 1757;
    static constexpr int kIconCount = 7;

    explicit LeagueBuildScene(CProject* project);
    ~LeagueBuildScene() override;

    void initScene();
    void initList();
    void refresh();
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void doUpgrade(bool canDo, bool speedUp, int cost, int itemId) override;
    void showConfirmDialog(int itemId, int cost);
    void onRequestUpgrade(bool speedUp);
    void onRequestSectsUpgrade(bool speedUp, int artId);
    void onRequestQureyMyLeague() override;

    StringItem* m_pFundsText = nullptr;
    StringItem* m_pStoneText = nullptr;
    StringItem* m_pWoodText = nullptr;
    List* m_pIconList = nullptr;
    std::vector<BuildIconItem*> m_vIcons;
    BuildPanel* m_pBuildPanel = nullptr;
    ScrollList* m_pSectsList = nullptr;
    std::vector<LeagueSectsItem*> m_vSects;
    int m_nSelectedId = 1;
    CAction* m_pApplyMark = nullptr;
    AddSpeedConfirmDialog* m_pConfirmDialog = nullptr;
};

} // namespace tessel
