// Registers the equipment scenes with the scene registry at start-up.
#pragma once

namespace tessel {

void registerEquipScenes();

} // namespace tessel
