// Emptying a list of rows, the one way every screen does it, for the engine's
// List and any list with its interface (the game's horizontal ScrollList). A
// touch held on a row is released first, down to the part of the row it
// pressed, so a row taken out neither keeps a pressed look nor remembers the
// press when it is shown again; then every row is taken out. The rows are not
// the list's: the caller either keeps them or has them deleted here. Main
// thread only.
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

} // namespace tessel
