#include "XAPPNode.h"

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
    : m_pScheduler(sharedScheduler()), m_bRunning(true), m_pItemActionCallback(nullptr), m_pItemActionTarget(nullptr),
      m_nItemActionScriptHandler(0) {}

XAPPNode::~XAPPNode() {
    // Nodes are not counted, so the scheduler cannot keep this one alive: forget it now.
    m_pScheduler->unscheduleAllForTarget(this);
}

void XAPPNode::CopyFrom(XAPPNode* node) {
    XAPPobject::CopyFrom(node);
    m_pScheduler = node->m_pScheduler;
    m_bRunning = node->m_bRunning;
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
