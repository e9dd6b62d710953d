/*
 * Detaches a component from its parent once, either when update() runs or, failing that, when the
 * action is destroyed. m_bDone records which of the two applies, and detach() serves both paths.
 * Deleting the child is left to the destructor, so it comes after the step and not during it.
 */
#include "CCRemoveAction.h"

#include "CCAppendAction.h"
#include "Component.h"

namespace tessel {

CCRemoveAction::CCRemoveAction()
    : m_pParent(nullptr), m_pChild(nullptr), m_bDeleteChild(false), m_bAsPopup(false), m_bDone(false) {}

CCRemoveAction::~CCRemoveAction() {
    // Skipped once the step has run, so a child attached again since then stays attached.
    if (!m_bDone) {
        detach();
    }
    // Read before the holds are dropped, as the delete below still needs it. It is null for a
    // child already deleted, and deleting null does nothing.
    auto* child = static_cast<Component*>(m_child.live());
    m_parent.drop();
    m_child.drop();
    if (m_bDeleteChild) {
        delete child;
    }
}

CCRemoveAction* CCRemoveAction::create(Component* parent, Component* child, bool deleteChild, bool asPopup) {
    auto* action = new CCRemoveAction();
    action->initWithChild(parent, child, deleteChild, asPopup);
    return action;
}

bool CCRemoveAction::initWithChild(Component* parent, Component* child, bool deleteChild, bool asPopup) {
    m_parent.hold(parent);
    m_child.hold(child);
    m_pParent = parent;
    m_pChild = child;
    m_bDeleteChild = deleteChild;
    m_bAsPopup = asPopup;
    m_bDone = false;
    return true;
}

XAPPobject* CCRemoveAction::copyWithZone(CCZone* zone) {
    CCZone own;
    CCRemoveAction* copy = ccCopyObject<CCRemoveAction>(zone, own);
    CCActionInstant::copyWithZone(zone);
    // The copy starts with m_bDone false, so it detaches the child on its own account.
    copy->initWithChild(static_cast<Component*>(m_parent.live()), static_cast<Component*>(m_child.live()), false,
                        m_bAsPopup);
    return copy;
}

void CCRemoveAction::detach() {
    auto* parent = static_cast<Component*>(m_parent.live());
    auto* child = static_cast<Component*>(m_child.live());
    if (parent == nullptr || child == nullptr) {
        return;
    }
    if (m_bAsPopup) {
        parent->removePopComponent(child);
    } else {
        parent->remove(child);
    }
}

void CCRemoveAction::update(float) {
    detach();
    m_bDone = true;
}

CCFiniteTimeAction* CCRemoveAction::reverse() {
    return CCAppendAction::create(static_cast<Component*>(m_parent.live()), static_cast<Component*>(m_child.live()),
                                  opoint(0, 0), m_bAsPopup);
}

} // namespace tessel
