// The recharge pop-up as the scene base and the screens below the VIP library
// see it. The real pop-up needs what lies above the scene base (the turntable
// cells, the equipment and detail panels), so the VIP feature's registration
// installs a maker here at start-up; without one the scene base makes the least
// form of ShellPanels.h. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

class CProject;
class SceneBase;

class IRechargePanel {
public:
    // 0 and 1 pick a frame of the title picture; any other value hides the
    // picture and shows the text instead. Callers use 0 and 1.
    enum ChargePanelTitleShowType : int32_t { CHARGE_TITLE_0 = 0, CHARGE_TITLE_1 = 1, CHARGE_TITLE_TEXT = 2 };

    virtual ~IRechargePanel() = default;
    // Fills the pop-up from the model and stacks it on its owner, centred.
    virtual void show(ChargePanelTitleShowType type, const std::string& text) = 0;
    virtual void hide() = 0;
};

// Makes the pop-up for an owner scene from the project; the caller owns what it returns.
typedef IRechargePanel* (*RechargePanelMaker)(CProject* project, SceneBase* owner);

// Null takes the maker away.
void setRechargePanelMaker(RechargePanelMaker maker);
RechargePanelMaker getRechargePanelMaker();
// The installed maker's pop-up, else the fallback of ShellPanels.h (never in the
// built game, where the VIP feature installs its maker).
IRechargePanel* makeRechargePanel(CProject* project, SceneBase* owner);

} // namespace tessel
