/*
 * Gives the shared hub turntable its consume version: a layout table for the base class, the cell
 * and result panel types it should build, and m_pRet, which newResultPanel must set before the
 * panel can be shown or hidden.
 */
#include "TurntableScene2.h"

#include "CommandTable.h"
#include "ConfActivities.h"
#include "TurntableItem.h"
#include "TurntableRet.h"

namespace tessel {

const HubTurntableLayout TurntableScene2::kLayout = {
    false, 298, 19, 8, 18, 21, 20, 9, 10, 5, 4, true, false, CMD_TURN_TABLE_GIFT, kSeenKey,
};

TurntableScene2::TurntableScene2(SceneBase* hub, CProject* project) : HubTurntableScene(hub, project, kLayout) {
    // Called here because virtual calls made from the base constructor would not reach this
    // class's overrides.
    build();
}

TurntableScene2::~TurntableScene2() = default;

Component* TurntableScene2::newPrizeCell(const ORVL::TConsumeActiveGiftCF& gift) {
    auto* cell = new TurntableItem2(this);
    cell->bindData(gift);
    return cell;
}

const ORVL::TAwardCF* TurntableScene2::prizeCellAward(XAPPNode* node) const {
    auto* cell = dynamic_cast<TurntableItem2*>(node);
    return cell != nullptr ? &cell->getAwardData() : nullptr;
}

Component* TurntableScene2::newResultPanel(SceneBase* hub) {
    m_pRet = new TurntableRet2(hub);
    return m_pRet;
}

void TurntableScene2::showResultPanel(const ORVL::TConsumeActiveGiftCF& gift, int32_t need) {
    m_pRet->show(gift, need);
}

void TurntableScene2::hideResultPanel() {
    m_pRet->hide();
}

} // namespace tessel
