// CCActionInterval: the base of every action that lasts a duration. step turns
// the frame deltas into a normalised time t in [0, 1] and calls update(t); the
// first step only starts the clock (t = 0). Also the filler ExtraAction and the
// delay CCDelayTime.
#pragma once

#include "CCAction.h"

namespace tessel {

// A duration of exactly 0 becomes FLT_EPSILON wherever an interval's duration
// is set, so t never divides by zero.
float ccIntervalDuration(float duration);

class CCActionInterval;

// The reverse of an interval when it is an interval too, else null (a reverse
// of another kind is dropped). Wrappers that hold intervals reverse through it.
CCActionInterval* ccReverseInterval(CCActionInterval* action);

class CCActionInterval : public CCFiniteTimeAction {
public:
    CCActionInterval();

    // An interval that changes nothing; create(0) is the empty inner action of
    // the studio type table's wrapper defaults.
    static CCActionInterval* create(float duration);
    bool initWithDuration(float duration);

    XAPPobject* copyWithZone(CCZone* zone) override;
    bool isDone() override;
    void startWithTarget(Component* target) override;
    void step(float dt) override;
    // Null here.
    CCFiniteTimeAction* reverse() override;

    float getElapsed() const { return m_fElapsed; }

    float m_fElapsed; // seconds since the second step
    bool m_bFirstTick;
};

// Duration 0, always done, does nothing: pairs a lone action in sequences and spawns.
class ExtraAction : public CCFiniteTimeAction {
public:
    static ExtraAction* create();

    XAPPobject* copyWithZone(CCZone* zone) override;
    bool isDone() override;
    void step(float dt) override;
    void update(float t) override;
    ExtraAction* reverse() override;
};

class CCDelayTime : public CCActionInterval {
public:
    static CCDelayTime* create(float seconds);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCDelayTime* reverse() override;
    // int32 milliseconds.
    int InputStream(app_ifstream& stream, int mode) override;
};

} // namespace tessel
