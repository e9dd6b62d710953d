/*
 * Runs actions that finish in a single step: step forwards to the virtual update, and isDone is
 * true from the start, so CCActionManager stops and removes the action right after that step.
 * Subclasses put their effect on m_pTarget in update, so a target has to be set before the first
 * step. Copying goes level by level, with each class calling its parent's copyWithZone.
 */
#include "CCActionInstant.h"

#include "Component.h"
#include "app_file.h"

namespace tessel {

// ---- CCActionInstant ----

XAPPobject* CCActionInstant::copyWithZone(CCZone* zone) {
    CCZone own;
    CCActionInstant* copy = ccCopyObject<CCActionInstant>(zone, own);
    CCFiniteTimeAction::copyWithZone(zone);
    return copy;
}

bool CCActionInstant::isDone() {
    return true;
}

void CCActionInstant::step(float) {
    // The frame delta is ignored; the action goes straight to the end of its range.
    update(1.0f);
}

void CCActionInstant::update(float) {}

CCFiniteTimeAction* CCActionInstant::reverse() {
    // CCToggleVisibility inherits this, and its copy undoes the first toggle by toggling again. A
    // reversed CCPlace sets the same position once more, not the earlier one.
    return static_cast<CCFiniteTimeAction*>(copy());
}

int CCActionInstant::InputStream(app_ifstream&, int) {
    return 0;
}

// ---- CCShow, CCHide, CCToggleVisibility ----

CCShow* CCShow::create() {
    return new CCShow();
}

XAPPobject* CCShow::copyWithZone(CCZone* zone) {
    CCZone own;
    CCShow* copy = ccCopyObject<CCShow>(zone, own);
    CCActionInstant::copyWithZone(zone);
    return copy;
}

void CCShow::update(float) {
    m_pTarget->setVisible(true);
}

CCFiniteTimeAction* CCShow::reverse() {
    // A fresh object: nothing of this action, such as its tag, is carried over.
    return CCHide::create();
}

CCHide* CCHide::create() {
    return new CCHide();
}

XAPPobject* CCHide::copyWithZone(CCZone* zone) {
    CCZone own;
    CCHide* copy = ccCopyObject<CCHide>(zone, own);
    CCActionInstant::copyWithZone(zone);
    return copy;
}

void CCHide::update(float) {
    m_pTarget->setVisible(false);
}

CCFiniteTimeAction* CCHide::reverse() {
    return CCShow::create();
}

CCToggleVisibility* CCToggleVisibility::create() {
    return new CCToggleVisibility();
}

XAPPobject* CCToggleVisibility::copyWithZone(CCZone* zone) {
    CCZone own;
    CCToggleVisibility* copy = ccCopyObject<CCToggleVisibility>(zone, own);
    CCActionInstant::copyWithZone(zone);
    return copy;
}

void CCToggleVisibility::update(float) {
    m_pTarget->setVisible(!m_pTarget->isVisible());
}

// ---- CCPlace ----

CCPlace* CCPlace::create(const opoint& position) {
    auto* place = new CCPlace();
    place->initWithPosition(position);
    return place;
}

bool CCPlace::initWithPosition(const opoint& position) {
    m_ptPosition = position;
    return true;
}

XAPPobject* CCPlace::copyWithZone(CCZone* zone) {
    CCZone own;
    CCPlace* copy = ccCopyObject<CCPlace>(zone, own);
    CCActionInstant::copyWithZone(zone);
    // The parent levels do not know the position, so it is set here.
    copy->initWithPosition(m_ptPosition);
    return copy;
}

void CCPlace::update(float) {
    m_pTarget->setPosition(m_ptPosition.x, m_ptPosition.y);
}

int CCPlace::InputStream(app_ifstream& stream, int) {
    int x = 0;
    int y = 0;
    stream >> x >> y;
    // The cast truncates toward zero: 12750 gives 12 and -1500 gives -1.
    m_ptPosition.setxy(static_cast<int>(intToFloat(x)), static_cast<int>(intToFloat(y)));
    return 0;
}

} // namespace tessel
