// EliteStageOwner: what the elite stage circle and its tip call on the scene
// that holds them (the elite stage scene implements it). The circle and the tip
// never own their owner. Main thread only.
#pragma once

namespace tessel {

class EliteStageOwner {
public:
    // Shows the stage item (a CPveLevelItem) in the tip and selects it on the circle;
    // null does nothing. Also the observer of "PVE_REFRESH_PANEL".
    virtual void updatePveLevelItem(void* item) = 0;
    // The row index of the selected stage.
    virtual void setCurrItem(int index) = 0;
    // The tip's fight, claim and formation buttons.
    virtual void gotoFightItemAction() = 0;
    virtual void getWardItemAction() = 0;
    virtual void gotoTeamSelItemAction() = 0;

protected:
    virtual ~EliteStageOwner() = default;
};

} // namespace tessel
