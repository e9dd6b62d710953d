// RollEnergyBar: the experience bar of the result screens. It holds an
// EnergyBar and spins it through one full bar of 100 per level gained, then
// fills it from the last level's start value to the final value, climbing 8 %
// of the maximum per frame; two seconds after the start it shows the final
// value, whatever is left. The first spun bar starts at a random value.
//
// XProgressBar: a vertical gauge that fills a studio frame from the bottom.
// Main thread only.
#pragma once

#include <cstdint>

#include "EnergyBar.h"

namespace tessel {

class CAction;

class RollEnergyBar : public Component {
public:
    static const int kRollMs = 2000;
    static const int kStepPercent = 8;

    // The bar takes place's size and position and shows toVal of maxVal until started.
    RollEnergyBar(int rollTimes, int fromVal, int toVal, int maxVal, TEnergyBarUIParams& images, CABase* place);
    ~RollEnergyBar() override;

    void handle(float dt) override;
    // Starts the roll now; after pretendStart the display it showed is kept.
    void start() override;
    // Shows the start display at once without starting the roll.
    void pretendStart();

    EnergyBar* m_pBar; // child, owned through the recycle list
    int32_t m_nRollTimes;
    int32_t m_nFromVal, m_nToVal, m_nMaxVal;
    int64_t m_llStartTime = 0; // ms; 0: not started
    bool m_bDone = false;
    bool m_bPretend = false;

private:
    void showStart();
};

class XProgressBar : public Component {
public:
    // spare is not used.
    XProgressBar(CABase* frame, CAction* fill, CAction* spare);
    ~XProgressBar() override;

    // cur is held to 0 to max; a max below 1 empties the gauge.
    void setProgress(int cur, int max);

    CAction* m_pFill; // child, owned through the recycle list
    CABase* m_pFrame;
    int32_t m_nCur = 0;
    int32_t m_nMax = 0;
};

} // namespace tessel
