/*
 * Lays out a row of caller-owned items and runs their painting, touches, keys and selection.
 * setList() resets the state, and updateView() gives each item an x that already includes the
 * scroll offset, so painting, hit tests and keys compare items with the client area directly. A
 * touch focuses an item and keeps it in m_pTouchedItem until release; a tap the item did not
 * handle and key 23 meet in scrollAction(), which sets the selection flag and tells the listener.
 * playAction() slides the items in to the places they already have.
 */
#include "ScrollList.h"

#include <typeinfo>

#include "CABase.h"
#include "CCActions.h"
#include "ListItems.h"
#include "app_gl.h"

namespace tessel {

namespace {

// The focus keys move along the row; the panel scrolls the same way.
int sidewaysKey(int code) {
    // Code 20, the step to the next item, becomes 22; 19, the step back, becomes 21. Callers pass
    // only these two.
    return code == 20 ? 22 : 21;
}

} // namespace

ScrollList::ScrollList() {
    m_bHorizontal = true;
    m_bVertical = false;
}

// The items belong to the caller.
ScrollList::~ScrollList() = default;

// ---- items ----

void ScrollList::setList(ECHOICE_TYPE type, std::vector<Component*>& items) {
    m_vSelected.clear();
    m_vItems.clear();
    // The sub-indices go too, so they must be set after the list; until then drawItem() leaves the
    // items' pictures alone.
    m_vFocusSubIndex.clear();
    // A released touch must not reach an item of the old list.
    m_pTouchedItem = nullptr;
    // The step is the first item's width; an empty list or a null first entry keeps the earlier
    // step.
    if (!items.empty() && items[0] != nullptr) {
        m_nStepX = items[0]->getWidth();
    }
    m_vSelected.assign(items.size(), false);
    m_vItems = items;
    if (type == CHOICE_SINGLE && !items.empty()) {
        setSelectedFlag(0, true);
    }
    // A negative type keeps the choice type already in force.
    if (type >= 0) {
        m_eChoiceType = type;
    }
    updateView();
    setSelectedFocus(getFirstFocusableItemIndex());
    setViewPortX(0);
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// Rebuilds the list through setList(), which starts the selection flags over and resets focus and
// offset. The old focus index and offset are put back afterwards; for a list that was empty the
// index is -1.
void ScrollList::insertListItem(Component* item, int at) {
    const int focus = m_vItems.empty() ? -1 : m_nFocusIndex;
    const int offset = m_nViewPortX;
    // A copy is needed because setList() clears m_vItems before it reads its argument; handing it
    // m_vItems itself would leave the list empty.
    std::vector<Component*> items = m_vItems;
    const int count = static_cast<int>(items.size());
    // In a list of 3, position -1 becomes 0 and 9 becomes 3, which appends.
    at = at < 0 ? 0 : (at > count ? count : at);
    items.insert(items.begin() + at, item);
    setList(m_eChoiceType, items);
    setSelectedFocus(focus);
    setViewPortX(offset);
}

void ScrollList::removeAllListItem() {
    std::vector<Component*> none;
    setList(CHOICE_KEEP, none);
}

int ScrollList::getListItemIndex(Component* item) {
    return listitems::indexOf(m_vItems, item);
}

void ScrollList::updateView() {
    setSize(getWidth(), getHeight());
    // With the client area at x 10, an offset of 60 and three items 50 wide, they land at -50, 0
    // and 50 and the content width is 150. Null entries take no room.
    int x = m_nClientX - m_nViewPortX;
    const int y = m_nClientY + m_nBorderHeight;
    int total = 0;
    for (Component* item : m_vItems) {
        if (item == nullptr) {
            continue;
        }
        item->setPosition(x, y);
        x += item->getWidth();
        total += item->getWidth();
    }
    m_nContentWidth = total;
}

// ---- focus and selection ----

void ScrollList::setSelectedFocus(int index) {
    listitems::setFocus(*this, m_vItems, m_nFocusIndex, index);
}

void ScrollList::setFocusItem(Component* item) {
    const int index = getListItemIndex(item);
    if (index >= 0) {
        setSelectedFocus(index);
    }
}

Component* ScrollList::getFocusItem() {
    return validIndex(m_nFocusIndex) ? m_vItems[m_nFocusIndex] : nullptr;
}

void ScrollList::setSelectedFlag(int index, bool on) {
    listitems::setChoiceFlag(m_vSelected, m_eChoiceType == CHOICE_MULTIPLE, index, on);
}

bool ScrollList::isSelected(int index) const {
    return index >= 0 && index < static_cast<int>(m_vSelected.size()) && m_vSelected[index];
}

int ScrollList::getFirstFocusableItemIndex() {
    return listitems::firstFocusable(m_vItems);
}

int ScrollList::getLastFocusableItemIndex() {
    for (int i = static_cast<int>(m_vItems.size()) - 1; i >= 0; --i) {
        if (m_vItems[i] != nullptr && m_vItems[i]->isFocusable()) {
            return i;
        }
    }
    return -1;
}

int ScrollList::getPreFocusableItemIndex() {
    return listitems::previousFocusable(m_vItems, m_nFocusIndex);
}

int ScrollList::getNextFocusableItemIndex() {
    return listitems::nextFocusable(m_vItems, m_nFocusIndex);
}

// ---- tick and painting ----

void ScrollList::handle(float dt) {
    ScrollPanel::handle(dt);
    // setList() does not append the items as child components, so the list ticks them itself and
    // merges their dirty areas into its own.
    for (Component* item : m_vItems) {
        if (item != nullptr) {
            item->handle(dt);
            mergerSubFreshRect(item);
        }
    }
}

void ScrollList::paint() {
    ScrollPanel::paint();
    const int left = m_nClientX;
    const int top = m_nClientY;
    const int width = getScrollFieldWidth();
    const int height = m_nClientHeight;
    int saved[4] = {0, 0, 0, 0};
    // The loop below leaves only by break or continue, never by return, so appEndScissor() gets to
    // restore the saved scissor.
    appBeginScissor(left, top, width, height, saved);
    const bool listFocused = haveAbsoluteFocus();
    bool inside = false;
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        Component* item = m_vItems[i];
        if (item == nullptr) {
            continue;
        }
        // The comparisons are strict: an item whose edge only touches the client area is not
        // drawn.
        const bool meets = item->getX() < left + width && item->getX() + item->getWidth() > left &&
                           item->getY() < top + height && item->getY() + item->getHeight() > top;
        if (!meets) {
            if (inside) {
                break; // the items right of the view
            }
            continue;
        }
        inside = true;
        const bool focused = static_cast<int>(i) == m_nFocusIndex && listFocused && item->haveAbsoluteFocus();
        drawItem(item, focused, static_cast<int>(i));
    }
    appEndScissor(saved);
}

// The focus flag is not read here: the picture follows m_nFocusIndex, so the focused item keeps
// its focused look even while the list itself has no focus.
void ScrollList::drawItem(Component* item, bool, int index) {
    // The exact type test limits this to plain Component containers, not classes derived from it.
    // Their first child shows sub-index entry 1 when focused and entry 0 otherwise.
    if (m_eChoiceType == CHOICE_NONE && typeid(*item) == typeid(Component) && item->getComponentsCount() > 0 &&
        m_vFocusSubIndex.size() >= 2) {
        auto* first = dynamic_cast<CABase*>(item->getComponent(0));
        if (first != nullptr) {
            first->SetSubIndex(index == m_nFocusIndex ? m_vFocusSubIndex[1] : m_vFocusSubIndex[0]);
        }
    }
    item->draw();
}

void ScrollList::showNotify() {
    ScrollPanel::showNotify();
    for (Component* item : m_vItems) {
        if (item != nullptr) {
            item->showNotify();
        }
    }
}

void ScrollList::hideNotify() {
    ScrollPanel::hideNotify();
    for (Component* item : m_vItems) {
        if (item != nullptr) {
            item->hideNotify();
        }
    }
}

bool ScrollList::itemAction(Component* source, Component* item) {
    return Component::itemAction(source, item);
}

// ---- touches (content coordinates in; the items' x already hold the offset) ----

void ScrollList::markColumnDirty(Component* item) {
    addToFreshRect(item->getX(), m_nClientY, item->getWidth(), m_nClientHeight);
}

// The test rectangle has no width and the client area's full height, so a touch is matched by its
// x and its y is not asked for.
bool ScrollList::columnContains(Component* item, int x) {
    return item->collidesWithRect(x, m_nClientY, 0, m_nClientHeight);
}

void ScrollList::releaseTouchedItem() {
    if (m_pTouchedItem != nullptr) {
        m_pTouchedItem->setHavaTouchFocus(false);
        markColumnDirty(m_pTouchedItem);
        m_pTouchedItem = nullptr;
    }
}

// Content x 130 at offset 60 is list x 70, so an item at x 50 receives the touch at its own x 20.
// The first focusable item whose column holds x takes it.
bool ScrollList::touchEventDownScrolPanel(int x, int y) {
    const int listX = x - m_nViewPortX;
    const int listY = y - m_nViewPortY;
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        Component* item = m_vItems[i];
        if (item == nullptr || !item->isFocusable() || !columnContains(item, listX)) {
            continue;
        }
        setSelectedFocus(static_cast<int>(i));
        // Remembered even when the item declines the touch below, so that the release can still
        // count as a tap.
        m_pTouchedItem = item;
        item->setHavaTouchFocus(true);
        markColumnDirty(item);
        return item->touchEventDown(listX - item->getX(), listY - item->getY());
    }
    return false;
}

