#pragma once

namespace tessel {

// The exchange (7) and score-rank (8) pages in the hub's page table.
void registerExchangeActivePages();

} // namespace tessel
