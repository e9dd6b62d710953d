/*
 * Binds the four scene ids of the sect and secret-book screens to small factory functions, each of
 * which builds a new scene from the project it is handed when SceneRegistry calls it.
 */
#include "BookScenes.h"

#include "BookScene.h"
#include "BookUpgradeScene.h"
#include "GroupDetailScene.h"
#include "MyBookScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerBookScenes() {
    SceneRegistry::registerScene(SCENE_BOOK, [](CProject* project) { return new BookScene(project); });
    SceneRegistry::registerScene(SCENE_GROUP_DETAIL, [](CProject* project) { return new GroupDetailScene(project); });
    SceneRegistry::registerScene(SCENE_MY_BOOK, [](CProject* project) { return new MyBookScene(project); });
    SceneRegistry::registerScene(SCENE_BOOK_UPGRADE, [](CProject* project) { return new BookUpgradeScene(project); });
}

} // namespace tessel
