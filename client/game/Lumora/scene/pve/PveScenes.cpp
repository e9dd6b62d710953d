/*
 * Hands SceneRegistry one factory for each of three scene indices. A scene is built only when its
 * factory is called, on the project passed in.
 */
#include "PveScenes.h"

#include "CElitePveScene.h"
#include "PointsScene.h"
#include "SceneRegistry.h"
#include "WorldMapScene.h"

namespace tessel {

void registerPveScenes() {
    SceneRegistry::registerScene(SCENE_POINTS, [](CProject* project) { return new PointsScene(project); });
    SceneRegistry::registerScene(SCENE_WORLD_MAP, [](CProject* project) { return new WorldMapScene(project); });
    SceneRegistry::registerScene(SCENE_ELITE_PVE, [](CProject* project) { return new CElitePveScene(project); });
}

} // namespace tessel
