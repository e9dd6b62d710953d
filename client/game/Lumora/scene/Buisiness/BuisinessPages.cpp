/*
 * Keeps one process-wide map from sub-scene index to page maker and dot check, which registrations
 * fill and lookups read. Both writers check the index range first, so no entry outside it gets in.
 */
#include "BuisinessPages.h"

#include <map>

#include "BuisinessTypes.h"
#include "app_os.h"

namespace tessel {

namespace buisiness_pages {

// Built on first call, so registrations that run during static initialisation never meet an
// unconstructed map.
std::map<int32_t, BuisinessPageEntry>& table() {
    static std::map<int32_t, BuisinessPageEntry> entries;
    return entries;
}

} // namespace buisiness_pages

void BuisinessPages::enter(int32_t index, BuisinessPageMaker make, BuisinessTipCheck tip) {
    if (index < 0 || index >= SUB_SCENE_COUNT) {
        appLog("BuisinessPages: no sub-scene %d\n", index);
        return;
    }
    BuisinessPageEntry entry;
    entry.make = make;
    entry.tip = tip;
    buisiness_pages::table()[index] = entry;
}

void BuisinessPages::setTip(int32_t index, BuisinessTipCheck tip) {
    if (index < 0 || index >= SUB_SCENE_COUNT) {
        appLog("BuisinessPages: no sub-scene %d\n", index);
        return;
    }
    // An index not yet entered gets an entry with a null maker here, and a later enter() would
    // overwrite this check.
    buisiness_pages::table()[index].tip = tip;
}

void BuisinessPages::remove(int32_t index) {
    buisiness_pages::table().erase(index);
}

const BuisinessPageEntry* BuisinessPages::find(int32_t index) {
    auto& entries = buisiness_pages::table();
    auto it = entries.find(index);
    return it == entries.end() ? nullptr : &it->second;
}

} // namespace tessel
