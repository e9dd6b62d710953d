/*
 * Keeps one angle and sets the component's rotation to its negative after each change, whether by
 * the timer or by updateDegree. The timer is scheduled paused; cloudMove resumes it and cloudStop
 * pauses it, while updateDegree works in both states.
 */
#include "CCloudItem.h"

#include <climits>
#include <cmath>

#include "CAction.h"

namespace tessel {

CCloudItem::CCloudItem(opoint& centre, float radius, float angle) : m_stCenter(centre), m_fAngle(reduceAngle(angle)) {
    (void)radius;
    setRotateCenter(centre.x, centre.y);
    getScheduler()->scheduleSelector(schedule_selector(CCloudItem::cloudMoveCallback), this, kTickSeconds,
                                     kCCRepeatForever, 0.0f, true);
}

CCloudItem::~CCloudItem() {
    getScheduler()->unscheduleAllForTarget(this);
    if (m_pCloudAction != nullptr) {
        remove(m_pCloudAction);
        delete m_pCloudAction;
        m_pCloudAction = nullptr;
    }
}

// 730 becomes 10 and -730 becomes -10, while exactly 360 or -360 stays as it is.
float CCloudItem::reduceAngle(float angle) {
    if (angle > 360.0f || angle < -360.0f)
        angle -= std::trunc(angle / 360.0f) * 360.0f;
    return angle;
}

void CCloudItem::setCloudAction(CAction* action) {
    if (m_pCloudAction != nullptr) {
        remove(m_pCloudAction);
        delete m_pCloudAction;
        m_pCloudAction = nullptr;
    }
    // Null leaves the cloud without a picture and with its former size.
    if (action == nullptr)
        return;
    auto* copy = new CAction(nullptr);
    copy->CopyFrom(action);
    copy->resetAction();
    copy->setPosition(0, 0);
    setSize(copy->getWidth(), copy->getHeight());
    m_pCloudAction = copy;
    append(copy);
}

// The step does not depend on the time passed: each call turns the cloud by m_fMoveSpeed degrees.
void CCloudItem::cloudMoveCallback(float dt) {
    (void)dt;
    m_fAngle = reduceAngle(m_fAngle + m_fMoveSpeed);
    setRotateAngle(-m_fAngle);
}

void CCloudItem::cloudMove() {
    m_bMoving = true;
    setRotateAngle(-m_fAngle);
    getScheduler()->resumeTarget(this);
}

void CCloudItem::cloudStop() {
    m_bMoving = false;
    getScheduler()->pauseTarget(this);
}

void CCloudItem::updateDegree(float degrees) {
    m_fAngle = reduceAngle(m_fAngle + degrees);
    setRotateAngle(-m_fAngle);
}

} // namespace tessel
