#pragma once

namespace tessel {

// The events hub over its placeholder and the pages of this library in the
// hub's page table.
void registerEventScenes();

} // namespace tessel
