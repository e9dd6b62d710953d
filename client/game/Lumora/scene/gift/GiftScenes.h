// The scene factories of the login and level gift screens, registered with the
// scene registry by the game's root at start-up. Main thread only.
#pragma once

namespace tessel {

void registerGiftScenes();

} // namespace tessel
