// ChallengeConfirmGuide: the robbery tutorial's fight-confirm panel, the
// board's confirm panel of kind 11. Only its fight button (sprite 3) acts: the
// tap goes to the tutorial board, which starts the fight, and the panel hides.
// Every key is consumed. Nothing in the guide opens it. Main thread only.
#pragma once

#include "JieBiaoPopPanel.h"

namespace tessel {

class ChallengeConfirmGuide : public JieBiaoPopPanel {
public:
    explicit ChallengeConfirmGuide(SceneBase* owner);
    ~ChallengeConfirmGuide() override;

    bool keyPressed(int key) override;
    bool itemAction(Component* source, Component* item) override;
};

} // namespace tessel
