// BeautyChangeGuide (scene 20059): the beauty-change tutorial's placing of a
// beauty, over the beauty change screen, shown with the general. Step 4 ends
// the beauty guide of beauty 1001 on the server (command 112); step 10 places a
// beauty at the edited team slot (command 40): 1041, or 1001 below step 6.
// Either success, and steps 5 and 11, return to the team tutorial (20052, mode
// 4, arg 1 past step 5, else 0). A failure shows the network error dialog at
// once. The change screen's own replies do not run here. Main thread only.
#pragma once

#include "BeautyChangeScene.h"
#include "TutorialScene.h"

namespace tessel {

class BeautyChangeGuide : public TutorialScene<BeautyChangeScene> {
public:
    static constexpr int16_t kFirstBeauty = 1001;
    static constexpr int16_t kSecondBeauty = 1041;
    static constexpr int32_t kBeautyGuideEnd = 11;

    explicit BeautyChangeGuide(CProject* project);
    ~BeautyChangeGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Beauty-change step := step; command 112 {1001, 11}.
    void doModifyBeauty(int32_t step);
    // Beauty-change step := step; command 40 for the edited team slot.
    void doSetBeauty(int32_t step);
    // Beauty-change step := step; 20052 with mode 4, arg 1 past step 5, else 0.
    void jumpTeamManageBack(int32_t step);
    // No retry: the network error dialog at once.
    void setBeautyError();
};

} // namespace tessel
