/*
 * Binds the new-year turntable's scene id to a factory that builds a fresh scene per call.
 */
#include "NewYearScenes.h"

#include "NewYearTurntableScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerNewYearTurntableScene() {
    SceneRegistry::registerScene(SCENE_NEW_YEAR_TURNTABLE,
                                 [](CProject* project) { return new NewYearTurntableScene(project); });
}

} // namespace tessel
