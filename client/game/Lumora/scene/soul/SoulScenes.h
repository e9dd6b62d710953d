// Registers the token scenes over the placeholders of the scene index table.
#pragma once

namespace tessel {

void registerSoulScenes();

} // namespace tessel
