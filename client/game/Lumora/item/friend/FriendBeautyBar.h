// FriendBeautyBar: the top bar of another player's beauty houses, on its own copy
// of studio scene 168: the player's nickname, and either the player's own flirt
// points (a friend) or the team-view and add-friend buttons (anyone else). The
// add button asks the server (59); its reply reaches the scene on show. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;

class FriendBeautyBar : public StudioWindow {
public:
    static constexpr int kStudioScene = 168;
    static constexpr int kTeamTag = 0;
    static constexpr int kAddTag = 1;
    // Layout 0: the nickname, the points caption, the points.
    static constexpr int kNickBase = 2;
    static constexpr int kPointsLabelBase = 3;
    static constexpr int kPointsBase = 4;

    explicit FriendBeautyBar(CProject* project);
    ~FriendBeautyBar() override;

    void showNotify() override {}
    void hideNotify() override {}
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }

    void setData(const std::string& nickname, bool isFriend, int32_t relation);

    CSprite* m_pTeamButton = nullptr;
    CSprite* m_pAddButton = nullptr;
    StringItem* m_pNickText = nullptr;
    StringItem* m_pPointsLabel = nullptr;
    StringItem* m_pPointsText = nullptr;
    bool m_bIsFriend = true;
    int32_t m_nRelation = 0;
};

} // namespace tessel
