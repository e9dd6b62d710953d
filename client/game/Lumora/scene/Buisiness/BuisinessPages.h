// The events hub's page table: for each sub-scene index, what makes its page
// and what decides its tab's notice dot. The pages live in libraries above the
// hub, so each feature's registration enters its own at start-up; an index
// without an entry gives no page and leaves its dot as it is. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class CProject;
class SceneBase;

// A new page for the hub, on the hub's project; the hub appends and keeps it.
typedef SceneBase* (*BuisinessPageMaker)(SceneBase* hub, CProject* project, int32_t index);
// Whether the tab of that index shows its notice dot.
typedef bool (*BuisinessTipCheck)(int32_t index);

struct BuisinessPageEntry {
    BuisinessPageMaker make = nullptr;
    BuisinessTipCheck tip = nullptr;
};

class BuisinessPages {
public:
    // Replaces the entry of the index (0 to 17; others are ignored with a log line).
    static void enter(int32_t index, BuisinessPageMaker make, BuisinessTipCheck tip);
    // Sets the dot check of the index and keeps its page maker: the dots of
    // several pages are decided by one feature's checks, entered after the pages.
    static void setTip(int32_t index, BuisinessTipCheck tip);
    // Takes the entry away.
    static void remove(int32_t index);
    // The entry of the index, or null.
    static const BuisinessPageEntry* find(int32_t index);
};

} // namespace tessel
