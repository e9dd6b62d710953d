// BoxingScene: the events hub's boxing page (index 9): the open step of the
// charm boxing chain, counted in boxing rounds the server reports; its go button
// opens the charm boxing. Main thread only.
#pragma once

#include "ChainActiveScene.h"

namespace tessel {

class BoxingScene : public ChainActiveScene {
public:
    static const int kStudioScene = 589;
    BoxingScene(CProject* project, SceneBase* hub);

protected:
    std::string progressText(const ORVL::TChainActiveDb* record) const override;
    void go() override;
};

} // namespace tessel
