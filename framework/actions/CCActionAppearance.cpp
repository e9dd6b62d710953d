/*
 * Drives a component's visibility, alpha or tint from the normalised time passed to update. The
 * actions that depend on the target's present state record it in startWithTarget, so that call has
 * to come before the first update; the plain fades record nothing and write alpha from the time
 * alone. Copies take over the settings but not the recorded state, which every start reads afresh.
 * InputStream fills a prototype through the same initWithDuration that the creators use, with the
 * duration read first.
 */
#include "CCActionAppearance.h"

#include <algorithm>
#include <cmath>

#include "Component.h"
#include "app_file.h"

namespace tessel {

namespace {

float readSeconds(app_ifstream& stream) {
    int ms = 0;
    stream >> ms;
    return CCAction::intToFloat(ms);
}

float clampAlpha(float alpha) {
    return std::min(1.0f, std::max(0.0f, alpha));
}

} // namespace

// ---- CCBlink ----

CCBlink* CCBlink::create(float duration, unsigned int blinks) {
    auto* action = new CCBlink();
    action->initWithDuration(duration, blinks);
    return action;
}

bool CCBlink::initWithDuration(float duration, unsigned int blinks) {
    CCActionInterval::initWithDuration(duration);
    m_uTimes = blinks;
    return true;
}

XAPPobject* CCBlink::copyWithZone(CCZone* zone) {
    CCZone own;
    CCBlink* copy = ccCopyObject<CCBlink>(zone, own);
    CCActionInterval::copyWithZone(zone);
    // m_bStartVisible is left out on purpose of the copy's setup: startWithTarget reads it from
    // whatever target the copy gets.
    copy->initWithDuration(m_fDuration, m_uTimes);
    return copy;
}

// Needs a non-null target, since its visibility is read at once.
void CCBlink::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    m_bStartVisible = target->isVisible();
}

// The restore has to precede the base stop, which forgets the target. A second stop then finds no
// target and changes nothing.
void CCBlink::stop() {
    if (m_pTarget) {
        m_pTarget->setVisible(m_bStartVisible);
    }
    CCActionInterval::stop();
}

void CCBlink::update(float t) {
    if (!m_pTarget || isDone()) {
        return;
    }
    if (m_uTimes == 0) {
        // No blink: an endless slice, so never in its visible half.
        m_pTarget->setVisible(false);
        return;
    }
    float slice = 1.0f / static_cast<float>(m_uTimes);
    // Each slice starts hidden and ends visible. With 4 blinks a slice is 0.25: t = 0.3 lies 0.05
    // into its slice, not past 0.125, so the target is hidden; t = 0.45 lies 0.2 into it, so the
    // target shows.
    m_pTarget->setVisible(fmodf(t, slice) > slice * 0.5f);
}

// Gives the same blink again, not a mirrored one: its slices start hidden too.
CCActionInterval* CCBlink::reverse() {
    return CCBlink::create(m_fDuration, m_uTimes);
}

int CCBlink::InputStream(app_ifstream& stream, int) {
    float duration = readSeconds(stream);
    int blinks = 0;
    stream >> blinks;
    initWithDuration(duration, static_cast<unsigned int>(blinks));
    return 0;
}

// ---- CCFadeIn ----

CCFadeIn* CCFadeIn::create(float duration) {
    auto* action = new CCFadeIn();
    action->initWithDuration(duration);
    return action;
}

XAPPobject* CCFadeIn::copyWithZone(CCZone* zone) {
    CCZone own;
    CCFadeIn* copy = ccCopyObject<CCFadeIn>(zone, own);
    CCActionInterval::copyWithZone(zone);
    return copy;
}

// The target's own alpha is ignored, so a half-transparent target jumps to 0 when the fade begins.
void CCFadeIn::update(float t) {
    if (m_pTarget) {
        m_pTarget->setAlpha(clampAlpha(t));
    }
}

CCActionInterval* CCFadeIn::reverse() {
    return CCFadeOut::create(m_fDuration);
}

int CCFadeIn::InputStream(app_ifstream& stream, int) {
    initWithDuration(readSeconds(stream));
    return 0;
}

// ---- CCFadeOut ----

CCFadeOut* CCFadeOut::create(float duration) {
    auto* action = new CCFadeOut();
    action->initWithDuration(duration);
    return action;
}

