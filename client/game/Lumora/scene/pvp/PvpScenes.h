// Registers the escort arena and robbery feature at start-up: its scenes over
// the placeholders of the scene index table.
#pragma once

namespace tessel {

void registerPvpScenes();

} // namespace tessel
