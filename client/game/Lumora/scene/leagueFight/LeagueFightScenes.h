// The scene factories of the city battle (the city map and the strategy
// screens), registered with the scene registry by the game's root at start-up.
// Main thread only.
#pragma once

namespace tessel {

void registerLeagueFightScenes();

} // namespace tessel
