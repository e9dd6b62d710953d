/*
 * Runs the beauty guide's player over the hall: showing the hall restarts the story, a closing
 * pop-up moves it on, and the player's steps come back through guideNotify. Steps 2 and 104 leave
 * for another scene through jumpBeauty, which stores the step first; other steps are ignored here.
 */
#include "BeautyHouseGuide.h"

#include "CommData.h"
#include "SceneManager.h"
#include "StudioDialog.h"

namespace tessel {

namespace {
const int kHouseStepToGuide = 2;
const int kHouseStepToInteract = 104;
const int kHouseInteractStory = 29;
} // namespace

BeautyHouseGuide::BeautyHouseGuide(CProject* project) : TutorialScene<BeautyScene>(project) {}

BeautyHouseGuide::~BeautyHouseGuide() {
    // The player goes first: the hall's own teardown closes pop-ups.
    delete m_pGuideStory;
    m_pGuideStory = nullptr;
}

GuideStoryPlay* BeautyHouseGuide::newGuideStory() {
    return new BeautyGuideStoryPlay(this, SCENE_BEAUTY_HOUSE_GUIDE);
}

void BeautyHouseGuide::showNotify() {
    BeautyScene::showNotify();
    restartGuideStory();
}

void BeautyHouseGuide::hideNotify() {
    BeautyScene::hideNotify();
}

void BeautyHouseGuide::notifyPopComponentRemoved(Component* c) {
    BeautyScene::notifyPopComponentRemoved(c);
    if (c == nullptr || c == m_pWaitingDialog)
        return;
    doStory();
}

void BeautyHouseGuide::guideNotify(int step) {
    if (step == kHouseStepToGuide || step == kHouseStepToInteract)
        jumpBeauty(step);
}

void BeautyHouseGuide::jumpBeauty(int step) {
    // Stored before the scene change, so that a guide reading the beauty step there finds the new
    // one, such as 104.
    m_pCommData->m_stProfile.beautyHouseGuideStep = step;
    TScenePara para;
    para.arg = kTutorialBeauty;
    if (step < 100) {
        SceneManager::getInstance()->showScene(SCENE_BEAUTY_GUIDE, &para, false);
    } else if (step < 200) {
        para.mode = kHouseInteractStory;
        SceneManager::getInstance()->showScene(SCENE_INTERACT, &para, true);
    }
}

} // namespace tessel
