// RollImgBg: an endless strip of the frames of one sprite, side by side, that
// drifts one way while it is not stopped: every third handle (a count shared
// by every strip) each frame copy moves by the speed, and the first copy that
// has left the strip's width wraps to the far end. The robbery board rolls its
// road with one. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;

enum eMovingDirection : int32_t {
    MOVING_RIGHT = -1,
    MOVING_LEFT = 1,
};

class RollImgBg : public StudioWindow {
public:
    // One copy per action of source, at (i x direction x source width, 0); the
    // strip uses source's project and starts stopped. source stays the caller's.
    RollImgBg(CSprite* source, uint32_t speed, int32_t direction);
    ~RollImgBg() override;

    void handle(float dt) override;
    void startMoving() { m_bStopped = false; }
    void stopMoving() { m_bStopped = true; }
    bool isMoving() const { return !m_bStopped; }

    std::vector<CAction*> m_vItems; // in strip order; owned through the recycle list
    int32_t m_nDirection;
    uint32_t m_nSpeed;
    bool m_bStopped = true;

private:
    void moving();
};

} // namespace tessel
