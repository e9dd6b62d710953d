/*
 * Turns the interval's progress t into a fraction v of a pixel length and writes it to the held
 * component as a width or height, plus a clip start for the two directions that need one. The node
 * that runs the action supplies only the timing; update() writes to the component held since
 * initWithTarget().
 */
#include "CCMaskResizeAction.h"

#include <cmath>

#include "Component.h"

namespace tessel {

namespace {

// The fractions arrive as floats, so a length that should come out whole (215 x
// 0.4) may sit a hair below it; snapping to thousandths of a pixel before the
// truncation keeps it whole without rounding real fractions up.
int truncatePixels(double value) {
    // 85.99999 becomes 86000 thousandths and gives 86, where a bare truncation would give 85; 85.9
    // still gives 85.
    return static_cast<int>(std::trunc(std::round(value * 1000.0) / 1000.0));
}

} // namespace

CCMaskResizeAction::CCMaskResizeAction()
    : m_pResizeTarget(nullptr), m_fFrom(0.0f), m_fTo(0.0f), m_nLength(0), m_eDir(MASK_CLIP_KEEP_RIGHT) {}

CCMaskResizeAction::~CCMaskResizeAction() {
    m_target.drop();
}

CCMaskResizeAction* CCMaskResizeAction::create(float duration, Component* target, float from, float to, int length,
                                               MaskClipDir dir) {
    auto* action = new CCMaskResizeAction();
    action->initWithTarget(duration, target, from, to, length, dir);
    return action;
}

bool CCMaskResizeAction::initWithTarget(float duration, Component* target, float from, float to, int length,
                                        MaskClipDir dir) {
    initWithDuration(duration);
    m_target.hold(target);
    m_pResizeTarget = target;
    m_fFrom = from;
    m_fTo = to;
    m_nLength = length;
    m_eDir = dir;
    if (target != nullptr) {
        // Clipping goes on here, not in startWithTarget(), so a step still waiting in a sequence
        // already has a clipped target.
        target->setClipRectSetting(true);
    }
    return true;
}

XAPPobject* CCMaskResizeAction::copyWithZone(CCZone* zone) {
    CCZone own;
    CCMaskResizeAction* copy = ccCopyObject<CCMaskResizeAction>(zone, own);
    CCActionInterval::copyWithZone(zone);
    copy->initWithTarget(m_fDuration, static_cast<Component*>(m_target.live()), m_fFrom, m_fTo, m_nLength, m_eDir);
    return copy;
}

void CCMaskResizeAction::startWithTarget(Component* node) {
    if (node == nullptr) {
        return;
    }
    CCActionInterval::startWithTarget(node);
}

void CCMaskResizeAction::update(float t) {
    auto* target = static_cast<Component*>(m_target.live());
    if (target == nullptr) {
        return;
    }
    // from and to are fractions of m_nLength: from 0 to 0.75 at t = 0.5 gives v = 0.375.
    const float v = m_fFrom + t * (m_fTo - m_fFrom);
    // Clip starts in double precision, sizes in single precision.
    const double hidden = static_cast<double>(m_nLength) * (1.0 - static_cast<double>(v));
    const int shown = truncatePixels(static_cast<float>(m_nLength) * v);
    switch (m_eDir) {
    // Start and width move together so that their sum stays at the full length: 215 at v = 0.4
    // gives start 129 and width 86. The start on the other axis is reset to 0.
    case MASK_CLIP_KEEP_RIGHT:
        target->setClipRectStartXY(truncatePixels(hidden), 0);
        target->setWidth(shown);
        break;
    // The clip start is left as the caller set it.
    case MASK_CLIP_KEEP_LEFT:
        target->setWidth(shown);
        break;
    case MASK_CLIP_KEEP_TOP:
        target->setHeight(shown);
        break;
    case MASK_CLIP_KEEP_BOTTOM:
        target->setClipRectStartXY(0, truncatePixels(hidden));
        target->setHeight(shown);
        break;
    default:
        break;
    }
}

} // namespace tessel
