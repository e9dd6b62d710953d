#pragma once

namespace tessel {

// Enters the charge and consume gifts (indices 1 and 2, with their dot) and
// the cost-item award list (index 17) into the events hub's page table.
void registerCostActiveScenes();

} // namespace tessel
