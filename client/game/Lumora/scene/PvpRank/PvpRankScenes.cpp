#include "PvpRankScenes.h"

#include "PvpRankSelectScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerPvpRankScenes() {
    SceneRegistry::registerScene(SCENE_PVP_RANK_SELECT,
                                 [](CProject* project) { return new PvpRankSelectScene(project); });
}

} // namespace tessel
