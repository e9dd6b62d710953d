#include "CCTimer.h"

#include "CCScheduler.h"

namespace tessel {

CCTimer::CCTimer()
    : m_pTarget(nullptr), m_fElapsed(-1.0f), m_bRunForever(false), m_bUseDelay(false), m_uTimesExecuted(0),
      m_uRepeat(0), m_fDelay(0.0f), m_fInterval(0.0f), m_pSelector(nullptr), m_pScheduler(nullptr) {
    m_bManaged = true;
}

CCTimer* CCTimer::timerWithTarget(XAPPobject* target, SEL_SCHEDULE selector, float interval, unsigned int repeat,
                                  float delay, CCScheduler* scheduler) {
    auto* timer = new CCTimer();
    timer->m_pTarget = target;
    timer->m_pSelector = selector;
    timer->m_fInterval = interval;
    timer->m_uRepeat = repeat;
    timer->m_fDelay = delay;
    timer->m_bRunForever = repeat == kCCRepeatForever;
    timer->m_bUseDelay = delay > 0.0f;
    timer->m_pScheduler = scheduler;
    return timer;
}

void CCTimer::fire() {
    if (m_pTarget && m_pSelector) {
        (m_pTarget->*m_pSelector)(m_fElapsed);
    }
}

void CCTimer::update(float dt) {
    if (m_fElapsed == -1.0f) {
        m_fElapsed = 0.0f;
        m_uTimesExecuted = 0;
        return;
    }
    m_fElapsed += dt;

    if (m_bRunForever && !m_bUseDelay) {
        if (m_fElapsed >= m_fInterval) {
            fire();
            m_fElapsed = 0.0f;
        }
        return;
    }

    if (m_bUseDelay) {
        // The delay keeps the remainder; an interval restarts at 0.
        if (m_fElapsed >= m_fDelay) {
            fire();
            m_fElapsed -= m_fDelay;
            m_uTimesExecuted += 1;
            m_bUseDelay = false;
        }
    } else if (m_fElapsed >= m_fInterval) {
        fire();
        m_fElapsed = 0.0f;
        m_uTimesExecuted += 1;
    }

    if (!m_bRunForever && m_uTimesExecuted > m_uRepeat && m_pScheduler) {
        m_pScheduler->unscheduleSelector(m_pSelector, m_pTarget);
    }
}

} // namespace tessel
