/*
 * Keeps one process-wide maker pointer and builds charm pop-ups through it, using
 * LeastCharmUpdatePanel while that pointer is null.
 */
#include "CharmPanelMaker.h"

#include "ShellPanels.h"

namespace tessel {

namespace {
CharmPanelMaker s_charmMaker = nullptr;
}

void setCharmPanelMaker(CharmPanelMaker maker) {
    s_charmMaker = maker;
}

CharmPanelMaker getCharmPanelMaker() {
    return s_charmMaker;
}

ICharmUpdatePanel* makeCharmUpdatePanel(SceneBase* owner) {
    if (s_charmMaker != nullptr)
        return s_charmMaker(owner);
    return new LeastCharmUpdatePanel(owner);
}

} // namespace tessel
