// XAPPobject: the root of every engine object. It carries a process-wide unique
// id, a recycle list of objects that die with it and an opt-in reference count:
// only classes that set m_bManaged (timers, actions) are counted; for all others
// retain and release do nothing and the owner deletes the object. Main thread.
#pragma once

#include <cstdint>
#include <vector>

namespace tessel {

class CCZone;
class XAPPobject;

// A timer callback: a member function of the target taking the elapsed seconds.
typedef void (XAPPobject::*SEL_SCHEDULE)(float);
#define schedule_selector(_SELECTOR) static_cast<::tessel::SEL_SCHEDULE>(&_SELECTOR)

class XAPPobject {
public:
    XAPPobject();
    virtual ~XAPPobject();

    // True only for this very object.
    virtual bool isEqual(const XAPPobject* object);
    // copyWithZone(null).
    virtual XAPPobject* copy();
    // Null in the base; copyable classes override it.
    virtual XAPPobject* copyWithZone(CCZone* zone);
    // Managed objects delete themselves when the count drops from 1.
    virtual void release();
    virtual XAPPobject* retain();
    // Called every frame by the scheduler for update targets; nothing here.
    virtual void update(float dt);
    // Count back to 0; takes over whether the source is managed.
    virtual void CopyFrom(XAPPobject* object);
    // The object is deleted by this one's destructor; added at most once.
    virtual void addToRecycleList(XAPPobject* object);

    // True while the object that took this id at construction still lives at this
    // address. Holders that cannot keep an object alive (components are not
    // counted) check it before calling or releasing what they hold.
    static bool isLiveObject(const XAPPobject* object, int32_t id);

    int32_t m_nId;
    int32_t m_nRefCount;
    bool m_bManaged;

private:
    // The id taken at construction, under which the object is registered live
    // whatever later becomes of m_nId (it fills the padding before the list).
    int32_t m_nLiveId;

public:
    std::vector<XAPPobject*> m_pRecycleList;

private:
    XAPPobject(const XAPPobject&) = delete;
    XAPPobject& operator=(const XAPPobject&) = delete;
};

} // namespace tessel
