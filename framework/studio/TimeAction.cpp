#include "TimeAction.h"

#include "CAction.h"
#include "Component.h"

namespace tessel {

TimeAction::TimeAction() : m_bDetach(false), m_pPosition(nullptr), m_pContainer(nullptr), m_pChild(nullptr) {}

TimeAction::~TimeAction() {
    if (m_pContainer && m_bDetach) {
        m_pContainer->remove(m_pChild);
        delete m_pChild;
    }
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
    m_pContainer = container;
    m_pChild = child;
    m_bDetach = detach;
    delete m_pPosition;
    m_pPosition = position ? new opoint(*position) : nullptr;
    return true;
}

void TimeAction::startWithTarget(Component* target) {
    if (!target) {
        return;
    }
    CCActionInterval::startWithTarget(target);
    if (m_pChild) {
        if (m_pPosition) {
            m_pChild->setPosition(m_pPosition->x, m_pPosition->y);
        } else {
            int w = m_pChild->getWidth();
            int h = m_pChild->getHeight();
            if (CAction* action = dynamic_cast<CAction*>(m_pChild)) {
                const orect r = action->getActionRect();
                w = r.getw();
                h = r.geth();
            }
            m_pChild->setPosition(target->getX() + (target->getWidth() - w) / 2,
                                  target->getY() + (target->getHeight() - h) / 2);
        }
    }
    if (m_pContainer) {
        m_pContainer->append(m_pChild);
    }
}

void TimeAction::update(float) {}

void TimeAction::stop() {
    if (m_pContainer && m_bDetach) {
        m_pContainer->remove(m_pChild);
    }
    CCActionInterval::stop();
}

} // namespace tessel
