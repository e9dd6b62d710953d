#include "PvpScenes.h"

#include "SceneRegistry.h"

namespace tessel {

// The robbery board registers here once it is built.
void registerPvpScenes() {}

} // namespace tessel
