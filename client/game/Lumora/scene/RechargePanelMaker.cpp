/*
 * Keeps one process-wide maker function for the recharge pop-up and picks at each call between it
 * and LeastChargePanel, so installing a maker affects only pop-ups made afterwards.
 */
#include "RechargePanelMaker.h"

#include "ShellPanels.h"

namespace tessel {

namespace rechargepanelmaker {
RechargePanelMaker s_maker = nullptr;
}

void setRechargePanelMaker(RechargePanelMaker maker) {
    rechargepanelmaker::s_maker = maker;
}

RechargePanelMaker getRechargePanelMaker() {
    return rechargepanelmaker::s_maker;
}

IRechargePanel* makeRechargePanel(CProject* project, SceneBase* owner) {
    if (rechargepanelmaker::s_maker != nullptr)
        return rechargepanelmaker::s_maker(project, owner);
    return new LeastChargePanel(project, owner);
}

} // namespace tessel
