// The scene factories of the task centre and the achievements, registered with
// the scene registry by the game's root at start-up. Main thread only.
#pragma once

namespace tessel {

void registerTaskScenes();

} // namespace tessel