bool ScrollList::touchEventMoveScrolPanel(int x, int y) {
    Component* item = m_pTouchedItem;
    if (item == nullptr) {
        return false;
    }
    const int listX = x - m_nViewPortX;
    const int listY = y - m_nViewPortY;
    if (item->isFocusable()) {
        const int slop = getSlop();
        // With a slop of 10, list x 70 tests 60 to 80: a finger may stray a little past the item's
        // edge before touch focus goes, and gets it back on return.
        item->setHavaTouchFocus(item->collidesWithRect(listX - slop, listY - slop, 2 * slop, 2 * slop));
    }
    markColumnDirty(item);
    item->touchEventMoved(listX - item->getX(), listY - item->getY());
    return false;
}

bool ScrollList::touchEventUpScrolPanel(int x, int y) {
    Component* item = m_pTouchedItem;
    if (item == nullptr) {
        return false;
    }
    const int listX = x - m_nViewPortX;
    const int listY = y - m_nViewPortY;
    bool handled = false;
    if (item->touchEventUp(listX - item->getX(), listY - item->getY())) {
        handled = true;
    } else if (item->isFocusable() && item->haveAbsoluteFocus() && columnContains(item, listX)) {
        // scrollAction() works on the focused item, which the touch-down made this one. A release
        // outside the item's column chooses nothing.
        handled = scrollAction(23);
    }
    // The item may have changed the list from its handler; release only what is still ours.
    if (m_pTouchedItem == item) {
        releaseTouchedItem();
    }
    return handled;
}

