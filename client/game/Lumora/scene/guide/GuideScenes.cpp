/*
 * Connects each tutorial scene id with a factory for its class, so that the other tutorials can
 * open these scenes by id, as MainGuide does with the world map tutorial. Nothing is constructed
 * here: a scene's constructor runs only when its factory is called with a project.
 */
#include "GuideScenes.h"

#include "ArenaSceneGuide.h"
#include "BeautyChangeGuide.h"
#include "BeautyGuide.h"
#include "BeautyHouseGuide.h"
#include "BookSkillGuide.h"
#include "DrinkGuide.h"
#include "EquipSelectGuide.h"
#include "EquipUpgradeGuide.h"
#include "GuideScene.h"
#include "MainGuide.h"
#include "PetManageGuide.h"
#include "PetOptGuide.h"
#include "PvpGuide.h"
#include "SceneRegistry.h"
#include "SoulManageGuide.h"
#include "TeamManageGuide.h"
#include "WorldMapGuide.h"

namespace tessel {

// The factories capture nothing and depend only on the project they are given. Each call allocates
// a new scene with new and hands the pointer to whoever called the factory. A further tutorial
// needs its header above and an entry here.
void registerGuideScenes() {
    SceneRegistry::registerScene(SCENE_GUIDE, [](CProject* project) { return new GuideScene(project); });
    // The id should stay the same as the one the class gives its story player:
    // MainGuide::newGuideStory also uses SCENE_MAIN_GUIDE, and the pet tutorials follow the same
    // pattern.
    SceneRegistry::registerScene(SCENE_MAIN_GUIDE, [](CProject* project) { return new MainGuide(project); });
    SceneRegistry::registerScene(SCENE_WORLD_MAP_GUIDE, [](CProject* project) { return new WorldMapGuide(project); });
    SceneRegistry::registerScene(SCENE_PVP_GUIDE, [](CProject* project) { return new PvpGuide(project); });
    SceneRegistry::registerScene(SCENE_ARENA_GUIDE, [](CProject* project) { return new ArenaSceneGuide(project); });
    SceneRegistry::registerScene(SCENE_BEAUTY_HOUSE_GUIDE,
                                 [](CProject* project) { return new BeautyHouseGuide(project); });
    SceneRegistry::registerScene(SCENE_BEAUTY_GUIDE, [](CProject* project) { return new BeautyGuide(project); });
    SceneRegistry::registerScene(SCENE_DRINK_GUIDE, [](CProject* project) { return new DrinkGuide(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_SELECT_GUIDE, [](CProject* project) { return new EquipSelectGuide(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_UPGRADE_GUIDE, [](CProject* project) { return new EquipUpgradeGuide(project); });
    SceneRegistry::registerScene(SCENE_BOOK_SKILL_GUIDE, [](CProject* project) { return new BookSkillGuide(project); });
    SceneRegistry::registerScene(SCENE_BEAUTY_CHANGE_GUIDE, [](CProject* project) { return new BeautyChangeGuide(project); });
    SceneRegistry::registerScene(SCENE_PET_OPT_GUIDE, [](CProject* project) { return new PetOptGuide(project); });
    SceneRegistry::registerScene(SCENE_PET_MANAGE_GUIDE, [](CProject* project) { return new PetManageGuide(project); });
    SceneRegistry::registerScene(SCENE_SOUL_MANAGE_GUIDE, [](CProject* project) { return new SoulManageGuide(project); });
    SceneRegistry::registerScene(SCENE_TEAM_MANAGE_GUIDE, [](CProject* project) { return new TeamManageGuide(project); });
}

} // namespace tessel
