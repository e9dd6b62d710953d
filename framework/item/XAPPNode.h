// XAPPNode: what every UI node needs to be animated and clicked: the one shared
// scheduler (created by the first node, destroyed at program exit), timers on
// itself, and the item-action callback a click on the node invokes.
//
// Nodes are not reference counted, so a scheduled node would not be kept alive
// by the scheduler; the destructor unschedules everything of this node, so no
// timer or update of a deleted node ever runs.
#pragma once

#include "CCScheduler.h"
#include "XAPPobject.h"

namespace tessel {

class XAPPNode;

// Click callback: called on the registered target with (clicked node, target); true = handled.
typedef bool (XAPPobject::*SEL_ItemActionCallback)(XAPPNode*, XAPPNode*);
#define itemaction_selector(_SELECTOR) static_cast<::tessel::SEL_ItemActionCallback>(&_SELECTOR)

class XAPPNode : public XAPPobject {
public:
    XAPPNode();
    ~XAPPNode() override;

    using XAPPobject::CopyFrom;
    // Takes the scheduler and the running flag; not the click callback.
    virtual void CopyFrom(XAPPNode* node);

    CCScheduler* getScheduler() { return m_pScheduler; }

    // Every frame (interval 0), forever, no delay; paused while the node is not running.
    void schedule(SEL_SCHEDULE selector);
    // interval in seconds.
    void schedule(SEL_SCHEDULE selector, float interval);
    // A null selector does nothing.
    void unschedule(SEL_SCHEDULE selector);

    // A later click on this node calls callback on target with (this node, target).
    // A null callback clears it.
    void registerItemActionCallback(XAPPNode* target, SEL_ItemActionCallback callback);

    // ---- Action side ----
    // Comes with the action manager: m_pActionManager (the one shared action
    // manager, created right after the scheduler), m_bHasRunActions,
    // setActionManager, getActionManager, runAction, stopActionByTag,
    // remvoveAllActions, and the destructor's removeAllActionsFromTarget(this).
    // Not built yet; nothing here pretends to run actions.

    CCScheduler* m_pScheduler;
    bool m_bRunning; // timers added through this node start paused while false
    SEL_ItemActionCallback m_pItemActionCallback;
    XAPPNode* m_pItemActionTarget;
    int32_t m_nItemActionScriptHandler; // 0 = none; no script engine is installed
};

} // namespace tessel
