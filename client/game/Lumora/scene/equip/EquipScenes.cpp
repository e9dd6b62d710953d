#include "EquipScenes.h"

#include "EquipChangeScene.h"
#include "EquipToStrongScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerEquipScenes() {
    SceneRegistry::registerScene(SCENE_EQUIP_CHANGE, [](CProject* project) { return new EquipChangeScene(project); });
    SceneRegistry::registerScene(SCENE_EQUIP_TO_STRONG,
                                 [](CProject* project) { return new EquipToStrongScene(project); });
}

} // namespace tessel
