/*
 * Lets an action tree call back into game objects: update ignores the time and goes to the virtual
 * execute, which makes the call. CCHeldObject stands between an action and the objects it refers
 * to; execute asks it whether they still live just before calling, and destructors and repeated
 * inits settle the retains through it. Copies hold their objects anew, so a copy and its source
 * can be destroyed in either order.
 */
#include "CCActionCallFunc.h"

#include <cctype>
#include <typeinfo>

namespace tessel {

namespace {

// Same value for every callback class: a hash of the mangled name of CCCallFunc.
uint32_t callFuncTypeInfo() {
    // Worked out once, on the first call. The text of typeid names differs between compilers, so
    // the value is no fixed constant to store or compare across builds.
    static const uint32_t value = [] {
        uint32_t hash = 0;
        for (const char* c = typeid(CCCallFunc).name(); *c; ++c) {
            hash *= 16777619u;
            // The cast to unsigned char is needed because toupper is undefined for negative char
            // values.
            hash ^= static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(*c)));
        }
        return hash;
    }();
    return value;
}

} // namespace

// ---- CCHeldObject ----

void CCHeldObject::hold(XAPPobject* object) {
    bool counted = false;
    int32_t id = 0;
    if (object) {
        counted = object->m_bManaged;
        id = object->m_nId;
        // The new object is retained before drop releases the old one; otherwise holding the same
        // object again could free it in between.
        object->retain();
    }
    drop();
    m_pObject = object;
    m_nId = id;
    m_bCounted = counted;
}

XAPPobject* CCHeldObject::live() const {
    return XAPPobject::isLiveObject(m_pObject, m_nId) ? m_pObject : nullptr;
}

void CCHeldObject::drop() {
    // A release is owed only if the retain counted, and it must not reach an object that is
    // already gone. Clearing the fields afterwards makes a second drop do nothing.
    if (m_bCounted && live()) {
        m_pObject->release();
    }
    m_pObject = nullptr;
    m_nId = 0;
    m_bCounted = false;
}

// ---- CCCallFunc ----

CCCallFunc::CCCallFunc() : m_pSelectorTarget(nullptr), m_pCallFunc(nullptr) {}

CCCallFunc::~CCCallFunc() {
    m_held.drop();
}

CCCallFunc* CCCallFunc::create(XAPPobject* target, SEL_CallFunc selector) {
    auto* action = new CCCallFunc();
    // A null target is accepted; the action then runs without calling anything.
    action->initWithTarget(target);
    action->m_pCallFunc = selector;
    return action;
}

bool CCCallFunc::initWithTarget(XAPPobject* target) {
    m_held.hold(target);
    m_pSelectorTarget = target;
    return true;
}

XAPPobject* CCCallFunc::copyWithZone(CCZone* zone) {
    CCZone own;
    CCCallFunc* copy = ccCopyObject<CCCallFunc>(zone, own);
    CCActionInstant::copyWithZone(zone);
    // A target that is gone is not held again: the copy calls nothing either.
    copy->initWithTarget(m_held.live());
    // Set separately because this initWithTarget takes no selector.
    copy->m_pCallFunc = m_pCallFunc;
    return copy;
}

void CCCallFunc::update(float) {
    execute();
}

// Subclasses override this, not update. The member call is only defined if the target really is of
// the class the selector came from, because the selector macros cast that class away.
void CCCallFunc::execute() {
    XAPPobject* target = m_held.live();
    if (m_pCallFunc && target) {
        (target->*m_pCallFunc)();
    }
}

// ---- CCCallFuncN ----

CCCallFuncN::CCCallFuncN() : m_pCallFuncN(nullptr) {}

CCCallFuncN* CCCallFuncN::create(XAPPobject* target, SEL_CallFuncN selector) {
    auto* action = new CCCallFuncN();
    action->initWithTarget(target, selector);
    return action;
}

bool CCCallFuncN::initWithTarget(XAPPobject* target, SEL_CallFuncN selector) {
    CCCallFunc::initWithTarget(target);
    m_pCallFuncN = selector;
    return true;
}

XAPPobject* CCCallFuncN::copyWithZone(CCZone* zone) {
    CCZone own;
    CCCallFuncN* copy = ccCopyObject<CCCallFuncN>(zone, own);
    CCCallFunc::copyWithZone(zone);
    // The parent level has already made the copy hold this target. Holding it again retains once
    // more and releases the first retain, so the count stays balanced.
    copy->initWithTarget(m_held.live(), m_pCallFuncN);
    return copy;
}

// m_pCallFunc plays no part here; the inherited selector stays null when the action comes from
// this class's create.
void CCCallFuncN::execute() {
    XAPPobject* target = m_held.live();
    if (m_pCallFuncN && target) {
        (target->*m_pCallFuncN)(m_pTarget);
    }
}

