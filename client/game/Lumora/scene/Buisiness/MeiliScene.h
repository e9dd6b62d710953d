// MeiliScene: the events hub's charm page (index 10): the open step of the charm
// chain, which shows the player's charm level as its progress while its claim
// button still follows the step's record; its go button opens the charm boxing.
// Main thread only.
#pragma once

#include "ChainActiveScene.h"

namespace tessel {

class MeiliScene : public ChainActiveScene {
public:
    static const int kStudioScene = 590;
    MeiliScene(CProject* project, SceneBase* hub);

protected:
    std::string progressText(const ORVL::TChainActiveDb* record) const override;
    void go() override;
};

} // namespace tessel
