// Registers the campaign's scenes over the placeholders of the scene index table.
#pragma once

namespace tessel {

void registerPveScenes();

} // namespace tessel
