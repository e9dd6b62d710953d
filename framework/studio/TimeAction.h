// TimeAction: an interval action that shows a component for its duration.
// On start it places the child at a given position, or centred over the
// target, and appends it to a container; on stop it can take the child out
// again, and then the action also deletes the child when it is released.
// Game code runs a studio animation over a figure this way, usually as the
// first part of a sequence whose callback runs when the effect has ended.
//
// Components are not counted, so the action cannot keep its container or child
// alive: it remembers their ids and leaves alone whichever its owner deleted.
#pragma once

#include "CCActionCallFunc.h"
#include "CCActionInterval.h"
#include "ogeometry.h"

namespace tessel {

class TimeAction : public CCActionInterval {
public:
    TimeAction();
    // With detach: removes the child from the container and deletes it.
    ~TimeAction() override;

    // A new action (count 0); position is copied when given, null means centred over the target.
    static TimeAction* create(float duration, Component* container, Component* child, opoint* position, bool detach);
    bool initWithDuration(float duration, Component* container, Component* child, opoint* position, bool detach);

    void startWithTarget(Component* target) override;
    void stop() override;
    // Changes nothing: the action only waits for its duration.
    void update(float t) override;

    bool m_bDetach;
    opoint* m_pPosition;
    Component* m_pContainer;
    Component* m_pChild;

private:
    // The container and child while they live; null once deleted or when none was given.
    Component* liveContainer() const;
    Component* liveChild() const;

    CCHeldObject m_container; // liveness of m_pContainer
    CCHeldObject m_child;     // liveness of m_pChild
};

} // namespace tessel
