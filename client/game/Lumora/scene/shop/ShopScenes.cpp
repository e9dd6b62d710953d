#include "ShopScenes.h"

#include "SceneRegistry.h"
#include "ShopScene.h"

namespace tessel {

void registerShopScenes() {
    SceneRegistry::registerScene(SCENE_SHOP, [](CProject* project) { return new ShopScene(project); });
}

} // namespace tessel
