// LFToFightListPanel: the city map's pop-up listing the leagues that declared
// war on one city, strongest first (level, then fight power), under the
// sentence saying when the outer battle starts. It reads the leagues' battle
// records of the player model and sends nothing. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace ORVL {
struct TCityBattleInfo;
}

namespace tessel {

class Component;
class List;
class SceneBase;
class StringItem;

class LFToFightListPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 565;
    static constexpr int kEmptyBase = 0;
    static constexpr int kTimeBase = 1;
    static constexpr int kListBase = 3;
    static constexpr int kCloseTag = 1;

    explicit LFToFightListPanel(SceneBase* owner);
    ~LFToFightListPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;

    // The close sprite (tag 1) reaches itemAction, which hides the panel.
    // Lists the leagues of the ids that have a battle record and shows the panel.
    void show(const std::vector<std::string>& leagueIds);
    void loadPanelInfo();
    // Every row deleted, the list emptied and scrolled to the top.
    void clearList();
    // The greater level first, then the greater fight power (signed 32-bit).
    static bool sortChallengeList(const ORVL::TCityBattleInfo& a, const ORVL::TCityBattleInfo& b);
    // The weekday, "H:MM" of the outer battle's start and how it is decided.
    static std::string startSentence();

    SceneBase* m_pOwner = nullptr;
    StringItem* m_pEmptyText = nullptr;
    StringItem* m_pTimeText = nullptr;
    List* m_pList = nullptr;
    std::vector<std::string> m_vChallengerIds;
};

} // namespace tessel
