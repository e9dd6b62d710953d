// PreSelectGroup: the explanation a player without a sect sees on entering the
// sect selection, on studio scene 337, with a join button. The selection scene
// is its listener: sprite type 2 joins (the server chooses the sect), 4 and 6
// close. Main thread only.
#pragma once

#include "RankPopPanel.h"

namespace tessel {

class PreSelectGroup : public RankPopPanel {
public:
    static constexpr int kStudioScene = 337;
    static constexpr int kTagJoin = 2;
    static constexpr int kTagLater = 4;
    static constexpr int kTagClose = 6;
    // The middle line sits lower in its element than a label's default margin.
    static constexpr int kMiddleLineMargin = 5;

    explicit PreSelectGroup(SceneBase* owner);
};

} // namespace tessel