void ScrollList::cancelSelectedComponentTouch(Component* c) {
    ScrollPanel::cancelSelectedComponentTouch(c);
    auto* other = dynamic_cast<ScrollList*>(c);
    if (other != nullptr) {
        // When c is this same list, the second release below finds no item and does nothing.
        other->releaseTouchedItem();
    }
    releaseTouchedItem();
}

// ---- keys ----

int ScrollList::fieldRight() {
    return m_nClientX + getScrollFieldWidth();
}

// Code 23 chooses the focused item, while 20 and 19 move to the next and the previous one. The
// moves scroll the panel whenever the item concerned is not fully in view on that side.
bool ScrollList::scrollAction(int code) {
    Component* focused = getFocusItem();
    // An item that is itself a plain scroll panel moves its own focus first.
    if (focused != nullptr && typeid(*focused) == typeid(ScrollPanel)) {
        auto* inner = static_cast<ScrollPanel*>(focused);
        if (inner->scrollAction(code)) {
            Component* innerItem = inner->getFocusItem();
            if (innerItem != nullptr) {
                // The inner item's x is relative to its panel, so the panel's x is added before
                // comparing with this list's edges. This list then follows the inner focus by one
                // inner step.
                const int innerLeft = inner->getX() + innerItem->getX();
                if (code == 20 && innerLeft + innerItem->getWidth() > fieldRight()) {
                    setViewPortX(m_nViewPortX + inner->m_nStepX);
                } else if (code == 19 && innerLeft < m_nClientX) {
                    setViewPortX(m_nViewPortX - inner->m_nStepX);
                }
            }
            return true;
        }
    }
    switch (code) {
    case 23: {
        // Outside multiple choice all flags are cleared before the flip, so choosing the selected
        // item again leaves it on; in multiple choice the flip turns it off.
        if (m_eChoiceType != CHOICE_MULTIPLE) {
            m_vSelected.assign(m_vSelected.size(), false);
        }
        if (validIndex(m_nFocusIndex) && m_nFocusIndex < static_cast<int>(m_vSelected.size())) {
            m_vSelected[m_nFocusIndex] = !m_vSelected[m_nFocusIndex];
            Component* item = m_vItems[m_nFocusIndex];
            if (item != nullptr && item->isFocusable()) {
                // Telling the listener comes last because its handler may replace the list; no
                // item is read after it returns.
                Component* source = m_pItemSource != nullptr ? m_pItemSource : this;
                if (m_pItemListener != nullptr) {
                    m_pItemListener->itemAction(item, source);
                } else {
                    itemAction(item, source);
                }
            }
        }
        return true;
    }
    case 20: {
        // While the focused item still runs past the right edge the key scrolls and the focus
        // stays, so an item wider than the view can be seen to its end.
        if (focused != nullptr && focused->getX() + focused->getWidth() > fieldRight()) {
            return ScrollPanel::scrollAction(sidewaysKey(code));
        }
        const int next = getNextFocusableItemIndex();
        if (next >= 0) {
            setSelectedFocus(next);
            Component* item = m_vItems[next];
            // The focus has moved already; scrolling is added only when the new item is not wholly
            // in view.
            if (item->getX() + item->getWidth() <= fieldRight()) {
                return true;
            }
            return ScrollPanel::scrollAction(sidewaysKey(code));
        }
        // Reached only when no focusable item follows; without cycling, the key just scrolls on.
        if (m_bCycleFocus && getFirstFocusableItemIndex() >= 0) {
            setSelectedFocus(getFirstFocusableItemIndex());
            setViewPortX(0);
            return true;
        }
        return ScrollPanel::scrollAction(sidewaysKey(code));
    }
    case 19: {
        // Mirrors code 20 on the left edge: a focused item that starts left of the view is
        // scrolled in before the focus moves.
        if (focused != nullptr && focused->getX() < m_nClientX) {
            return ScrollPanel::scrollAction(sidewaysKey(code));
        }
        const int previous = getPreFocusableItemIndex();
        if (previous >= 0) {
            setSelectedFocus(previous);
            if (m_vItems[previous]->getX() >= m_nClientX) {
                return true;
            }
            return ScrollPanel::scrollAction(sidewaysKey(code));
        }
        if (m_bCycleFocus && getLastFocusableItemIndex() >= 0) {
            setSelectedFocus(getLastFocusableItemIndex());
            // Content 150 wide in a field of 100 gives offset 50, which puts the last item's right
            // edge on the field's.
            setViewPortX(m_nContentWidth - getScrollFieldWidth());
            return true;
        }
        return ScrollPanel::scrollAction(sidewaysKey(code));
    }
    default:
        return ScrollPanel::scrollAction(code);
    }
}

