// The help pop-up as the scene base and the screens below the help library see
// it. The real pop-up embeds a web view over the help host, a setting of the
// help library, so that library's registration installs a maker here at
// start-up; without one the scene base makes the least form of ShellPanels.h.
// Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class SceneBase;

// The topic of a help page: its tab number on the help host.
enum FaqUrlTag : int32_t {
    FAQ_TAB_HOW_TO_PLAY = 1, // the home's more panel
    FAQ_TAB_TASK_CENTRE = 4,
    FAQ_TAB_MYSTERY_SHOP = 5,
    FAQ_TAB_TOKEN_EXCHANGE = 6,
    FAQ_TAB_SOUL = 7, // also the target scene
    FAQ_TAB_FORGE = 8,
    FAQ_TAB_SECRET_BOOK = 9, // also the PvP rank selection
    FAQ_TAB_RANK_CONTEST = 10,
    FAQ_TAB_BEAUTY_STUNT = 11,
    FAQ_TAB_CITY_BATTLE = 19,
};

class IFaqPanel {
public:
    virtual ~IFaqPanel() = default;
    // Binds the page of the topic; the next show() loads it.
    virtual void bindUrl(const FaqUrlTag& tag) = 0;
    // Stacks the pop-up on its owner, centred, with the bound page.
    virtual void show() = 0;
    virtual void hide() = 0;
    // The topic last bound; 0 before any.
    virtual FaqUrlTag getBoundTag() const = 0;
};

// Makes the pop-up for an owner scene; the caller owns what it returns.
typedef IFaqPanel* (*FaqPanelMaker)(SceneBase* owner);

// Null takes the maker away.
void setFaqPanelMaker(FaqPanelMaker maker);
FaqPanelMaker getFaqPanelMaker();
// The installed maker's pop-up, else the fallback of ShellPanels.h (never in the
// built game, where the help feature installs its maker).
IFaqPanel* makeFaqPanel(SceneBase* owner);

} // namespace tessel
