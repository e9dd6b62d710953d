// The equipment player grown for the fusion and equipment pool screens: four-
// and five-star rows with the stones they melt into (tag 21), a four-star weapon
// priced 1000 and a five-star piece priced 300000, the five pools with their
// level rows and open levels (three open at the player's level 30), and the
// compose experience of fragment class 1. Tests fill a model with it and change
// what a case is about. Tests only.
#pragma once

#include <cstdint>

#include "EquipPlayer.h"

namespace tessel {

struct FusionPlayer : EquipPlayer {
    // Stones a piece melts into, by quality (tag 21 of its row); 0 below four stars.
    static constexpr int32_t kFourStarStones = 2;
    static constexpr int32_t kFiveStarStones = 4;
    // Extra rows: a four-star weapon (part 1) of base price 1000 and a five-star
    // armour (part 2) of base price 300000.
    static constexpr int32_t kPricedWeapon = 901;
    static constexpr int32_t kPricedWeaponBase = 1000;
    static constexpr int32_t kRichPiece = 902;
    static constexpr int32_t kRichPieceBase = 300000;

    // Pools 1 to 5 at level kPoolLevel holding kPoolExp of kPoolLevelExp, bonus
    // 10 x type, next bonus 10 x type + 5. Open levels by type: kPoolOpenLevels[type - 1];
    // types 1 to 3 are open at the player's level, 4 and 5 are not.
    static constexpr int32_t kPoolLevel = 1;
    static constexpr int32_t kPoolExp = 30;
    static constexpr int32_t kPoolLevelExp = 100;
    static constexpr int32_t kPoolOpenLevels[5] = {kPoolOpenLevel, 20, 30, 35, 60};
    // Level rows of every pool type: kPoolLevelRows rows of kPoolRowExp each.
    static constexpr int32_t kPoolLevelRows = 101;
    static constexpr int32_t kPoolRowExp = 100;
    // Fragment experience of compose class 1 (every fragment rule's class), per fragment.
    static constexpr int32_t kChipExp = 3;

    static ORVL::TConfData conf();
    static void fill(CommData& data);
    // The pool record of a type as the fixture holds it.
    static ORVL::TEquipPoolInfo pool(int32_t type);
};

} // namespace tessel
