/*
 * The action holds its container and child through ids and asks for the live object before each
 * use, because their owner may delete either while it runs. initWithDuration records them,
 * startWithTarget places and appends the child, and stop takes it out again if m_bDetach is set.
 * Deleting the child is left to the destructor.
 */
#include "TimeAction.h"

#include "CAction.h"
#include "Component.h"

namespace tessel {

TimeAction::TimeAction() : m_bDetach(false), m_pPosition(nullptr), m_pContainer(nullptr), m_pChild(nullptr) {}

TimeAction::~TimeAction() {
    // Without a container m_bDetach has no effect, and the child is not deleted here.
    if (m_pContainer && m_bDetach) {
        Component* container = liveContainer();
        Component* child = liveChild();
        if (container && child) {
            container->remove(child);
        }
        // Still ours even when the container went first; not when its owner deleted it.
        delete child;
    }
    m_container.drop();
    m_child.drop();
    delete m_pPosition;
}

TimeAction* TimeAction::create(float duration, Component* container, Component* child, opoint* position,
                               bool detach) {
    TimeAction* action = new TimeAction();
    action->initWithDuration(duration, container, child, position, detach);
    return action;
}

bool TimeAction::initWithDuration(float duration, Component* container, Component* child, opoint* position,
                                  bool detach) {
    CCActionInterval::initWithDuration(duration);
    m_container.hold(container);
    m_child.hold(child);
    m_pContainer = container;
    m_pChild = child;
    m_bDetach = detach;
    // Frees the copy of an earlier call, so the action can be initialised again without leaking
    // it.
    delete m_pPosition;
    m_pPosition = position ? new opoint(*position) : nullptr;
    return true;
}

Component* TimeAction::liveContainer() const {
    return static_cast<Component*>(m_container.live());
}

Component* TimeAction::liveChild() const {
    return static_cast<Component*>(m_child.live());
}

void TimeAction::startWithTarget(Component* target) {
    if (!target) {
        return;
    }
    CCActionInterval::startWithTarget(target);
    Component* child = liveChild();
    if (child) {
        if (m_pPosition) {
            child->setPosition(m_pPosition->x, m_pPosition->y);
        } else {
            int w = child->getWidth();
            int h = child->getHeight();
            // A CAction is centred by its action rectangle instead of its component size.
            if (CAction* action = dynamic_cast<CAction*>(child)) {
                const orect r = action->getActionRect();
                w = r.getw();
                h = r.geth();
            }
            // A child 60 wide over a target at x 40 and 100 wide lands at 40 + (100 - 60) / 2 =
            // 60.
            child->setPosition(target->getX() + (target->getWidth() - w) / 2,
                               target->getY() + (target->getHeight() - h) / 2);
        }
    }
    if (Component* container = liveContainer()) {
        container->append(child);
    }
}

void TimeAction::update(float) {}

// Only takes the child out; it still exists afterwards, so the action can be started again.
void TimeAction::stop() {
    if (m_pContainer && m_bDetach) {
        Component* container = liveContainer();
        Component* child = liveChild();
        if (container && child) {
            container->remove(child);
        }
    }
    CCActionInterval::stop();
}

} // namespace tessel
