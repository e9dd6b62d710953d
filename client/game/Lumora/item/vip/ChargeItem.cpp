/*
 * Ties a clickable cell to its scene's project and action listener; the offer row follows
 * separately.
 */
#include "ChargeItem.h"

namespace tessel {

ChargeItem::ChargeItem(StudioWindow* scene, int32_t index, bool doubled, eChargeItemType type)
    : m_pScene(scene), m_nIndex(index), m_nChargeType(type) {
    (void)doubled;
    if (scene != nullptr)
        setProject(scene->getProject());
    setSize(kBoxWidth, kBoxHeight);
    setActionListener(scene);
    m_bClickable = true;
    setFocusable(true);
}

void ChargeItem::setChargeData(const ORVL::TChargeCF& row, bool neverCharged) {
    (void)neverCharged;
    // ChargeWin skips this call for the free-amount cell.
    m_stChargeData = row;
}

} // namespace tessel
