// StarAwardItem: one star box row of the stage road's star award panel: the
// box's star threshold and a picture telling whether the box is out of reach,
// waiting to be taken or taken. Its integer value 0 is the EStarBoxState the
// road reads when the row is tapped. Rows never refresh by themselves: the
// panel rebuilds them. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CABase;
class SceneBase;
class StringItem;

// The state of a star box row, its integer value 0.
enum EStarBoxState : int32_t {
    STAR_BOX_TAKEN = 0,
    STAR_BOX_CLAIMABLE = 1,
    STAR_BOX_LOCKED = 2,
};

class StarAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 433;

    StarAwardItem(SceneBase* owner, int mapId, int box);
    ~StarAwardItem() override;
    // Threshold text, picture and state from the configuration and the player's record.
    void setData();

    SceneBase* m_pOwnerScene;
    int32_t m_nMapId;
    int32_t m_nBoxIndex;
    StringItem* m_pNeedText = nullptr;
    CABase* m_pBoxSprite = nullptr;
    CABase* m_pStampSprite = nullptr;
};

} // namespace tessel
