#include "PvpRankScenes.h"

#include "RankContestScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerPvpRankScenes() {
    SceneRegistry::registerScene(SCENE_RANK_CONTEST, [](CProject* project) { return new RankContestScene(project); });
}

} // namespace tessel
