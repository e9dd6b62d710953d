#include "BookScenes.h"

#include "BookScene.h"
#include "GroupDetailScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerBookScenes() {
    SceneRegistry::registerScene(SCENE_BOOK, [](CProject* project) { return new BookScene(project); });
    SceneRegistry::registerScene(SCENE_GROUP_DETAIL, [](CProject* project) { return new GroupDetailScene(project); });
}

} // namespace tessel
