/*
 * Keeps the whole item list in a vector and derives everything on screen from two values, the
 * current page and the scroll origin in m_logicRect. Adding, removing or jumping changes the list
 * or the page, then recomputes the origin and attaches the items around that page again. Touches
 * only move the origin, choose a page or fill the queue; m_nState tells handle() what to do with
 * that. handle() then glides the origin to the page's resting place, or delivers one queued touch,
 * or runs the items of the current page.
 */
#include "Page.h"

#include <algorithm>
#include <cstdlib>

#include "SystemManager.h"
#include "XAPPAssert.h"
#include "app_os.h"

namespace tessel {

Page::Page(SliderDir dir, orect rect) : m_viewRect(rect), m_eDir(dir) {
    initBound(rect.left, rect.top, rect.getw(), rect.geth());
    m_localRect = orect(0, 0, rect.getw(), rect.geth());
    setClipRectSetting(true);
    resetOrigin();
}

// The items belong to the caller unless a delete variant took them.
Page::~Page() = default;

// ---- layout ----

void Page::setStartPointAndItemSize(opoint start, osize itemSize) {
    m_startPoint = start;
    m_itemSize = itemSize;
}

// The counts are stored as given, even below 1; perPage() and perRow() correct them at each read.
// Neither the page count nor the item positions are recomputed here.
void Page::setLineNumAndPageMaxSHowNum(int itemsPerRow, int itemsPerPage) {
    if (itemsPerRow < 1 || itemsPerPage < 1) {
        appLog("Page: %d items per row and %d per page given; a count below 1 is taken as 1", itemsPerRow,
               itemsPerPage);
    }
    m_nLineNum = itemsPerRow;
    m_nPageMaxShowNum = itemsPerPage;
}

void Page::setLRAndTBDis(int itemGapX, int itemGapY, int pageGapX, int pageGapY) {
    m_nItemGapX = itemGapX;
    m_nItemGapY = itemGapY;
    m_nPageGapX = pageGapX;
    m_nPageGapY = pageGapY;
}

void Page::setTouchDisalbe(bool disable) {
    m_bTouchDisable = disable;
}

void Page::setItemMoveSpeed(int pixelsPerFrame) {
    m_nItemMoveSpeed = std::max(1, pixelsPerFrame);
}

void Page::setCallBackTargetComponent(Component* target, PageCallback callback) {
    m_pCallbackTarget = target;
    m_pfnPageCallback = callback;
}

// Rounds up, so a partly filled page counts: 7 items at 3 per page give (7 + 2) / 3 = 3 pages. No
// items give 0 pages.
void Page::recountPages() {
    m_nPageCount = (m_nItemCount + perPage() - 1) / perPage();
}

// Cancels exactly the offset resetCompomponentRect() adds for the same page, so a page at rest has
// its first item at m_startPoint. With the view at 0, 300 wide and a page gap of 10, page 2 rests
// at -(10 * 3 + 2 * 300) = -630, and the layout adds 630 back. The two formulas must change
// together.
opoint Page::restingOrigin(int page) const {
    opoint origin(m_viewRect.left, m_viewRect.top);
    if (m_eDir == SLIDER_HORIZONTAL) {
        origin.x -= m_nPageGapX * (page + 1) + page * m_viewRect.getw();
    } else if (m_eDir == SLIDER_VERTICAL) {
        origin.y -= m_nPageGapY * (page + 1) + page * m_viewRect.geth();
    }
    return origin;
}

void Page::resetOrigin() {
    const opoint origin = restingOrigin(m_nCurPage);
    m_logicRect.movetoxy(origin.x, origin.y);
}

// Positions the attached items from the scroll origin without changing which ones are attached, so
// the glide can call it each frame. The origin is in the parent's coordinates and children are
// placed relative to this component, hence the subtraction of the view corner. With 3 items per
// row, item 4 of a page lands in row 1, column 1.
void Page::resetCompomponentRect() {
    if (m_nShownCount < 1) {
        return;
    }
    const int per = perPage();
    const int row = perRow();
    const int firstPage = m_nFirstShown / per;
    const int lastPage = m_nLastShown / per;
    for (int i = firstPage; i <= lastPage; ++i) {
        int px = m_logicRect.left + m_startPoint.x;
        int py = m_logicRect.top + m_startPoint.y;
        if (m_eDir == SLIDER_HORIZONTAL) {
            px += m_nPageGapX * (i + 1) + i * m_viewRect.getw();
        } else if (m_eDir == SLIDER_VERTICAL) {
            py += m_nPageGapY * (i + 1) + i * m_viewRect.geth();
        }
        const int first = i * per;
        const int onPage = std::min(per, m_nItemCount - first);
        for (int j = 0; j < onPage; ++j) {
            Component* item = m_vItems[static_cast<size_t>(first + j)];
            const int r = j / row;
            const int k = j % row;
            item->setPosition(px + k * (m_itemSize.w + m_nItemGapX) - m_viewRect.left,
                              py + r * (m_itemSize.h + m_nItemGapY) - m_viewRect.top);
            item->setSize(m_itemSize.w, m_itemSize.h);
        }
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// Attaches up to three pages, starting one before the current page. With 4 per page, page 2
// attaches items 4 to 15; page 0 has no predecessor and attaches 0 to 11. An empty list gives last
// = -1 and a shown count of 0, which makes the layout call return early.
void Page::resetAppendComponent() {
    removeAll();
    const int per = perPage();
    const int first = std::max(0, per * (m_nCurPage - 1));
    const int last = std::min(m_nItemCount, first + 3 * per) - 1;
    m_nFirstShown = first;
    m_nLastShown = last;
    m_nShownCount = last >= first ? last - first + 1 : 0;
    for (int i = first; i <= last; ++i) {
        append(m_vItems[static_cast<size_t>(i)]);
    }
    resetCompomponentRect();
    for (int i = first; i <= last; ++i) {
        m_vItems[static_cast<size_t>(i)]->setFocus(false);
    }
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

// ---- items ----

void Page::addComponent(Component* item, int index) {
    if (!XAPP_CHECK(item != nullptr, "pComponent != NULL")) {
        return;
    }
    if ((m_nLineNum < 1 || m_nPageMaxShowNum < 1) && !m_bLayoutMisuseLogged) {
        m_bLayoutMisuseLogged = true;
        appLog("Page: an item was added before the layout was set (%d per row, %d per page); counted as 1", m_nLineNum,
               m_nPageMaxShowNum);
    }
    if (index < 0 || index >= static_cast<int>(m_vItems.size())) {
        m_vItems.push_back(item);
    } else {
        m_vItems.insert(m_vItems.begin() + index, item);
    }
    // The count must be raised before the three calls below, since the page count and the attached
    // range are both computed from it.
    ++m_nItemCount;
    recountPages();
    resetOrigin();
    resetAppendComponent();
}

Component* Page::getItemByIndex(int index) {
    return index >= 0 && index < m_nItemCount ? m_vItems[static_cast<size_t>(index)] : nullptr;
}

// The count drops first so that the current page can be clamped against the new page count: with 4
// per page, removing one of 5 items while on page 1 falls back to page 0. Until the erase below,
// the vector is one longer than m_nItemCount.
void Page::removeAt(int index, bool destroy) {
    if (index < 0 || index >= m_nItemCount) {
        return;
    }
    --m_nItemCount;
    recountPages();
    if (m_nCurPage > m_nPageCount - 1) {
        m_nCurPage = std::max(0, m_nPageCount - 1);
    }
    resetOrigin();
    Component* item = m_vItems[static_cast<size_t>(index)];
    remove(item);
    // A release that follows must not queue a tap for an item that has gone.
    if (m_pDownItem == item) {
        m_pDownItem = nullptr;
    }
    if (destroy) {
        // An item may remove itself from its own click handler.
        SystemManager::deleteGC(item);
    }
    // Has to come before the items are attached again, because that step indexes the vector by the
    // new count.
    m_vItems.erase(m_vItems.begin() + index);
    resetAppendComponent();
}

void Page::removeEverything(bool destroy) {
    removeAll();
    if (destroy) {
        for (Component* item : m_vItems) {
            SystemManager::deleteGC(item);
        }
    }
    m_vItems.clear();
    m_pDownItem = nullptr;
    m_nItemCount = 0;
    m_nCurPage = 0;
    m_nPageCount = 0;
    m_nFirstShown = 0;
    m_nLastShown = 0;
    m_nShownCount = 0;
    resetOrigin();
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

void Page::removePageItemtByIndex(int index) {
    removeAt(index, false);
}

void Page::deletePageItemtByIndex(int index) {
    removeAt(index, true);
}

void Page::removePageItem(Component* item) {
    auto it = std::find(m_vItems.begin(), m_vItems.end(), item);
    if (it != m_vItems.end()) {
        removeAt(static_cast<int>(it - m_vItems.begin()), false);
    }
}

void Page::deletePageItem(Component* item) {
    auto it = std::find(m_vItems.begin(), m_vItems.end(), item);
    if (it != m_vItems.end()) {
        removeAt(static_cast<int>(it - m_vItems.begin()), true);
    }
}

void Page::removeAllPageItem() {
    removeEverything(false);
}

void Page::deleteAllPageItem() {
    removeEverything(true);
}

// ---- pages ----

int Page::getPageCount() {
    return m_nItemCount == 0 ? -1 : m_nPageCount;
}

int Page::getCurPageIndex() {
    return m_nItemCount == 0 ? -1 : m_nCurPage;
}

// Only picks the page and starts settling; handle() does the movement. The neighbour is already
// attached, so it can slide into view before the attached range is rebuilt on arrival.
void Page::pagePre() {
    if (m_nState == 0 && m_nCurPage > 0) {
        --m_nCurPage;
        m_nState = 2;
    }
}

void Page::pageNext() {
    if (m_nState == 0 && m_nCurPage < m_nPageCount - 1) {
        ++m_nCurPage;
        m_nState = 2;
    }
}

// Moves the origin straight to the page, with no glide and no call to the listener from here.
void Page::setCurPageIndex(int page) {
    if (page < 0 || page >= m_nPageCount) {
        return;
    }
    m_nCurPage = page;
    resetOrigin();
    resetAppendComponent();
}

// ---- touches ----

Component* Page::attachedItemAt(int x, int y) {
    const int per = perPage();
    const int first = m_nCurPage * per;
    const int end = std::min(m_nItemCount, first + per);
    for (int i = first; i < end; ++i) {
        Component* item = m_vItems[static_cast<size_t>(i)];
        if (getComponentIndexOf(item) >= 0 && item->collidesWithRect(x, y, 1, 1)) {
            return item;
        }
    }
    return nullptr;
}

bool Page::touchEventDown(int x, int y) {
    if (m_bTouchDisable) {
        return Component::touchEventDown(x, y);
    }
    if (sliding() && m_nState == 0 && m_localRect.Contains(x, y)) {
        m_bPressed = true;
        m_lastPoint = opoint(x, y);
        m_anchorPoint = m_lastPoint;
        m_pDownItem = attachedItemAt(x, y);
        return true;
    }
    if (!sliding()) {
        m_nState = 3;
        m_qEvents.push(Event_notify{x, y, 0});
        return true;
    }
    return Component::touchEventDown(x, y);
}

bool Page::touchEventMoved(int x, int y) {
    if (m_bTouchDisable) {
        return Component::touchEventMoved(x, y);
    }
    if (sliding() && m_bPressed) {
        // The distance is measured from the last accepted point, which stays put while moves are
        // swallowed, so a slow drag still adds up: pressed at 100, a move to 103 is ignored, but
        // 106 is 6 away and starts the drag. Passing the zone in either direction also gives up
        // the tap.
        if (std::abs(x - m_lastPoint.x) <= kDeadZone && std::abs(y - m_lastPoint.y) <= kDeadZone) {
            return true;
        }
        pointerMoveLogic(x, y);
        m_pDownItem = nullptr;
        return true;
    }
    if (!sliding()) {
        m_nState = 3;
        m_qEvents.push(Event_notify{x, y, 1});
        return true;
    }
    return Component::touchEventMoved(x, y);
}

bool Page::touchEventUp(int x, int y) {
    if (m_bTouchDisable) {
        return Component::touchEventUp(x, y);
    }
    if (sliding() && m_bPressed) {
        m_bPressed = false;
        m_bTurned = false;
        // A drag settles on the page chosen while moving. Otherwise the touch was a tap, and an
        // item under the press gets a down and an up through the queue; a press on empty space is
        // dropped.
        if (m_nState == 1) {
            m_nState = 2;
        } else {
            if (m_pDownItem != nullptr) {
                m_qEvents.push(Event_notify{m_lastPoint.x, m_lastPoint.y, 0});
                m_qEvents.push(Event_notify{x, y, 2});
            }
            m_nState = 0;
        }
        m_pDownItem = nullptr;
        return true;
    }
    if (!sliding()) {
        m_qEvents.push(Event_notify{x, y, 2});
        m_nState = 0;
        return Component::touchEventUp(x, y);
    }
    return Component::touchEventUp(x, y);
}

// Moves the origin by the finger's travel along the slider's axis and decides whether the page
// turns. The point is first clamped to the view, so dragging beyond the edge moves the content no
// further.
void Page::pointerMoveLogic(int x, int y) {
    m_nState = 1;
    const bool horizontal = m_eDir == SLIDER_HORIZONTAL;
    const int w = m_viewRect.getw();
    const int h = m_viewRect.geth();
    x = std::max(0, std::min(x, w));
    y = std::max(0, std::min(y, h));
    if (horizontal) {
        const int dx = std::max(-w, std::min(x - m_lastPoint.x, w));
        m_logicRect.movexy(dx, 0);
    } else {
        const int dy = std::max(-h, std::min(y - m_lastPoint.y, h));
        m_logicRect.movexy(0, dy);
    }
    m_lastPoint = opoint(x, y);
    resetAppendComponent();
    const int moved = horizontal ? x - m_anchorPoint.x : y - m_anchorPoint.y;
    const int extent = horizontal ? w : h;
    // More than a fifth of the view turns the page: at a width of 300, 60 pixels are not enough
    // and 61 are. Moving left or up leads to the next page. m_bTurned, cleared on release, limits
    // one press to a single turn.
    if (std::abs(moved) * 5 > extent) {
        m_anchorPoint = m_lastPoint;
        if (!m_bTurned) {
            m_bTurned = true;
            m_nCurPage += moved < 0 ? 1 : -1;
        }
    }
    // Also undoes a turn past either end, so such a drag glides back to the page it came from.
    m_nCurPage = std::max(0, std::min(m_nCurPage, m_nPageCount - 1));
}

// ---- frame ----

void Page::handle(float dt) {
    Component::handle(dt);
    if (m_nState == 2 && sliding()) {
        const opoint target = restingOrigin(m_nCurPage);
        const bool horizontal = m_eDir == SLIDER_HORIZONTAL;
        const int now = horizontal ? m_logicRect.left : m_logicRect.top;
        const int goal = horizontal ? target.x : target.y;
        // The last step is cut to the remaining distance, so the goal is met exactly and the
        // equality test below holds. From -10 to -320 at speed 30, ten steps of 30 are followed by
        // one of 10.
        const int step = std::max(-m_nItemMoveSpeed, std::min(goal - now, m_nItemMoveSpeed));
        m_logicRect.movexy(horizontal ? step : 0, horizontal ? 0 : step);
        resetCompomponentRect();
        if (now + step == goal) {
            resetAppendComponent();
            // Idle is set before the listener is called, so the listener can itself start another
            // page change.
            m_nState = 0;
            if (m_pCallbackTarget != nullptr && m_pfnPageCallback != nullptr) {
                (m_pCallbackTarget->*m_pfnPageCallback)(this);
            }
        }
        return;
    }
    if (!m_qEvents.empty()) {
        // The event is copied and popped before delivery, so a handler that queues or removes
        // something does not disturb the one being delivered. The items get no handle() from the
        // loop below on such a frame.
        const Event_notify e = m_qEvents.front();
        m_qEvents.pop();
        if (e.nType == 0) {
            Component::touchEventDown(e.nX, e.nY);
        } else if (e.nType == 1) {
            Component::touchEventMoved(e.nX, e.nY);
        } else {
            Component::touchEventUp(e.nX, e.nY);
        }
        return;
    }
    const int per = perPage();
    const int first = m_nCurPage * per;
    const int end = std::min(m_nItemCount, first + per);
    for (int i = first; i < end; ++i) {
        m_vItems[static_cast<size_t>(i)]->handle(dt);
    }
}

} // namespace tessel
