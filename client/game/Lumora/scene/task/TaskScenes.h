// Registers the task centre (20097) at start-up, over its placeholder in the
// scene index table.
#pragma once

namespace tessel {

void registerTaskScenes();

} // namespace tessel
