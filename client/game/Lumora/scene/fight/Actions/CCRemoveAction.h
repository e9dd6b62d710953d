// CCRemoveAction: an instant step of a sequence that detaches a component from
// its parent (its children or its pop-up layer) and, when asked, deletes it.
// Cut short before its step (the sequence stopped and released), it still
// detaches the child when it is destroyed, so nothing stays attached that the
// sequence meant to take away; the deletion, when asked for, always happens
// then. A parent or child deleted by its owner first is never touched. Main
// thread only.
#pragma once

#include "CCActionCallFunc.h"
#include "CCActionInstant.h"

namespace tessel {

class CCRemoveAction : public CCActionInstant {
public:
    CCRemoveAction();
    ~CCRemoveAction() override;

    // A new action (count 0).
    static CCRemoveAction* create(Component* parent, Component* child, bool deleteChild, bool asPopup);
    bool initWithChild(Component* parent, Component* child, bool deleteChild, bool asPopup);

    // A copy never deletes the child: one owner of it is enough.
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    // CCAppendAction::create(parent, child, (0, 0), asPopup).
    CCFiniteTimeAction* reverse() override;

    Component* m_pParent;
    Component* m_pChild;
    bool m_bDeleteChild;
    bool m_bAsPopup;
    bool m_bDone;

private:
    void detach();

    CCHeldObject m_parent; // liveness of m_pParent
    CCHeldObject m_child;  // liveness of m_pChild
};

} // namespace tessel
