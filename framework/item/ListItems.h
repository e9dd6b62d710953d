// The item bookkeeping the vertical List and the game's horizontal ScrollList
// share: finding an item, the focusable neighbours of the focus, moving the
// focus with the list's focus-change hook, and the choice flags. The items are
// the list's (neither owned nor children); null entries are skipped. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace tessel {

class Component;

namespace listitems {

// The item's index; -1 for null or an item not in the list.
int indexOf(const std::vector<Component*>& items, const Component* item);
// The first focusable item's index, -1 without one.
int firstFocusable(const std::vector<Component*>& items);
// The nearest focusable item's index before focus (focus past the end counts
// from the end), -1 without one.
int previousFocusable(const std::vector<Component*>& items, int focus);
// The nearest focusable item's index after focus, -1 without one.
int nextFocusable(const std::vector<Component*>& items, int focus);
// Moves the focus of list to index (nothing for a negative index or no items, or
// when index already holds the focus): the old item loses it, the new one gets
// it, and list hears of the change when the item changed. An index past the
// items leaves none focused.
void setFocus(Component& list, const std::vector<Component*>& items, int32_t& focus, int index);
// Sets flag index (nothing outside the flags); turning one on clears the others
// unless multiple choice.
void setChoiceFlag(std::vector<bool>& flags, bool multiple, int index, bool on);

} // namespace listitems

} // namespace tessel
