/*
 * Hooks up the help scene and pop-up as factories, a lambda under SCENE_FAQ and a function
 * pointer; registering builds neither.
 */
#include "FaqScenes.h"

#include "FaqPanel.h"
#include "FaqPanelMaker.h"
#include "FaqScene.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"

namespace tessel {

namespace faqscenes {
IFaqPanel* newFaqPanel(SceneBase* owner) {
    return new FaqPanel(owner);
}
} // namespace faqscenes

void registerFaqScenes() {
    SceneRegistry::registerScene(SCENE_FAQ, [](CProject* project) { return new FaqScene(project); });
    setFaqPanelMaker(&faqscenes::newFaqPanel);
}

} // namespace tessel
