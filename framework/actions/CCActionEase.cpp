/*
 * Bends the progress of an inner interval action: an ease receives t, maps it through its curve
 * and passes the result to the inner action's update. The base class holds one reference to the
 * inner action, takes over its duration and forwards start and stop, so a subclass mostly supplies
 * a curve. Code-built eases come from create; stream-built ones are first filled by InputStream,
 * then rebuilt around their first child by getCCActionCopyByChilds. Reversing wraps the reversed
 * inner action in the counterpart curve, or in the same class where the curve is symmetric or its
 * rate can be inverted.
 */
#include "CCActionEase.h"

#include <cmath>

#include "XAPPAssert.h"
#include "app_file.h"

namespace tessel {

namespace {

const float kPi = 3.1415927f;
const float kHalfPi = 1.5707964f;
const float kTwoPi = 2.0f * kPi;

// Gives null when initWithAction refuses the inner action. The half-built ease is deleted
// directly, as nobody else can hold a reference to it yet. On success the ease is returned without
// an extra retain, so the caller decides who owns it.
template <class T> T* makeEase(CCActionInterval* inner) {
    auto* ease = new T();
    if (!ease->initWithAction(inner)) {
        delete ease;
        return nullptr;
    }
    return ease;
}

// Overload for the curves with a rate or a period; T must offer an initWithAction that takes the
// extra float.
template <class T> T* makeEase(CCActionInterval* inner, float parameter) {
    auto* ease = new T();
    if (!ease->initWithAction(inner, parameter)) {
        delete ease;
        return nullptr;
    }
    return ease;
}

// Shaped copies skip the parent levels of the copy protocol (so the tag stays -1).
template <class T> XAPPobject* copyShaped(CCZone* zone, CCActionInterval* inner) {
    // The inner action is copied too, because it keeps running state such as its target, which two
    // eases must not share. The duration needs no separate step: initWithAction takes it from the
    // copied inner action. The source must already have an inner action, since it is dereferenced
    // unchecked.
    CCZone own;
    T* copy = ccCopyObject<T>(zone, own);
    copy->initWithAction(static_cast<CCActionInterval*>(inner->copy()));
    return copy;
}

template <class T> XAPPobject* copyShaped(CCZone* zone, CCActionInterval* inner, float parameter) {
    CCZone own;
    T* copy = ccCopyObject<T>(zone, own);
    copy->initWithAction(static_cast<CCActionInterval*>(inner->copy()), parameter);
    return copy;
}

} // namespace

// ---- CCActionEase ----

CCActionEase::CCActionEase() : m_pInner(nullptr) {}

// Gives back the reference taken in initWithAction. The pointer is still null when makeEase
// deletes an ease whose initialisation was refused.
CCActionEase::~CCActionEase() {
    if (m_pInner) {
        m_pInner->release();
    }
}

CCActionEase* CCActionEase::create(CCActionInterval* inner) {
    return makeEase<CCActionEase>(inner);
}

// A null inner action is refused before anything changes, so an ease that was already initialised
// keeps its old inner action and duration.
bool CCActionEase::initWithAction(CCActionInterval* inner) {
    if (!XAPP_CHECK(inner != nullptr, "pAction != NULL")) {
        return false;
    }
    initWithDuration(inner->getDuration());
    // Retain comes before release so that initialising again with the same inner action cannot
    // drop its last reference in between.
    inner->retain();
    if (m_pInner) {
        m_pInner->release();
    }
    m_pInner = inner;
    return true;
}

// Unlike copyShaped, this runs the parent level of the copy protocol. initWithAction comes last,
// so the copy's duration is the one of its own inner action.
XAPPobject* CCActionEase::copyWithZone(CCZone* zone) {
    CCZone own;
    CCActionEase* copy = ccCopyObject<CCActionEase>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithAction(static_cast<CCActionInterval*>(m_pInner->copy()));
    return copy;
}

// The base level goes first because the inner action is started on m_pTarget, not on the
// parameter; stop unwinds in the opposite order.
void CCActionEase::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(m_pTarget);
}

