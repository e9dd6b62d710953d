// TopNPanel (studio scene 345, shared): a sect's top list from the latest
// top-N reply, by rank, one RankTopItem each; a list that is empty or ends with
// a member of no sect tells the player the sect has no members yet. Main thread only.
#pragma once

#include "RankPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;

class TopNPanel : public RankListPopPanel {
public:
    static constexpr int kStudioScene = 345;
    static constexpr int kListBase = 0;
    static constexpr int kListRight = 35;
    static constexpr int kTitleSprite = 2;
    static constexpr int kCloseSprite = 0;

    explicit TopNPanel(SceneBase* owner);
    ~TopNPanel() override;

    void loadPanelInfo();

protected:
    void fill() override { loadPanelInfo(); }
};

} // namespace tessel
