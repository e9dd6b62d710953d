// LeagueResourceItem: the row of the league's resource panel (studio scene 423)
// for one building: a yard's output every 10 minutes or a store's stock over
// its capacity, with the resource's picture. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class StringItem;

class LeagueResourceItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 423;
    static constexpr int kKeyBase = 0;
    static constexpr int kValueBase = 1;
    static constexpr int kPictureTag = 1;
    // The league's resource buildings.
    static constexpr int kStoneYard = 2;
    static constexpr int kStoneStore = 3;
    static constexpr int kWoodYard = 4;
    static constexpr int kWoodStore = 5;

    explicit LeagueResourceItem(StudioWindow* owner);

    void bindData(int buildingId);

    StudioWindow* m_pOwner;
    int32_t m_nType = 0;
    StringItem* m_pKeyText = nullptr;
    StringItem* m_pValueText = nullptr;
};

} // namespace tessel
