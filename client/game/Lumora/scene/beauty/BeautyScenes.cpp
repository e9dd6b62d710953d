#include "BeautyScenes.h"

#include "BeautyPopMaker.h"
#include "BeautyScene.h"
#include "InteractScene.h"
#include "PonyRollPopPanel.h"
#include "SceneRegistry.h"

namespace tessel {

namespace {

IBeautyPopPanel* makePonyRollPopPanel(SceneBase* owner) {
    return new PonyRollPopPanel(owner);
}

} // namespace

void registerBeautyScenes() {
    setBeautyPopMaker(&makePonyRollPopPanel);
    SceneRegistry::registerScene(SCENE_BEAUTY, [](CProject* project) { return new BeautyScene(project); });
    SceneRegistry::registerScene(SCENE_INTERACT, [](CProject* project) { return new InteractScene(project); });
}

} // namespace tessel
