// Registers the tournament at start-up: its scene over the placeholder of the
// scene index table.
#pragma once

namespace tessel {

void registerSymposiumScenes();

} // namespace tessel
