#include "XAPPobject.h"

#include <algorithm>
#include <atomic>

namespace tessel {

namespace {
// Incremented before use, so the first object of the process gets id 1.
std::atomic<int32_t> s_lastObjectId{0};
} // namespace

XAPPobject::XAPPobject() : m_nId(++s_lastObjectId), m_nRefCount(0), m_bManaged(false) {}

XAPPobject::~XAPPobject() {
    // Last handed over, first deleted.
    for (auto it = m_pRecycleList.rbegin(); it != m_pRecycleList.rend(); ++it) {
        delete *it;
    }
    m_pRecycleList.clear();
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
