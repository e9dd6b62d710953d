// Callback actions: instant actions that call a member function of a game
// object (the selector target, usually the screen that built the action, not
// necessarily the component the action runs on) when a sequence reaches them.
//
// The target (and the object of CCCallFuncO) is retained for the action's
// lifetime, but components are not counted, so that keeps nothing alive: the
// action remembers the object's id and calls nothing once the object is gone.
#pragma once

#include <cstdint>

#include "CCActionInstant.h"

namespace tessel {

typedef void (XAPPobject::*SEL_CallFunc)();
typedef void (XAPPobject::*SEL_CallFuncN)(Component*);
typedef void (XAPPobject::*SEL_CallFuncND)(Component*, void*);
typedef void (XAPPobject::*SEL_CallFuncO)(XAPPobject*);
typedef void (XAPPobject::*SEL_CallFuncInt)(int);

#define callfunc_selector(_SELECTOR) static_cast<::tessel::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<::tessel::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<::tessel::SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<::tessel::SEL_CallFuncO>(&_SELECTOR)
#define callfuncInt_selector(_SELECTOR) static_cast<::tessel::SEL_CallFuncInt>(&_SELECTOR)

// A retained engine object that its owner may still delete: the pointer, the id
// it had, and whether the retain counted (and so a release is owed).
struct CCHeldObject {
    XAPPobject* m_pObject = nullptr;
    int32_t m_nId = 0;
    bool m_bCounted = false;

    // Retains the new object (null allowed), then releases the old one.
    void hold(XAPPobject* object);
    // The object while it lives; null once it is gone or when none is held.
    XAPPobject* live() const;
    // Releases what hold retained, unless the object is gone.
    void drop();
};

// A class identifier for the callback classes; the same value for all of them.
class TypeInfo {
public:
    virtual ~TypeInfo() {}
    virtual uint32_t getClassTypeInfo() = 0;
};

class CCCallFunc : public CCActionInstant {
public:
    CCCallFunc();
    ~CCCallFunc() override;

    static CCCallFunc* create(XAPPobject* target, SEL_CallFunc selector);

    XAPPobject* copyWithZone(CCZone* zone) override;
    // Calls execute().
    void update(float t) override;
    // Retains the new selector target, releases the previous one.
    virtual bool initWithTarget(XAPPobject* target);
    // The call, when the function is set and the selector target still lives.
    virtual void execute();

    XAPPobject* m_pSelectorTarget;
    SEL_CallFunc m_pCallFunc;

protected:
    CCHeldObject m_held; // liveness of m_pSelectorTarget
};

// Called with the component the action runs on.
class CCCallFuncN : public CCCallFunc, public TypeInfo {
public:
    CCCallFuncN();

    static CCCallFuncN* create(XAPPobject* target, SEL_CallFuncN selector);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void execute() override;
    uint32_t getClassTypeInfo() override;
    using CCCallFunc::initWithTarget;
    virtual bool initWithTarget(XAPPobject* target, SEL_CallFuncN selector);

    SEL_CallFuncN m_pCallFuncN;
};

// Called with the component the action runs on and the caller's data (not owned).
class CCCallFuncND : public CCCallFuncN {
public:
    CCCallFuncND();

    static CCCallFuncND* create(XAPPobject* target, SEL_CallFuncND selector, void* data);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void execute() override;
    using CCCallFuncN::initWithTarget;
    virtual bool initWithTarget(XAPPobject* target, SEL_CallFuncND selector, void* data);

    SEL_CallFuncND m_pCallFuncND;
    void* m_pData;
};

// Called with an object that the action retains; nothing is called once that
// object is gone.
class CCCallFuncO : public CCCallFunc, public TypeInfo {
public:
    CCCallFuncO();
    ~CCCallFuncO() override;

    static CCCallFuncO* create(XAPPobject* target, SEL_CallFuncO selector, XAPPobject* object);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void execute() override;
    uint32_t getClassTypeInfo() override;
    using CCCallFunc::initWithTarget;
    virtual bool initWithTarget(XAPPobject* target, SEL_CallFuncO selector, XAPPobject* object);

    XAPPobject* m_pObject;
    SEL_CallFuncO m_pCallFuncO;

private:
    CCHeldObject m_heldObject; // liveness of m_pObject
};

// Called with an int value.
class CCCallFuncInt : public CCActionInstant {
public:
    CCCallFuncInt();
    ~CCCallFuncInt() override;

    static CCCallFuncInt* create(XAPPobject* target, SEL_CallFuncInt selector, int value);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    virtual bool initWithTarget(XAPPobject* target);
    virtual void execute();

    XAPPobject* m_pSelectorTarget;
    SEL_CallFuncInt m_pCallFunc;
    int32_t m_nValue;

private:
    CCHeldObject m_held; // liveness of m_pSelectorTarget
};

} // namespace tessel
