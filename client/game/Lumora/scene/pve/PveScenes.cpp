#include "PveScenes.h"

#include "PointsScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerPveScenes() {
    SceneRegistry::registerScene(SCENE_POINTS, [](CProject* project) { return new PointsScene(project); });
}

} // namespace tessel
