#pragma once

namespace tessel {

// Registers the token feature's scenes over their placeholders.
void registerSoulScenes();

} // namespace tessel
