// Least forms of the shop that the home opens: the week and month card panel,
// which the home also hands the buy replies while it is open. Not yet built: a
// stand-in pop-up that records every call. Main thread only.
#pragma once

#include "LeastForms.h"

namespace tessel {

// Not yet built: the week and month cards.
class CWeekMonthPanel : public LeastPopPanel {
public:
    CWeekMonthPanel(CProject*, SceneBase* owner) : LeastPopPanel(owner, "CWeekMonthPanel") {}
    // Records "execute(event, cmd)"; takes nothing.
    bool execute(int event, void* payload) override;
};

} // namespace tessel
