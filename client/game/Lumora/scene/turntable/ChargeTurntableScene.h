// ChargeTurntableScene: the events hub's charge turntable (page 4, studio scene
// 301), with ChargeTurntableItem cells and the ChargeTurntableRet result panel;
// draws are earned by charging. Main thread only.
#pragma once

#include "HubTurntableScene.h"

namespace tessel {

class ChargeTurntableRet;

class ChargeTurntableScene : public HubTurntableScene {
public:
    static const HubTurntableLayout kLayout;

    ChargeTurntableScene(SceneBase* hub, CProject* project);
    ~ChargeTurntableScene() override;

protected:
    Component* newPrizeCell(const ORVL::TConsumeActiveGiftCF& gift) override;
    const ORVL::TAwardCF* prizeCellAward(XAPPNode* node) const override;
    Component* newResultPanel(SceneBase* hub) override;
    void showResultPanel(const ORVL::TConsumeActiveGiftCF& gift, int32_t need) override;
    void hideResultPanel() override;

private:
    ChargeTurntableRet* m_pRet = nullptr;
};

} // namespace tessel
