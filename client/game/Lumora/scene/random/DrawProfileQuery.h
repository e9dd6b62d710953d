// The daily refresh of the draw screens: when the profile's day stamp falls on
// another local date than server now, the profile query (wire command 111)
// goes out under task command 1 without the waiting indicator, so no screen
// takes its reply for its own; the reply only updates the player model.
// Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class SceneBase;

// Server now in whole seconds, computed in 64 bits.
int64_t drawServerNow(const SceneBase& scene);
// Queues the query when the day stamp is stale; whether it was queued.
bool queueDailyProfileQuery(SceneBase& scene);

} // namespace tessel
