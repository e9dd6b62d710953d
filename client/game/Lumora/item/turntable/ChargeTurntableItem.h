// ChargeTurntableItem: a prize cell of the charge turntable (studio scene 302):
// the gift's award icon over element 0 and its name, with the amount from 2 on,
// over element 1. It keeps the gift's real award for the screen that opens its
// detail pop-up. A cell is bound once. Main thread only.
#pragma once

#include "ConfItems.h"
#include "StudioWindow.h"

namespace ORVL {
struct TConsumeActiveGiftCF;
}

namespace tessel {

class SceneBase;
class StringItem;

class ChargeTurntableItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 302;
    static constexpr int kIconElement = 0;
    static constexpr int kNameElement = 1;
    static constexpr int kNameFont = 14;

    explicit ChargeTurntableItem(SceneBase* owner);
    ~ChargeTurntableItem() override;

    // The gift's award (type and id), resolved; its name and the gift's amount.
    void bindData(const ORVL::TConsumeActiveGiftCF& gift);
    // The real award of the bind; the record's defaults before it.
    const ORVL::TAwardCF& getAwardData() const { return m_stAward; }

    SceneBase* m_pOwner;
    StringItem* m_pNameText = nullptr;
    ORVL::TAwardCF m_stAward;
};

} // namespace tessel
