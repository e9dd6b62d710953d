// PreTurntabPanle: the map preview pop-up. Not yet built: its least form records
// each show with its index and draws its class name in a small box; its hide
// takes it off the pop-ups, so its removal reaches the scene. Main thread only.
#pragma once

#include <cstdint>

#include "LeastPopPanel.h"

namespace tessel {

class PreTurntabPanle : public LeastPopPanel {
public:
    explicit PreTurntabPanle(SceneBase* scene);
    using LeastPopPanel::show;
    void show(int index);
    int32_t m_nIndex = -1;
};

} // namespace tessel
