// BagItem: one content cell of the package detail panel, from studio scene 246:
// the content's shop icon in a frame at element 0, its name in the colour of its
// kind at element 1 and its quantity for the packages shown at element 2. A tap
// resolves what the content grants (getAwardData) for the panel's detail
// pop-ups. Main thread only.
#pragma once

#include <cstdint>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;

class BagItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 246;
    static constexpr int kIconElement = 0;
    static constexpr int kNameElement = 1;
    static constexpr int kCountElement = 2;
    static constexpr int kGeneralFrameObject = 827;
    static constexpr int kFrameObject = 334;
    static constexpr uint32_t kItemColour = 0xFFFF9933u;

    explicit BagItem(SceneBase* scene);
    ~BagItem() override;

    // Fills the cell for the entry, its quantity multiplied by packetCount.
    void setData(const ORVL::TPacketItemCF& entry, int packetCount);
    // The award the content grants: its item id resolved to a general, equipment,
    // fragment, beauty or secret book where the id lies in their ranges.
    ORVL::TAwardCF getAwardData();

    ORVL::TItemInfoCF m_stItem;
    SceneBase* m_pScene;
    CAction* m_pIcon = nullptr;
    CSprite* m_pFrame = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pCountText = nullptr;
    ORVL::TAwardCF m_stAward;
};

} // namespace tessel
