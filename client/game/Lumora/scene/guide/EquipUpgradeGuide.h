// EquipUpgradeGuide (scene 20057): the equipment tutorial's strengthening, over
// the strengthening screen, shown with the team position and the piece the team
// tutorial's detail panel held. Step 14 sets the count to the most offered and
// redraws; step 16 strengthens (command 26), whose success toasts, plays the
// success effect under the input lock and marks "equip2strong"; the story goes
// on when the effect ends. Step 18 ends on the plain formation (20012, mode
// 100). A failed strengthening is resent twice, then the network error dialog.
// The screen's own replies do not run here. Main thread only.
#pragma once

#include "EquipToStrongScene.h"
#include "TutorialScene.h"

namespace tessel {

class EquipUpgradeGuide : public TutorialScene<EquipToStrongScene> {
public:
    static constexpr const char* kLocalKey = "equip2strong";
    static constexpr int32_t kLocalMark = 2;
    static constexpr int32_t kLocalValue = 105;

    explicit EquipUpgradeGuide(CProject* project);
    ~EquipUpgradeGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void NotifyActionEnd(Component* c) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Equipment step := step; the count to the maximum (0 when negative), redrawn; the story goes on.
    void addUpgradeCount(int32_t step);
    // Equipment step := step; command 26 for the chosen count.
    void upgradeEquip(int32_t step);
    // Equipment step := step; the plain formation with arg 1, arg2 1, mode 100.
    void jumpTeamManageBack(int32_t step);
    void upgradeEquipError();

    int32_t m_nRetryCount = 0;

private:
    // The success effect at the summary's icon, under the input lock.
    void playSuccessEffect();
};

} // namespace tessel
