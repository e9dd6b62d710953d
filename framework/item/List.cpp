/*
 * Stacks items under each other in a scroll panel and does for them what the tree would do for
 * children: ticking, painting, touches and notifications. updateView() gives each item a position
 * with the scroll offset already subtracted, and painting, dirty marking and key handling compare
 * those positions directly with the client area. Touches arrive in content coordinates and are
 * converted first. A touch selects its row on the way down, and its release can end in the same
 * scrollAction() path that keys use. The flags run parallel to the items by index.
 */
#include "List.h"

#include "ListItems.h"
#include "app_gl.h"

namespace tessel {

List::List() : m_eChoiceType(CHOICE_NONE), m_nChoiceMarkWidth(0), m_nSelectedFocus(0), m_pTouchedItem(nullptr) {}

// The items belong to the caller.
List::~List() = default;

void List::drawItem(Component* item, bool, int) {
    item->draw();
}

// ---- items ----

void List::setList(ECHOICE_TYPE type, std::vector<Component*>& items) {
    m_vSelectedFlags.clear();
    m_vItems.clear();
    // One scroll step is the height of the first item; an empty list keeps the previous step.
    if (!items.empty() && items[0]) {
        m_nStepY = items[0]->getHeight();
    }
    m_nChoiceMarkWidth = type != CHOICE_NONE ? kChoiceMarkWidth : 0;
    m_vSelectedFlags.assign(items.size(), false);
    // Only an explicit CHOICE_SINGLE preselects the first item. With CHOICE_KEEP all flags start
    // off, even if the kept type is single.
    if (type == CHOICE_SINGLE && !items.empty()) {
        m_vSelectedFlags[0] = true;
    }
    // A released touch must not reach an item of the old list.
    m_pTouchedItem = nullptr;
    m_vItems = items;
    if (type >= 0) {
        m_eChoiceType = type;
    }
    // The layout reads both the items and the choice type, so it has to come after they are
    // stored.
    updateView();
    setSelectedFocus(getFirstFocusableItemIndex());
    setViewPortY(0);
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void List::insertListItem(Component* item, int index) {
    const int count = static_cast<int>(m_vItems.size());
    // The flag goes in at the same clamped index as the item, which keeps each later flag with its
    // item.
    index = index < 0 ? 0 : (index > count ? count : index);
    m_vItems.insert(m_vItems.begin() + index, item);
    m_vSelectedFlags.insert(m_vSelectedFlags.begin() + index, false);
    updateView();
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void List::removeAllListItem() {
    // Going through setList() also clears the flags and the touched item, while CHOICE_KEEP
    // retains the choice type.
    std::vector<Component*> none;
    setList(CHOICE_KEEP, none);
}

int List::getListItemIndex(Component* item) {
    return listitems::indexOf(m_vItems, item);
}

void List::resetList() {
    setViewPortY(0);
}

void List::updateView() {
    setSize(getWidth(), getHeight());
    const bool marked = m_eChoiceType == CHOICE_SINGLE || m_eChoiceType == CHOICE_MULTIPLE;
    int x = m_nClientX + m_nBorderWidth + (marked ? m_nChoiceMarkWidth : 0);
    // With a client top of 5, a scroll offset of 30 and two items 40 high, the items land at y -25
    // and 15. The content height is still 80, since it is summed apart from y.
    int y = m_nClientY - m_nViewPortY;
    int total = 0;
    for (Component* item : m_vItems) {
        if (!item) {
            continue;
        }
        // An item placed at its own x keeps it, and the items after it follow.
        if (item->getX() >= 1) {
            x = item->getX();
        }
        item->setPosition(x, y);
        y += item->getHeight();
        total += item->getHeight();
    }
    m_nContentHeight = total;
}

// ---- focus and selection ----

void List::setSelectedFocus(int index) {
    listitems::setFocus(*this, m_vItems, m_nSelectedFocus, index);
}

void List::setFocusItem(Component* item) {
    const int index = getListItemIndex(item);
    if (index >= 0) {
        setSelectedFocus(index);
    }
}

Component* List::getFocusItem() {
    // The range check covers a negative index as well as one beyond the end of the items.
    return validIndex(m_nSelectedFocus) ? m_vItems[m_nSelectedFocus] : nullptr;
}

void List::setSelectedFlag(int index, bool on) {
    listitems::setChoiceFlag(m_vSelectedFlags, m_eChoiceType == CHOICE_MULTIPLE, index, on);
}

int List::getFirstFocusableItemIndex() {
    return listitems::firstFocusable(m_vItems);
}

int List::getPreFocusableItemIndex() {
    return listitems::previousFocusable(m_vItems, m_nSelectedFocus);
}

int List::getNextFocusableItemIndex() {
    return listitems::nextFocusable(m_vItems, m_nSelectedFocus);
}

// ---- tick and painting ----

void List::handle(float dt) {
    ScrollPanel::handle(dt);
    // The size and the item are read again on every turn, so an item that adds or removes rows
    // while being handled does not invalidate the loop.
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        Component* item = m_vItems[i];
        if (item) {
            item->handle(dt);
            mergerSubFreshRect(item);
        }
    }
}

void List::paint() {
    ScrollPanel::paint();
    const int left = m_nClientX;
    const int top = m_nClientY;
    const int width = getScrollFieldWidth();
    const int height = m_nClientHeight;
    int saved[4] = {0, 0, 0, 0};
    appBeginScissor(left, top, width, height, saved);
    const bool listFocused = haveAbsoluteFocus();
    bool inside = false;
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        Component* item = m_vItems[i];
        if (!item) {
            continue;
        }
        // The comparisons are strict, so a row that only touches the edge is not drawn. For a view
        // from 0 to 100 and rows 40 high at -50, -10, 30, 70 and 110, the middle three are drawn
        // and the last one ends the loop.
        const bool meets = item->getX() < left + width && item->getX() + item->getWidth() > left &&
                           item->getY() < top + height && item->getY() + item->getHeight() > top;
        if (!meets) {
            if (inside) {
                // Ending here relies on the rows being stacked in index order; null entries are
                // skipped earlier and do not end the loop.
                break; // the rows below the view
            }
            continue;
        }
        inside = true;
        const bool focused = static_cast<int>(i) == m_nSelectedFocus && listFocused && item->haveAbsoluteFocus();
        drawItem(item, focused, static_cast<int>(i));
    }
    appEndScissor(saved);
}

void List::showNotify() {
    ScrollPanel::showNotify();
    for (Component* item : m_vItems) {
        if (item) {
            item->showNotify();
        }
    }
}

void List::hideNotify() {
    ScrollPanel::hideNotify();
    for (Component* item : m_vItems) {
        if (item) {
            item->hideNotify();
        }
    }
}

// ---- touches (content coordinates in, list coordinates for the items) ----

void List::markRowDirty(Component* item) {
    // Item positions are already in list coordinates, so the rectangle needs no conversion.
    addToFreshRect(item->getX(), item->getY(), item->getWidth(), item->getHeight());
}

bool List::rowContains(Component* item, int y) {
    // The probe is a line of zero height across the whole scroll field, so a touch beside a narrow
    // item still finds its row. Without touch margins, a row from 40 to 80 contains 41 to 79.
    return item->collidesWithRect(m_nClientX, y, getScrollFieldWidth(), 0);
}

void List::releaseTouchedItem() {
    if (m_pTouchedItem) {
        m_pTouchedItem->setHavaTouchFocus(false);
        markRowDirty(m_pTouchedItem);
        m_pTouchedItem = nullptr;
    }
}

bool List::touchEventDownScrolPanel(int x, int y) {
    // With a scroll offset of 30, a touch at content y 50 is at list y 20, and an item placed at
    // 15 receives it as 5.
    const int listY = y - m_nViewPortY;
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        Component* item = m_vItems[i];
        if (!item || !item->isFocusable() || !rowContains(item, listY)) {
            continue;
        }
        setSelectedFocus(static_cast<int>(i));
        // The item is remembered even if it does not consume the touch, because the release may
        // still count as a click on the row.
        m_pTouchedItem = item;
        item->setHavaTouchFocus(true);
        markRowDirty(item);
        return item->touchEventDown(x - item->getX(), listY - item->getY());
    }
    return false;
}

