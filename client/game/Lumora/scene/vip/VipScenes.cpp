/*
 * Binds two scene indices to factories, so a scene object is built when its lambda is called, not
 * when it is registered.
 */
#include "VipScenes.h"

#include "CFirstInChargeScene.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "VIPScene.h"

namespace tessel {

void registerVipScenes() {
    SceneRegistry::registerScene(SCENE_VIP, [](CProject* project) { return new VIPScene(project); });
    SceneRegistry::registerScene(SCENE_FIRST_IN_CHARGE,
                                 [](CProject* project) { return new CFirstInChargeScene(project); });
}

} // namespace tessel
