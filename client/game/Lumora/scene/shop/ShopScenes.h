// Registers the shop's scenes over the placeholders of the scene index table.
#pragma once

namespace tessel {

void registerShopScenes();

} // namespace tessel
