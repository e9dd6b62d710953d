#include "BeautyHallCalls.h"

#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

// FIXME: the hall scene is not built yet (its least form has no pop-ups); these
// reach it once it is, and until then say so in the log.
void hallShowItemInfoPanel(StudioWindow*, const ORVL::TAwardCF& award) {
    appLog("beauty hall not built yet: no detail pop-up for award %d/%d\n", award.type, award.id);
}

void hallShowBeautyCountAwardPanel(StudioWindow*) {
    appLog("beauty hall not built yet: no count award pop-up\n");
}

} // namespace tessel
