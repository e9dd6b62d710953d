// StrategyHomeScene (20105): the league's city-battle hub. It shows how many
// members signed in for this week's battle out of the league's entries, a
// count-down to the next battle redrawn about once a second, and the buttons to
// the joined members, the member order, the strategy, the city information and
// the league chat. The joined members and the strategy open only outside the
// idle phase; there they toast the sign-in window. It sends nothing itself.
// Main thread only.
#pragma once

#include <string>

#include "SceneBase.h"

namespace tessel {

class CSprite;
class ChatRoomPanel;
class StringItem;

class StrategyHomeScene : public SceneBase {
public:
    static constexpr int kStudioScene = 573;
    // Layout 0.
    static constexpr int kSignCountBase = 3;
    static constexpr int kStatusTitleBase = 5;
    static constexpr int kStatusValueBase = 6;
    // Layout 1, by tag.
    static constexpr int kBackTag = 0;
    static constexpr int kDecorTag = 1;
    static constexpr int kJoinMemTag = 2;
    static constexpr int kOrderMemTag = 3;
    static constexpr int kStrategyTag = 4;
    static constexpr int kCityInfoTag = 5;
    static constexpr int kChatTag = 6;
    static constexpr int kLayoutMarkerTag = 8;

    explicit StrategyHomeScene(CProject* project);
    ~StrategyHomeScene() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showNotify() override;
    void hideNotify() override;
    void showMap(const TScenePara* para) override;

    void refresh();
    std::string getSignTime();
    void showChatPopPanel();

    ChatRoomPanel* m_pChatPanel = nullptr;
    StringItem* m_pSignCountLabel = nullptr;
    StringItem* m_pStatusTitleLabel = nullptr;
    StringItem* m_pStatusValueLabel = nullptr;
    CSprite* m_pLayoutMarker = nullptr;
    float m_fStatusTimer = 0.0f;
};

} // namespace tessel
