// Composite actions: sequences, spawns, repeats, time reversal and running an
// action on another component. They drive their parts through startWithTarget,
// update and stop (never step), and hold one reference to each part.
//
// Parts passed in code must be non-null (a precondition). Trees built from a
// studio stream drop a composite whose part builds into nothing, with a log line.
#pragma once

#include <cstdarg>

#include "CCActionInterval.h"

namespace tessel {

class CCArray;

// Runs its first part, then its second; longer chains are left folds.
class CCSequence : public CCActionInterval {
public:
    CCSequence();
    ~CCSequence() override;

    static CCSequence* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    // Null-terminated; a lone action is paired with an ExtraAction; null first gives null.
    static CCSequence* create(CCFiniteTimeAction* first, ...);
    static CCSequence* createWithVariableList(CCFiniteTimeAction* first, va_list args);
    // An empty array gives null.
    static CCSequence* create(CCArray* actions);
    bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void stop() override;
    void update(float t) override;
    CCSequence* reverse() override;
    CCAction* getCCActionCopyByChilds() override;

    CCFiniteTimeAction* m_pActions[2];
    float m_fSplit;  // share of the duration taken by the first part
    int32_t m_nLast; // -1 before the first update, else the part updated last
};

// Runs both parts together; the shorter one is padded with a delay.
class CCSpawn : public CCActionInterval {
public:
    CCSpawn();
    ~CCSpawn() override;

    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);
    static CCSpawn* create(CCFiniteTimeAction* first, ...);
    static CCSpawn* createWithVariableList(CCFiniteTimeAction* first, va_list args);
    static CCSpawn* create(CCArray* actions);
    bool initWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void stop() override;
    void update(float t) override;
    CCSpawn* reverse() override;
    CCAction* getCCActionCopyByChilds() override;

    CCFiniteTimeAction* m_pOne;
    CCFiniteTimeAction* m_pTwo;
};

// Runs its inner action a number of times; around an instant action it makes
// one cycle fewer.
class CCRepeat : public CCActionInterval {
public:
    CCRepeat();
    ~CCRepeat() override;

    static CCRepeat* create(CCFiniteTimeAction* action, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* action, unsigned int times);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() override;
    CCRepeat* reverse() override;
    // The child list, then int32 times (unscaled).
    int InputStream(app_ifstream& stream, int mode) override;
    CCAction* getCCActionCopyByChilds() override;

    unsigned int m_uTimes;
    unsigned int m_uTotal; // cycles completed
    float m_fNextDt;       // normalised time at which the current cycle ends
    bool m_bActionInstant;
    CCFiniteTimeAction* m_pInnerAction;

private:
    // The count given to create: copies and reverses are made with it, so they
    // run as many cycles as this action does.
    unsigned int m_uRequestedTimes;
};

// Restarts its inner action whenever it is done, carrying the overshoot; never
// done itself. It works through step, so it does nothing inside a composite.
class CCRepeatForever : public CCActionInterval {
public:
    CCRepeatForever();
    ~CCRepeatForever() override;

    static CCRepeatForever* create(CCActionInterval* action);
    bool initWithAction(CCActionInterval* action);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void step(float dt) override;
    bool isDone() override;
    void update(float t) override;
    void stop() override;
    CCRepeatForever* reverse() override;
    CCAction* getCCActionCopyByChilds() override;

    CCActionInterval* m_pInnerAction;
};

// Plays its inner action backwards (update with 1 - t).
class CCReverseTime : public CCActionInterval {
public:
    CCReverseTime();
    ~CCReverseTime() override;

    static CCReverseTime* create(CCFiniteTimeAction* action);
    bool initWithAction(CCFiniteTimeAction* action);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void stop() override;
    void update(float t) override;
    // A copy of the inner action.
    CCFiniteTimeAction* reverse() override;
    CCAction* getCCActionCopyByChilds() override;

    CCFiniteTimeAction* m_pOther;
};

// Runs its inner action on a forced target instead of the component it was
// started on: one part of a sequence on another component.
class CCTargetedAction : public CCActionInterval {
public:
    CCTargetedAction();
    ~CCTargetedAction() override;

    static CCTargetedAction* create(Component* target, CCFiniteTimeAction* action);
    bool initWithTarget(Component* target, CCFiniteTimeAction* action);

    Component* getForcedTarget() const { return m_pForcedTarget; }
    // Retains the new target and releases the old one.
    void setForcedTarget(Component* target);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    // Stops the inner action; the own target stays set.
    void stop() override;
    void update(float t) override;

    Component* m_pForcedTarget;
    CCFiniteTimeAction* m_pAction;

private:
    bool m_bForcedTargetCounted; // the retain counted, so the release is owed
};

} // namespace tessel
