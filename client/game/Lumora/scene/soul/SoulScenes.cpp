/*
 * Registers factories that build a new token scene or recipe scene for the project they are given.
 */
#include "SoulScenes.h"

#include "SceneRegistry.h"
#include "SoulScene.h"
#include "Target.h"

namespace tessel {

void registerSoulScenes() {
    SceneRegistry::registerScene(SCENE_SOUL, [](CProject* project) { return new SoulScene(project); });
    SceneRegistry::registerScene(SCENE_TARGET, [](CProject* project) { return new Target(project); });
}

} // namespace tessel
