#include "CCScheduler.h"

#include <utlist.h>

#include "CCScriptEngineManager.h"
#include "XAPPAssert.h"
#include "ccCArray.h"
#include "uthash_by_address.h"

namespace tessel {

// One update target, in one of the three priority lists.
struct _listEntry {
    _listEntry* m_pPrev;
    _listEntry* m_pNext;
    XAPPobject* m_pTarget;
    int m_nPriority;
    bool m_bPaused;
    bool m_bMarkedForDeletion;
};

// Finds a target's update entry; keyed by the target pointer.
struct _updateHashEntry {
    _listEntry** list;
    _listEntry* entry;
    XAPPobject* target;
    bool targetRetained; // the target was managed when retained, so it must be released
    UT_hash_handle hh;
};

// The timers of one target; keyed by the target pointer, chained in insertion order.
struct _hashSelectorEntry {
    _ccArray* m_pTimers;
    XAPPobject* m_pTarget;
    unsigned int m_uTimerIndex;
    CCTimer* m_pCurrentTimer;
    bool m_bCurrentTimerSalvaged;
    bool m_bPaused;
    bool m_bTargetRetained;
    UT_hash_handle hh;
};

namespace {

// A target that is not managed is never retained in effect, and may already be
// deleted when its element or entry is freed, so it is released only when the
// retain counted.
bool retainTarget(XAPPobject* target) {
    bool counted = target->m_bManaged;
    target->retain();
    return counted;
}

} // namespace

CCScheduler::CCScheduler()
    : m_fTimeScale(1.0f), m_pNegativeUpdates(nullptr), m_pZeroUpdates(nullptr), m_pPositiveUpdates(nullptr),
      m_pUpdateTable(nullptr), m_pSelectorTable(nullptr), m_pCurrentElement(nullptr), m_bCurrentElementSalvaged(false),
      m_bInUpdate(false) {}

CCScheduler::~CCScheduler() {
    unscheduleAllWithMinPriority(INT_MIN);
    CCScriptEngineManager::purgeSharedManager();
}

// ---- selector timers ----

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, XAPPobject* pTarget, float interval, bool bPaused) {
    scheduleSelector(pfnSelector, pTarget, interval, kCCRepeatForever, 0.0f, bPaused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, XAPPobject* pTarget, float interval, unsigned int repeat,
                                   float delay, bool bPaused) {
    if (!XAPP_CHECK(pfnSelector != nullptr, "pfnSelector") || !XAPP_CHECK(pTarget != nullptr, "pTarget")) {
        return;
    }

    _hashSelectorEntry* element = nullptr;
    HASH_FIND_PTR(m_pSelectorTable, &pTarget, element);
    if (!element) {
        element = new _hashSelectorEntry();
        element->m_pTarget = pTarget;
        element->m_bTargetRetained = retainTarget(pTarget);
        element->m_bPaused = bPaused;
        // Appended last: a target scheduled during update runs in the same frame.
        HASH_ADD_PTR(m_pSelectorTable, m_pTarget, element);
    } else if (!XAPP_CHECK(element->m_bPaused == bPaused, "pElement->paused == bPaused")) {
        return;
    }

    if (!element->m_pTimers) {
        element->m_pTimers = ccArrayNew(10);
    }
    for (unsigned int i = 0; i < element->m_pTimers->num; ++i) {
        auto* timer = static_cast<CCTimer*>(element->m_pTimers->objects[i]);
        if (timer->m_pSelector == pfnSelector) {
            // Same timer: only the interval changes; its clock, delay and count stay.
            timer->m_fInterval = interval;
            return;
        }
    }
    ccArrayEnsureExtraCapacity(element->m_pTimers, 1);
    ccArrayAppendObject(element->m_pTimers,
                        CCTimer::timerWithTarget(pTarget, pfnSelector, interval, repeat, delay, this));
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE pfnSelector, XAPPobject* pTarget) {
    if (!pTarget || !pfnSelector) {
        return;
    }
    _hashSelectorEntry* element = nullptr;
    HASH_FIND_PTR(m_pSelectorTable, &pTarget, element);
    if (!element) {
        return;
    }
    for (unsigned int i = 0; i < element->m_pTimers->num; ++i) {
        auto* timer = static_cast<CCTimer*>(element->m_pTimers->objects[i]);
        if (timer->m_pSelector != pfnSelector) {
            continue;
        }
        // A timer removed from inside its own call lives until that call returns.
        if (timer == element->m_pCurrentTimer && !element->m_bCurrentTimerSalvaged) {
            timer->retain();
            element->m_bCurrentTimerSalvaged = true;
        }
        ccArrayRemoveObjectAtIndex(element->m_pTimers, i, true);
        // Keeps the running loop from skipping the timer that moved into this slot
        // (unsigned wrap from 0 is undone by the loop's increment).
        if (element->m_uTimerIndex >= i) {
            element->m_uTimerIndex--;
        }
        if (element->m_pTimers->num == 0) {
            if (m_pCurrentElement == element) {
                m_bCurrentElementSalvaged = true; // freed when its turn ends
            } else {
                removeHashElement(element);
            }
        }
        return;
    }
}

void CCScheduler::removeHashElement(_hashSelectorEntry* element) {
    XAPPobject* target = element->m_pTarget;
    bool release = element->m_bTargetRetained;
    HASH_DEL(m_pSelectorTable, element);
    ccArrayFree(element->m_pTimers);
    delete element;
    if (release) {
        target->release();
    }
}

// ---- update targets ----

void CCScheduler::appendIn(_listEntry** list, XAPPobject* target, bool paused) {
    auto* entry = new _listEntry();
    entry->m_pTarget = target;
    entry->m_nPriority = 0;
    entry->m_bPaused = paused;
    DL_APPEND2(*list, entry, m_pPrev, m_pNext);

    auto* element = new _updateHashEntry();
    element->target = target;
    element->list = list;
    element->entry = entry;
    element->targetRetained = retainTarget(target);
    HASH_ADD_PTR(m_pUpdateTable, target, element);
}

void CCScheduler::priorityIn(_listEntry** list, XAPPobject* target, int priority, bool paused) {
    auto* entry = new _listEntry();
    entry->m_pTarget = target;
    entry->m_nPriority = priority;
    entry->m_bPaused = paused;

    // Before the first higher priority, so equal priorities keep their order of arrival.
    _listEntry* before = nullptr;
    for (_listEntry* e = *list; e; e = e->m_pNext) {
        if (priority < e->m_nPriority) {
            before = e;
            break;
        }
    }
    if (before) {
        DL_PREPEND_ELEM2(*list, before, entry, m_pPrev, m_pNext);
    } else {
        DL_APPEND2(*list, entry, m_pPrev, m_pNext);
    }

    auto* element = new _updateHashEntry();
    element->target = target;
    element->list = list;
    element->entry = entry;
    element->targetRetained = retainTarget(target);
    HASH_ADD_PTR(m_pUpdateTable, target, element);
}

void CCScheduler::scheduleUpdateForTarget(XAPPobject* pTarget, int priority, bool bPaused) {
    _updateHashEntry* element = nullptr;
    HASH_FIND_PTR(m_pUpdateTable, &pTarget, element);
    if (element) {
        // Scheduled again before its deferred removal: it simply stays.
        element->entry->m_bMarkedForDeletion = false;
        return;
    }
    if (priority == 0) {
        appendIn(&m_pZeroUpdates, pTarget, bPaused);
    } else if (priority < 0) {
        priorityIn(&m_pNegativeUpdates, pTarget, priority, bPaused);
    } else {
        priorityIn(&m_pPositiveUpdates, pTarget, priority, bPaused);
    }
}

void CCScheduler::removeUpdateFromHash(_listEntry* entry) {
    _updateHashEntry* element = nullptr;
    HASH_FIND_PTR(m_pUpdateTable, &entry->m_pTarget, element);
    if (!element) {
        return;
    }
    XAPPobject* target = element->target;
    bool release = element->targetRetained;
    DL_DELETE2(*element->list, element->entry, m_pPrev, m_pNext);
    delete element->entry;
    HASH_DEL(m_pUpdateTable, element);
    delete element;
    if (release) {
        target->release();
    }
}

void CCScheduler::unscheduleUpdateForTarget(const XAPPobject* pTarget) {
    if (!pTarget) {
        return;
    }
    _updateHashEntry* element = nullptr;
    HASH_FIND_PTR(m_pUpdateTable, &pTarget, element);
    if (!element) {
        return;
    }
    if (m_bInUpdate) {
        // The lists are being walked; removed at the end of the frame.
        element->entry->m_bMarkedForDeletion = true;
    } else {
        removeUpdateFromHash(element->entry);
    }
}

// ---- both ----

void CCScheduler::unscheduleAllForTarget(XAPPobject* pTarget) {
    if (!pTarget) {
        return;
    }
    _hashSelectorEntry* element = nullptr;
    HASH_FIND_PTR(m_pSelectorTable, &pTarget, element);
    if (element) {
        if (ccArrayContainsObject(element->m_pTimers, element->m_pCurrentTimer) && !element->m_bCurrentTimerSalvaged) {
            element->m_pCurrentTimer->retain();
            element->m_bCurrentTimerSalvaged = true;
        }
        ccArrayRemoveAllObjects(element->m_pTimers);
        if (m_pCurrentElement == element) {
            m_bCurrentElementSalvaged = true;
        } else {
            removeHashElement(element);
        }
    }
    unscheduleUpdateForTarget(pTarget);
}

void CCScheduler::unscheduleAllWithMinPriority(int minPriority) {
    _hashSelectorEntry* element = m_pSelectorTable;
    while (element) {
        // Read first: the element may be freed by the call.
        auto* next = static_cast<_hashSelectorEntry*>(element->hh.next);
        unscheduleAllForTarget(element->m_pTarget);
        element = next;
    }

    _listEntry* entry = nullptr;
    _listEntry* tmp = nullptr;
    if (minPriority < 0) {
        DL_FOREACH_SAFE2(m_pNegativeUpdates, entry, tmp, m_pNext) {
            if (entry->m_nPriority >= minPriority) {
                unscheduleUpdateForTarget(entry->m_pTarget);
            }
        }
    }
    if (minPriority <= 0) {
        DL_FOREACH_SAFE2(m_pZeroUpdates, entry, tmp, m_pNext) {
            unscheduleUpdateForTarget(entry->m_pTarget);
        }
    }
    DL_FOREACH_SAFE2(m_pPositiveUpdates, entry, tmp, m_pNext) {
        if (entry->m_nPriority >= minPriority) {
            unscheduleUpdateForTarget(entry->m_pTarget);
        }
    }
}

void CCScheduler::pauseTarget(XAPPobject* pTarget) {
    setTargetPaused(pTarget, true);
}

void CCScheduler::resumeTarget(XAPPobject* pTarget) {
    setTargetPaused(pTarget, false);
}

void CCScheduler::setTargetPaused(XAPPobject* pTarget, bool paused) {
    if (!XAPP_CHECK(pTarget != nullptr, "pTarget != NULL")) {
        return;
    }
    _hashSelectorEntry* element = nullptr;
    HASH_FIND_PTR(m_pSelectorTable, &pTarget, element);
    if (element) {
        element->m_bPaused = paused;
    }
    _updateHashEntry* update = nullptr;
    HASH_FIND_PTR(m_pUpdateTable, &pTarget, update);
    if (update && XAPP_CHECK(update->entry != nullptr, "pElementUpdate->entry != NULL")) {
        update->entry->m_bPaused = paused;
    }
}

// ---- the frame ----

void CCScheduler::update(float dt) {
    m_bInUpdate = true;
    if (m_fTimeScale != 1.0f) {
        dt *= m_fTimeScale;
    }

    // Update targets. Removals are only marked while the lists are walked.
    _listEntry* entry = nullptr;
    _listEntry* tmp = nullptr;
    _listEntry** lists[] = {&m_pNegativeUpdates, &m_pZeroUpdates, &m_pPositiveUpdates};
    for (_listEntry** list : lists) {
        DL_FOREACH_SAFE2(*list, entry, tmp, m_pNext) {
            if (!entry->m_bPaused && !entry->m_bMarkedForDeletion) {
                entry->m_pTarget->update(dt);
            }
        }
    }

    // Selector timers, targets in the order they were first scheduled.
    for (_hashSelectorEntry* element = m_pSelectorTable; element;) {
        m_pCurrentElement = element;
        m_bCurrentElementSalvaged = false;
        if (!element->m_bPaused) {
            // The count is read again after every call: timers may be removed or added meanwhile.
            for (element->m_uTimerIndex = 0; element->m_uTimerIndex < element->m_pTimers->num;
                 ++element->m_uTimerIndex) {
                element->m_pCurrentTimer = static_cast<CCTimer*>(element->m_pTimers->objects[element->m_uTimerIndex]);
                element->m_bCurrentTimerSalvaged = false;
                element->m_pCurrentTimer->update(dt);
                if (element->m_bCurrentTimerSalvaged) {
                    // Unscheduled during its own call: drop the reference that kept it alive.
                    element->m_pCurrentTimer->release();
                }
                element->m_pCurrentTimer = nullptr;
            }
        }
        // Next is read only now, so targets scheduled during this turn still run this frame.
        element = static_cast<_hashSelectorEntry*>(element->hh.next);
        if (m_bCurrentElementSalvaged && m_pCurrentElement->m_pTimers->num == 0) {
            removeHashElement(m_pCurrentElement);
        }
    }

    // Deferred removal of the update entries unscheduled during this frame.
    for (_listEntry** list : lists) {
        DL_FOREACH_SAFE2(*list, entry, tmp, m_pNext) {
            if (entry->m_bMarkedForDeletion) {
                removeUpdateFromHash(entry);
            }
        }
    }

    m_bInUpdate = false;
    m_pCurrentElement = nullptr;
}

} // namespace tessel
