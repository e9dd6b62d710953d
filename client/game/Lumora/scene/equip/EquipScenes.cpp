#include "EquipScenes.h"

#include "EquipToStrongScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerEquipScenes() {
    SceneRegistry::registerScene(SCENE_EQUIP_TO_STRONG,
                                 [](CProject* project) { return new EquipToStrongScene(project); });
}

} // namespace tessel
