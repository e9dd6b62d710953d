// Registers the VIP screen and the first-charge gift screen over their
// placeholders in the scene index table and installs the maker of the scene
// base's recharge pop-up.
#pragma once

namespace tessel {

void registerVipScenes();

} // namespace tessel
