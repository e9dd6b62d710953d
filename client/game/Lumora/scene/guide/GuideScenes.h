// Registers the tutorial scenes over the placeholders of the scene index table.
#pragma once

namespace tessel {

void registerGuideScenes();

} // namespace tessel
