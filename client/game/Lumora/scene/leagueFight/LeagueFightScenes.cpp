/*
 * Ties each scene index of the city battle to a function that builds its scene.
 */
#include "LeagueFightScenes.h"

#include "CityInfoScene.h"
#include "JoinMemScene.h"
#include "LFMapScene.h"
#include "OrderMemScene.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "StrategyHomeScene.h"
#include "StrategySetScene.h"

namespace tessel {

// The city battle's screens, one line each.
void registerLeagueFightScenes() {
    // The lambdas capture nothing and build a scene when they are called, so registering creates
    // none. Each call returns a newly allocated scene through a raw pointer, which leaves its
    // ownership to the caller.
    SceneRegistry::registerScene(SCENE_STRATEGY_SET, [](CProject* project) { return new StrategySetScene(project); });
    SceneRegistry::registerScene(SCENE_STRATEGY_HOME, [](CProject* project) { return new StrategyHomeScene(project); });
    SceneRegistry::registerScene(SCENE_ORDER_MEM, [](CProject* project) { return new OrderMemScene(project); });
    SceneRegistry::registerScene(SCENE_LF_MAP, [](CProject* project) { return new LFMapScene(project); });
    SceneRegistry::registerScene(SCENE_JOIN_MEM, [](CProject* project) { return new JoinMemScene(project); });
    SceneRegistry::registerScene(SCENE_CITY_INFO, [](CProject* project) { return new CityInfoScene(project); });
}

} // namespace tessel