// ---- slide-in ----

void ScrollListMoveIn::playAction(float firstLeg, float secondLeg, float overshoot, float fadeIn,
                                  eScrollListMoveIn from) {
    // Any other origin gives 0: the items are not displaced and only fade in.
    const int sign = from == MOVEIN_FROM_BOTTOM ? 1 : (from == MOVEIN_FROM_TOP ? -1 : 0);
    int k = 0;
    for (Component* item : m_vItems) {
        if (item == nullptr) {
            continue;
        }
        ++k;
        // The present position is taken as the resting place, so the items must be laid out and
        // still when this is called.
        const int x = item->getX();
        const int y = item->getY();
        // From the bottom, an item resting at y 100, 40 high, with an overshoot of 8 starts at
        // 140, rises to 92 and settles at 100.
        item->setPosition(x, y + sign * item->getHeight());
        // Both legs last k times as long for the k-th non-null item, so the items arrive one after
        // another: a first leg of 0.2 becomes 0.2, 0.4, 0.6.
        CCFiniteTimeAction* moves = CCSequence::create(
            CCMoveTo::create(firstLeg * static_cast<float>(k),
                             opoint(x, static_cast<int>(static_cast<float>(y) - static_cast<float>(sign) * overshoot))),
            CCMoveTo::create(secondLeg * static_cast<float>(k), opoint(x, y)), nullptr);
        // The fade runs beside the moves and lasts the same for each item, whatever its place in
        // the row.
        item->runAction(CCSpawn::create(moves, CCFadeIn::create(fadeIn), nullptr));
    }
}

} // namespace tessel
