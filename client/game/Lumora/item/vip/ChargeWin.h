// ChargeWin: the VIP scene's charge tab (studio scene 287): the banner strip
// on top and a horizontal list of offer cells, one per row of the charge table
// in table order, then the free-amount cell (left out on platform 5019). Each
// refresh throws every cell away and builds them again from the player model,
// and shows the first-charge banner until the player has charged, the VIP
// activity banner after. The VIP scene is the listener of the window and of the
// cells. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class ChargeItem;
class CVipBanner;
class ScrollList;

// What the window and its banners ask of the VIP scene, which sits above this
// library: the VIP scene implements it.
class VipChargeOwner {
public:
    virtual ~VipChargeOwner() = default;
    // Selects the privileges tab, as its tab sprite does.
    virtual void showVipScene() = 0;
};

enum VipBannerType {
    VIP_BANNER_FIRST_IN = 0,
    VIP_BANNER_NORMAL_IN = 2,
};

class ChargeWin : public StudioWindow {
public:
    static constexpr int kStudioScene = 287;
    static constexpr int kListPlace = 0; // layer 0 element
    // Without the free-amount cell.
    static constexpr int32_t kNoFreeAmountPlatform = 5019;
    // The banner strip, in the window.
    static constexpr int kBannerX = 0, kBannerY = -6, kBannerWidth = 800, kBannerHeight = 189;

    explicit ChargeWin(StudioWindow* scene);
    // Deletes the cells, the list and the banner strip.
    ~ChargeWin() override;

    void refresh();
    // Removes every cell from the window and the list and deletes it.
    void clearResource();
    // Swallows a click whose source is a charge window.
    bool itemAction(Component* item, Component* source) override;
    // Makes the strip on first use and shows the banner of type, made at most once.
    void showVipBanner(VipBannerType type);

    StudioWindow* m_pScene; // not owned
    ScrollList* m_pOfferList = nullptr;
    CVipBanner* m_pBanner = nullptr;
    std::vector<ChargeItem*> m_vCells;
};

} // namespace tessel
