// DandyScene: the events hub's rose page (index 11): the open step of the rose
// chain, counted in roses given to beauties; its go button opens the beauties.
// Main thread only.
#pragma once

#include "ChainActiveScene.h"

namespace tessel {

class DandyScene : public ChainActiveScene {
public:
    static const int kStudioScene = 591;
    DandyScene(CProject* project, SceneBase* hub);

protected:
    std::string progressText(const ORVL::TChainActiveDb* record) const override;
    void go() override;
};

} // namespace tessel
