// Emptying a list of rows, the one way every screen does it, for the engine's
// List and any list with its interface (the game's horizontal ScrollList). A
// touch held on a row is released first, down to the part of the row it
// pressed, so a row taken out neither keeps a pressed look nor remembers the
// press when it is shown again; then every row is taken out. The rows are not
// the list's: the caller keeps them, or has them deleted here (those the list
// shows, or all those of the caller's own vector). Main thread only.
#pragma once

#include <vector>

#include "Component.h"

namespace tessel {

// Releases a touch held on one of the list's rows and takes every row out; the
// rows are returned in their order and stay the caller's.
template <class ListT>
std::vector<Component*> takeAllListItem(ListT& list) {
    if (Component* held = list.m_pTouchedItem) {
        held->cancelSelectedComponentTouch(held);
    }
    list.cancelSelectedComponentTouch(&list);
    std::vector<Component*> rows = list.getList();
    list.removeAllListItem();
    return rows;
}

// The same for rows that live only in the list: they are deleted.
template <class ListT>
void deleteAllListItem(ListT& list) {
    for (Component* row : takeAllListItem(list)) {
        delete row;
    }
}

// For rows the caller holds in a vector of its own, shown in the list or not:
// the list is emptied as above, then every row of owned is deleted and owned
// emptied.
template <class ListT, class RowT>
void deleteAllListItem(ListT& list, std::vector<RowT*>& owned) {
    takeAllListItem(list);
    for (RowT* row : owned) {
        delete row;
    }
    owned.clear();
}

} // namespace tessel
