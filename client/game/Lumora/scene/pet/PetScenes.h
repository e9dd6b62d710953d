// Registers the generals' scenes with the scene registry at start-up.
#pragma once

namespace tessel {

void registerPetScenes();

} // namespace tessel
