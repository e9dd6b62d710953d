/*
 * Ties two scene indices to factories; each factory call builds a new scene for the project it is
 * given.
 */
#include "PvpRankScenes.h"

#include "PvpRankSelectScene.h"
#include "RankContestScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerPvpRankScenes() {
    SceneRegistry::registerScene(SCENE_PVP_RANK_SELECT,
                                 [](CProject* project) { return new PvpRankSelectScene(project); });
    SceneRegistry::registerScene(SCENE_RANK_CONTEST, [](CProject* project) { return new RankContestScene(project); });
}

} // namespace tessel
