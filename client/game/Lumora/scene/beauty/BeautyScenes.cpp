#include "BeautyScenes.h"

#include "BeautyPopMaker.h"
#include "PonyRollPopPanel.h"

namespace tessel {

namespace {

IBeautyPopPanel* makePonyRollPopPanel(SceneBase* owner) {
    return new PonyRollPopPanel(owner);
}

} // namespace

void registerBeautyScenes() {
    setBeautyPopMaker(&makePonyRollPopPanel);
}

} // namespace tessel
