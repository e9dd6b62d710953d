#include "XAPPobject.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>

namespace tessel {

namespace {
// Incremented before use, so the first object of the process gets id 1.
std::atomic<int32_t> s_lastObjectId{0};

// Address -> id of every live object. Never destroyed, so objects that die
// during static destruction still find it.
struct LiveObjects {
    std::mutex lock;
    std::unordered_map<const XAPPobject*, int32_t> ids;
};
LiveObjects& liveObjects() {
    static LiveObjects* registry = new LiveObjects();
    return *registry;
}
} // namespace

XAPPobject::XAPPobject() : m_nId(++s_lastObjectId), m_nRefCount(0), m_bManaged(false) {
    LiveObjects& live = liveObjects();
    std::lock_guard<std::mutex> guard(live.lock);
    live.ids[this] = m_nId;
}

XAPPobject::~XAPPobject() {
    {
        LiveObjects& live = liveObjects();
        std::lock_guard<std::mutex> guard(live.lock);
        live.ids.erase(this);
    }
    // Last handed over, first deleted.
    for (auto it = m_pRecycleList.rbegin(); it != m_pRecycleList.rend(); ++it) {
        delete *it;
    }
    m_pRecycleList.clear();
}

bool XAPPobject::isLiveObject(const XAPPobject* object, int32_t id) {
    if (!object) {
        return false;
    }
    LiveObjects& live = liveObjects();
    std::lock_guard<std::mutex> guard(live.lock);
    auto it = live.ids.find(object);
    return it != live.ids.end() && it->second == id;
}

bool XAPPobject::isEqual(const XAPPobject* object) {
    return object == this;
}

XAPPobject* XAPPobject::copy() {
    return copyWithZone(nullptr);
}

XAPPobject* XAPPobject::copyWithZone(CCZone*) {
    return nullptr;
}

void XAPPobject::release() {
    if (!m_bManaged) {
        return;
    }
    --m_nRefCount;
    if (m_nRefCount == 0) {
        delete this;
    }
}

XAPPobject* XAPPobject::retain() {
    if (m_bManaged) {
        ++m_nRefCount;
    }
    return this;
}

void XAPPobject::update(float) {}

void XAPPobject::CopyFrom(XAPPobject* object) {
    m_nRefCount = 0;
    m_bManaged = object->m_bManaged;
}

void XAPPobject::addToRecycleList(XAPPobject* object) {
    if (std::find(m_pRecycleList.begin(), m_pRecycleList.end(), object) == m_pRecycleList.end()) {
        m_pRecycleList.push_back(object);
    }
}

} // namespace tessel