void CCActionEase::stop() {
    m_pInner->stop();
    CCActionInterval::stop();
}

// The plain ease passes t through unchanged. Subclass curves may hand the inner action values
// below 0 or above 1 (back and elastic do), so it must cope with progress outside that range.
void CCActionEase::update(float t) {
    m_pInner->update(t);
}

CCActionInterval* CCActionEase::reverse() {
    return CCActionEase::create(ccReverseInterval(m_pInner));
}

// Only child 0 is used. Having no children gives null silently, whereas a child that cannot be
// built as an interval action is also logged under className. The callers below turn null into a
// null result of their own, so no ease is created without an inner action.
CCActionInterval* CCActionEase::buildInner(const char* className) {
    if (!m_pChildren || m_pChildren->empty()) {
        return nullptr;
    }
    CCActionInterval* inner = buildChildAs<CCActionInterval>(0);
    if (!inner) {
        logChildBuildFailed(className);
    }
    return inner;
}

// ---- rate ----

bool CCEaseRateAction::initWithAction(CCActionInterval* inner, float rate) {
    if (!CCActionEase::initWithAction(inner)) {
        return false;
    }
    // Stored only once the base has accepted the inner action, so a refused call leaves the old
    // rate in place.
    m_fRate = rate;
    return true;
}

// The base payload must be read first, as the rate follows it in the stream. It arrives as an int
// and is converted by intToFloat; getCCActionCopyByChilds later passes it on to the ease it
// creates.
int CCEaseRateAction::InputStream(app_ifstream& stream, int mode) {
    CCActionEase::InputStream(stream, mode);
    int rate = 0;
    stream >> rate;
    m_fRate = intToFloat(rate);
    return 0;
}

CCEaseIn* CCEaseIn::create(CCActionInterval* inner, float rate) {
    return makeEase<CCEaseIn>(inner, rate);
}
XAPPobject* CCEaseIn::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseIn>(zone, m_pInner, m_fRate);
}
// With rate 2, t = 0.5 gives 0.25, a slow start; a rate below 1 turns this round, and rate 1 is
// linear.
void CCEaseIn::update(float t) {
    m_pInner->update(powf(t, m_fRate));
}
// Stays an ease-in but with the reciprocal rate: 2 becomes 0.5, and reversing again brings back 2.
CCActionInterval* CCEaseIn::reverse() {
    return CCEaseIn::create(ccReverseInterval(m_pInner), 1.0f / m_fRate);
}
// Creates a new ease around the built child rather than changing this one; this object only
// supplies the rate read from the stream.
CCAction* CCEaseIn::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseIn");
    return inner ? create(inner, m_fRate) : nullptr;
}

CCEaseOut* CCEaseOut::create(CCActionInterval* inner, float rate) {
    return makeEase<CCEaseOut>(inner, rate);
}
XAPPobject* CCEaseOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseOut>(zone, m_pInner, m_fRate);
}
// The exponent is the reciprocal, so rate 2 maps t = 0.25 to 0.5, a fast start.
void CCEaseOut::update(float t) {
    m_pInner->update(powf(t, 1.0f / m_fRate));
}
CCActionInterval* CCEaseOut::reverse() {
    return CCEaseOut::create(ccReverseInterval(m_pInner), 1.0f / m_fRate);
}
CCAction* CCEaseOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseOut");
    return inner ? create(inner, m_fRate) : nullptr;
}

