/*
 * Keeps one loaded project per key in a uthash table and shares it between callers. A successful
 * loadRes() raises both the project's used count and the entry's own count, and releaseRes()
 * lowers both, so the calls must come in pairs. removeRes() skips the counting and frees at once.
 */
#include "ResManager.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "CProject.h"
#include "SystemManager.h"
#include "app_os.h"

// Must be defined before uthash.h is included, since the header supplies its own version only when
// none exists.
#define uthash_fatal(msg)                                                                                              \
    do {                                                                                                               \
        appLog("ResManager: %s", msg);                                                                                 \
        std::abort();                                                                                                  \
    } while (0)
#include <uthash.h>

namespace tessel {

struct tag_ResItem {
    CProject* m_pProject = nullptr;
    char m_szKey[256] = {0};
    int32_t m_nRefCount = 0;
    UT_hash_handle hh;
};

ResManager* ResManager::s_pInstance = nullptr;

ResManager* ResManager::sharedInstance() {
    if (s_pInstance == nullptr) {
        s_pInstance = new ResManager();
        std::atexit(&ResManager::destroyInstance);
    }
    return s_pInstance;
}

void ResManager::destroyInstance() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

ResManager::~ResManager() {
    tag_ResItem* item = nullptr;
    tag_ResItem* next = nullptr;
    // HASH_ITER fetches the next entry before the body runs, which is what allows the current one
    // to be deleted here.
    HASH_ITER(hh, m_pTable, item, next) {
        removeRes(item->m_szKey);
    }
}

tag_ResItem* ResManager::find(const char* key) const {
    if (key == nullptr) {
        return nullptr;
    }
    tag_ResItem* item = nullptr;
    HASH_FIND_STR(m_pTable, key, item);
    return item;
}

void ResManager::drop(tag_ResItem* item) {
    // The entry leaves the table before it is deleted, because HASH_DEL works on the links stored
    // inside it.
    HASH_DEL(m_pTable, item);
    delete item;
}

CProject* ResManager::loadRes(const char* key) {
    return loadRes(key, key, false);
}

CProject* ResManager::loadRes(const char* key, const char* path, bool absolute) {
    const size_t length = key != nullptr ? std::strlen(key) : 0;
    if (length == 0 || length > static_cast<size_t>(kMaxKeyLength)) {
        // Longer names would be stored by their tail and never match again.
        appLog("ResManager: refused project key of %zu bytes", length);
        return nullptr;
    }
    tag_ResItem* item = find(key);
    if (item == nullptr) {
        item = new tag_ResItem();
        // The new entry's key is zeroed, so the copied bytes stay terminated as long as
        // kMaxKeyLength is below 256.
        std::memcpy(item->m_szKey, key, length);
        HASH_ADD_STR(m_pTable, m_szKey, item);
    }
    if (item->m_pProject == nullptr) {
        item->m_pProject = loadProject(path, absolute);
        // A failed load leaves the entry with no project and a count of 0; the next call with this
        // key tries the file again.
        if (item->m_pProject == nullptr) {
            return nullptr;
        }
    }
    item->m_pProject->addUsedCount();
    item->m_nRefCount += 1;
    return item->m_pProject;
}

CProject* ResManager::loadProject(const char* path, bool absolute) {
    if (path == nullptr) {
        return nullptr;
    }
    std::string full = path;
    if (!absolute) {
        SystemManager* root = SystemManager::getSystemInstance();
        full = appGetResRoot() + (root != nullptr ? root->getResPath() : std::string()) + path;
    }
    struct stat info;
    // Only a regular file passes; a directory of that name is refused before a project is built.
    if (::stat(full.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        appLog("ResManager: cannot read project %s", full.c_str());
        return nullptr;
    }
    return new CProject(full, 0);
}

void ResManager::releaseRes(const char* key) {
    tag_ResItem* item = find(key);
    if (item == nullptr || item->m_pProject == nullptr) {
        return;
    }
    item->m_pProject->decUsedCount();
    if (item->m_pProject->getUsedCount() <= 0) {
        delete item->m_pProject;
        // The null matters when the entry outlives its project: the next loadRes() then loads it
        // anew.
        item->m_pProject = nullptr;
    }
    const int32_t before = item->m_nRefCount;
    item->m_nRefCount -= 1;
    // Tests the count from before this release: 2 keeps the entry with 1 left, 1 drops it.
    if (before <= 1) {
        drop(item);
    }
}

void ResManager::removeRes(const char* key) {
    tag_ResItem* item = find(key);
    if (item == nullptr) {
        return;
    }
    // Deletes the project whatever its counts, so pointers handed out earlier must not be used
    // afterwards.
    delete item->m_pProject;
    drop(item);
}

int32_t ResManager::refCount(const char* key) const {
    const tag_ResItem* item = find(key);
    return item != nullptr ? item->m_nRefCount : 0;
}

} // namespace tessel
