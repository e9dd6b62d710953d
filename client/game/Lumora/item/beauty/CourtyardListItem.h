// CourtyardListItem: one page of the courtyard's list, on its own copy of studio
// scene 173: nine slots (layout elements 0 to 8) that take the cards in order.
// The page owns its cards and deletes them with itself. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CABase;
class CourtyardItem;

class CourtyardListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 173;
    static constexpr int kSlots = 9;

    explicit CourtyardListItem(CProject* project);
    // Takes each card off the page and deletes it.
    ~CourtyardListItem() override;

    // The slots' elements, in slot order (null where the scene lacks one).
    void initItem();
    // Appends the card at the next free slot and takes it over.
    void bindData(CourtyardItem* card);

    std::vector<CourtyardItem*> m_vItems;
    std::vector<CABase*> m_vSlots;
};

} // namespace tessel
