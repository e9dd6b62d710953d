/*
 * Ties the cornucopia's scene id to a factory that returns a new scene.
 */
#include "JuBaoPenScenes.h"

#include "JuBaoPenScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerJuBaoPenScene() {
    SceneRegistry::registerScene(SCENE_JU_BAO_PEN, [](CProject* project) { return new JuBaoPenScene(project); });
}

} // namespace tessel
