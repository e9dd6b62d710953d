/*
 * Hooks the beauty feature into shared code through creation functions: two plain functions go to
 * the pop-up makers' setters, and six lambdas go to the registry under their scene ids.
 * registerBeautyScenes constructs none of these objects itself; a scene is made when its lambda is
 * called with a project, a pop-up when its function is called with the owner scene.
 */
#include "BeautyScenes.h"

#include "AnswerScene.h"
#include "BeautyPopMaker.h"
#include "BeautyScene.h"
#include "CharmPanelMaker.h"
#include "CharmUpdatePanel.h"
#include "CourtyardScene.h"
#include "DrinkScene.h"
#include "InteractScene.h"
#include "PonyRollPopPanel.h"
#include "PonyRollScene.h"
#include "SceneRegistry.h"

namespace tessel {

namespace {

// Each call makes a new panel; no pointer to it is kept here.
IBeautyPopPanel* makePonyRollPopPanel(SceneBase* owner) {
    return new PonyRollPopPanel(owner);
}

ICharmUpdatePanel* newCharmUpdatePanel(SceneBase* owner) {
    return new CharmUpdatePanel(owner);
}

} // namespace

void registerBeautyScenes() {
    setBeautyPopMaker(&makePonyRollPopPanel);
    setCharmPanelMaker(&newCharmUpdatePanel);
    SceneRegistry::registerScene(SCENE_BEAUTY, [](CProject* project) { return new BeautyScene(project); });
    SceneRegistry::registerScene(SCENE_PONY_ROLL, [](CProject* project) { return new PonyRollScene(project); });
    SceneRegistry::registerScene(SCENE_INTERACT, [](CProject* project) { return new InteractScene(project); });
    SceneRegistry::registerScene(SCENE_DRINK, [](CProject* project) { return new DrinkScene(project); });
    SceneRegistry::registerScene(SCENE_ANSWER, [](CProject* project) { return new AnswerScene(project); });
    SceneRegistry::registerScene(SCENE_COURTYARD, [](CProject* project) { return new CourtyardScene(project); });
}

} // namespace tessel
