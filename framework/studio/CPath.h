// CPath: a timed list of points that moves a component. Placed in the tree, it
// moves its target each tick by the change of the path's position since the
// last tick, so the target moves relative to where it started.
#pragma once

#include <cstdint>
#include <vector>

#include "CABase.h"
#include "ogeometry.h"

namespace tessel {

struct PathPoint {
    int32_t x;
    int32_t y;
    int32_t time;  // milliseconds
    int32_t value; // kept, not used by the engine
};

class CPath : public CABase {
public:
    CPath();

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    void CopyFrom(CABase* src) override;
    void handle(float dt) override;
    virtual void startOnPath(bool start, Component* target);
    // The position at t milliseconds; 0 after the end (or for t < 0, or no points).
    int ExePoint(int64_t t, opoint& out);

    std::vector<PathPoint> m_vPoints;
    bool m_bMoving;
    int64_t m_llElapsed;
    opoint m_ptLast;
    Component* m_pTarget;
};

} // namespace tessel
