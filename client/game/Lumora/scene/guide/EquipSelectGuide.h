// EquipSelectGuide (scene 20053): the equipment tutorial's choice of a piece,
// over the equipment change screen. Step 4 marks the first listed piece and
// wears it (command 24) for the edited team slot, whatever the piece is; its
// success, or step 6, returns to the team tutorial (20052, every parameter 0,
// which keeps the equipment family). An empty list sends nothing and returns
// as a success would. A failed wear is resent twice, then the network error
// dialog. The change screen's own replies and hide handling do not run here.
// Main thread only.
#pragma once

#include "EquipChangeScene.h"
#include "TutorialScene.h"

namespace tessel {

class EquipSelectGuide : public TutorialScene<EquipChangeScene> {
public:
    explicit EquipSelectGuide(CProject* project);
    ~EquipSelectGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Equipment step := step; the first piece focused and sent with command 24.
    void setEquip(int32_t step);
    // Equipment step := step; 20052 with every parameter 0, not pushed.
    void jumpTeamManageBack(int32_t step);
    void setEquipError();

    int32_t m_nRetryCount = 0;
};

} // namespace tessel
