#include "LeagueScenes.h"

#include "HallScene.h"
#include "LeagueListScene.h"
#include "LeagueMainScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerLeagueScenes() {
    SceneRegistry::registerScene(SCENE_LEAGUE_LIST, [](CProject* project) { return new LeagueListScene(project); });
    SceneRegistry::registerScene(SCENE_LEAGUE_MAIN, [](CProject* project) { return new LeagueMainScene(project); });
    SceneRegistry::registerScene(SCENE_HALL, [](CProject* project) { return new HallScene(project); });
}

} // namespace tessel
