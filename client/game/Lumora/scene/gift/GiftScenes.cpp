#include "GiftScenes.h"

#include "FirstDayAwardScene.h"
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
}

} // namespace tessel
