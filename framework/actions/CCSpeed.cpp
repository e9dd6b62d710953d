/*
 * Wraps an interval action and forwards start, stop and step to it, changing only the time passed
 * on. The inner action alone decides when the wrapper is done. Those calls use it without a null
 * check, so initWithAction must have succeeded first.
 */
#include "CCSpeed.h"

#include "CCActionInterval.h"
#include "XAPPAssert.h"

namespace tessel {

CCSpeed::CCSpeed() : m_fSpeed(1.0f), m_pInnerAction(nullptr) {}

CCSpeed::~CCSpeed() {
    if (m_pInnerAction) {
        m_pInnerAction->release();
    }
}

CCSpeed* CCSpeed::create(CCActionInterval* inner, float speed) {
    auto* action = new CCSpeed();
    if (!action->initWithAction(inner, speed)) {
        delete action;
        return nullptr;
    }
    return action;
}

bool CCSpeed::initWithAction(CCActionInterval* inner, float speed) {
    if (!XAPP_CHECK(inner != nullptr, "pAction != NULL")) {
        return false;
    }
    // Retaining before releasing keeps the action alive when the same one is set again.
    inner->retain();
    if (m_pInnerAction) {
        m_pInnerAction->release();
    }
    m_pInnerAction = inner;
    m_fSpeed = speed;
    return true;
}

XAPPobject* CCSpeed::copyWithZone(CCZone* zone) {
    CCZone own;
    CCSpeed* copy = ccCopyObject<CCSpeed>(zone, own);
    CCAction::copyWithZone(zone);
    // The inner action is copied too, so both wrappers progress independently.
    copy->initWithAction(static_cast<CCActionInterval*>(m_pInnerAction->copy()), m_fSpeed);
    return copy;
}

bool CCSpeed::isDone() {
    return m_pInnerAction->isDone();
}

void CCSpeed::startWithTarget(Component* target) {
    CCAction::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCSpeed::stop() {
    m_pInnerAction->stop();
    CCAction::stop();
}

void CCSpeed::step(float dt) {
    // At speed 2 a frame of 0.1 s counts as 0.2 s, so a 1 s action takes 0.5 s.
    m_pInnerAction->step(dt * m_fSpeed);
}

CCSpeed* CCSpeed::reverse() {
    CCActionInterval* reversed = ccReverseInterval(m_pInnerAction);
    // Null when the inner action yields no reverse.
    return reversed ? create(reversed, m_fSpeed) : nullptr;
}

} // namespace tessel
