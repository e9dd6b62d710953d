// Page: lays a list of item components out as a grid split into pages, shows
// the current page inside its rectangle and lets the player drag from page to
// page (sideways or up and down), settling on a page with a glide of constant
// speed. Only the current page and its neighbours are attached as children. A
// touch meant for the items waits in a queue and reaches them one per frame, so
// a tap on a sliding grid arrives as a down and an up on the two frames after
// the release. A listener can hear when a page change has settled.
//
// The layout (items per row and per page) must be set before items are added;
// a count below 1 counts as 1 wherever it divides, with one log line naming the
// misuse. The items are owned only by the delete variants, which queue them
// for the root's deferred deletion.
// Main thread only.
#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

enum SliderDir {
    SLIDER_HORIZONTAL = 0, // pages side by side, dragged sideways
    SLIDER_VERTICAL = 1,   // pages stacked, dragged up and down
    SLIDER_NONE = 2,       // no dragging: touches reach the items through the queue
};

class Page : public Component {
public:
    struct Event_notify {
        int32_t nX;
        int32_t nY;
        int32_t nType; // 0 down, 1 moved, 2 up
    };
    typedef void (Component::*PageCallback)(Page*);

    static const int kDeadZone = 5;
    static const int kItemGap = 3;
    static const int kPageGap = 10;
    static const int kItemMoveSpeed = 30;

    // Placed and sized on rect (left, top, right, bottom), drawing clipped to it.
    Page(SliderDir dir, orect rect);
    ~Page() override;

    void handle(float dt) override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;

    // Animated: only while idle and not on the first (last) page.
    virtual void pagePre();
    virtual void pageNext();
    virtual void removeAllPageItem();
    // Outside 0 to the item count less one: ignored.
    virtual void removePageItemtByIndex(int index);
    virtual void removePageItem(Component* item);
    virtual void deleteAllPageItem();
    virtual void deletePageItemtByIndex(int index);
    virtual void deletePageItem(Component* item);
    // index -1 or past the end appends. A null item is a programming error.
    virtual void addComponent(Component* item, int index);
    // Jumps there at once; outside the pages: ignored.
    virtual void setCurPageIndex(int page);
    virtual void setCallBackTargetComponent(Component* target, PageCallback callback);
    virtual void setStartPointAndItemSize(opoint start, osize itemSize);
    virtual void setLineNumAndPageMaxSHowNum(int itemsPerRow, int itemsPerPage);
    virtual void setLRAndTBDis(int itemGapX, int itemGapY, int pageGapX, int pageGapY);
    virtual void setTouchDisalbe(bool disable);
    // Pixels per frame of the settling glide; below 1 counts as 1, so a glide always arrives.
    virtual void setItemMoveSpeed(int pixelsPerFrame);

    // Null outside 0 to the item count less one.
    Component* getItemByIndex(int index);
    // Both -1 while there are no items.
    int getPageCount();
    int getCurPageIndex();
    int getItemCount() const { return m_nItemCount; }

    osize m_itemSize;
    int32_t m_nItemGapX = kItemGap, m_nItemGapY = kItemGap;
    int32_t m_nPageGapX = kPageGap, m_nPageGapY = kPageGap;
    opoint m_startPoint;
    int32_t m_nItemCount = 0;
    int32_t m_nFirstShown = 0, m_nLastShown = 0, m_nShownCount = 0;
    int32_t m_nLineNum = 0;
    int32_t m_nPageMaxShowNum = 0;
    orect m_logicRect; // its top-left corner is the scroll origin of page 0, in the parent's coordinates
    orect m_viewRect;
    orect m_localRect;
    SliderDir m_eDir;
    int32_t m_nCurPage = 0;
    int32_t m_nPageCount = 0;
    Component* m_pCallbackTarget = nullptr;
    PageCallback m_pfnPageCallback = nullptr;
    bool m_bTouchDisable = false;
    int32_t m_nItemMoveSpeed = kItemMoveSpeed;
    bool m_bPressed = false;
    opoint m_lastPoint, m_anchorPoint;
    int32_t m_nState = 0; // 0 idle, 1 dragging, 2 settling, 3 handing a touch to the items
    bool m_bTurned = false;
    std::vector<Component*> m_vItems; // all items in order; the items are not owned
    std::queue<Event_notify> m_qEvents;
    Component* m_pDownItem = nullptr;

private:
    bool sliding() const { return m_eDir != SLIDER_NONE; }
    // The layout counts, 1 where the caller gave less.
    int perPage() const { return m_nPageMaxShowNum < 1 ? 1 : m_nPageMaxShowNum; }
    int perRow() const { return m_nLineNum < 1 ? 1 : m_nLineNum; }
    void recountPages();
    // The scroll origin at rest on page p.
    opoint restingOrigin(int page) const;
    void resetOrigin();
    void resetAppendComponent();
    void resetCompomponentRect();
    void pointerMoveLogic(int x, int y);
    void removeAt(int index, bool destroy);
    void removeEverything(bool destroy);
    Component* attachedItemAt(int x, int y);
    bool m_bLayoutMisuseLogged = false;
};

} // namespace tessel
