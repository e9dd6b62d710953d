// Registers the VIP screen over its placeholder in the scene index table.
// The first-charge gift screen too.
#pragma once

namespace tessel {

void registerVipScenes();

} // namespace tessel
