// Registers the sect rank contest at start-up: its scenes over the
// placeholders of the scene index table.
#pragma once

namespace tessel {

void registerPvpRankScenes();

} // namespace tessel
