// CVipActiveBannerWin ("normal_in", studio scene 399): the banner of a player
// who has charged before: the VIP level, the yuanBao the next level still
// needs with its name, and the tiles of the packages of the next level (else
// of the player's own). Main thread only.
#pragma once

#include <cstdint>

#include "CVipBanner.h"

namespace tessel {

class CAction;
class CSprite;
class StringItem;

class CVipActiveBannerWin : public CVipBannerBaseWin {
public:
    static constexpr const char* kName = "normal_in";
    static constexpr int kStudioScene = 399;
    // Layer 0 elements.
    static constexpr int kNeedPlace = 1, kNextVipPlace = 2, kListPlace = 3;
    // Layer 1 sprites: the level, the next level, the state (frame 0 a next
    // level exists, 1 the top level).
    static constexpr int kLevelSprite = 1, kNextLevelSprite = 2, kStateSprite = 3;
    static constexpr int kStateNext = 0, kStateTop = 1;
    static constexpr uint32_t kTextColour = 0xFF00FF00u;

    CVipActiveBannerWin(CProject* project, ChargeWin* chargeWin, VIPScene* scene);
    ~CVipActiveBannerWin() override;

    void showBanner() override;
    void hideBanner() override;
    void createVipItemList(int32_t level);

    StringItem* m_pNeedText = nullptr;
    StringItem* m_pNextVipText = nullptr;
    ScrollList* m_pItemList = nullptr;
    CSprite* m_pLevelSprite = nullptr;
    CSprite* m_pNextLevelSprite = nullptr;
    CSprite* m_pStateSprite = nullptr;
    CAction* m_pTipMark = nullptr;
};

} // namespace tessel
