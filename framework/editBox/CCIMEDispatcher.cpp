/*
 * Grants the input method to at most one listed delegate at a time. Delegates join and leave
 * through their constructor and destructor, and the holder is either null or on the list.
 */
#include "CCIMEDispatcher.h"

#include <algorithm>

#include "CCIMEDelegate.h"

namespace tessel {

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher() {
    static CCIMEDispatcher dispatcher;
    return &dispatcher;
}

bool CCIMEDispatcher::hasDelegate(CCIMEDelegate* d) const {
    return d != nullptr && std::find(m_delegates.begin(), m_delegates.end(), d) != m_delegates.end();
}

void CCIMEDispatcher::addDelegate(CCIMEDelegate* d) {
    if (d == nullptr || hasDelegate(d))
        return;
    m_delegates.push_front(d);
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* d) {
    if (!hasDelegate(d))
        return;
    // The holder is cleared without didDetachWithIME, since the delegate is normally already in
    // its destructor.
    if (m_pHolder == d)
        m_pHolder = nullptr;
    m_delegates.remove(d);
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* d) {
    if (!hasDelegate(d))
        return false;
    // Both sides are asked before anything changes, so a refusal leaves the current holder in
    // place.
    if (m_pHolder != nullptr) {
        if (!m_pHolder->canDetachWithIME() || !d->canAttachWithIME())
            return false;
        CCIMEDelegate* old = m_pHolder;
        // Cleared before the callback, so the old holder sees no holder during didDetachWithIME.
        m_pHolder = nullptr;
        old->didDetachWithIME();
    } else if (!d->canAttachWithIME()) {
        return false;
    }
    m_pHolder = d;
    d->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* d) {
    if (d == nullptr || d != m_pHolder || !d->canDetachWithIME())
        return false;
    m_pHolder = nullptr;
    d->didDetachWithIME();
    return true;
}

} // namespace tessel
