// ChargeWin: the charge tab of the VIP scene, a horizontal list of one
// ChargeItem per row of the charge table, in table order, then the free-amount
// cell (not on platform 5019). Each refresh throws every cell away and builds
// them again from the player model. Not yet built: the window's studio scene
// (287) and the banner on top; this form builds the cells only. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class ScrollList;

class ChargeWin : public StudioWindow {
public:
    static constexpr int32_t kNoFreeAmountPlatform = 5019;
    static constexpr int kListWidth = 800;
    static constexpr int kListHeight = 320;

    explicit ChargeWin(StudioWindow* scene);
    ~ChargeWin() override;

    void refresh();
    // Removes every cell from the list and deletes it.
    void clearResource();
    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pScene;
    ScrollList* m_pOfferList = nullptr;
};

} // namespace tessel
