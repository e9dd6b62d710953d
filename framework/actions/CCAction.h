// CCAction: what every timed action shares. An action changes a Component (or
// calls back into game code) while the shared CCActionManager steps it once per
// frame; composites and wrappers drive their inner actions through update.
//
// Ownership: actions are reference counted (count 0 after create). The action
// manager holds one reference per running action and composites one per inner
// action; an action nobody retained is never freed by the action classes.
//
// Copying follows one protocol: copyWithZone(zone) fills the object the zone
// names (allocated by the most derived class) level by level, deep-copying inner
// actions. Studio streams give a tree of prototypes (InputStream), from which
// getCCActionCopyByChilds builds fresh runnable trees. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "XAPPobject.h"

class app_ifstream;

namespace tessel {

class Component;

static const int kCCActionTagInvalid = -1;

// Names the object a subclass has already allocated for a copy.
class CCZone {
public:
    explicit CCZone(XAPPobject* copyObject = nullptr) : m_pCopyObject(copyObject) {}
    XAPPobject* m_pCopyObject;
};

// First step of every copyWithZone: the object a subclass allocated, or a new T
// that `zone` is pointed at (through `own`) for the parent levels.
template <class T> T* ccCopyObject(CCZone*& zone, CCZone& own) {
    if (zone && zone->m_pCopyObject) {
        return static_cast<T*>(zone->m_pCopyObject);
    }
    T* copy = new T();
    own.m_pCopyObject = copy;
    zone = &own;
    return copy;
}

class CCAction : public XAPPobject {
public:
    CCAction();
    // Deletes the stream-read children this prototype holds.
    ~CCAction() override;

    // The CCAction level copies the tag only.
    XAPPobject* copyWithZone(CCZone* zone) override;
    // t from 0 to 1; nothing here.
    void update(float t) override;

    virtual bool isDone();
    // Sets both targets; the manager files the action under the start target.
    virtual void startWithTarget(Component* target);
    // Forgets the target being changed; the start target stays.
    virtual void stop();
    // dt in seconds, once per frame; nothing here.
    virtual void step(float dt);
    // Reads the payload after the type code; here a child list. Returns 0.
    virtual int InputStream(app_ifstream& stream, int mode);
    // A new runnable tree from this prototype; here null when it has children,
    // else a copy. Never changes the prototype.
    virtual CCAction* getCCActionCopyByChilds();

    // Hands a stream-read child to this prototype, which deletes it with itself;
    // no reference is taken. Null is ignored.
    void addChild(CCAction* child);

    // Stream thousandths (and milliseconds) to float units: v / 1000.
    static float intToFloat(int v);

    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }
    Component* getTarget() const { return m_pTarget; }
    Component* getOriginalTarget() const { return m_pStartTarget; }

    Component* m_pStartTarget;
    Component* m_pTarget;
    int32_t m_nTag;
    std::vector<CCAction*>* m_pChildren; // stream order; null until the first addChild

protected:
    // Child i built into a runnable action of class T, or null (any other result
    // is dropped) when it builds into nothing or into the wrong kind of action.
    template <class T> T* buildChildAs(size_t i) {
        CCAction* built = buildChild(i);
        T* typed = dynamic_cast<T*>(built);
        if (!typed && built) {
            dropUnowned(built);
            childBuildNotLogged();
        }
        return typed;
    }
    CCAction* buildChild(size_t i);
    static void childBuildNotLogged();
    // Frees a built action that nobody retained yet; null does nothing.
    static void dropUnowned(CCAction* action);
    // Logs that a stream-read composite builds into nothing: one line per
    // failure, by the innermost composite that saw it.
    static void logChildBuildFailed(const char* className);
    // The children folded left into pairs of T, ((c0 c1) c2) ...; a lone child
    // is paired with a plain placeholder action. Null without children; null,
    // with a log line, when a child builds into nothing.
    template <class T> CCAction* buildChildPairsAs(const char* className);
};

// An action with a duration in seconds; a plain one is the placeholder of the
// studio type table (changes nothing, always done).
class CCFiniteTimeAction : public CCAction {
public:
    CCFiniteTimeAction();

    XAPPobject* copyWithZone(CCZone* zone) override;
    // Null here; actions that can run backwards return a new action (count 0).
    virtual CCFiniteTimeAction* reverse();

    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }

    float m_fDuration;
};

template <class T> CCAction* CCAction::buildChildPairsAs(const char* className) {
    if (!m_pChildren || m_pChildren->empty()) {
        return nullptr;
    }
    CCFiniteTimeAction* result = buildChildAs<CCFiniteTimeAction>(0);
    if (result && m_pChildren->size() == 1) {
        return T::createWithTwoActions(result, new CCFiniteTimeAction());
    }
    for (size_t i = 1; result && i < m_pChildren->size(); ++i) {
        CCFiniteTimeAction* next = buildChildAs<CCFiniteTimeAction>(i);
        if (!next) {
            dropUnowned(result);
            result = nullptr;
            break;
        }
        result = T::createWithTwoActions(result, next);
    }
    if (!result) {
        logChildBuildFailed(className);
    }
    return result;
}

} // namespace tessel
