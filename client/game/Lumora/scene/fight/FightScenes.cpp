#include "FightScenes.h"

#include "CXFightScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerFightScenes() {
    SceneRegistry::registerScene(SCENE_FIGHT, [](CProject* project) { return new CXFightScene(project); });
}

} // namespace tessel
