// TurntableScene2: the events hub's consume turntable (page 3, studio scene
// 298), with TurntableItem2 cells and the TurntableRet2 result panel; draws are
// earned by spending. Its static tip check, which the hub's tab and the home's
// events icon ask without a page, lives in the events' rules library. Main
// thread only.
#pragma once

#include "HubTurntableScene.h"

namespace tessel {

class TurntableRet2;

class TurntableScene2 : public HubTurntableScene {
public:
    static constexpr const char* kSeenKey = "turnTable";
    static const HubTurntableLayout kLayout;

    TurntableScene2(SceneBase* hub, CProject* project);
    ~TurntableScene2() override;

    // Whether the consume turntable's tab shows its notice dot: a current row and
    // either the zone has not seen the page or the record counts for that row
    // with draws left.
    static bool checkTurnTableNeedTip();

protected:
    Component* newPrizeCell(const ORVL::TConsumeActiveGiftCF& gift) override;
    const ORVL::TAwardCF* prizeCellAward(XAPPNode* node) const override;
    Component* newResultPanel(SceneBase* hub) override;
    void showResultPanel(const ORVL::TConsumeActiveGiftCF& gift, int32_t need) override;
    void hideResultPanel() override;

private:
    TurntableRet2* m_pRet = nullptr;
};

} // namespace tessel
