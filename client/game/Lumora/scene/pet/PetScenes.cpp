/*
 * Ties scene ids to small factories, so a scene object is built when its factory is called and not
 * at registration. The factories capture nothing: the project comes in with the call, and the
 * caller receives a raw pointer made with new. An id used twice here would have two competing
 * factories.
 */
#include "PetScenes.h"

#include "OwnPetScene.h"
#include "PetChnlPointScene.h"
#include "PetListScene.h"
#include "PetMainScene.h"
#include "PetGroupViewScene.h"
#include "PetOptScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerPetScenes() {
    SceneRegistry::registerScene(SCENE_PET_MAIN, [](CProject* project) { return new PetMainScene(project); });
    SceneRegistry::registerScene(SCENE_PET_LIST, [](CProject* project) { return new PetListScene(project); });
    SceneRegistry::registerScene(SCENE_OWN_PET, [](CProject* project) { return new OwnPetScene(project); });
    SceneRegistry::registerScene(SCENE_PET_OPT, [](CProject* project) { return new PetOptScene(project); });
    SceneRegistry::registerScene(SCENE_PET_GROUP_VIEW,
                                 [](CProject* project) { return new PetGroupViewScene(project); });
    SceneRegistry::registerScene(SCENE_PET_CHNL_POINT,
                                 [](CProject* project) { return new PetChnlPointScene(project); });
}

} // namespace tessel
