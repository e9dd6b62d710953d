#include "XAPPobject.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace tessel {

namespace {
// Incremented before use, so the first object of the process gets id 1.
std::atomic<int32_t> s_lastObjectId{0};

// The address of every live object by its id, in pages of consecutive ids:
// ids only grow, so an object's entry is a write to a page being filled, and a
// page goes once its last object dies. Never destroyed, so objects that die
// during static destruction still find it.
class LiveObjects {
public:
    void add(int32_t id, const XAPPobject* object) {
        std::lock_guard<std::mutex> guard(m_lock);
        const uint32_t page = pageOf(id);
        if (page != m_filling) {
            // The page ids leave behind goes now if its objects are all gone.
            if (m_filling < m_pages.size() && m_pages[m_filling] && m_pages[m_filling]->live == 0) {
                m_pages[m_filling].reset();
            }
            m_filling = page;
        }
        if (page >= m_pages.size()) {
            m_pages.resize(page + 1);
        }
        if (!m_pages[page]) {
            m_pages[page].reset(new Page());
        }
        m_pages[page]->objects[slotOf(id)] = object;
        ++m_pages[page]->live;
    }

    void remove(int32_t id, const XAPPobject* object) {
        std::lock_guard<std::mutex> guard(m_lock);
        Page* p = find(id);
        if (!p || p->objects[slotOf(id)] != object) {
            return;
        }
        p->objects[slotOf(id)] = nullptr;
        // The page new ids still fall into stays (until they leave it), or one
        // object made and deleted again and again would allocate it each time.
        if (--p->live == 0 && pageOf(id) != m_filling) {
            m_pages[pageOf(id)].reset();
        }
    }

    bool contains(int32_t id, const XAPPobject* object) {
        std::lock_guard<std::mutex> guard(m_lock);
        const Page* p = find(id);
        return p && p->objects[slotOf(id)] == object;
    }

private:
    static constexpr uint32_t kPageBits = 10;
    struct Page {
        const XAPPobject* objects[1u << kPageBits] = {};
        uint32_t live = 0;
    };
    // Ids past 2^31 wrap to negative values; as unsigned they still index pages.
    static uint32_t pageOf(int32_t id) { return static_cast<uint32_t>(id) >> kPageBits; }
    static uint32_t slotOf(int32_t id) { return static_cast<uint32_t>(id) & ((1u << kPageBits) - 1); }
    Page* find(int32_t id) {
        const uint32_t page = pageOf(id);
        return page < m_pages.size() ? m_pages[page].get() : nullptr;
    }

    std::mutex m_lock;
    std::vector<std::unique_ptr<Page>> m_pages;
    uint32_t m_filling = 0; // the page of the newest id
};
LiveObjects& liveObjects() {
    static LiveObjects* registry = new LiveObjects();
    return *registry;
}
} // namespace

XAPPobject::XAPPobject() : m_nId(++s_lastObjectId), m_nRefCount(0), m_bManaged(false), m_nLiveId(m_nId) {
    liveObjects().add(m_nLiveId, this);
}

XAPPobject::~XAPPobject() {
    liveObjects().remove(m_nLiveId, this);
    // Last handed over, first deleted.
    for (auto it = m_pRecycleList.rbegin(); it != m_pRecycleList.rend(); ++it) {
        delete *it;
    }
    m_pRecycleList.clear();
}

bool XAPPobject::isLiveObject(const XAPPobject* object, int32_t id) {
    return object && liveObjects().contains(id, object);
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
