// CCAppendAction: an instant step of a sequence that attaches a component to a
// parent at a position, as a plain child or on the parent's pop-up layer. Its
// reverse is the matching CCRemoveAction. Neither component is owned: one
// deleted before the step is skipped. Main thread only.
#pragma once

#include "CCActionCallFunc.h"
#include "CCActionInstant.h"
#include "ogeometry.h"

namespace tessel {

class CCAppendAction : public CCActionInstant {
public:
    CCAppendAction();
    ~CCAppendAction() override;

    // A new action (count 0).
    static CCAppendAction* create(Component* parent, Component* child, opoint pos, bool asPopup);
    bool initWithChild(Component* parent, Component* child, opoint pos, bool asPopup);

    XAPPobject* copyWithZone(CCZone* zone) override;
    // Places the child, then attaches it to the parent (a pop-up added on top).
    void update(float t) override;
    // CCRemoveAction::create(parent, child, false, asPopup).
    CCFiniteTimeAction* reverse() override;

    Component* m_pParent;
    Component* m_pChild;
    opoint m_ptPosition;
    bool m_bAsPopup;

private:
    CCHeldObject m_parent; // liveness of m_pParent
    CCHeldObject m_child;  // liveness of m_pChild
};

} // namespace tessel
