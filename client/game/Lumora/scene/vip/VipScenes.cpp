#include "VipScenes.h"

#include "CChargePanel.h"
#include "RechargePanelMaker.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "VIPScene.h"

namespace tessel {

void registerVipScenes() {
    SceneRegistry::registerScene(SCENE_VIP, [](CProject* project) { return new VIPScene(project); });
    setRechargePanelMaker(&newChargePanel);
}

} // namespace tessel
