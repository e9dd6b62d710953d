#pragma once

namespace tessel {

// The boxing, charm and rose pages and the two collection chain pages in the
// events hub's page table.
void registerChainPageScenes();

} // namespace tessel
