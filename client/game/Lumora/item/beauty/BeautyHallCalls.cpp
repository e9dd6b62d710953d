/*
 * Passes two requests from the hall's widgets on to the hall, finding its interface by a run-time
 * cast so that the widgets need only a StudioWindow pointer.
 */
#include "BeautyHallCalls.h"

#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

void hallShowItemInfoPanel(StudioWindow* owner, const ORVL::TAwardCF& award) {
    // A null owner also fails the cast and ends in the log line.
    if (auto* hall = dynamic_cast<BeautyHallOwner*>(owner)) {
        hall->showItemInfoPanel(award);
        return;
    }
    appLog("beauty hall: the owner is not the hall; no detail pop-up for award %d/%d\n", award.type, award.id);
}

void hallShowBeautyCountAwardPanel(StudioWindow* owner) {
    if (auto* hall = dynamic_cast<BeautyHallOwner*>(owner)) {
        hall->showBeautyCountAwardPanel();
        return;
    }
    appLog("beauty hall: the owner is not the hall; no count award pop-up\n");
}

} // namespace tessel
