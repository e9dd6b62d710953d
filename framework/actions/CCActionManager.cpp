#include "CCActionManager.h"

#include <cstdlib>

#include "CCAction.h"
#include "app_os.h"

// The table cannot carry on without memory; stop with a line rather than limp on.
#define uthash_fatal(msg)                                                                                              \
    do {                                                                                                               \
        appLog("CCActionManager: %s", msg);                                                                            \
        std::abort();                                                                                                  \
    } while (0)
#include "uthash_by_address.h"

namespace tessel {

// The running actions of one target; keyed by the target pointer.
struct _hashElement {
    _ccArray* m_pActions;
    XAPPNode* m_pTarget;
    unsigned int m_uActionIndex;
    CCAction* m_pCurrentAction;
    bool m_bCurrentActionSalvaged;
    bool m_bPaused;
    bool m_bTargetCounted; // the target was managed when retained, so a release is owed
    UT_hash_handle hh;
};

CCActionManager::CCActionManager() : m_pTargets(nullptr), m_pCurrentTarget(nullptr), m_bCurrentTargetSalvaged(false) {}

CCActionManager::~CCActionManager() {
    removeAllActions();
}

CCActionManager* CCActionManager::sharedManager() {
    static CCActionManager manager;
    return &manager;
}

void CCActionManager::exit(int) {}

void CCActionManager::actionAllocWithHashElement(_hashElement* element) {
    if (!element->m_pActions) {
        element->m_pActions = ccArrayNew(4);
    } else if (element->m_pActions->num == element->m_pActions->maxNum) {
        ccArrayDoubleCapacity(element->m_pActions);
    }
}

void CCActionManager::deleteHashElement(_hashElement* element) {
    ccArrayFree(element->m_pActions);
    HASH_DEL(m_pTargets, element);
    // A target that is not counted may already be deleted: it is not touched.
    if (element->m_bTargetCounted) {
        element->m_pTarget->release();
    }
    delete element;
}

void CCActionManager::addActionToComponent(CCAction* action, Component* component, bool paused) {
    if (!action || !component) {
        return;
    }
    XAPPNode* target = component;
    _hashElement* element = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, element);
    if (!element) {
        element = new _hashElement();
        element->m_pTarget = target;
        element->m_bPaused = paused;
        element->m_bTargetCounted = target->m_bManaged;
        target->retain();
        // Appended last: an element made during update is stepped in the same pass.
        HASH_ADD_PTR(m_pTargets, m_pTarget, element);
    }
    actionAllocWithHashElement(element);
    ccArrayAppendObject(element->m_pActions, action);
    action->startWithTarget(component);
}

void CCActionManager::removeAction(CCAction* action) {
    if (!action || !action->m_pStartTarget) {
        return;
    }
    XAPPNode* target = action->m_pStartTarget;
    _hashElement* element = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, element);
    if (!element) {
        return;
    }
    unsigned int index = ccArrayGetIndexOfObject(element->m_pActions, action);
    if (index != CC_INVALID_INDEX) {
        removeActionAtIndex(index, element);
    }
}

void CCActionManager::removeActionByTag(unsigned int tag, XAPPNode* target) {
    _hashElement* element = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, element);
    if (!element) {
        return;
    }
    for (unsigned int i = 0; i < element->m_pActions->num; ++i) {
        auto* action = static_cast<CCAction*>(element->m_pActions->objects[i]);
        if (action && static_cast<unsigned int>(action->m_nTag) == tag &&
            static_cast<XAPPNode*>(action->m_pStartTarget) == target) {
            removeActionAtIndex(i, element);
            return;
        }
    }
}

void CCActionManager::removeActionAtIndex(unsigned int index, _hashElement* element) {
    XAPPobject* action = element->m_pActions->objects[index];
    if (action == element->m_pCurrentAction && !element->m_bCurrentActionSalvaged) {
        // Removed during its own step: kept alive until the step returns.
        element->m_pCurrentAction->retain();
        element->m_bCurrentActionSalvaged = true;
    }
    ccArrayRemoveObjectAtIndex(element->m_pActions, index, true);
    // Keeps the stepping loop on the next action; may wrap below 0, the loop's
    // increment brings it back.
    if (element->m_uActionIndex >= index) {
        element->m_uActionIndex--;
    }
    if (element->m_pActions->num == 0) {
        if (m_pCurrentTarget == element) {
            m_bCurrentTargetSalvaged = true;
        } else {
            deleteHashElement(element);
        }
    }
}

void CCActionManager::removeAllActionsFromTarget(XAPPNode* target) {
    if (!target) {
        return;
    }
    _hashElement* element = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, element);
    if (!element) {
        return;
    }
    if (ccArrayContainsObject(element->m_pActions, element->m_pCurrentAction) && !element->m_bCurrentActionSalvaged) {
        element->m_pCurrentAction->retain();
        element->m_bCurrentActionSalvaged = true;
    }
    ccArrayRemoveAllObjects(element->m_pActions);
    if (m_pCurrentTarget == element) {
        m_bCurrentTargetSalvaged = true;
    } else {
        deleteHashElement(element);
    }
}

void CCActionManager::removeAllActions() {
    for (_hashElement* element = m_pTargets; element;) {
        _hashElement* next = static_cast<_hashElement*>(element->hh.next);
        removeAllActionsFromTarget(element->m_pTarget);
        element = next;
    }
}

void CCActionManager::update(float dt) {
    for (_hashElement* element = m_pTargets; element;) {
        m_pCurrentTarget = element;
        m_bCurrentTargetSalvaged = false;
        if (!element->m_bPaused && element->m_pActions && element->m_pActions->num > 0) {
            // The count is read again after every action: actions may add or remove others.
            for (element->m_uActionIndex = 0; element->m_uActionIndex < element->m_pActions->num;
                 element->m_uActionIndex++) {
                auto* action = static_cast<CCAction*>(element->m_pActions->objects[element->m_uActionIndex]);
                element->m_pCurrentAction = action;
                if (!action) {
                    continue;
                }
                element->m_bCurrentActionSalvaged = false;
                action->step(dt);
                if (element->m_bCurrentActionSalvaged) {
                    // Removed during its step: drop the reference that kept it alive.
                    action->release();
                } else if (action->isDone()) {
                    action->stop();
                    element->m_pCurrentAction = nullptr;
                    removeAction(action);
                }
                element->m_pCurrentAction = nullptr;
            }
        }
        _hashElement* next = static_cast<_hashElement*>(element->hh.next);
        // A target that lost its last action during its turn is freed now.
        if (m_bCurrentTargetSalvaged && element->m_pActions->num == 0) {
            deleteHashElement(element);
        }
        element = next;
    }
    m_pCurrentTarget = nullptr;
}

} // namespace tessel
