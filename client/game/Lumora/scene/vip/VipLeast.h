// Least forms of VIP, charge and vitality that the home and the adventure hub
// use: sub-scene 4 (not yet built: a stand-in). Main thread only.
#pragma once

#include <cstdint>

#include "LeastForms.h"

namespace tessel {

// Not yet built: friend play (adventure tab 4).
class FriendPlayScene : public LeastSubScene {
public:
    FriendPlayScene(CProject* project, SceneBase* parent) : LeastSubScene(project, parent, "FriendPlayScene") {}
};

// Not yet built: the privileges pages of the VIP scene, one page per VIP level
// above 0. Records the page index and the refreshes it is given; the level of
// its page is that of the VIP table row after the index (index 0: VIP 1).
class VIPWin : public LeastWidget {
public:
    explicit VIPWin(Component* listener);
    void setPageIndex(int32_t index);
    void refresh();
    // The VIP level of the page shown, as the page's own value 0 gives it.
    int32_t getCurPageLevel() const;
    int32_t m_nPageIndex = 0;
};

// Not yet built: the free-amount charge panel; records show().
class CRandomChargePanel : public LeastPopPanel {
public:
    explicit CRandomChargePanel(SceneBase* owner) : LeastPopPanel(owner, "CRandomChargePanel") {}
};

} // namespace tessel
