// MapTreasureGetChipPanel: the where-to-get pop-up of a missing map chip,
// opened from the map-chips pop-up: the chip comes from its map's clearance
// chest, and the go button opens that map's stage road (closing both pop-ups).
// Made on first use by the map-chips pop-up. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class MapTreasureGetChipPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 458;
    static constexpr int kGoSprite = 1;
    static constexpr int kCloseSprite = 3;

    MapTreasureGetChipPanel(SceneBase* owner, CommonPopPanel* parent);
    ~MapTreasureGetChipPanel() override;

    // The way text names the map; stacks the pop-up on the owner's pop-ups.
    void show(int mapId);
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }

    SceneBase* m_pOwnerScene;
    CommonPopPanel* m_pParentPanel;
    int32_t m_nMapId = 0;
    StringItem* m_pLabelText = nullptr;
    StringItem* m_pWayText = nullptr;
};

} // namespace tessel
