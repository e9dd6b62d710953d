// Registers the leaderboard (20041) and the blood battle (20102) at start-up, over
// their placeholders in the scene index table.
#pragma once

namespace tessel {

void registerRankScenes();

} // namespace tessel