bool List::touchEventMoveScrolPanel(int x, int y) {
    Component* item = m_pTouchedItem;
    if (!item) {
        return false;
    }
    const int listY = y - m_nViewPortY;
    if (item->isFocusable()) {
        const int slop = getSlop();
        // The pressed look follows the finger with a tolerance: a slop of 8 at x 100 tests the
        // span from 92 to 108. Sliding off clears the touch focus, which the release checks before
        // it clicks.
        item->setHavaTouchFocus(item->collidesWithRect(x - slop, listY - slop, 2 * slop, 2 * slop));
    }
    markRowDirty(item);
    item->touchEventMoved(x - item->getX(), listY - item->getY());
    return false;
}

bool List::touchEventUpScrolPanel(int x, int y) {
    Component* item = m_pTouchedItem;
    if (!item) {
        return false;
    }
    const int listY = y - m_nViewPortY;
    bool handled = false;
    if (item->touchEventUp(x - item->getX(), listY - item->getY())) {
        handled = true;
    } else if (item->isFocusable() && item->haveAbsoluteFocus() && rowContains(item, listY)) {
        // The item gets the release first. Otherwise the row is clicked through key 23, which acts
        // on the focused index that the touch-down set.
        handled = scrollAction(23);
    }
    // The item may have changed the list from its handler; release only what is still ours.
    if (m_pTouchedItem == item) {
        releaseTouchedItem();
    }
    return handled;
}

