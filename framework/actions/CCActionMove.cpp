/*
 * Computes a component's position from a start point, an offset and the progress t, along a
 * straight or hopping path. startWithTarget records the start point, so it has to run before
 * update. The To classes also derive their offset there from a stored end position and then reuse
 * the update of their By base. Between updates the last written position is remembered, which lets
 * the next one detect movement by others.
 */
#include "CCActionMove.h"

#include <cmath>

#include "Component.h"
#include "app_file.h"

namespace tessel {

namespace {

opoint positionOf(Component* target) {
    return opoint(target->getX(), target->getY());
}

// An int32 of thousandths from the stream, as whole pixels.
int readPixels(app_ifstream& stream) {
    int v = 0;
    stream >> v;
    // The cast cuts toward zero: 12500 gives 12 and -1500 gives -1.
    return static_cast<int>(CCAction::intToFloat(v));
}

float readSeconds(app_ifstream& stream) {
    int ms = 0;
    stream >> ms;
    return CCAction::intToFloat(ms);
}

} // namespace

// ---- CCMoveBy ----

CCMoveBy* CCMoveBy::create(float duration, const opoint& delta) {
    auto* action = new CCMoveBy();
    action->initWithDuration(duration, delta);
    return action;
}

bool CCMoveBy::initWithDuration(float duration, const opoint& delta) {
    CCActionInterval::initWithDuration(duration);
    m_ptDelta = delta;
    return true;
}

XAPPobject* CCMoveBy::copyWithZone(CCZone* zone) {
    CCZone own;
    CCMoveBy* copy = ccCopyObject<CCMoveBy>(zone, own);
    CCActionInterval::copyWithZone(zone);
    // The start and previous points are not passed on, since startWithTarget sets both when the
    // copy is started.
    copy->initWithDuration(m_fDuration, m_ptDelta);
    return copy;
}

void CCMoveBy::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    // Both points begin equal, so the first update finds no outside movement.
    m_ptStart = m_ptPrevious = positionOf(target);
}

void CCMoveBy::update(float t) {
    if (!m_pTarget) {
        return;
    }
    opoint current = positionOf(m_pTarget);
    // Any gap between the target's position and the last one written here was made by others, and
    // it shifts the whole path. Started at x 10 with a delta of 40, the action writes 30 at t =
    // 0.5; if the target is then dragged to 35, the start becomes 15 and t = 0.75 writes 45.
    m_ptStart.x += current.x - m_ptPrevious.x;
    m_ptStart.y += current.y - m_ptPrevious.y;
    // Working from the start point each time keeps the cut fractions from adding up, and t = 1
    // yields the full delta.
    opoint p(m_ptStart.x + static_cast<int>(m_ptDelta.x * t), m_ptStart.y + static_cast<int>(m_ptDelta.y * t));
    m_pTarget->moveTo(p.x, p.y);
    m_ptPrevious = p;
}

CCActionInterval* CCMoveBy::reverse() {
    return CCMoveBy::create(m_fDuration, opoint(-m_ptDelta.x, -m_ptDelta.y));
}

int CCMoveBy::InputStream(app_ifstream& stream, int) {
    float duration = readSeconds(stream);
    int dx = readPixels(stream);
    int dy = readPixels(stream);
    initWithDuration(duration, opoint(dx, dy));
    return 0;
}

// ---- CCMoveTo ----

CCMoveTo* CCMoveTo::create(float duration, const opoint& position) {
    auto* action = new CCMoveTo();
    action->initWithDuration(duration, position);
    return action;
}

bool CCMoveTo::initWithDuration(float duration, const opoint& position) {
    CCActionInterval::initWithDuration(duration);
    m_ptEnd = position;
    return true;
}

XAPPobject* CCMoveTo::copyWithZone(CCZone* zone) {
    CCZone own;
    CCMoveTo* copy = ccCopyObject<CCMoveTo>(zone, own);
    CCMoveBy::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_ptEnd);
    return copy;
}

void CCMoveTo::startWithTarget(Component* target) {
    CCMoveBy::startWithTarget(target);
    // Needs m_ptStart from the base call above. A target already at the end gets a delta of 0.
    m_ptDelta.setxy(m_ptEnd.x - m_ptStart.x, m_ptEnd.y - m_ptStart.y);
}

