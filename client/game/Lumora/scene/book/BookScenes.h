#pragma once

namespace tessel {

// Registers the sect and secret-book scenes over their placeholders.
void registerBookScenes();

} // namespace tessel
