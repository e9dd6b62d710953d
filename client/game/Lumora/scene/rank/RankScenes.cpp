/*
 * Hands the registry one factory per scene; a RankScene or CBloodBattleScene is made only when its
 * factory is called.
 */
#include "RankScenes.h"

#include "CBloodBattleScene.h"
#include "RankScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerRankScenes() {
    SceneRegistry::registerScene(SCENE_RANK, [](CProject* project) { return new RankScene(project); });
    SceneRegistry::registerScene(SCENE_BLOOD_BATTLE, [](CProject* project) { return new CBloodBattleScene(project); });
}

} // namespace tessel
