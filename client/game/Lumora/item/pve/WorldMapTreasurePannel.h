// Not yet built: the map-chips pop-up of a chapter (its chip places, the
// treasure's awards and the open button). This least form records every call
// with its arguments and draws its class name in a small box; show puts it on
// the owner's pop-ups and hide takes it off. The chapter pages of the world map
// hold one each. Main thread only.
#pragma once

#include <cstdint>

#include "LeastPopPanel.h"

namespace tessel {

class SceneBase;

class WorldMapTreasurePannel : public LeastPopPanel {
public:
    explicit WorldMapTreasurePannel(SceneBase* owner);
    using LeastPopPanel::show;
    // Records "show(chapter)" and opens the box.
    void show(int chapter);
    int32_t m_nWorldMapId = 0;
};

} // namespace tessel
