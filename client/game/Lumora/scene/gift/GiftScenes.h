// The scene factories of the seven-day programme and the gift screens,
// registered with the scene registry by the game's root at start-up. Main
// thread only.
#pragma once

namespace tessel {

void registerGiftScenes();

} // namespace tessel
