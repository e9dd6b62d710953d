/*
 * Ties each league scene id to a factory that makes the scene for a given project, so that the
 * scene manager's callers can ask for a scene by id without including its class.
 */
#include "LeagueScenes.h"

#include "ApplyManagerScene.h"
#include "CheatStudyRoom.h"
#include "EatChickenScene.h"
#include "HallScene.h"
#include "LeagueBuildScene.h"
#include "LeagueListScene.h"
#include "LeagueMainScene.h"
#include "LeagueMemScene.h"
#include "SceneRegistry.h"

namespace tessel {

// Only the factories are stored here; a scene is constructed when its factory runs. The ids have
// to be registered before one of these scenes is shown.
void registerLeagueScenes() {
    SceneRegistry::registerScene(SCENE_LEAGUE_LIST, [](CProject* project) { return new LeagueListScene(project); });
    SceneRegistry::registerScene(SCENE_LEAGUE_MAIN, [](CProject* project) { return new LeagueMainScene(project); });
    SceneRegistry::registerScene(SCENE_HALL, [](CProject* project) { return new HallScene(project); });
    SceneRegistry::registerScene(SCENE_LEAGUE_MEM, [](CProject* project) { return new LeagueMemScene(project); });
    SceneRegistry::registerScene(SCENE_LEAGUE_BUILD, [](CProject* project) { return new LeagueBuildScene(project); });
    SceneRegistry::registerScene(SCENE_APPLY_MANAGER, [](CProject* project) { return new ApplyManagerScene(project); });
    SceneRegistry::registerScene(SCENE_EAT_CHICKEN, [](CProject* project) { return new EatChickenScene(project); });
    SceneRegistry::registerScene(SCENE_CHEAT_STUDY_ROOM, [](CProject* project) { return new CheatStudyRoom(project); });
}

} // namespace tessel
