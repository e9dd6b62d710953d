/*
 * Plays the main guide over the world map, restarting it on each show and continuing it when a
 * story dialogue closes.
 */
#include "WorldMapGuide.h"

#include "StoryDialogPanel.h"

namespace tessel {

WorldMapGuide::WorldMapGuide(CProject* project) : TutorialScene<WorldMapScene>(project) {}

WorldMapGuide::~WorldMapGuide() = default;

// True makes the play report step 12 as not over, which keeps the guide on this scene.
GuideStoryPlay* WorldMapGuide::newGuideStory() {
    return new MainGuideStoryPlay(this, SCENE_WORLD_MAP_GUIDE, true);
}

void WorldMapGuide::showNotify() {
    WorldMapScene::showNotify();
    restartGuideStory();
}

void WorldMapGuide::hideNotify() {
    WorldMapScene::hideNotify();
}

void WorldMapGuide::notifyPopComponentRemoved(Component* c) {
    WorldMapScene::notifyPopComponentRemoved(c);
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void WorldMapGuide::guideNotify(int) {}

} // namespace tessel
