// CCSpeed: runs an interval action faster or slower by scaling the frame
// deltas it steps with. It has no duration and works through step alone, so it
// runs directly on a target, not inside composite actions.
#pragma once

#include "CCAction.h"

namespace tessel {

class CCActionInterval;

class CCSpeed : public CCAction {
public:
    CCSpeed();
    ~CCSpeed() override;

    // Retains inner.
    static CCSpeed* create(CCActionInterval* inner, float speed);
    bool initWithAction(CCActionInterval* inner, float speed);

    XAPPobject* copyWithZone(CCZone* zone) override;
    bool isDone() override;
    void startWithTarget(Component* target) override;
    void stop() override;
    // The inner action steps by dt x speed.
    void step(float dt) override;
    virtual CCSpeed* reverse();

    float getSpeed() const { return m_fSpeed; }
    void setSpeed(float speed) { m_fSpeed = speed; }

    float m_fSpeed;
    CCActionInterval* m_pInnerAction;
};

} // namespace tessel
