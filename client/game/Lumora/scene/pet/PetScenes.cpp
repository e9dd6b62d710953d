#include "PetScenes.h"

#include "PetMainScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerPetScenes() {
    SceneRegistry::registerScene(SCENE_PET_MAIN, [](CProject* project) { return new PetMainScene(project); });
}

} // namespace tessel
