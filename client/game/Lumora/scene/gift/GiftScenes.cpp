/*
 * Binds five scene indices to factories, each of which allocates a new screen for the project it
 * is given. Nothing is built at registration; a screen comes into being when its factory is
 * called. Both gift screens, login and level, come from LoginGiftScene.h.
 */
#include "GiftScenes.h"

#include "FirstDayAwardScene.h"
#include "LoginGiftScene.h"
#include "OtherDayAwardScene.h"
#include "SceneRegistry.h"
#include "SevenDayTaskScene.h"

namespace tessel {

void registerGiftScenes() {
    SceneRegistry::registerScene(SCENE_SEVEN_DAY_TASK,
                                 [](CProject* project) { return new SevenDayTaskScene(project); });
    SceneRegistry::registerScene(SCENE_FIRST_DAY_AWARD,
                                 [](CProject* project) { return new FirstDayAwardScene(project); });
    SceneRegistry::registerScene(SCENE_OTHER_DAY_AWARD,
                                 [](CProject* project) { return new OtherDayAwardScene(project); });
    SceneRegistry::registerScene(SCENE_LOGIN_GIFT, [](CProject* project) { return new LoginGiftScene(project); });
    SceneRegistry::registerScene(SCENE_LVL_GIFT, [](CProject* project) { return new LvlGiftScene(project); });
}

} // namespace tessel
