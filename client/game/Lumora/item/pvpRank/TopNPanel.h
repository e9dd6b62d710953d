// TopNPanel (studio scene 345, shared): a sect's top list from the latest
// top-N reply, by rank, one RankTopItem each; a list that is empty or ends with
// a member of no sect tells the player the sect has no members yet. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;

class TopNPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 345;
    static constexpr int kListBase = 0;
    static constexpr int kListRight = 35;
    static constexpr int kTitleSprite = 2;
    static constexpr int kCloseSprite = 0;

    explicit TopNPanel(SceneBase* owner);
    ~TopNPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;
    void show();
    void loadPanelInfo();
    void clear();

    SceneBase* m_pParentScene; // not owned
    BaseList* m_pList = nullptr;
};

} // namespace tessel
