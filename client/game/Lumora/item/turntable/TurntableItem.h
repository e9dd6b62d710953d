// TurntableItem: a prize cell of the level turntable (studio scene 296): the
// prize's icon over element 0 and its name, with the amount from 2 on, over
// element 1. TurntableItem2 (scene 299) is the cell the consume turntable and
// the VIP item list build: bound to an item or to a consume-turntable gift row,
// it keeps the real award of its bind for the screen that reads the selected
// cell. A cell is bound once; each bind adds a further icon. Main thread only.
#pragma once

#include <cstdint>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace ORVL {
struct TConsumeActiveGiftCF;
}

namespace tessel {

class SceneBase;
class StringItem;

class TurntableItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 296;
    static constexpr int kIconElement = 0;
    static constexpr int kNameElement = 1;
    static constexpr int kNameFont = 16;

    explicit TurntableItem(SceneBase* scene);
    ~TurntableItem() override;

    void bindData(const ORVL::TItemInfoCF& item, int count);

    SceneBase* m_pScene;
    ORVL::TItemInfoCF m_stItem;
    StringItem* m_pNameLabel = nullptr;
};

class TurntableItem2 : public StudioWindow {
public:
    static constexpr int kStudioScene = 299;
    static constexpr int kIconElement = 0;
    static constexpr int kNameElement = 1;
    static constexpr int kNameFont = 14;

    explicit TurntableItem2(SceneBase* scene);
    ~TurntableItem2() override;

    // The item's icon and name; the award kept is the item's real award.
    void bindData(const ORVL::TItemInfoCF& item, int count);
    // The gift's award (type and id), resolved; its name and the gift's amount.
    void bindData(const ORVL::TConsumeActiveGiftCF& gift);
    // The real award of the last bind; the record's defaults before any.
    const ORVL::TAwardCF& getAwardData() const { return m_stAward; }

    SceneBase* m_pScene;
    ORVL::TItemInfoCF m_stItem;
    StringItem* m_pNameLabel = nullptr;
    ORVL::TAwardCF m_stAward;
};

} // namespace tessel
