/*
 * Feeds the boxing chain's scene constant, chain type and texts to the ChainActiveScene base and
 * overrides its text and go hooks.
 */
#include "BoxingScene.h"

#include "BuisinessTypes.h"
#include "EventMsg.h"
#include "TextUtil.h"

namespace tessel {

BoxingScene::BoxingScene(CProject* project, SceneBase* hub)
    : ChainActiveScene(project, hub, {kStudioScene, CHAIN_BOXING, 1, 3, "已练拳0次"}) {}

// Without a record the count shown is 0.
std::string BoxingScene::progressText(const ORVL::TChainActiveDb* record) const {
    return "已练拳次数" + TextUtil::intToString(record != nullptr ? record->progress : 0) + "次";
}

void BoxingScene::go() {
    goCharmBoxing();
}

} // namespace tessel
