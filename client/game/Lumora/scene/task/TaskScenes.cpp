#include "TaskScenes.h"

#include "Achievement.h"
#include "SceneRegistry.h"

namespace tessel {

void registerTaskScenes() {
    SceneRegistry::registerScene(SCENE_ACHIEVEMENT, [](CProject* project) { return new Achievement(project); });
}

} // namespace tessel
