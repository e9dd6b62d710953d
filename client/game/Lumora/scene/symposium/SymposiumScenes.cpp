/*
 * Ties the tournament's scene index to a factory that makes a new scene for the given project.
 */
#include "SymposiumScenes.h"

#include "CSymposiumScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerSymposiumScenes() {
    SceneRegistry::registerScene(SCENE_SYMPOSIUM, [](CProject* project) { return new CSymposiumScene(project); });
}

} // namespace tessel
