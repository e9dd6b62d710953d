/*
 * Registers the factory that builds a new TurntableScene when SCENE_TURNTABLE is asked for.
 */
#include "TurntableScenes.h"

#include "SceneRegistry.h"
#include "TurntableScene.h"

namespace tessel {

void registerTurntableScenes() {
    SceneRegistry::registerScene(SCENE_TURNTABLE, [](CProject* project) { return new TurntableScene(project); });
}

} // namespace tessel
