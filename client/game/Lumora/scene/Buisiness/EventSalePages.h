#pragma once

namespace tessel {

// The limited-time sale and the limited packages in the hub's page table.
void registerEventSalePages();

} // namespace tessel
