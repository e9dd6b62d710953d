/*
 * Binds three scene indexes to factories that capture nothing; each factory call returns a newly
 * allocated scene built on the project passed to it.
 */
#include "ShopScenes.h"

#include "CExchangeScene.h"
#include "CMysteryShopScene.h"
#include "SceneRegistry.h"
#include "ShopScene.h"

namespace tessel {

// Nothing here runs at static initialisation, so these factories take effect only once this has
// been called.
void registerShopScenes() {
    SceneRegistry::registerScene(SCENE_SHOP, [](CProject* project) { return new ShopScene(project); });
    SceneRegistry::registerScene(SCENE_EXCHANGE, [](CProject* project) { return new CExchangeScene(project); });
    SceneRegistry::registerScene(SCENE_MYSTERY_SHOP, [](CProject* project) { return new CMysteryShopScene(project); });
}

} // namespace tessel
