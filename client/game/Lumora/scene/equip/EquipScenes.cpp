/*
 * Ties each equipment scene index to a function that builds the matching scene, so scenes can be
 * opened by index without including their headers. Calling registerEquipScenes creates no scene;
 * it only hands over the factories.
 */
#include "EquipScenes.h"

#include "BeautyChangeScene.h"
#include "BookSkillChangeScene.h"
#include "EquipChangeScene.h"
#include "EquipFusionScene.h"
#include "EquipPartScene.h"
#include "EquipPoolScene.h"
#include "EquipPoolUpgradeScene.h"
#include "EquipStoreScene.h"
#include "EquipToStrongScene.h"
#include "MyBagScene.h"
#include "SceneRegistry.h"

namespace tessel {

// Has to run before one of these indexes is first shown, for instance by a tab of EquipPoolScene.
void registerEquipScenes() {
    // Each lambda captures nothing and receives the project as an argument, so it can be run at
    // any later time and yields a new object per call.
    SceneRegistry::registerScene(SCENE_EQUIP_CHANGE, [](CProject* project) { return new EquipChangeScene(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_TO_STRONG,
                                 [](CProject* project) { return new EquipToStrongScene(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_STORE, [](CProject* project) { return new EquipStoreScene(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_PART, [](CProject* project) { return new EquipPartScene(project); });
    SceneRegistry::registerScene(SCENE_MY_BAG, [](CProject* project) { return new MyBagScene(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_FUSION, [](CProject* project) { return new EquipFusionScene(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_POOL, [](CProject* project) { return new EquipPoolScene(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_POOL_UPGRADE,
                                 [](CProject* project) { return new EquipPoolUpgradeScene(project); });
    SceneRegistry::registerScene(SCENE_BOOK_SKILL_CHANGE,
                                 [](CProject* project) { return new BookSkillChangeScene(project); });
    SceneRegistry::registerScene(SCENE_BEAUTY_CHANGE, [](CProject* project) { return new BeautyChangeScene(project); });
}

} // namespace tessel
