#include "VipScenes.h"

#include "CChargePanel.h"
#include "CFirstInChargeScene.h"
#include "RechargePanelMaker.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "VIPScene.h"

namespace tessel {

void registerVipScenes() {
    SceneRegistry::registerScene(SCENE_VIP, [](CProject* project) { return new VIPScene(project); });
    SceneRegistry::registerScene(SCENE_FIRST_IN_CHARGE,
                                 [](CProject* project) { return new CFirstInChargeScene(project); });
    setRechargePanelMaker(&newChargePanel);
}

} // namespace tessel
