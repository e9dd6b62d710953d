// ExitGroupPanel: the confirmation of leaving the own sect, on studio scene 335,
// with the cost of one quit token. The selection scene is its listener: sprite
// type 3 asks to quit, 2 and 6 close. Main thread only.
#pragma once

#include "RankPopPanel.h"

namespace tessel {

class ExitGroupPanel : public RankPopPanel {
public:
    static constexpr int kStudioScene = 335;
    static constexpr int kTagClose = 2;
    static constexpr int kTagConfirm = 3;
    static constexpr int kTagCancel = 6;

    explicit ExitGroupPanel(SceneBase* owner);
};

} // namespace tessel
