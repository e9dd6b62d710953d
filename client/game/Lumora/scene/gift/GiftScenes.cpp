#include "GiftScenes.h"

#include "LoginGiftScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerGiftScenes() {
    SceneRegistry::registerScene(SCENE_LOGIN_GIFT, [](CProject* project) { return new LoginGiftScene(project); });
    SceneRegistry::registerScene(SCENE_LVL_GIFT, [](CProject* project) { return new LvlGiftScene(project); });
}

} // namespace tessel
