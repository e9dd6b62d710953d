// CVipFirstInBannerWin ("first_in", studio scene 398): the banner of a player
// who has never charged: the tiles of the first-charge packages. Its check of
// waiting free VIP packages also drives the activity banner's tip mark.
// Main thread only.
#pragma once

#include "CVipBanner.h"

namespace tessel {

class CAction;

class CVipFirstInBannerWin : public CVipBannerBaseWin {
public:
    static constexpr const char* kName = "first_in";
    static constexpr int kStudioScene = 398;
    static constexpr int kListPlace = 1;          // layer 0 element
    static constexpr int32_t kFirstChargeKey = 0; // of the VIP item lists

    CVipFirstInBannerWin(CProject* project, ChargeWin* chargeWin, VIPScene* scene);
    ~CVipFirstInBannerWin() override;

    void showBanner() override;
    void hideBanner() override;
    // Whether the free package of some level at or below the player's VIP level
    // is not taken yet (a level without one counts as taken).
    static bool checkVipTip();

    ScrollList* m_pItemList = nullptr;
    CAction* m_pTipMark = nullptr;
};

} // namespace tessel
