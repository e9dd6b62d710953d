// Registers the beauty feature at start-up: its scenes over the placeholders of
// the scene index table, the beauty pop-up maker the shared award panel uses and
// the charm level pop-up maker of the scene base.
#pragma once

namespace tessel {

void registerBeautyScenes();

} // namespace tessel
