/*
 * Supplies what the rose page adds to ChainActiveScene: its scene and chain kind, its progress
 * line and the target of its go button.
 */
#include "DandyScene.h"

#include "BuisinessTypes.h"
#include "EventMsg.h"
#include "SceneManager.h"
#include "TextUtil.h"

namespace tessel {

DandyScene::DandyScene(CProject* project, SceneBase* hub)
    : ChainActiveScene(project, hub, {kStudioScene, CHAIN_ROSE, 1, 4, "已赠送玫瑰花 0/0 次"}) {}

// A missing record counts as 0. With progress 3 and a target of 10 the line reads "已赠送玫瑰花3/10次".
std::string DandyScene::progressText(const ORVL::TChainActiveDb* record) const {
    return "已赠送玫瑰花" + TextUtil::intToString(record != nullptr ? record->progress : 0) + "/" +
           TextUtil::intToString(m_stActiveCf.targetCount) + "次";
}

void DandyScene::go() {
    SceneManager::getInstance()->showScene(SCENE_BEAUTY, nullptr, true);
}

} // namespace tessel
