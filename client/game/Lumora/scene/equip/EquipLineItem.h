// EquipLineItem: one cell of the pool upgrade lists, from studio scene 158: a
// stored piece with its level, or a fragment kind with its count, under the
// piece's picture and name, and a tick mark (layout-1 element 0, its second look
// when ticked). The cell itself is clickable and reports to the owning scene,
// which ticks it. Main thread only.
#pragma once

#include <cstdint>

#include "EquipmentMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class EquipLineItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 158;
    static constexpr int kCountElement = 0;
    static constexpr int kNameElement = 1;
    static constexpr int kIconElement = 2;
    static constexpr int kTickSprite = 0;
    static constexpr int kIconObject = 531;
    static constexpr int kBadgeObject = 587;

    // showLv: a stored piece (its level shown) rather than a fragment kind (its count).
    EquipLineItem(CProject* project, Component* owner, bool showLv);
    ~EquipLineItem() override;

    bool itemAction(Component* source, Component* item) override;

    void setData(const ORVL::TEquipmentDb& entry);
    void refresh();
    bool changeSelectStatus();
    void clearResource();

    int32_t m_nEquipId = 0;
    int32_t m_nLevel = 0; // strengthening level, or count of fragments
    bool m_bShowLv = false;
    bool m_bSelected = false;
    CAction* m_pIcon = nullptr;
    CAction* m_pBadge = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pCountText = nullptr;
};

} // namespace tessel