uint32_t CCCallFuncN::getClassTypeInfo() {
    return callFuncTypeInfo();
}

// ---- CCCallFuncND ----

CCCallFuncND::CCCallFuncND() : m_pCallFuncND(nullptr), m_pData(nullptr) {}

CCCallFuncND* CCCallFuncND::create(XAPPobject* target, SEL_CallFuncND selector, void* data) {
    auto* action = new CCCallFuncND();
    action->initWithTarget(target, selector, data);
    return action;
}

bool CCCallFuncND::initWithTarget(XAPPobject* target, SEL_CallFuncND selector, void* data) {
    CCCallFunc::initWithTarget(target);
    m_pCallFuncND = selector;
    m_pData = data;
    return true;
}

XAPPobject* CCCallFuncND::copyWithZone(CCZone* zone) {
    CCZone own;
    CCCallFuncND* copy = ccCopyObject<CCCallFuncND>(zone, own);
    CCCallFuncN::copyWithZone(zone);
    // Only the data pointer is copied, so the data must outlive the source and all its copies.
    copy->initWithTarget(m_held.live(), m_pCallFuncND, m_pData);
    return copy;
}

void CCCallFuncND::execute() {
    XAPPobject* target = m_held.live();
    if (m_pCallFuncND && target) {
        (target->*m_pCallFuncND)(m_pTarget, m_pData);
    }
}

// ---- CCCallFuncO ----

CCCallFuncO::CCCallFuncO() : m_pObject(nullptr), m_pCallFuncO(nullptr) {}

CCCallFuncO::~CCCallFuncO() {
    m_heldObject.drop();
}

CCCallFuncO* CCCallFuncO::create(XAPPobject* target, SEL_CallFuncO selector, XAPPobject* object) {
    auto* action = new CCCallFuncO();
    action->initWithTarget(target, selector, object);
    return action;
}

bool CCCallFuncO::initWithTarget(XAPPobject* target, SEL_CallFuncO selector, XAPPobject* object) {
    CCCallFunc::initWithTarget(target);
    m_heldObject.hold(object);
    m_pObject = object;
    m_pCallFuncO = selector;
    return true;
}

XAPPobject* CCCallFuncO::copyWithZone(CCZone* zone) {
    CCZone own;
    CCCallFuncO* copy = ccCopyObject<CCCallFuncO>(zone, own);
    CCCallFunc::copyWithZone(zone);
    // A null object is a valid argument and is passed on as null, so it has to be told apart from
    // an object that was set and has since gone.
    if (!m_pObject || m_heldObject.live()) {
        copy->initWithTarget(m_held.live(), m_pCallFuncO, m_pObject);
    } else {
        // The object is gone: the copy calls nothing, as this action would.
        copy->initWithTarget(nullptr, m_pCallFuncO, nullptr);
    }
    return copy;
}

// The argument gets its own check besides the target's: a callback given null still runs, but one
// whose object has gone is skipped.
void CCCallFuncO::execute() {
    XAPPobject* target = m_held.live();
    if (!m_pCallFuncO || !target) {
        return;
    }
    if (m_pObject && !m_heldObject.live()) {
        return;
    }
    (target->*m_pCallFuncO)(m_pObject);
}

uint32_t CCCallFuncO::getClassTypeInfo() {
    return callFuncTypeInfo();
}

// ---- CCCallFuncInt ----

CCCallFuncInt::CCCallFuncInt() : m_pSelectorTarget(nullptr), m_pCallFunc(nullptr), m_nValue(0) {}

// This class does not derive from CCCallFunc, so it must settle its own hold. For the same reason
// a cast to CCCallFunc or TypeInfo does not find it.
CCCallFuncInt::~CCCallFuncInt() {
    m_held.drop();
}

CCCallFuncInt* CCCallFuncInt::create(XAPPobject* target, SEL_CallFuncInt selector, int value) {
    auto* action = new CCCallFuncInt();
    action->initWithTarget(target);
    action->m_pCallFunc = selector;
    action->m_nValue = value;
    return action;
}

bool CCCallFuncInt::initWithTarget(XAPPobject* target) {
    m_held.hold(target);
    m_pSelectorTarget = target;
    return true;
}

XAPPobject* CCCallFuncInt::copyWithZone(CCZone* zone) {
    CCZone own;
    CCCallFuncInt* copy = ccCopyObject<CCCallFuncInt>(zone, own);
    CCActionInstant::copyWithZone(zone);
    copy->initWithTarget(m_held.live());
    copy->m_pCallFunc = m_pCallFunc;
    copy->m_nValue = m_nValue;
    return copy;
}

void CCCallFuncInt::update(float) {
    execute();
}

void CCCallFuncInt::execute() {
    XAPPobject* target = m_held.live();
    if (m_pCallFunc && target) {
        (target->*m_pCallFunc)(m_nValue);
    }
}

} // namespace tessel
