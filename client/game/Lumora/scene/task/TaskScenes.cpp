/*
 * Gives the scene registry a factory for either screen; the scene is built for the project passed
 * at that time.
 */
#include "TaskScenes.h"

#include "Achievement.h"
#include "SceneRegistry.h"
#include "TaskCenterScene.h"

namespace tessel {

void registerTaskScenes() {
    SceneRegistry::registerScene(SCENE_TASK_CENTER, [](CProject* project) { return new TaskCenterScene(project); });
    SceneRegistry::registerScene(SCENE_ACHIEVEMENT, [](CProject* project) { return new Achievement(project); });
}

} // namespace tessel
