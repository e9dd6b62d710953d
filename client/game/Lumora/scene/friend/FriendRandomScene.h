// FriendRandomScene (20039): the players the server offers as friends (64), one
// row each without repeats, or only the player searched by id through the find
// panel (69). A row's add and the add-all button send applications (59); their
// uins leave the offered players with the next successful 59 of this scene.
// The row's team button shows that player's team. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "FriendRowsScene.h"

namespace tessel {

class FriendFindPanel;

class FriendRandomScene : public FriendRowsScene {
public:
    static constexpr int kStudioScene = 195;
    // Layout 1.
    static constexpr int kFriendListTag = 1;
    static constexpr int kRefreshTag = 3;
    static constexpr int kFindTag = 4;
    static constexpr int kAddAllTag = 5;
    // The team view's mode for a player reached from here.
    static constexpr int kTeamViewMode = 3;

    explicit FriendRandomScene(CProject* project);

    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    void showMap(const TScenePara* para) override;

    void buildList();

    FriendFindPanel* m_pFindPanel = nullptr;
    std::vector<std::string> m_vAppliedUins;
    bool m_bFetchOnShow = false;
    std::string m_sSearchUin;

private:
    void addAll();
    bool replyAction(int cmd, int code) override;
};

} // namespace tessel
