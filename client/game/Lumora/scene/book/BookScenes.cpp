#include "BookScenes.h"

#include "MyBookScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerBookScenes() {
    SceneRegistry::registerScene(SCENE_MY_BOOK, [](CProject* project) { return new MyBookScene(project); });
}

} // namespace tessel
