// RankScene: the leaderboard (20041, studio scene 212): four tabs of server-wide
// rankings, the best three on a podium with their head pictures, ranks 4 to 200
// in a list, and the player's own rank. The lists belong to the player model,
// which fetches a tab again only when its copy is stale; the scene shows the
// cached list at once on every tab selection, asks for an update and shows the
// list again when the reply comes. A podium head or a row opens the player's
// team view. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "RankTab.h"
#include "SceneBase.h"

namespace tessel {

class BaseList;
class CAction;
class StringItem;

class RankScene : public SceneBase {
public:
    static const int kStudioScene = 212;
    static const int kHeadBase = 0;
    static const int kNameBase = 3;
    static const int kLevelKeyBase = 6;
    static const int kLevelBase = 9;
    static const int kCaptionBase = 12;
    static const int kValueBase = 15;
    static const int kListBase = 18;
    static const int kTabListBase = 19;
    static const int kMyRankBase = 20;
    static const int kBackSprite = 0;
    static const int kTitleSprite = 1;
    static const int kMaxShownRank = 200;
    static const int kPodium = 3;

    explicit RankScene(CProject* project);
    ~RankScene() override;

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void updataTab(RankTab* tab);
    void refresh();
    void clearData();
    // The team view of a player: at once from a fresh cached team, else after request 60.
    static void viewPlayer(const std::string& uid);
    RankTab* tabAt(int tab);

    CAction* m_pHeads[kPodium] = {nullptr, nullptr, nullptr};
    StringItem* m_pNameTexts[kPodium] = {nullptr, nullptr, nullptr};
    StringItem* m_pLevelKeyTexts[kPodium] = {nullptr, nullptr, nullptr};
    StringItem* m_pLevelTexts[kPodium] = {nullptr, nullptr, nullptr};
    StringItem* m_pValueTexts[kPodium] = {nullptr, nullptr, nullptr};
    StringItem* m_pCaptionTexts[kPodium] = {nullptr, nullptr, nullptr};
    StringItem* m_pMyRankText = nullptr;
    std::vector<Component*> m_vHeads;
    BaseList* m_pTabList = nullptr;
    BaseList* m_pRankList = nullptr;
    int32_t m_nCurTab = -1;
};

} // namespace tessel
