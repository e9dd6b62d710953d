/*
 * Animates a component's rotation angle or scale as a start value plus a difference times the
 * progress t. startWithTarget reads the start value from the target, works out the difference and
 * sets the centre; update then only interpolates. Unlike the move actions, update does not look at
 * the target's current value, so changes made by others to the same property are overwritten at
 * the next update. The By and To variants differ in how the difference is found.
 */
#include "CCActionTransform.h"

#include <cmath>

#include "Component.h"
#include "app_file.h"

namespace tessel {

namespace {

float readThousandths(app_ifstream& stream) {
    int v = 0;
    stream >> v;
    return CCAction::intToFloat(v);
}

// The centre factors as pixels of the target's size; 0 and 0 change nothing.
bool centreInPixels(Component* target, float fx, float fy, int* x, int* y) {
    // One non-zero factor is enough to set both coordinates: 0.5 and 0 on a target 101 wide give
    // the point 50, 0. On false, x and y are left unwritten.
    if ((fx == 0.0f && fy == 0.0f) || !target) {
        return false;
    }
    *x = static_cast<int>(fx * static_cast<float>(target->getWidth()));
    *y = static_cast<int>(fy * static_cast<float>(target->getHeight()));
    return true;
}

void applyRotateCentre(Component* target, float fx, float fy) {
    // Left uninitialised on purpose: they are read only after centreInPixels returns true, which
    // means it has filled both.
    int x;
    int y;
    if (centreInPixels(target, fx, fy, &x, &y)) {
        target->setRotateCenter(x, y);
    }
}

void applyScaleCentre(Component* target, float fx, float fy) {
    int x;
    int y;
    if (centreInPixels(target, fx, fy, &x, &y)) {
        target->setScaleCenter(x, y);
    }
}

} // namespace

// ---- CCRotateTo ----

CCRotateTo* CCRotateTo::create(float duration, float angle) {
    auto* action = new CCRotateTo();
    action->initWithDuration(duration, angle);
    return action;
}

bool CCRotateTo::initWithDuration(float duration, float angle) {
    CCActionInterval::initWithDuration(duration);
    m_fDstAngle = angle;
    return true;
}

XAPPobject* CCRotateTo::copyWithZone(CCZone* zone) {
    CCZone own;
    CCRotateTo* copy = ccCopyObject<CCRotateTo>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_fDstAngle);
    // initWithDuration does not take the centre factors, so they are copied separately; otherwise
    // the copy would keep 0 and 0.
    copy->m_fCenterX = m_fCenterX;
    copy->m_fCenterY = m_fCenterY;
    return copy;
}

void CCRotateTo::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    float angle = target->getRotateAngle();
    // fmodf keeps the sign of the angle and ignores that of the divisor, so whole turns are
    // dropped in either direction: 725 becomes 5 and -450 becomes -90.
    m_fStartAngle = angle > 0.0f ? fmodf(angle, 360.0f) : fmodf(angle, -360.0f);
    // The shorter way round.
    m_fDiffAngle = m_fDstAngle - m_fStartAngle;
    // From 10 to 350 the difference is 340, which becomes -20. One correction brings differences
    // of up to 540 degrees to within half a turn; exactly 180 either way stays as it is.
    if (m_fDiffAngle > 180.0f) {
        m_fDiffAngle -= 360.0f;
    }
    if (m_fDiffAngle < -180.0f) {
        m_fDiffAngle += 360.0f;
    }
    applyRotateCentre(target, m_fCenterX, m_fCenterY);
}

void CCRotateTo::update(float t) {
    if (!m_pTarget) {
        return;
    }
    // The cast cuts toward zero, so 29.7 is written as 29. The final angle can differ from
    // m_fDstAngle by a full turn: going from 10 to 350 ends at -10.
    m_pTarget->setRotateAngle(static_cast<float>(static_cast<int>(m_fStartAngle + m_fDiffAngle * t)));
}

int CCRotateTo::InputStream(app_ifstream& stream, int) {
    float duration = readThousandths(stream);
    float angle = readThousandths(stream);
    initWithDuration(duration, angle);
    // Set after the init, which leaves the centre alone. Actions built with create keep 0 and 0
    // unless the fields are assigned.
    m_fCenterX = m_fCenterY = 0.5f;
    return 0;
}

// ---- CCRotateBy ----

