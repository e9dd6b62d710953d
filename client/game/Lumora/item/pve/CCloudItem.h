// CCloudItem: one cloud of the elite stage circle. It turns about its rotation
// centre by its own speed (degrees per 0.05 s tick on the shared scheduler)
// while it drifts, and by whatever the circle turns. Angles stay within one
// turn. Main thread only.
#pragma once

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CAction;

class CCloudItem : public Component {
public:
    static constexpr float kTickSeconds = 0.05f;

    // The radius does not affect drawing.
    CCloudItem(opoint& centre, float radius, float angle);
    // Destroys the picture and unschedules the cloud.
    ~CCloudItem() override;

    void setMoveSpeed(float speed) { m_fMoveSpeed = speed; }
    // The cloud draws a reset copy of action, at (0, 0), and takes its size.
    void setCloudAction(CAction* action);
    void cloudMove();
    void cloudStop();
    void updateDegree(float degrees);
    void cloudMoveCallback(float dt);

    // angle less whole turns, toward zero.
    static float reduceAngle(float angle);

    opoint m_stCenter;
    float m_fAngle;
    float m_fMoveSpeed = 0.0f;
    bool m_bMoving = false;
    CAction* m_pCloudAction = nullptr;
};

} // namespace tessel
