#include "LeagueScenes.h"

#include "LeagueListScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerLeagueScenes() {
    SceneRegistry::registerScene(SCENE_LEAGUE_LIST, [](CProject* project) { return new LeagueListScene(project); });
}

} // namespace tessel
