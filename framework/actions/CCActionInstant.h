// Instant actions: no duration; their whole work happens in update(1) at their
// first step, and they are done at once. These four set a property of the
// component they run on; the callback actions are in CCActionCallFunc.h.
#pragma once

#include "CCAction.h"
#include "ogeometry.h"

namespace tessel {

class CCActionInstant : public CCFiniteTimeAction {
public:
    XAPPobject* copyWithZone(CCZone* zone) override;
    bool isDone() override;
    // update(1).
    void step(float dt) override;
    void update(float t) override;
    // A copy.
    CCFiniteTimeAction* reverse() override;
    // Nothing follows the type code (CCPlace reads its position).
    int InputStream(app_ifstream& stream, int mode) override;
};

class CCShow : public CCActionInstant {
public:
    static CCShow* create();
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCHide : public CCActionInstant {
public:
    static CCHide* create();
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCFiniteTimeAction* reverse() override;
};

class CCToggleVisibility : public CCActionInstant {
public:
    static CCToggleVisibility* create();
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
};

class CCPlace : public CCActionInstant {
public:
    static CCPlace* create(const opoint& position);
    bool initWithPosition(const opoint& position);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    // int32 x and y in thousandths; the integer part of each.
    int InputStream(app_ifstream& stream, int mode) override;

    opoint m_ptPosition;
};

} // namespace tessel
