#include "BookScenes.h"

#include "SceneRegistry.h"

namespace tessel {

void registerBookScenes() {
}

} // namespace tessel
