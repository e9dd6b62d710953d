// The events hub's turntable pages: enters the consume turntable (page 3, with
// its notice dot) and the charge turntable (page 4) into the hub's page table.
// Called by the events' registration at start-up. Main thread only.
#pragma once

namespace tessel {

void registerHubTurntablePages();

} // namespace tessel
