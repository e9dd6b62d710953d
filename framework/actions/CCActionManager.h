// CCActionManager: runs every action of the application. Per target component
// it keeps the running actions in the order they were added (a uthash table
// keyed by the target pointer, iterated in insertion order), steps each once
// per frame from update(dt), and stops and releases those that are done.
//
// Actions may be removed by object, by tag or all at once for a target, also
// from inside an action's own step: the action being stepped is salvaged (kept
// alive until its step returns), the loop index is corrected, and a target that
// loses its last action during its turn is freed when the turn ends.
//
// There is one manager, created next to the shared scheduler by the first
// XAPPNode; the application root schedules its update on that scheduler at the
// lowest priority. Components are not counted, so holding a target does not
// keep it alive: a node removes its actions in its destructor. Main thread only.
#pragma once

#include "Component.h"
#include "XAPPobject.h"
#include "ccCArray.h"

namespace tessel {

class CCAction;
struct _hashElement;

class CCActionManager : public XAPPobject {
public:
    CCActionManager();
    // removeAllActions.
    ~CCActionManager() override;

    // The one manager every node points at; made by the first XAPPNode constructor.
    static CCActionManager* sharedManager();

    // Starts `action` on `target` and keeps it until it is done or removed. A
    // null target, or one that is not a Component, is ignored. The paused flag
    // only counts when the target has no actions yet. Adding the same action
    // twice runs it twice.
    void addAction(CCAction* action, XAPPNode* target, bool paused) {
        addActionToComponent(action, dynamic_cast<Component*>(target), paused);
    }
    // Takes one running action out (without stop); not running: nothing.
    void removeAction(CCAction* action);
    // The first action of `target` with this tag; later ones stay.
    void removeActionByTag(unsigned int tag, XAPPNode* target);
    // Every action of `target`, without calling their stop.
    void removeAllActionsFromTarget(XAPPNode* target);
    void removeAllActions();

    // One frame: every running action steps once; dt in seconds.
    void update(float dt) override;
    // Memory exhaustion hook of the table; unused (an allocation failure stops the program).
    virtual void exit(int code);

    _hashElement* m_pTargets;
    _hashElement* m_pCurrentTarget;
    bool m_bCurrentTargetSalvaged;

private:
    void addActionToComponent(CCAction* action, Component* target, bool paused);
    void actionAllocWithHashElement(_hashElement* element);
    void removeActionAtIndex(unsigned int index, _hashElement* element);
    void deleteHashElement(_hashElement* element);
};

} // namespace tessel
