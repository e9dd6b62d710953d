#include "GuideScenes.h"

#include "ArenaSceneGuide.h"
#include "GuideScene.h"
#include "MainGuide.h"
#include "PvpGuide.h"
#include "SceneRegistry.h"
#include "TeamManageGuide.h"
#include "WorldMapGuide.h"

namespace tessel {

void registerGuideScenes() {
    SceneRegistry::registerScene(SCENE_GUIDE, [](CProject* project) { return new GuideScene(project); });
    SceneRegistry::registerScene(SCENE_MAIN_GUIDE, [](CProject* project) { return new MainGuide(project); });
    SceneRegistry::registerScene(SCENE_WORLD_MAP_GUIDE, [](CProject* project) { return new WorldMapGuide(project); });
    SceneRegistry::registerScene(SCENE_PVP_GUIDE, [](CProject* project) { return new PvpGuide(project); });
    SceneRegistry::registerScene(SCENE_ARENA_GUIDE, [](CProject* project) { return new ArenaSceneGuide(project); });
    SceneRegistry::registerScene(SCENE_TEAM_MANAGE_GUIDE, [](CProject* project) { return new TeamManageGuide(project); });
}

} // namespace tessel
