/*
 * Finds items in a list's vector by pointer or by focus position, and moves the focus between
 * them. The lookups answer -1 for nothing found, and setFocus ignores a negative index, so a
 * lookup's result can be passed on unchecked.
 */
#include "ListItems.h"

#include <algorithm>

#include "Component.h"

namespace tessel::listitems {

namespace {
bool focusableAt(const std::vector<Component*>& items, int i) {
    return items[i] && items[i]->isFocusable();
}
bool validAt(const std::vector<Component*>& items, int i) {
    return i >= 0 && i < static_cast<int>(items.size());
}
} // namespace

int indexOf(const std::vector<Component*>& items, const Component* item) {
    if (!item) {
        return -1;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == item) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int firstFocusable(const std::vector<Component*>& items) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (focusableAt(items, i)) {
            return i;
        }
    }
    return -1;
}

int previousFocusable(const std::vector<Component*>& items, int focus) {
    const int count = static_cast<int>(items.size());
    // With 3 items and focus 7 the scan starts at 2; focus 0 starts it at -1 and finds nothing.
    for (int i = std::min(focus, count) - 1; i >= 0; --i) {
        if (focusableAt(items, i)) {
            return i;
        }
    }
    return -1;
}

int nextFocusable(const std::vector<Component*>& items, int focus) {
    const int count = static_cast<int>(items.size());
    for (int i = std::max(focus + 1, 0); i < count; ++i) {
        if (focusableAt(items, i)) {
            return i;
        }
    }
    return -1;
}

void setFocus(Component& list, const std::vector<Component*>& items, int32_t& focus, int index) {
    if (index < 0 || items.empty()) {
        return;
    }
    // The current index goes on when its item has lost the focus: the item gets it again, without
    // a listener call, as old and new are the same.
    if (index == focus && (!validAt(items, index) || (items[index] && items[index]->haveFocus()))) {
        return;
    }
    Component* oldItem = validAt(items, focus) ? items[focus] : nullptr;
    if (oldItem) {
        oldItem->setFocus(false);
    }
    // Written before the new item and the listener are called, so a caller's variable read from
    // there already holds the new index.
    focus = index;
    Component* newItem = validAt(items, index) ? items[index] : nullptr;
    if (newItem) {
        newItem->setFocus(true);
    }
    if (oldItem != newItem) {
        list.itemFocusChangedListener(oldItem, newItem);
    }
}

void setChoiceFlag(std::vector<bool>& flags, bool multiple, int index, bool on) {
    if (index < 0 || index >= static_cast<int>(flags.size())) {
        return;
    }
    if (on && !multiple) {
        // The clearing must come before the assignment below, or it would wipe the flag just set.
        flags.assign(flags.size(), false);
    }
    flags[index] = on;
}

} // namespace tessel::listitems
