// Registers the battle scene (20008) with the scene registry.
#pragma once

namespace tessel {

void registerFightScenes();

} // namespace tessel
