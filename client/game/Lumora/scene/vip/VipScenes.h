// Registers the VIP screen over its placeholder in the scene index table and
// installs the maker of the scene base's recharge pop-up.
#pragma once

namespace tessel {

void registerVipScenes();

} // namespace tessel