CCEaseInOut* CCEaseInOut::create(CCActionInterval* inner, float rate) {
    return makeEase<CCEaseInOut>(inner, rate);
}
XAPPobject* CCEaseInOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseInOut>(zone, m_pInner, m_fRate);
}
// Each half of the time covers half of the progress. With rate 2, t = 0.25 gives u = 0.5 and
// 0.125, while t = 0.75 gives u = 1.5 and 0.875. Both branches meet at 0.5 when u is 1.
void CCEaseInOut::update(float t) {
    float u = t * 2.0f;
    if (u < 1.0f) {
        m_pInner->update(0.5f * powf(u, m_fRate));
    } else {
        m_pInner->update(1.0f - 0.5f * powf(2.0f - u, m_fRate));
    }
}
// The curve is point-symmetric about its middle (0.125 and 0.875 above add up to 1), so the rate
// is kept as it is, unlike in the one-sided eases.
CCActionInterval* CCEaseInOut::reverse() {
    return CCEaseInOut::create(ccReverseInterval(m_pInner), m_fRate);
}
CCAction* CCEaseInOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseInOut");
    return inner ? create(inner, m_fRate) : nullptr;
}

// ---- exponential ----

CCEaseExponentialIn* CCEaseExponentialIn::create(CCActionInterval* inner) {
    return makeEase<CCEaseExponentialIn>(inner);
}
XAPPobject* CCEaseExponentialIn::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseExponentialIn>(zone, m_pInner);
}
// The case for t = 0 pins the start: the formula alone would give 2^-10 - 0.001, slightly below
// zero.
void CCEaseExponentialIn::update(float t) {
    // Ends at 0.999, not 1: an eased move stops 0.1 % short.
    m_pInner->update(t == 0.0f ? 0.0f : exp2f(10.0f * (t - 1.0f)) - 0.001f);
}
CCActionInterval* CCEaseExponentialIn::reverse() {
    return CCEaseExponentialOut::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseExponentialIn::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseExponentialIn");
    return inner ? create(inner) : nullptr;
}

CCEaseExponentialOut* CCEaseExponentialOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseExponentialOut>(inner);
}
XAPPobject* CCEaseExponentialOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseExponentialOut>(zone, m_pInner);
}
// At t = 1 the formula would give 1 - 2^-10, about 0.999, so the end is pinned to exactly 1. The
// start needs no case, since 1 - 2^0 is already 0.
void CCEaseExponentialOut::update(float t) {
    m_pInner->update(t == 1.0f ? 1.0f : 1.0f - exp2f(-10.0f * t));
}
CCActionInterval* CCEaseExponentialOut::reverse() {
    return CCEaseExponentialIn::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseExponentialOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseExponentialOut");
    return inner ? create(inner) : nullptr;
}

CCEaseExponentialInOut* CCEaseExponentialInOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseExponentialInOut>(inner);
}
XAPPobject* CCEaseExponentialInOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseExponentialInOut>(zone, m_pInner);
}
// The halves meet at 0.5. Neither end is pinned: t = 0 gives 0.5 x 2^-10, about 0.0005, and t = 1
// gives about 0.9995.
void CCEaseExponentialInOut::update(float t) {
    float u = t * 2.0f;
    if (u < 1.0f) {
        m_pInner->update(0.5f * exp2f(10.0f * (u - 1.0f)));
    } else {
        m_pInner->update(0.5f * (2.0f - exp2f(-10.0f * (u - 1.0f))));
    }
}
CCActionInterval* CCEaseExponentialInOut::reverse() {
    return CCEaseExponentialInOut::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseExponentialInOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseExponentialInOut");
    return inner ? create(inner) : nullptr;
}

// ---- sine ----

CCEaseSineIn* CCEaseSineIn::create(CCActionInterval* inner) {
    return makeEase<CCEaseSineIn>(inner);
}
XAPPobject* CCEaseSineIn::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseSineIn>(zone, m_pInner);
}
// A quarter cosine wave: t = 0.5 gives about 0.293. CCEaseSineOut gives 0.707 there, the mirror
// value, which is why each is the other's reverse.
void CCEaseSineIn::update(float t) {
    m_pInner->update(1.0f - cosf(t * kHalfPi));
}
CCActionInterval* CCEaseSineIn::reverse() {
    return CCEaseSineOut::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseSineIn::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseSineIn");
    return inner ? create(inner) : nullptr;
}

