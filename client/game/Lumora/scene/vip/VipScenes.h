// Registers the VIP screen over its placeholder in the scene index table.
#pragma once

namespace tessel {

void registerVipScenes();

} // namespace tessel
