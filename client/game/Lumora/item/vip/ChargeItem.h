// ChargeItem: one cell of the charge tab, either a charge offer (type 1) or the
// cell where the player types an amount of their own (type 2). The cell keeps
// a copy of its offer row and reports its clicks to the VIP scene, which orders
// the charge. Not yet built: the cell's drawing (studio scenes 293, 491, 490);
// this form keeps the row and the type and stands as a plain clickable box.
// Main thread only.
#pragma once

#include <cstdint>

#include "ConfActivities.h"
#include "StudioWindow.h"

namespace tessel {

enum eChargeItemType : int32_t {
    CHARGE_ITEM_OFFER = 1,
    CHARGE_ITEM_FREE_AMOUNT = 2,
};

class ChargeItem : public StudioWindow {
public:
    static constexpr int kBoxWidth = 120;
    static constexpr int kBoxHeight = 200;

    ChargeItem(StudioWindow* scene, int32_t index, bool doubled, eChargeItemType type);

    void setChargeData(const ORVL::TChargeCF& row, bool neverCharged);
    const ORVL::TChargeCF& getChargeData() const { return m_stChargeData; }
    eChargeItemType getChargeType() const { return m_nChargeType; }

    StudioWindow* m_pScene;
    int32_t m_nIndex;
    eChargeItemType m_nChargeType;
    ORVL::TChargeCF m_stChargeData;
};

} // namespace tessel
