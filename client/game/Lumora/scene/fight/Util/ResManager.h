// ResManager: the process-wide cache of the battle's studio projects, by name,
// with use counts. A fight takes its effect project here at its start and
// gives it back at its end; the project is deleted once neither the cache nor
// the project itself counts a use. The table is a uthash hash keyed by name.
// Main thread only; no lock.
#pragma once

#include <cstdint>

namespace tessel {

class CProject;

struct tag_ResItem;

class ResManager {
public:
    static ResManager* sharedInstance();
    // Removes every entry (the projects go with them).
    static void destroyInstance();

    // loadRes(key, key, false).
    CProject* loadRes(const char* key);
    // The project cached under key, loaded from path when needed and counted one
    // use more; null (with a log line) when it cannot be loaded or the key is
    // refused (empty, or longer than 255 bytes).
    CProject* loadRes(const char* key, const char* path, bool absolute);
    // A new project from path, or from the resource root + the resource path + path;
    // null when the file cannot be read.
    CProject* loadProject(const char* path, bool absolute);
    // Gives back one use.
    void releaseRes(const char* key);
    // Deletes the entry and its project at once, whatever the counts.
    void removeRes(const char* key);

    // The cache's own count of key; 0 without an entry.
    int32_t refCount(const char* key) const;

    static const int kMaxKeyLength = 255;

private:
    ResManager() = default;
    ~ResManager();
    tag_ResItem* find(const char* key) const;
    void drop(tag_ResItem* item);

    tag_ResItem* m_pTable = nullptr;
    static ResManager* s_pInstance;
};

} // namespace tessel
