/*
 * Ties two scene ids to factories, each making a new scene object for the project it is handed.
 */
#include "HomeScenes.h"

#include "CNewHomeScene.h"
#include "ChuangDangScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerHomeScenes() {
    SceneRegistry::registerScene(SCENE_HOME, [](CProject* project) { return new CNewHomeScene(project); });
    SceneRegistry::registerScene(SCENE_CHUANG_DANG, [](CProject* project) { return new ChuangDangScene(project); });
}

} // namespace tessel
