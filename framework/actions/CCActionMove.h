// Position actions: moves and jumps. Each reads the target's position when it
// starts and writes a new one on every update; moves made by others while it
// runs (another action, a drag) are kept, so several moves on one target add up.
// Positions are integer logical pixels with y growing downward.
#pragma once

#include "CCActionInterval.h"
#include "ogeometry.h"

namespace tessel {

class CCMoveBy : public CCActionInterval {
public:
    static CCMoveBy* create(float duration, const opoint& delta);
    bool initWithDuration(float duration, const opoint& delta);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    // Writes with moveTo, so the old and new rectangles are marked dirty.
    void update(float t) override;
    CCActionInterval* reverse() override;
    // int32 ms, dx and dy in thousandths.
    int InputStream(app_ifstream& stream, int mode) override;

    opoint m_ptDelta;
    opoint m_ptStart;
    opoint m_ptPrevious;
};

// Heads for m_ptEnd from wherever the target is at each start.
class CCMoveTo : public CCMoveBy {
public:
    static CCMoveTo* create(float duration, const opoint& position);
    bool initWithDuration(float duration, const opoint& position);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    // int32 ms, x and y in thousandths, into m_ptEnd.
    int InputStream(app_ifstream& stream, int mode) override;

    opoint m_ptEnd;
};

// Hops along the delta: each jump is a parabola of height |height| at its
// middle; a negative height hops upward.
class CCJumpBy : public CCActionInterval {
public:
    static CCJumpBy* create(float duration, const opoint& delta, float height, unsigned int jumps);
    bool initWithDuration(float duration, const opoint& delta, float height, unsigned int jumps);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    // Writes with setPosition.
    void update(float t) override;
    CCActionInterval* reverse() override;
    // int32 ms, dx and dy in thousandths, height and jumps unscaled.
    int InputStream(app_ifstream& stream, int mode) override;

    opoint m_ptStart;
    opoint m_ptDelta;
    float m_fHeight = 0.0f;
    unsigned int m_uJumps = 0;
    opoint m_ptPrevious;
};

// Hops to an end position. The end is kept apart from the delta, so a restart
// (inside a repeat) heads for the same end again.
class CCJumpTo : public CCJumpBy {
public:
    static CCJumpTo* create(float duration, const opoint& position, float height, int jumps);
    bool initWithDuration(float duration, const opoint& position, float height, unsigned int jumps);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    // As CCJumpBy, the point being the end position.
    int InputStream(app_ifstream& stream, int mode) override;

    opoint m_ptEnd;
};

} // namespace tessel
