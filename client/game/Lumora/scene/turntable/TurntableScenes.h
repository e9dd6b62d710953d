// The level turntable's scene factory (20074), registered with the scene
// registry by the game's root at start-up. Main thread only.
#pragma once

namespace tessel {

void registerTurntableScenes();

} // namespace tessel
