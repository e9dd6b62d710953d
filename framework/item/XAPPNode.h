// XAPPNode: what every UI node needs to be animated and clicked: the one shared
// scheduler and the one shared action manager (created by the first node,
// scheduler first, destroyed at program exit in reverse order), timers and
// actions on itself, and the item-action callback a click on the node invokes.
//
// Nodes are not reference counted, so neither the scheduler nor the action
// manager keeps a node alive; the destructor unschedules everything of this node
// and removes all its actions, so no timer, update or action of a deleted node
// ever runs.
#pragma once

#include "CCScheduler.h"
#include "XAPPobject.h"

namespace tessel {

class CCAction;
class CCActionManager;
class XAPPNode;

// Click callback: called on the registered target with (clicked node, target); true = handled.
typedef bool (XAPPobject::*SEL_ItemActionCallback)(XAPPNode*, XAPPNode*);
#define itemaction_selector(_SELECTOR) static_cast<::tessel::SEL_ItemActionCallback>(&_SELECTOR)

class XAPPNode : public XAPPobject {
public:
    XAPPNode();
    ~XAPPNode() override;

    using XAPPobject::CopyFrom;
    // Takes the scheduler, the action manager and both flags; not the click callback.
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

    virtual void setActionManager(CCActionManager* manager) { m_pActionManager = manager; }
    virtual CCActionManager* getActionManager() { return m_pActionManager; }

    // Hands the action to the action manager (paused while the node is not
    // running) and returns it.
    CCAction* runAction(CCAction* action);
    // The first running action of this node with the tag; the tag must not be -1.
    void stopActionByTag(int tag);
    // All actions of this node, once it has run one through runAction.
    void remvoveAllActions();

    CCScheduler* m_pScheduler;
    CCActionManager* m_pActionManager;
    bool m_bRunning;       // timers and actions added through this node start paused while false
    bool m_bHasRunActions; // set by runAction; remvoveAllActions does nothing before
    SEL_ItemActionCallback m_pItemActionCallback;
    XAPPNode* m_pItemActionTarget;
    int32_t m_nItemActionScriptHandler; // 0 = none; no script engine is installed
};

} // namespace tessel
