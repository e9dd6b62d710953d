// WorldMapTreasureItem: one award of a chapter treasure on the map-chips
// pop-up: its icon, a frame over it and its count. A tap reaches the pop-up
// (its action listener), which shows the award's details. Main thread only.
#pragma once

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CSprite;
class SceneBase;
class StringItem;

class WorldMapTreasureItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 30;
    static constexpr int kFrameSprite = 588;

    explicit WorldMapTreasureItem(SceneBase* owner);
    ~WorldMapTreasureItem() override;
    // Replaces the icon, frame and count by those of award; an award without an
    // icon shows none.
    void bindData(const ORVL::TAwardCF& award);

    ORVL::TAwardCF m_stAward;
    CABase* m_pIcon = nullptr;
    CSprite* m_pFrame = nullptr;
    StringItem* m_pCountText = nullptr;
    SceneBase* m_pOwnerScene;

private:
    void clear();
};

} // namespace tessel
