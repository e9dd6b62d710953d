/*
 * Bodies that record the selected soul or pass the tip question to LeastCheck.
 */
#include "DrawLeast.h"

namespace tessel {

int32_t RandomBeauty::checkRandomBeautyNeedTip() {
    return LeastCheck::answer("RandomBeauty::checkRandomBeautyNeedTip");
}

void SelEquipPanel::selSoul(SoulItem* item) {
    m_pLastSoul = item;
    record("selSoul()");
}

} // namespace tessel
