#include "TaskScenes.h"

#include "SceneRegistry.h"
#include "TaskCenterScene.h"

namespace tessel {

void registerTaskScenes() {
    SceneRegistry::registerScene(SCENE_TASK_CENTER, [](CProject* project) { return new TaskCenterScene(project); });
}

} // namespace tessel