CCEaseSineOut* CCEaseSineOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseSineOut>(inner);
}
XAPPobject* CCEaseSineOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseSineOut>(zone, m_pInner);
}
void CCEaseSineOut::update(float t) {
    m_pInner->update(sinf(t * kHalfPi));
}
CCActionInterval* CCEaseSineOut::reverse() {
    return CCEaseSineIn::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseSineOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseSineOut");
    return inner ? create(inner) : nullptr;
}

CCEaseSineInOut* CCEaseSineInOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseSineInOut>(inner);
}
XAPPobject* CCEaseSineInOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseSineInOut>(zone, m_pInner);
}
// Half a cosine wave scaled to run from 0 to 1: t = 0.25 gives about 0.146 and t = 0.75 about
// 0.854. This symmetry lets reverse reuse the class.
void CCEaseSineInOut::update(float t) {
    m_pInner->update(-0.5f * (cosf(kPi * t) - 1.0f));
}
CCActionInterval* CCEaseSineInOut::reverse() {
    return CCEaseSineInOut::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseSineInOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseSineInOut");
    return inner ? create(inner) : nullptr;
}

// ---- elastic ----

bool CCEaseElastic::initWithAction(CCActionInterval* inner, float period) {
    if (!CCActionEase::initWithAction(inner)) {
        return false;
    }
    m_fPeriod = period;
    return true;
}

// Same layout as for the rate eases: base payload first, then one int that becomes the period.
int CCEaseElastic::InputStream(app_ifstream& stream, int mode) {
    CCActionEase::InputStream(stream, mode);
    int period = 0;
    stream >> period;
    m_fPeriod = intToFloat(period);
    return 0;
}

CCEaseElasticIn* CCEaseElasticIn::create(CCActionInterval* inner, float period) {
    return makeEase<CCEaseElasticIn>(inner, period);
}
XAPPobject* CCEaseElasticIn::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseElasticIn>(zone, m_pInner, m_fPeriod);
}
// A sine wave whose amplitude doubles every 0.1 of t. The shift by p / 4 puts a crest at t = 1, so
// the curve arrives at 1. With period 0.3, t = 0.7 gives 0.125 and t = 0.85 about -0.354, which
// moves the inner action behind its start. The ends bypass the formula to stay exact.
void CCEaseElasticIn::update(float t) {
    float f = t;
    if (t != 0.0f && t != 1.0f) {
        float p = m_fPeriod;
        float u = t - 1.0f;
        f = exp2f(10.0f * u) * sinf((u - p / 4.0f) * -kTwoPi / p);
    }
    m_pInner->update(f);
}
CCActionInterval* CCEaseElasticIn::reverse() {
    return CCEaseElasticOut::create(ccReverseInterval(m_pInner), m_fPeriod);
}
CCAction* CCEaseElasticIn::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseElasticIn");
    return inner ? create(inner, m_fPeriod) : nullptr;
}

CCEaseElasticOut* CCEaseElasticOut::create(CCActionInterval* inner, float period) {
    return makeEase<CCEaseElasticOut>(inner, period);
}
XAPPobject* CCEaseElasticOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseElasticOut>(zone, m_pInner, m_fPeriod);
}
// The decaying mirror of the ease-in, swinging around 1: with period 0.3, t = 0.15 gives about
// 1.354 and t = 0.3 gives 0.875.
void CCEaseElasticOut::update(float t) {
    float f = t;
    if (t != 0.0f && t != 1.0f) {
        float p = m_fPeriod;
        f = exp2f(-10.0f * t) * sinf((t - p / 4.0f) * kTwoPi / p) + 1.0f;
    }
    m_pInner->update(f);
}
CCActionInterval* CCEaseElasticOut::reverse() {
    return CCEaseElasticIn::create(ccReverseInterval(m_pInner), m_fPeriod);
}
CCAction* CCEaseElasticOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseElasticOut");
    return inner ? create(inner, m_fPeriod) : nullptr;
}

