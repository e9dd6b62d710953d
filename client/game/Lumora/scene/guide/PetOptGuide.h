// PetOptGuide (scene 20062): the upgrade tutorial's level-up of a general, over
// the cultivation screen, shown on the role level-up tab (arg 3) with the
// general (arg2). Step 4 raises the general (command 86); its success plays the
// level-up ceremony, and once its effect has ended the scene holds 1.0 s under
// the input lock before returning to the team tutorial (20052, every parameter
// 0), as step 6 does. A failed level-up is resent twice, then the network error
// dialog. The cultivation screen's replies and hide handling do not run here.
// Main thread only.
#pragma once

#include "PetOptScene.h"
#include "TutorialScene.h"

namespace tessel {

class PetOptGuide : public TutorialScene<PetOptScene> {
public:
    static constexpr float kHoldSeconds = 1.0f;

    explicit PetOptGuide(CProject* project);
    ~PetOptGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void NotifyActionEnd(Component* c) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Upgrade step := step; command 86 for the scene's general.
    void doPetOpt(int32_t step);
    // Upgrade step := step; 20052 with every parameter 0, not pushed.
    void jumpTeamManageBack(int32_t step);
    void doPetOptError();
    // The end of the hold: the lock falls by one and the guide returns with the stored step.
    void NotifyLvlUp();

    int32_t m_nRetryCount = 0;
};

} // namespace tessel