CCRotateBy* CCRotateBy::create(float duration, float angle) {
    auto* action = new CCRotateBy();
    action->initWithDuration(duration, angle);
    return action;
}

bool CCRotateBy::initWithDuration(float duration, float angle) {
    CCActionInterval::initWithDuration(duration);
    m_fAngle = angle;
    return true;
}

XAPPobject* CCRotateBy::copyWithZone(CCZone* zone) {
    CCZone own;
    CCRotateBy* copy = ccCopyObject<CCRotateBy>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_fAngle);
    copy->m_fCenterX = m_fCenterX;
    copy->m_fCenterY = m_fCenterY;
    return copy;
}

void CCRotateBy::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    // The angle is not reduced to one turn and no shorter way is sought, so an m_fAngle of 720
    // really makes two turns.
    m_fStartAngle = target->getRotateAngle();
    applyRotateCentre(target, m_fCenterX, m_fCenterY);
}

void CCRotateBy::update(float t) {
    if (!m_pTarget) {
        return;
    }
    m_pTarget->setRotateAngle(static_cast<float>(static_cast<int>(m_fStartAngle + m_fAngle * t)));
}

CCActionInterval* CCRotateBy::reverse() {
    // The new action has centre factors 0 and 0, so it turns about whatever centre the target has
    // by then.
    return CCRotateBy::create(m_fDuration, -m_fAngle);
}

int CCRotateBy::InputStream(app_ifstream& stream, int) {
    float duration = readThousandths(stream);
    float angle = readThousandths(stream);
    initWithDuration(duration, angle);
    m_fCenterX = m_fCenterY = 0.5f;
    return 0;
}

// ---- CCScaleTo ----

CCScaleTo* CCScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

CCScaleTo* CCScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new CCScaleTo();
    action->initWithDuration(duration, scaleX, scaleY);
    return action;
}

bool CCScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    CCActionInterval::initWithDuration(duration);
    m_fEndScaleX = scaleX;
    m_fEndScaleY = scaleY;
    return true;
}

XAPPobject* CCScaleTo::copyWithZone(CCZone* zone) {
    CCZone own;
    CCScaleTo* copy = ccCopyObject<CCScaleTo>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    copy->m_fCenterX = m_fCenterX;
    copy->m_fCenterY = m_fCenterY;
    return copy;
}

void CCScaleTo::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    m_fStartScaleX = target->getScaleX();
    m_fStartScaleY = target->getScaleY();
    // The difference may be negative; at t = 1 the start value plus this difference gives the end
    // scale.
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
    applyScaleCentre(target, m_fCenterX, m_fCenterY);
}

void CCScaleTo::update(float t) {
    if (!m_pTarget) {
        return;
    }
    m_pTarget->setScaleX(m_fStartScaleX + t * m_fDeltaX);
    m_pTarget->setScaleY(m_fStartScaleY + t * m_fDeltaY);
}

int CCScaleTo::InputStream(app_ifstream& stream, int) {
    float duration = readThousandths(stream);
    float scaleX = readThousandths(stream);
    float scaleY = readThousandths(stream);
    initWithDuration(duration, scaleX, scaleY);
    m_fCenterX = m_fCenterY = 0.5f;
    return 0;
}

// ---- CCScaleBy ----

CCScaleBy* CCScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

CCScaleBy* CCScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new CCScaleBy();
    action->initWithDuration(duration, scaleX, scaleY);
    return action;
}

XAPPobject* CCScaleBy::copyWithZone(CCZone* zone) {
    CCZone own;
    CCScaleBy* copy = ccCopyObject<CCScaleBy>(zone, own);
    // This class adds no fields, so the base copies everything: the factors held in the end scale
    // fields and the centre factors.
    CCScaleTo::copyWithZone(zone);
    return copy;
}

void CCScaleBy::startWithTarget(Component* target) {
    CCScaleTo::startWithTarget(target);
    // Here the end scale fields hold factors, so the differences set by the base call are
    // replaced. A start scale of 0.5 with factor 3 gives 1.5 - 0.5 = 1. The base call is still
    // needed for the start scales and the centre.
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

CCActionInterval* CCScaleBy::reverse() {
    // Reciprocal factors undo the scaling: 1.5 doubled is 3, and 3 times 0.5 is 1.5 again. Both
    // factors must be non-zero.
    return CCScaleBy::create(m_fDuration, 1.0f / m_fEndScaleX, 1.0f / m_fEndScaleY);
}

} // namespace tessel
