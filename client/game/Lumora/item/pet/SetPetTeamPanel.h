// SetPetTeamPanel: the fight order panel. Not yet built: its least form records
// each show with its kind and draws its class name in a small box; the stage
// road keeps the road point being prepared in its object value 0. Main thread only.
#pragma once

#include "LeastPopPanel.h"

namespace tessel {

enum ETeamItemKind : int32_t {
    TEAM_ITEM_MAIN = 0,
};

class SetPetTeamPanel : public LeastPopPanel {
public:
    explicit SetPetTeamPanel(SceneBase* scene);
    using LeastPopPanel::show;
    void show(int kind);
    int32_t m_nKind = -1;
};

} // namespace tessel
