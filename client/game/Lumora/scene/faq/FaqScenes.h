// Registers the help scene over its placeholder in the scene index table and
// installs the maker of the scene base's help pop-up.
#pragma once

namespace tessel {

void registerFaqScenes();

} // namespace tessel