XAPPobject* CCFadeOut::copyWithZone(CCZone* zone) {
    CCZone own;
    CCFadeOut* copy = ccCopyObject<CCFadeOut>(zone, own);
    CCActionInterval::copyWithZone(zone);
    return copy;
}

// Mirrors CCFadeIn: the first update at t = 0 sets alpha to 1 whatever it was before.
void CCFadeOut::update(float t) {
    if (m_pTarget) {
        m_pTarget->setAlpha(clampAlpha(1.0f - t));
    }
}

CCActionInterval* CCFadeOut::reverse() {
    return CCFadeIn::create(m_fDuration);
}

int CCFadeOut::InputStream(app_ifstream& stream, int) {
    initWithDuration(readSeconds(stream));
    return 0;
}

// ---- CCFadeTo ----

CCFadeTo* CCFadeTo::create(float duration, float opacity) {
    auto* action = new CCFadeTo();
    action->initWithDuration(duration, opacity);
    return action;
}

bool CCFadeTo::initWithDuration(float duration, float opacity) {
    CCActionInterval::initWithDuration(duration);
    m_fToOpacity = opacity;
    return true;
}

XAPPobject* CCFadeTo::copyWithZone(CCZone* zone) {
    CCZone own;
    CCFadeTo* copy = ccCopyObject<CCFadeTo>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_fToOpacity);
    return copy;
}

// Reading alpha here rather than at creation lets the fade continue from where an earlier action
// in a sequence left the target.
void CCFadeTo::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    m_fFromOpacity = target->getAlpha();
}

void CCFadeTo::update(float t) {
    if (m_pTarget) {
        // From 0.2 to 1.0, t = 0.5 gives 0.2 + 0.5 * 0.8 = 0.6.
        m_pTarget->setAlpha(clampAlpha(m_fFromOpacity + t * (m_fToOpacity - m_fFromOpacity)));
    }
}

int CCFadeTo::InputStream(app_ifstream& stream, int) {
    float duration = readSeconds(stream);
    int opacity = 0;
    stream >> opacity;
    // The clamp works on the integer, so a stream value of 5 becomes 1 and -3 becomes 0.
    initWithDuration(duration, static_cast<float>(std::min(1, std::max(0, opacity))));
    return 0;
}

// ---- CCTintTo ----

CCTintTo* CCTintTo::create(float duration, unsigned char red, unsigned char green, unsigned char blue) {
    auto* action = new CCTintTo();
    action->initWithDuration(duration, red, green, blue);
    return action;
}

bool CCTintTo::initWithDuration(float duration, unsigned char red, unsigned char green, unsigned char blue) {
    CCActionInterval::initWithDuration(duration);
    m_ucToR = red;
    m_ucToG = green;
    m_ucToB = blue;
    return true;
}

XAPPobject* CCTintTo::copyWithZone(CCZone* zone) {
    CCZone own;
    CCTintTo* copy = ccCopyObject<CCTintTo>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithDuration(m_fDuration, m_ucToR, m_ucToG, m_ucToB);
    return copy;
}

void CCTintTo::startWithTarget(Component* target) {
    CCActionInterval::startWithTarget(target);
    // The colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; each
    // cast keeps one byte, and the top byte is not read.
    uint32_t tint = target->m_nTintColor;
    m_ucFromR = static_cast<unsigned char>(tint >> 16);
    m_ucFromG = static_cast<unsigned char>(tint >> 8);
    m_ucFromB = static_cast<unsigned char>(tint);
}

void CCTintTo::update(float t) {
    if (!m_pTarget) {
        return;
    }
    auto channel = [t](unsigned char from, unsigned char to) {
        // The difference is taken in int, so it may be negative: from 200 to 100 at t = 0.5 gives
        // 200 - 50 = 150. The cast drops the fraction.
        int c = static_cast<int>(from + t * static_cast<float>(to - from));
        return static_cast<uint32_t>(c) & 0xFFu;
    };
    // Eased times may push a channel outside 0..255; only its low byte is kept.
    m_pTarget->m_nTintColor = 0xFF000000u | channel(m_ucFromR, m_ucToR) << 16 | channel(m_ucFromG, m_ucToG) << 8 |
                              channel(m_ucFromB, m_ucToB);
}

} // namespace tessel
