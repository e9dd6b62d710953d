// RankFightPanel (studio scene 493, shared): the top members of the sect the
// contest scene shows, by rank, one RankTopItem each, from the latest top-N
// reply; the list is left sorted by rank in the model. Main thread only.
#pragma once

#include "RankPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;

class RankFightPanel : public RankListPopPanel {
public:
    static constexpr int kStudioScene = 493;
    static constexpr int kListBase = 0;
    static constexpr int kTitleSprite = 2;
    static constexpr int kCloseSprite = 0;

    explicit RankFightPanel(SceneBase* owner);
    ~RankFightPanel() override;

    void upDataContent();

protected:
    void fill() override { upDataContent(); }
};

} // namespace tessel
