/*
 * Fills the shared wheel's hooks with the charge turntable's own cell and result panel classes,
 * while the base class does the loading, drawing and marker run. build() has to run from this
 * constructor, because it calls newResultPanel, and the show and hide hooks rely on the m_pRet set
 * there.
 */
#include "ChargeTurntableScene.h"

#include "ChargeTurntableItem.h"
#include "ChargeTurntableRet.h"
#include "CommandTable.h"
#include "ConfActivities.h"

namespace tessel {

// Positional, in the order of HubTurntableLayout's fields. Slots start at element 9, so the ring
// takes elements 9 to 16.
const HubTurntableLayout ChargeTurntableScene::kLayout = {
    true, 301, 18, 7, 17, 20, 19, 8, 9, 4, 5, false, true, CMD_CHARGE_TURNTABLE_AWARD, "chargeturnTable",
};

ChargeTurntableScene::ChargeTurntableScene(SceneBase* hub, CProject* project)
    : HubTurntableScene(hub, project, kLayout) {
    build();
}

ChargeTurntableScene::~ChargeTurntableScene() = default;

Component* ChargeTurntableScene::newPrizeCell(const ORVL::TConsumeActiveGiftCF& gift) {
    auto* cell = new ChargeTurntableItem(this);
    cell->bindData(gift);
    return cell;
}

const ORVL::TAwardCF* ChargeTurntableScene::prizeCellAward(XAPPNode* node) const {
    auto* cell = dynamic_cast<ChargeTurntableItem*>(node);
    return cell != nullptr ? &cell->getAwardData() : nullptr;
}

Component* ChargeTurntableScene::newResultPanel(SceneBase* hub) {
    m_pRet = new ChargeTurntableRet(hub);
    return m_pRet;
}

void ChargeTurntableScene::showResultPanel(const ORVL::TConsumeActiveGiftCF& gift, int32_t need) {
    m_pRet->show(gift, need);
}

void ChargeTurntableScene::hideResultPanel() {
    m_pRet->hide();
}

} // namespace tessel
