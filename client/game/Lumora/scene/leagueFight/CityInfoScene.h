// CityInfoScene (20107): the cities of the city battle one at a time. City rows
// down one side (declared, held or any other city), the chosen city's details,
// the leagues that declared war on it by level, the league's funds, and the
// join-status block whose button declares war on the city (260). The rows are
// made once per scene and keep their selection across refreshes.
// Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace ORVL {
struct TCityBattleInfo;
}

namespace tessel {

class BaseList;
class Component;
class JionStauts;
class LFCityInfo;
class StringItem;

// The challengers' order: higher level first, then higher tag 3.
bool sortChallenge(const ORVL::TCityBattleInfo& a, const ORVL::TCityBattleInfo& b);

class CityInfoScene : public SceneBase {
public:
    static constexpr int kStudioScene = 577;
    // Layout 0.
    static constexpr int kStatusListBase = 2;
    static constexpr int kFundsBase = 3;
    static constexpr int kCityPanelBase = 4;
    static constexpr int kJoinStatusBase = 26;
    static constexpr int kChallengeListBase = 27;
    static constexpr int kNoChallengerBase = 28;
    // Layout 1.
    static constexpr int kBackTag = 0;
    static constexpr int kHiddenTag = 4;
    static constexpr uint32_t kNoChallengerColour = 0xFFFF0000u;

    explicit CityInfoScene(CProject* project);
    ~CityInfoScene() override;

    bool itemAction(Component* source, Component* owner) override;
    bool execute(int event, void* payload) override;
    void showNotify() override;
    void handle(float dt) override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;

    void refresh();
    void clear();
    void setSelect(Component* row);

    int32_t m_nCityId = 0;
    BaseList* m_pStatusList = nullptr;
    BaseList* m_pChallengeList = nullptr;
    LFCityInfo* m_pCityPanel = nullptr;
    Component* m_pSelectedStatus = nullptr;
    JionStauts* m_pJoinStatus = nullptr;
    StringItem* m_pNoChallengerLabel = nullptr;
    StringItem* m_pFundsLabel = nullptr;

private:
    void buildCityRows();
};

} // namespace tessel
