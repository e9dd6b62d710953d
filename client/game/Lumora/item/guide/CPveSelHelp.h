// CPveSelHelp: the tutorial's master selection pop-up. Its integer value 0 is
// the chosen master; the stage road sends that choice when the pop-up leaves
// its pop-up stack. It has no look of its own and nothing in the game opens it
// yet: show() stacks it on the owner and hide() takes it off. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;

class CPveSelHelp : public CommonPopPanel {
public:
    explicit CPveSelHelp(SceneBase* owner);

    // Stacks the pop-up on top of its owner's pop-ups.
    void show();
    void hide() override;

    SceneBase* m_pOwnerScene;
};

} // namespace tessel
