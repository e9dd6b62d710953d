// Registers the beauty feature at start-up: its scenes over the placeholders of
// the scene index table, and the beauty pop-up maker the shared award panel uses.
#pragma once

namespace tessel {

void registerBeautyScenes();

} // namespace tessel
