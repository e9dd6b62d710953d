// What the beauty hall's widgets ask of the hall that owns them: the detail
// pop-up of one award (count award and open-all cells) and the count award
// pop-up (the summary bar's button). The owner is the hall scene; any other
// owner gets one log line and nothing happens. Main thread only.
#pragma once

#include "ConfItems.h"

namespace tessel {

class StudioWindow;

// What the hall answers; the calls below reach an owner that is one.
class BeautyHallOwner {
public:
    virtual ~BeautyHallOwner() = default;
    virtual void showItemInfoPanel(const ORVL::TAwardCF& award) = 0;
    virtual void showBeautyCountAwardPanel() = 0;
};

void hallShowItemInfoPanel(StudioWindow* owner, const ORVL::TAwardCF& award);
void hallShowBeautyCountAwardPanel(StudioWindow* owner);

} // namespace tessel
