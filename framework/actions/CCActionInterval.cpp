/*
 * Keeps the clock for actions that last a while: startWithTarget rewinds it, step advances it and
 * hands update a clamped fraction, and isDone compares elapsed time with the duration. Subclasses
 * supply update and reverse, while the timing stays in the base class.
 */
#include "CCActionInterval.h"

#include <algorithm>
#include <cfloat>

#include "app_file.h"

namespace tessel {

float ccIntervalDuration(float duration) {
    // Only exactly 0 is replaced; a negative duration passes through unchanged.
    return duration == 0.0f ? FLT_EPSILON : duration;
}

// ---- CCActionInterval ----

CCActionInterval::CCActionInterval() : m_fElapsed(0.0f), m_bFirstTick(true) {}

CCActionInterval* CCActionInterval::create(float duration) {
    auto* action = new CCActionInterval();
    action->initWithDuration(duration);
    return action;
}

bool CCActionInterval::initWithDuration(float duration) {
    m_fDuration = ccIntervalDuration(duration);
    m_fElapsed = 0.0f;
    m_bFirstTick = true;
    return true;
}

XAPPobject* CCActionInterval::copyWithZone(CCZone* zone) {
    CCZone own;
    CCActionInterval* copy = ccCopyObject<CCActionInterval>(zone, own);
    CCFiniteTimeAction::copyWithZone(zone);
    // The copy starts with a rewound clock, even when this action is halfway through.
    copy->initWithDuration(m_fDuration);
    return copy;
}

bool CCActionInterval::isDone() {
    return m_fElapsed >= m_fDuration;
}

void CCActionInterval::startWithTarget(Component* target) {
    CCFiniteTimeAction::startWithTarget(target);
    m_fElapsed = 0.0f;
    m_bFirstTick = true;
}

void CCActionInterval::step(float dt) {
    if (m_bFirstTick) {
        // The delta of the first step is dropped: the first update is at t = 0.
        m_bFirstTick = false;
        m_fElapsed = 0.0f;
    } else {
        m_fElapsed += dt;
    }
    // With duration 2 and steps of 0.5, t runs 0, 0.25, 0.5, 0.75, 1, so the fifth step ends the
    // action. A zero duration still takes two steps: t = 0 first, then any ordinary delta clamps
    // to 1.
    float t = m_fElapsed / std::max(m_fDuration, FLT_EPSILON);
    update(std::min(1.0f, std::max(0.0f, t)));
}

CCFiniteTimeAction* CCActionInterval::reverse() {
    return nullptr;
}

CCActionInterval* ccReverseInterval(CCActionInterval* action) {
    CCFiniteTimeAction* reversed = action->reverse();
    auto* interval = dynamic_cast<CCActionInterval*>(reversed);
    // A reverse of another kind has no owner yet; taking and giving back one reference disposes of
    // it.
    if (!interval && reversed) {
        reversed->retain();
        reversed->release();
    }
    return interval;
}

// ---- ExtraAction ----

ExtraAction* ExtraAction::create() {
    return new ExtraAction();
}

XAPPobject* ExtraAction::copyWithZone(CCZone*) {
    // Takes no part in the level-by-level copying, so the tag is not passed on.
    return new ExtraAction();
}

bool ExtraAction::isDone() {
    return true;
}

void ExtraAction::step(float) {}

void ExtraAction::update(float) {}

ExtraAction* ExtraAction::reverse() {
    return new ExtraAction();
}

// ---- CCDelayTime ----

CCDelayTime* CCDelayTime::create(float seconds) {
    auto* action = new CCDelayTime();
    action->initWithDuration(seconds);
    return action;
}

XAPPobject* CCDelayTime::copyWithZone(CCZone* zone) {
    CCZone own;
    CCDelayTime* copy = ccCopyObject<CCDelayTime>(zone, own);
    CCActionInterval::copyWithZone(zone);
    return copy;
}

// Waiting needs no work here: the inherited step counts the time and isDone ends it.
void CCDelayTime::update(float) {}

CCDelayTime* CCDelayTime::reverse() {
    return CCDelayTime::create(m_fDuration);
}

int CCDelayTime::InputStream(app_ifstream& stream, int) {
    int ms = 0;
    stream >> ms;
    // A stored 1500 becomes 1.5 seconds; going through initWithDuration also handles a stored 0.
    initWithDuration(intToFloat(ms));
    return 0;
}

} // namespace tessel
