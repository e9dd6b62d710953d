// PetManageGuide (scene 20055): the upgrade tutorial's team change, over the
// general roster. Step 20 puts general 8 into team slot 2 (command 16); its
// success, or step 22, sets the edited team slot back to 1 and returns to the
// team tutorial (20052, arg 1). A failed change is resent twice, then the
// network error dialog. The roster's replies and hide handling do not run
// here. Main thread only.
#pragma once

#include "PetListScene.h"
#include "TutorialScene.h"

namespace tessel {

class PetManageGuide : public TutorialScene<PetListScene> {
public:
    static constexpr int32_t kGuideGeneral = 8;
    static constexpr int32_t kGuideSlot = 2;

    explicit PetManageGuide(CProject* project);
    ~PetManageGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Upgrade step := step; edited team slot := 2; command 16 for general 8.
    void addPetTeam(int32_t step);
    // Upgrade step := step; edited team slot := 1; 20052 with arg 1.
    void jumpTeamManageBack(int32_t step);
    void addPetTeamError();

    int32_t m_nRetryCount = 0;
};

} // namespace tessel
