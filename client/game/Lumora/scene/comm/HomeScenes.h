// Registers the home hub's scenes over the placeholders of the scene index table.
#pragma once

namespace tessel {

void registerHomeScenes();

} // namespace tessel