CCEaseElasticInOut* CCEaseElasticInOut::create(CCActionInterval* inner, float period) {
    return makeEase<CCEaseElasticInOut>(inner, period);
}
XAPPobject* CCEaseElasticInOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseElasticInOut>(zone, m_pInner, m_fPeriod);
}
void CCEaseElasticInOut::update(float t) {
    float f = t;
    if (t != 0.0f && t != 1.0f) {
        // A zero period would be divided by below. The replacement is written to the member, so
        // copies and reverses made afterwards carry 0.45; until an update strictly between 0 and 1
        // has run, they still carry 0.
        if (m_fPeriod == 0.0f) {
            m_fPeriod = 0.45f;
        }
        float p = m_fPeriod;
        float u = t * 2.0f - 1.0f;
        // u runs from -1 to 1, growing swings before the middle and fading ones after it. Both
        // branches give 0.5 at u = 0, so there is no jump.
        if (u < 0.0f) {
            f = -0.5f * exp2f(10.0f * u) * sinf((u - p / 4.0f) * kTwoPi / p);
        } else {
            f = exp2f(-10.0f * u) * sinf((u - p / 4.0f) * kTwoPi / p) * 0.5f + 1.0f;
        }
    }
    m_pInner->update(f);
}
CCActionInterval* CCEaseElasticInOut::reverse() {
    return CCEaseElasticInOut::create(ccReverseInterval(m_pInner), m_fPeriod);
}
CCAction* CCEaseElasticInOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseElasticInOut");
    return inner ? create(inner, m_fPeriod) : nullptr;
}

// ---- bounce ----

float CCEaseBounce::bounceTime(float t) {
    // The thresholds are compared in double precision; the parabolas are single.
    double d = t;
    // Four arcs of the same steepness, 7.5625 being 2.75 squared, so the first one reaches exactly
    // 1 at t = 1 / 2.75.
    if (d < 1.0 / 2.75) {
        return 7.5625f * t * t;
    }
    if (d < 2.0 / 2.75) {
        // The subtracted value is the middle of the arc, here 1.5 / 2.75, and the added one its
        // lowest point. t = 0.5 gives about 0.766. The later arcs dip less, to 0.9375 and
        // 0.984375, and each returns to 1 at its end; constants and thresholds must change
        // together or the curve jumps.
        float v = t - 0.54545456f;
        return 7.5625f * v * v + 0.75f;
    }
    if (d < 2.5 / 2.75) {
        float v = t - 0.8181818f;
        return 7.5625f * v * v + 0.9375f;
    }
    float v = t - 0.95454544f;
    return 7.5625f * v * v + 0.984375f;
}

CCEaseBounceIn* CCEaseBounceIn::create(CCActionInterval* inner) {
    return makeEase<CCEaseBounceIn>(inner);
}
XAPPobject* CCEaseBounceIn::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseBounceIn>(zone, m_pInner);
}
// Runs the bounce backwards from the far end: t = 0.5 gives 1 - 0.766, about 0.234, so the small
// bounces come first.
void CCEaseBounceIn::update(float t) {
    m_pInner->update(1.0f - bounceTime(1.0f - t));
}
CCActionInterval* CCEaseBounceIn::reverse() {
    return CCEaseBounceOut::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseBounceIn::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseBounceIn");
    return inner ? create(inner) : nullptr;
}

CCEaseBounceOut* CCEaseBounceOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseBounceOut>(inner);
}
XAPPobject* CCEaseBounceOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseBounceOut>(zone, m_pInner);
}
void CCEaseBounceOut::update(float t) {
    m_pInner->update(bounceTime(t));
}
CCActionInterval* CCEaseBounceOut::reverse() {
    return CCEaseBounceIn::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseBounceOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseBounceOut");
    return inner ? create(inner) : nullptr;
}

