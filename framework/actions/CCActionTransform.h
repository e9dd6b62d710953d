// Rotation and scale actions. Angles are float degrees, written as whole
// degrees; scales are float factors. The centre factors are shares of the
// target's width and height (0.5 is the middle); 0 and 0 leave the target's
// own rotation or scale centre alone.
#pragma once

#include "CCActionInterval.h"

namespace tessel {

// Turns to an angle the shorter way round.
class CCRotateTo : public CCActionInterval {
public:
    static CCRotateTo* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void update(float t) override;
    // int32 ms, angle in thousandths; centre factors 0.5.
    int InputStream(app_ifstream& stream, int mode) override;

    float m_fDstAngle = 0.0f;
    float m_fStartAngle = 0.0f;
    float m_fDiffAngle = 0.0f;
    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
};

class CCRotateBy : public CCActionInterval {
public:
    static CCRotateBy* create(float duration, float angle);
    bool initWithDuration(float duration, float angle);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    // int32 ms, angle in thousandths; centre factors 0.5.
    int InputStream(app_ifstream& stream, int mode) override;

    float m_fAngle = 0.0f;
    float m_fStartAngle = 0.0f;
    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
};

class CCScaleTo : public CCActionInterval {
public:
    static CCScaleTo* create(float duration, float scale);
    static CCScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void update(float t) override;
    // int32 ms, scale x and y in thousandths; centre factors 0.5.
    int InputStream(app_ifstream& stream, int mode) override;

    float m_fStartScaleX = 1.0f;
    float m_fStartScaleY = 1.0f;
    float m_fEndScaleX = 1.0f;
    float m_fEndScaleY = 1.0f;
    float m_fDeltaX = 0.0f;
    float m_fDeltaY = 0.0f;
    float m_fCenterX = 0.0f;
    float m_fCenterY = 0.0f;
};

// Multiplies the scale the target has at start by the factors.
class CCScaleBy : public CCScaleTo {
public:
    static CCScaleBy* create(float duration, float scale);
    static CCScaleBy* create(float duration, float scaleX, float scaleY);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    CCActionInterval* reverse() override;
};

} // namespace tessel
