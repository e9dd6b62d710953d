// Ease actions: wrappers that change the pace of one inner interval action.
// The wrapper keeps its own elapsed time and, on every update, passes the inner
// action a reshaped time f(t) (not clamped: back and elastic shapes overshoot).
// Single precision throughout, as the curves were tuned.
//
// Shaped classes build their copies without the parent level of the copy
// protocol, so a copy has tag -1; only the plain CCActionEase copies the tag.
#pragma once

#include "CCActionInterval.h"

namespace tessel {

class CCActionEase : public CCActionInterval {
public:
    CCActionEase();
    ~CCActionEase() override;

    // f(t) = t. inner must be non-null; it is retained.
    static CCActionEase* create(CCActionInterval* inner);
    bool initWithAction(CCActionInterval* inner);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;

    CCActionInterval* getInnerAction() const { return m_pInner; }

    CCActionInterval* m_pInner;

protected:
    // The first stream child built as an interval: null without children, and
    // null with the log line when it builds into nothing or into another kind.
    CCActionInterval* buildInner(const char* className);
};

// Power curves; the stream payload adds the rate in thousandths.
class CCEaseRateAction : public CCActionEase {
public:
    bool initWithAction(CCActionInterval* inner, float rate);
    int InputStream(app_ifstream& stream, int mode) override;

    float getRate() const { return m_fRate; }

    float m_fRate = 0.0f;
};

class CCEaseIn : public CCEaseRateAction {
public:
    static CCEaseIn* create(CCActionInterval* inner, float rate);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseOut : public CCEaseRateAction {
public:
    static CCEaseOut* create(CCActionInterval* inner, float rate);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseInOut : public CCEaseRateAction {
public:
    static CCEaseInOut* create(CCActionInterval* inner, float rate);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseExponentialIn : public CCActionEase {
public:
    static CCEaseExponentialIn* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseExponentialOut : public CCActionEase {
public:
    static CCEaseExponentialOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseExponentialInOut : public CCActionEase {
public:
    static CCEaseExponentialInOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseSineIn : public CCActionEase {
public:
    static CCEaseSineIn* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseSineOut : public CCActionEase {
public:
    static CCEaseSineOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseSineInOut : public CCActionEase {
public:
    static CCEaseSineInOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

// Elastic curves with a period; the stream payload adds the period in thousandths.
class CCEaseElastic : public CCActionEase {
public:
    bool initWithAction(CCActionInterval* inner, float period);
    int InputStream(app_ifstream& stream, int mode) override;

    float getPeriod() const { return m_fPeriod; }

    float m_fPeriod = 0.3f;
};

class CCEaseElasticIn : public CCEaseElastic {
public:
    static CCEaseElasticIn* create(CCActionInterval* inner, float period);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseElasticOut : public CCEaseElastic {
public:
    static CCEaseElasticOut* create(CCActionInterval* inner, float period);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

// A period of 0 is replaced by 0.45 (and kept) the first time it is used.
class CCEaseElasticInOut : public CCEaseElastic {
public:
    static CCEaseElasticInOut* create(CCActionInterval* inner, float period);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseBounce : public CCActionEase {
public:
    // The bounce curve b(t): four parabolas ending at 1.
    static float bounceTime(float t);
};

class CCEaseBounceIn : public CCEaseBounce {
public:
    static CCEaseBounceIn* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseBounceOut : public CCEaseBounce {
public:
    static CCEaseBounceOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseBounceInOut : public CCEaseBounce {
public:
    static CCEaseBounceInOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

// Back curves: the inner action first moves a little the other way (overshoot 1.70158).
class CCEaseBackIn : public CCActionEase {
public:
    static CCEaseBackIn* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseBackOut : public CCActionEase {
public:
    static CCEaseBackOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

class CCEaseBackInOut : public CCActionEase {
public:
    static CCEaseBackInOut* create(CCActionInterval* inner);
    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    CCAction* getCCActionCopyByChilds() override;
};

} // namespace tessel
