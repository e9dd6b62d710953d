// CActiveCollectItem: the 74 x 74 item cell of the exchange event: the item's
// icon at (8, 8), its name on a plate (object 1750) below it, and a corner mark
// (object 1449: action 1 for a general, action 0 for an equipment fragment)
// when the item stands for one. It keeps the award the item stands for, which
// its owner reads on a tap; the cell takes no touches of its own. Images come
// from the owner's project. Main thread only.
#pragma once

#include "ConfItems.h"
#include "Component.h"

namespace tessel {

class CAction;
class CSprite;
class StringItem;
class StudioWindow;

class CActiveCollectItem : public Component {
public:
    static constexpr int kSize = 74;
    static constexpr int kIconOffset = 8;
    static constexpr int kPlateObject = 1750;
    static constexpr int kMarkObject = 1449;
    static constexpr int kPlateX = -7, kPlateY = 57;

    explicit CActiveCollectItem(StudioWindow* owner);
    // Deletes the icon, the mark, the plate and the label.
    ~CActiveCollectItem() override;

    // Shows the item and resolves what it stands for.
    void bindData(const ORVL::TItemInfoCF& item);
    // The resolved award of the last bind; valid until the next bind.
    ORVL::TAwardCF* getAwardData() { return &m_stAwardData; }

    StudioWindow* m_pOwner = nullptr;
    ORVL::TItemInfoCF m_stItemInfo;
    ORVL::TAwardCF m_stAwardData;
    Component* m_pIcon = nullptr;
    CAction* m_pKindMark = nullptr;
    CSprite* m_pNamePlate = nullptr;
    StringItem* m_pNameLabel = nullptr;
};

} // namespace tessel