CCEaseBounceInOut* CCEaseBounceInOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseBounceInOut>(inner);
}
XAPPobject* CCEaseBounceInOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseBounceInOut>(zone, m_pInner);
}
// The first half is the bounce-in at half size, the second the bounce-out at half size moved up by
// 0.5: t = 0.25 gives about 0.117 and t = 0.75 about 0.883.
void CCEaseBounceInOut::update(float t) {
    if (t < 0.5f) {
        m_pInner->update((1.0f - bounceTime(1.0f - t * 2.0f)) * 0.5f);
    } else {
        m_pInner->update(bounceTime(t * 2.0f - 1.0f) * 0.5f + 0.5f);
    }
}
CCActionInterval* CCEaseBounceInOut::reverse() {
    return CCEaseBounceInOut::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseBounceInOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseBounceInOut");
    return inner ? create(inner) : nullptr;
}

// ---- back ----

CCEaseBackIn* CCEaseBackIn::create(CCActionInterval* inner) {
    return makeEase<CCEaseBackIn>(inner);
}
XAPPobject* CCEaseBackIn::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseBackIn>(zone, m_pInner);
}
// Negative until t is about 0.63, with a low of about -0.1 near t = 0.42, so the inner action
// first pulls back. The two factors differ by 1, which makes the end exactly the full progress.
void CCEaseBackIn::update(float t) {
    m_pInner->update(t * t * (2.70158f * t - 1.70158f));
}
CCActionInterval* CCEaseBackIn::reverse() {
    return CCEaseBackOut::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseBackIn::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseBackIn");
    return inner ? create(inner) : nullptr;
}

CCEaseBackOut* CCEaseBackOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseBackOut>(inner);
}
XAPPobject* CCEaseBackOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseBackOut>(zone, m_pInner);
}
// The ease-in mirrored through u = t - 1, overshooting before it settles: t = 0.5 gives about
// 1.088.
void CCEaseBackOut::update(float t) {
    float u = t - 1.0f;
    m_pInner->update(u * u * (2.70158f * u + 1.70158f) + 1.0f);
}
CCActionInterval* CCEaseBackOut::reverse() {
    return CCEaseBackIn::create(ccReverseInterval(m_pInner));
}
CCAction* CCEaseBackOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseBackOut");
    return inner ? create(inner) : nullptr;
}

CCEaseBackInOut* CCEaseBackInOut::create(CCActionInterval* inner) {
    return makeEase<CCEaseBackInOut>(inner);
}
XAPPobject* CCEaseBackInOut::copyWithZone(CCZone* zone) {
    return copyShaped<CCEaseBackInOut>(zone, m_pInner);
}
void CCEaseBackInOut::update(float t) {
    // Overshoot 1.70158 x 1.525 = 2.5949094.
    float u = t * 2.0f;
    // At t = 0.25 this gives about -0.1 and at t = 0.75 the other branch about 1.1. The factors
    // again differ by 1, so both branches meet at 0.5; changing one constant alone would break the
    // join.
    if (u < 1.0f) {
        m_pInner->update(u * u * (3.5949094f * u - 2.5949094f) * 0.5f);
    } else {
        float w = u - 2.0f;
        m_pInner->update(w * w * (3.5949094f * w + 2.5949094f) * 0.5f + 1.0f);
    }
}
CCActionInterval* CCEaseBackInOut::reverse() {
    return CCEaseBackInOut::create(ccReverseInterval(m_pInner));
}
// As in the other eases, null here means that no inner action could be built from the child list.
CCAction* CCEaseBackInOut::getCCActionCopyByChilds() {
    CCActionInterval* inner = buildInner("CCEaseBackInOut");
    return inner ? create(inner) : nullptr;
}

} // namespace tessel
