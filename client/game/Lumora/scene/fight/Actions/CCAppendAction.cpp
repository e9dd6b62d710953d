/*
 * Holds both components from initWithChild() on and joins them when update() runs. create(),
 * copyWithZone() and initWithChild() fill the same fields, while update(), copyWithZone() and
 * reverse() read the components through the holds instead of the raw pointers, because either one
 * may be deleted before the step is reached.
 */
#include "CCAppendAction.h"

#include "CCRemoveAction.h"
#include "Component.h"

namespace tessel {

CCAppendAction::CCAppendAction() : m_pParent(nullptr), m_pChild(nullptr), m_ptPosition(0, 0), m_bAsPopup(false) {}

CCAppendAction::~CCAppendAction() {
    m_parent.drop();
    m_child.drop();
}

CCAppendAction* CCAppendAction::create(Component* parent, Component* child, opoint pos, bool asPopup) {
    auto* action = new CCAppendAction();
    action->initWithChild(parent, child, pos, asPopup);
    return action;
}

bool CCAppendAction::initWithChild(Component* parent, Component* child, opoint pos, bool asPopup) {
    m_parent.hold(parent);
    m_child.hold(child);
    m_pParent = parent;
    m_pChild = child;
    m_ptPosition = pos;
    m_bAsPopup = asPopup;
    return true;
}

XAPPobject* CCAppendAction::copyWithZone(CCZone* zone) {
    CCZone own;
    CCAppendAction* copy = ccCopyObject<CCAppendAction>(zone, own);
    CCActionInstant::copyWithZone(zone);
    copy->initWithChild(static_cast<Component*>(m_parent.live()), static_cast<Component*>(m_child.live()), m_ptPosition,
                        m_bAsPopup);
    return copy;
}

void CCAppendAction::update(float) {
    // A missing child ends the step at once. A missing parent is checked only after the move, so
    // the child still takes its new position.
    auto* child = static_cast<Component*>(m_child.live());
    if (child == nullptr) {
        return;
    }
    child->setPosition(m_ptPosition.x, m_ptPosition.y);
    auto* parent = static_cast<Component*>(m_parent.live());
    if (parent == nullptr) {
        return;
    }
    if (m_bAsPopup) {
        parent->addPopComponent(child, true);
    } else {
        parent->append(child);
    }
}

CCFiniteTimeAction* CCAppendAction::reverse() {
    // The reverse is told not to delete the child. It carries no position either, so reversing
    // twice gives (0, 0).
    return CCRemoveAction::create(static_cast<Component*>(m_parent.live()), static_cast<Component*>(m_child.live()),
                                  false, m_bAsPopup);
}

} // namespace tessel
