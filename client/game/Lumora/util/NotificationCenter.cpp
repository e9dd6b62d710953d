#include "NotificationCenter.h"

#include <cstring>

namespace tessel {

namespace {

bool sameName(const char* a, const char* b) {
    return a && b && std::strcmp(a, b) == 0;
}

char* copyName(const char* name) {
    const char* src = name ? name : "";
    const size_t n = std::strlen(src) + 1;
    char* copy = new char[n];
    std::memcpy(copy, src, n);
    return copy;
}

} // namespace

NotificationObserver::NotificationObserver(XAPPobject* target, SEL_Notification selector, const char* name,
                                           void* object)
    : m_pTarget(target), m_pSelector(selector), m_pName(copyName(name)), m_pObject(object) {}

NotificationObserver::~NotificationObserver() {
    delete[] m_pName;
}

void NotificationObserver::performSelector(void* object) {
    if (!m_pTarget || !m_pSelector) {
        return;
    }
    (m_pTarget->*m_pSelector)(object ? object : m_pObject);
}

NotificationCenter* NotificationCenter::s_pSharedCenter = nullptr;

NotificationCenter* NotificationCenter::sharedNotificationCenter() {
    if (!s_pSharedCenter) {
        s_pSharedCenter = new NotificationCenter();
    }
    return s_pSharedCenter;
}

void NotificationCenter::destroyNotificationCenter() {
    delete s_pSharedCenter;
    s_pSharedCenter = nullptr;
}

NotificationCenter::~NotificationCenter() {
    for (NotificationObserver* o : m_vObservers) {
        delete o;
    }
    m_vObservers.clear();
    deletePending();
}

void NotificationCenter::deletePending() {
    for (NotificationObserver* o : m_vPendingDelete) {
        delete o;
    }
    m_vPendingDelete.clear();
}

void NotificationCenter::retire(size_t index) {
    m_vPendingDelete.push_back(m_vObservers[index]);
    m_vObservers.erase(m_vObservers.begin() + static_cast<std::ptrdiff_t>(index));
}

void NotificationCenter::addObserver(XAPPobject* target, SEL_Notification selector, const char* name, void* object) {
    if (observerExisted(target, name)) {
        return;
    }
    m_vObservers.push_back(new NotificationObserver(target, selector, name, object));
}

bool NotificationCenter::observerExisted(XAPPobject* target, const char* name) {
    for (NotificationObserver* o : m_vObservers) {
        if (o->m_pTarget == target && sameName(o->m_pName, name)) {
            return true;
        }
    }
    return false;
}

void NotificationCenter::removeObserver(XAPPobject* target, const char* name) {
    for (size_t i = 0; i < m_vObservers.size(); ++i) {
        if (m_vObservers[i]->m_pTarget == target && sameName(m_vObservers[i]->m_pName, name)) {
            retire(i);
            return;
        }
    }
}

void NotificationCenter::removeObserverByName(const char* name) {
    for (size_t i = 0; i < m_vObservers.size(); ++i) {
        if (sameName(m_vObservers[i]->m_pName, name)) {
            retire(i);
            return;
        }
    }
}

int NotificationCenter::removeAllObservers(XAPPobject* target) {
    int removed = 0;
    for (size_t i = 0; i < m_vObservers.size();) {
        if (m_vObservers[i]->m_pTarget == target) {
            retire(i);
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

void NotificationCenter::postNotification(const char* name) {
    postNotification(name, nullptr);
}

void NotificationCenter::postNotification(const char* name, void* object) {
    if (m_nPostDepth == 0) {
        deletePending();
    }
    // Walk a copy: callbacks may add or remove registrations. A registration
    // removed meanwhile is still called here and stays allocated (pending)
    // until the outermost post returns.
    const std::vector<NotificationObserver*> observers = m_vObservers;
    ++m_nPostDepth;
    for (NotificationObserver* o : observers) {
        if (!sameName(o->m_pName, name)) {
            continue;
        }
        if (o->m_pObject == object || o->m_pObject == nullptr || object == nullptr) {
            o->performSelector(object);
        }
    }
    --m_nPostDepth;
    if (m_nPostDepth == 0) {
        deletePending();
    }
}

} // namespace tessel
