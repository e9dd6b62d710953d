#include "GuideScenes.h"

#include "ArenaSceneGuide.h"
#include "BeautyGuide.h"
#include "BeautyHouseGuide.h"
#include "DrinkGuide.h"
#include "GuideScene.h"
#include "MainGuide.h"
#include "PvpGuide.h"
#include "SceneRegistry.h"
#include "WorldMapGuide.h"

namespace tessel {

void registerGuideScenes() {
    SceneRegistry::registerScene(SCENE_GUIDE, [](CProject* project) { return new GuideScene(project); });
    SceneRegistry::registerScene(SCENE_MAIN_GUIDE, [](CProject* project) { return new MainGuide(project); });
    SceneRegistry::registerScene(SCENE_WORLD_MAP_GUIDE, [](CProject* project) { return new WorldMapGuide(project); });
    SceneRegistry::registerScene(SCENE_PVP_GUIDE, [](CProject* project) { return new PvpGuide(project); });
    SceneRegistry::registerScene(SCENE_ARENA_GUIDE, [](CProject* project) { return new ArenaSceneGuide(project); });
    SceneRegistry::registerScene(SCENE_BEAUTY_HOUSE_GUIDE,
                                 [](CProject* project) { return new BeautyHouseGuide(project); });
    SceneRegistry::registerScene(SCENE_BEAUTY_GUIDE, [](CProject* project) { return new BeautyGuide(project); });
    SceneRegistry::registerScene(SCENE_DRINK_GUIDE, [](CProject* project) { return new DrinkGuide(project); });
}

} // namespace tessel
