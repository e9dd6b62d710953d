// The charm level pop-up as the scene base sees it. The real pop-up needs what
// lies above the scene base (the meet screen's list rule, the panels' studio
// look-ups), so the beauty feature's registration installs a maker here at
// start-up; without one the scene base makes the least form of ShellPanels.h.
// Main thread only.
#pragma once

namespace tessel {

class SceneBase;

class ICharmUpdatePanel {
public:
    virtual ~ICharmUpdatePanel() = default;
    // Fills the pop-up from the model and stacks it on its owner.
    virtual void show() = 0;
    virtual void hide() = 0;
};

// Makes the pop-up for an owner scene; the caller owns what it returns.
typedef ICharmUpdatePanel* (*CharmPanelMaker)(SceneBase* owner);

// Null takes the maker away.
void setCharmPanelMaker(CharmPanelMaker maker);
CharmPanelMaker getCharmPanelMaker();
// The installed maker's pop-up, else the fallback of ShellPanels.h (never in the
// built game, where the beauty feature installs its maker).
ICharmUpdatePanel* makeCharmUpdatePanel(SceneBase* owner);

} // namespace tessel