void List::cancelSelectedComponentTouch(Component* c) {
    // When c is itself a list, its pressed row is released too, before the base class runs.
    List* other = dynamic_cast<List*>(c);
    if (other) {
        other->releaseTouchedItem();
    }
    ScrollPanel::cancelSelectedComponentTouch(c);
    releaseTouchedItem();
}

// ---- keys ----

bool List::scrollAction(int key) {
    const int clientBottom = m_nClientY + m_nClientHeight;
    // A focused item that is itself a scroll panel gets the key first. If it consumes the key,
    // this list only scrolls along to follow the inner focus.
    ScrollPanel* inner = dynamic_cast<ScrollPanel*>(getFocusItem());
    if (inner && inner->scrollAction(key)) {
        Component* innerItem = inner->getFocusItem();
        if (innerItem) {
            // The inner item's y is relative to the inner panel, so the panel's own y is added.
            // With a client bottom of 100, a panel at 60 and an inner item at 20 that is 30 high,
            // the sum is 110 and the list scrolls by one inner step.
            if (key == 20 && inner->getY() + innerItem->getY() + innerItem->getHeight() > clientBottom) {
                setViewPortY(m_nViewPortY + inner->m_nStepY);
            } else if (key == 19 && inner->getY() + innerItem->getY() < m_nClientY) {
                setViewPortY(m_nViewPortY - inner->m_nStepY);
            }
        }
        return true;
    }
    switch (key) {
    case 23: {
        // Clearing first makes the toggle below always end in selected. From on, off, on with
        // index 2 focused, a multiple list gets on, off, off and other types get off, off, on.
        if (m_eChoiceType != CHOICE_MULTIPLE) {
            m_vSelectedFlags.assign(m_vSelectedFlags.size(), false);
        }
        // getList() lets callers change the items without the flags, so the index is checked
        // against both sizes.
        if (validIndex(m_nSelectedFocus) && m_nSelectedFocus < static_cast<int>(m_vSelectedFlags.size())) {
            m_vSelectedFlags[m_nSelectedFocus] = !m_vSelectedFlags[m_nSelectedFocus];
            Component* item = m_vItems[m_nSelectedFocus];
            if (item && item->isFocusable()) {
                // The action is sent after the flag has changed, so a listener reads the new
                // selection.
                itemAction(item, this);
            }
        }
        return true;
    }
    case 20: {
        Component* focused = getFocusItem();
        // Focus stays on a row that reaches below the view until its end has been scrolled in, so
        // tall items can be seen whole.
        if (focused && focused->getY() + focused->getHeight() > clientBottom) {
            return ScrollPanel::scrollAction(20);
        }
        const int next = getNextFocusableItemIndex();
        // With no focusable item left, the key still scrolls, which brings trailing rows that
        // cannot take focus into view.
        if (next < 0) {
            return ScrollPanel::scrollAction(20);
        }
        setSelectedFocus(next);
        Component* item = m_vItems[next];
        // A new row that fits above the client bottom needs no scrolling; otherwise the same key
        // press also goes to the panel.
        if (item->getY() + item->getHeight() <= clientBottom) {
            return true;
        }
        return ScrollPanel::scrollAction(20);
    }
    case 19: {
        Component* focused = getFocusItem();
        // This mirrors key 20 at the upper edge: a row cut off at the top is scrolled in before
        // focus moves to the previous one.
        if (focused && focused->getY() < m_nClientY) {
            return ScrollPanel::scrollAction(19);
        }
        const int previous = getPreFocusableItemIndex();
        if (previous < 0) {
            return ScrollPanel::scrollAction(19);
        }
        setSelectedFocus(previous);
        Component* item = m_vItems[previous];
        if (item->getY() >= m_nClientY) {
            return true;
        }
        return ScrollPanel::scrollAction(19);
    }
    default:
        return ScrollPanel::scrollAction(key);
    }
}

} // namespace tessel
