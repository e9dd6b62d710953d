/*
 * Records each refresh() call by name without looking up a beauty.
 */
#include "PveLeastPanels.h"

namespace tessel {

NewBeautyItem::NewBeautyItem(StudioWindow*) : LeastWidget("NewBeautyItem") {}

void NewBeautyItem::refresh() {
    record("refresh()");
}

} // namespace tessel
