#include "XAPPNode.h"

#include "CCAction.h"
#include "CCActionManager.h"
#include "XAPPAssert.h"

namespace tessel {

namespace {

// The one scheduler, made by the first node; a function-local static, so it is
// destroyed at program exit after every node that was created after it.
CCScheduler* sharedScheduler() {
    static CCScheduler scheduler;
    return &scheduler;
}

} // namespace

XAPPNode::XAPPNode()
    : m_pScheduler(sharedScheduler()), m_pActionManager(CCActionManager::sharedManager()), m_bRunning(true),
      m_bHasRunActions(false), m_pItemActionCallback(nullptr), m_pItemActionTarget(nullptr),
      m_nItemActionScriptHandler(0) {}

XAPPNode::~XAPPNode() {
    // Nodes are not counted, so neither the scheduler nor the action manager can
    // keep this one alive: forget it now, also actions added to the manager directly.
    m_pScheduler->unscheduleAllForTarget(this);
    m_pActionManager->removeAllActionsFromTarget(this);
}

void XAPPNode::CopyFrom(XAPPNode* node) {
    XAPPobject::CopyFrom(node);
    m_pScheduler = node->m_pScheduler;
    m_pActionManager = node->m_pActionManager;
    m_bRunning = node->m_bRunning;
    m_bHasRunActions = node->m_bHasRunActions;
}

CCAction* XAPPNode::runAction(CCAction* action) {
    m_bHasRunActions = true;
    m_pActionManager->addAction(action, this, !m_bRunning);
    return action;
}

void XAPPNode::stopActionByTag(int tag) {
    if (!XAPP_CHECK(tag != kCCActionTagInvalid, "tag != kCCActionTagInvalid")) {
        return;
    }
    m_pActionManager->removeActionByTag(static_cast<unsigned int>(tag), this);
}

void XAPPNode::remvoveAllActions() {
    if (m_bHasRunActions) {
        m_pActionManager->removeAllActionsFromTarget(this);
    }
}

void XAPPNode::schedule(SEL_SCHEDULE selector) {
    schedule(selector, 0.0f);
}

void XAPPNode::schedule(SEL_SCHEDULE selector, float interval) {
    m_pScheduler->scheduleSelector(selector, this, interval, kCCRepeatForever, 0.0f, !m_bRunning);
}

void XAPPNode::unschedule(SEL_SCHEDULE selector) {
    if (!selector) {
        return;
    }
    m_pScheduler->unscheduleSelector(selector, this);
}

void XAPPNode::registerItemActionCallback(XAPPNode* target, SEL_ItemActionCallback callback) {
    m_pItemActionTarget = target;
    m_pItemActionCallback = callback;
}

} // namespace tessel
