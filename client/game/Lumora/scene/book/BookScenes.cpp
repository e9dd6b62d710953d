#include "BookScenes.h"

#include "BookScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerBookScenes() {
    SceneRegistry::registerScene(SCENE_BOOK, [](CProject* project) { return new BookScene(project); });
}

} // namespace tessel
