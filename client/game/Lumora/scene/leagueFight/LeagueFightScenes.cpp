#include "LeagueFightScenes.h"

#include "CityInfoScene.h"
#include "LFMapScene.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "StrategySetScene.h"

namespace tessel {

// One line per screen of the city battle as each comes; until then their ids
// keep the placeholders the registry gives every id it lists.
void registerLeagueFightScenes() {
    SceneRegistry::registerScene(SCENE_STRATEGY_SET, [](CProject* project) { return new StrategySetScene(project); });
    SceneRegistry::registerScene(SCENE_LF_MAP, [](CProject* project) { return new LFMapScene(project); });
    SceneRegistry::registerScene(SCENE_CITY_INFO, [](CProject* project) { return new CityInfoScene(project); });
}

} // namespace tessel
