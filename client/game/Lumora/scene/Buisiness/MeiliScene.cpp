/*
 * Sets up the shared chain page for the charm chain and replaces its progress line and its go
 * action.
 */
#include "MeiliScene.h"

#include "BuisinessTypes.h"
#include "CommData.h"
#include "TextUtil.h"

namespace tessel {

MeiliScene::MeiliScene(CProject* project, SceneBase* hub)
    : ChainActiveScene(project, hub, {kStudioScene, CHAIN_CHARM, 0, 4, "当前魅力等级： - 级"}) {}

// The record is ignored, so the level shows even without one.
std::string MeiliScene::progressText(const ORVL::TChainActiveDb*) const {
    return "当前魅力等级： " + TextUtil::intToString(m_pCommData->m_stProfile.charmLvl) + " 级";
}

void MeiliScene::go() {
    goCharmBoxing();
}

} // namespace tessel
