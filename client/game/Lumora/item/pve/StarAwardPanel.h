// StarAwardPanel: the star boxes of one map on the stage road: the player's
// stars on the map out of those it offers, one StarAwardItem row per configured
// box, and a chip mark beside each box whose packet holds a map chip (shown only
// when the road asks for it). Taps on a row go to the road, the rows' action
// listener. setData rebuilds everything from the current configuration and the
// player's record. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StarAwardItem.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;

class StarAwardPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 434;
    static constexpr int kChipMarkSprite = 1825;

    StarAwardPanel(SceneBase* owner, int mapId);
    ~StarAwardPanel() override;

    void setData(int mapId);
    void initAwards();
    void setNeedTip(bool need);
    // Whether the packet holds a map chip (items 301 to 1299); false for a packet
    // the configuration lacks.
    bool isHaveMapChip(int packetId);
    void clearResource();

    SceneBase* m_pOwnerScene;
    StringItem* m_pStarText = nullptr;
    std::vector<StarAwardItem*> m_vItems;
    std::vector<CSprite*> m_vChipMarks;
    int32_t m_nMapId;
    bool m_bNeedTip = false;
};

} // namespace tessel
