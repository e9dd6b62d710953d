// CCTimer: one scheduled selector of one target. Timers are reference counted;
// the scheduler's timer array owns them, so a timer removed during its own call
// is kept alive (salvaged) until that call returns.
#pragma once

#include "XAPPobject.h"

namespace tessel {

class CCScheduler;

// Repeat count meaning "forever".
static const unsigned int kCCRepeatForever = 0xFFFFFFFEu;

class CCTimer : public XAPPobject {
public:
    // Elapsed -1 (the first update only starts the clock), no calls made.
    static CCTimer* timerWithTarget(XAPPobject* target, SEL_SCHEDULE selector, float interval, unsigned int repeat,
                                    float delay, CCScheduler* scheduler);

    // One frame of this timer; dt in seconds.
    void update(float dt) override;

    float getInterval() const { return m_fInterval; }
    void setInterval(float interval) { m_fInterval = interval; }
    SEL_SCHEDULE getSelector() const { return m_pSelector; }

    XAPPobject* m_pTarget;
    float m_fElapsed; // seconds since the last call; -1 before the first update
    bool m_bRunForever;
    bool m_bUseDelay; // a delay above 0 has not yet elapsed
    unsigned int m_uTimesExecuted;
    unsigned int m_uRepeat; // further calls after the first
    float m_fDelay;
    float m_fInterval; // 0 = every frame
    SEL_SCHEDULE m_pSelector;
    CCScheduler* m_pScheduler;

private:
    CCTimer();
    void fire();
};

} // namespace tessel
