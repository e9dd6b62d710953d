// CLeagueDynamicInfoPanel: the league's dynamics (studio scene 431), two tabs
// over the held event messages: the league's (kind 1) and the members' (kind
// 2). Opening shows what is held at once, scrolled to the end, and asks for
// fresh messages (199); a successful reply rebuilds the current tab. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CProject;
class List;
class SceneBase;

constexpr int32_t MASK_LEAGUE_SYSTEM_MSG = 1;
constexpr int32_t MASK_LEAGUE_PERSONAL_MSG = 2;

class CLeagueDynamicInfoPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 431;
    static constexpr int kListBase = 3;
    static constexpr int kCloseTag = 0;
    static constexpr int kLeagueTabTag = 2;
    static constexpr int kMemberTabTag = 3;
    static constexpr int kMessageCount = 50;
    static constexpr float kOpenSeconds = 0.3f;

    CLeagueDynamicInfoPanel(CProject* project, SceneBase* owner);
    ~CLeagueDynamicInfoPanel() override;

    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void hide() override;
    void show();
    // The current tab's list anew from the held messages.
    using CommonPopPanel::update;
    void update(bool unused);
    void msgRequest(bool showWaiting);
    void updateDynamicInfoTypeSprite();
    void loadLeagueDynamicInfoList();
    void loadLeaguePlayerDynamicInfoList();
    void clearLeagueDynamicInfoList();
    void clearLeaguePlayerDynamicInfoList();

    SceneBase* m_pOwner;
    List* m_pLeagueList = nullptr;
    List* m_pMemberList = nullptr;
    bool m_bMemberTab = false;
    bool m_bShown = false;
};

} // namespace tessel