int CCMoveTo::InputStream(app_ifstream& stream, int) {
    float duration = readSeconds(stream);
    int x = readPixels(stream);
    int y = readPixels(stream);
    initWithDuration(duration, opoint(x, y));
    return 0;
}

// ---- CCJumpBy ----

CCJumpBy* CCJumpBy::create(float duration, const opoint& delta, float height, unsigned int jumps) {
    auto* action = new CCJumpBy();
    action->initWithDuration(duration, delta, height, jumps);
    return action;
}

bool CCJumpBy::initWithDuration(float duration, const opoint& delta, float height, unsigned int jumps) {
    CCActionInterval::initWithDuration(duration);
    m_ptDelta = delta;
    m_fHeight = height;
    m_uJumps = jumps;
    return true;
}

XAPPobject* CCJumpBy::copyWithZone(CCZone* zone) {
    CCZone own;
    CCJumpBy* copy = ccCopyObject<CCJumpBy>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_ptDelta, m_fHeight, m_uJumps);
    return copy;
}

void CCJumpBy::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    m_ptStart = m_ptPrevious = positionOf(target);
}

void CCJumpBy::update(float t) {
    if (!m_pTarget) {
        return;
    }
    // Progress within the current hop, from 0 up to but not including 1. With 2 jumps, t = 0.25 is
    // the middle of the first hop (0.5), and t = 1 wraps to 0, so the last hop lands.
    float frac = fmodf(static_cast<float>(m_uJumps) * t, 1.0f);
    opoint current = positionOf(m_pTarget);
    m_ptStart.x += current.x - m_ptPrevious.x;
    m_ptStart.y += current.y - m_ptPrevious.y;
    int x = static_cast<int>(m_ptDelta.x * t);
    // 4 x frac x (1 - frac) is 0 at both ends of a hop and 1 in its middle. With height -50, a
    // delta y of 40 and 2 jumps, t = 0.25 gives -50 + 10 = -40.
    int y = static_cast<int>((1.0f - frac) * (frac * (m_fHeight * 4.0f)) + m_ptDelta.y * t);
    opoint p(m_ptStart.x + x, m_ptStart.y + y);
    m_pTarget->setPosition(p.x, p.y);
    m_ptPrevious = p;
}

CCActionInterval* CCJumpBy::reverse() {
    // The height keeps its sign, so the hops still bulge to the same side on the way back.
    return CCJumpBy::create(m_fDuration, opoint(-m_ptDelta.x, -m_ptDelta.y), m_fHeight, m_uJumps);
}

int CCJumpBy::InputStream(app_ifstream& stream, int) {
    float duration = readSeconds(stream);
    int dx = readPixels(stream);
    int dy = readPixels(stream);
    int height = 0;
    int jumps = 0;
    stream >> height >> jumps;
    initWithDuration(duration, opoint(dx, dy), static_cast<float>(height), static_cast<unsigned int>(jumps));
    return 0;
}

// ---- CCJumpTo ----

CCJumpTo* CCJumpTo::create(float duration, const opoint& position, float height, int jumps) {
    auto* action = new CCJumpTo();
    action->initWithDuration(duration, position, height, static_cast<unsigned int>(jumps));
    return action;
}

bool CCJumpTo::initWithDuration(float duration, const opoint& position, float height, unsigned int jumps) {
    // The position serves as the delta only until startWithTarget replaces it with the real
    // offset.
    CCJumpBy::initWithDuration(duration, position, height, jumps);
    m_ptEnd = position;
    return true;
}

XAPPobject* CCJumpTo::copyWithZone(CCZone* zone) {
    CCZone own;
    CCJumpTo* copy = ccCopyObject<CCJumpTo>(zone, own);
    CCJumpBy::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_ptEnd, m_fHeight, m_uJumps);
    return copy;
}

void CCJumpTo::startWithTarget(Component* target) {
    CCJumpBy::startWithTarget(target);
    m_ptDelta.setxy(m_ptEnd.x - m_ptStart.x, m_ptEnd.y - m_ptStart.y);
}

int CCJumpTo::InputStream(app_ifstream& stream, int mode) {
    CCJumpBy::InputStream(stream, mode);
    // The base stored the point just read as the delta; startWithTarget aims at m_ptEnd and
    // overwrites the delta, so the point must be kept here too.
    m_ptEnd = m_ptDelta;
    return 0;
}

} // namespace tessel
