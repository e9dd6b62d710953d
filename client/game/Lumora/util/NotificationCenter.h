// NotificationCenter: named notifications between parts of the game that do
// not know each other. An object registers one of its member functions under a
// name, optionally for one sender object only; a post of that name calls every
// matching registration at once, in registration order, on the posting thread.
// One shared centre for the program; it owns the registrations, never the
// targets, so every target removes its registrations before it is deleted.
// Main thread only; nothing is locked.
#pragma once

#include <cstddef>
#include <vector>

#include "XAPPobject.h"

namespace tessel {

// A notification callback: a member function of the target taking the posted object.
typedef void (XAPPobject::*SEL_Notification)(void*);
#define notification_selector(_SELECTOR) static_cast<::tessel::SEL_Notification>(&_SELECTOR)

class NotificationObserver {
public:
    NotificationObserver(XAPPobject* target, SEL_Notification selector, const char* name, void* object);
    ~NotificationObserver();

    // Calls the function on the target with object, or with the filter when object is null.
    void performSelector(void* object);

    XAPPobject* m_pTarget;
    SEL_Notification m_pSelector;
    char* m_pName;   // owned copy, zero-terminated
    void* m_pObject; // sender filter; null: every sender

private:
    NotificationObserver(const NotificationObserver&) = delete;
    NotificationObserver& operator=(const NotificationObserver&) = delete;
};

class NotificationCenter {
public:
    static NotificationCenter* sharedNotificationCenter();
    // Deletes the shared centre with every registration; the next call of
    // sharedNotificationCenter makes a new one.
    static void destroyNotificationCenter();

    // A target already registered under the name keeps its first function and filter.
    void addObserver(XAPPobject* target, SEL_Notification selector, const char* name, void* object);
    bool observerExisted(XAPPobject* target, const char* name);
    // The earliest registration of the target under the name.
    void removeObserver(XAPPobject* target, const char* name);
    // The earliest registration under the name, whatever its target; one only.
    void removeObserverByName(const char* name);
    // Every registration of the target; returns how many.
    int removeAllObservers(XAPPobject* target);
    void postNotification(const char* name);
    // Calls every registration of the name whose filter is null or equals object
    // (all of them when object is null), as registered when the post began.
    void postNotification(const char* name, void* object);

    std::vector<NotificationObserver*> m_vObservers;     // live, in registration order
    std::vector<NotificationObserver*> m_vPendingDelete; // removed, not yet deleted

private:
    NotificationCenter() = default;
    ~NotificationCenter();
    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

    void deletePending();
    void retire(std::size_t index);

    // Posts in progress (a callback may post again). Removed registrations may
    // still sit in an outer post's copy, so they are deleted only at depth 0.
    int m_nPostDepth = 0;

    static NotificationCenter* s_pSharedCenter;
};

} // namespace tessel
