// BeautyHouseGuide (scene 20061): the beauty guide's tutorial over the beauty
// hall. The hall shows, clicks and answers its replies as usual; the beauty
// guide plays over it from the stored beauty step. Step 2 opens the beauty
// tutorial for the tutorial beauty; step 104 opens the plain interaction scene
// for her with its own story (mode 29), pushed. Any pop-up that closes but the
// waiting dialog continues the guide; every key is consumed. Main thread only.
#pragma once

#include "BeautyScene.h"
#include "TutorialScene.h"

namespace tessel {

class BeautyHouseGuide : public TutorialScene<BeautyScene> {
public:
    // The beauty the hall's guide steps open.
    static constexpr int32_t kTutorialBeauty = 1041;

    explicit BeautyHouseGuide(CProject* project);
    ~BeautyHouseGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Beauty step := step; below 100 the beauty tutorial (not pushed), 100 to 199
    // the plain interaction scene in mode 29 (pushed).
    void jumpBeauty(int step);
};

} // namespace tessel
