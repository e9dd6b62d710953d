// ScrollList: a horizontal list of item components laid side by side on a
// scroll panel, with one focused item, a selection flag per item and an item
// action sent to a listener when an item is selected. The panel drags, flings
// and clips; the list positions, handles, paints and dispatches touches to the
// items itself. A tap selects only through scrollAction(23): a release the item
// does not take, in the column of an item still shown pressed.
//
// ScrollListMoveIn adds a staggered slide-in of the items. Items are neither
// owned nor children. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ScrollPanel.h"

namespace tessel {

class ScrollList : public ScrollPanel {
public:
    enum ECHOICE_TYPE {
        CHOICE_KEEP = -1, // passed to setList: keep the current mode
        CHOICE_NONE = 0,
        CHOICE_SINGLE = 1,
        CHOICE_MULTIPLE = 2,
    };

    ScrollList();
    ~ScrollList() override;

    // In mode 0, a plain Component item with children shows the first child's
    // sub-index 1 of m_vFocusSubIndex while focused, else 0; then draws the item.
    virtual void drawItem(Component* item, bool focused, int index);

    void handle(float dt) override;
    void paint() override;
    using ScrollPanel::setFocusItem;
    void setFocusItem(Component* item) override;
    Component* getFocusItem() override;
    void cancelSelectedComponentTouch(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool touchEventUpScrolPanel(int x, int y) override;
    bool touchEventDownScrolPanel(int x, int y) override;
    bool touchEventMoveScrolPanel(int x, int y) override;
    void updateView() override;
    // 19 and 20 move the focus left and right, 23 selects, others scroll the panel.
    bool scrollAction(int code) override;

    // A negative type keeps the current mode.
    void setList(ECHOICE_TYPE type, std::vector<Component*>& items);
    // at is clamped to the list; the focus index and the scroll offset stay.
    void insertListItem(Component* item, int at);
    void removeAllListItem();
    std::vector<Component*>& getList() { return m_vItems; }
    int getListItemIndex(Component* item);
    void setSelectedFocus(int index);
    void setSelectedFlag(int index, bool on);
    bool isSelected(int index) const;
    int getFirstFocusableItemIndex();
    int getPreFocusableItemIndex();
    int getNextFocusableItemIndex();

    ECHOICE_TYPE m_eChoiceType = CHOICE_NONE;
    std::vector<bool> m_vSelected;
    Component* m_pItemListener = nullptr; // null: the list itself
    std::vector<Component*> m_vItems;     // not owned
    int32_t m_nFocusIndex = 0;
    Component* m_pItemSource = nullptr; // null: the list itself
    bool m_bCycleFocus = false;
    Component* m_pTouchedItem = nullptr;
    std::vector<int32_t> m_vFocusSubIndex; // [0] normal, [1] focused

protected:
    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(m_vItems.size()); }

private:
    void markColumnDirty(Component* item);
    // The item spans the list's x (strictly inside its width) on the content's height.
    bool columnContains(Component* item, int x);
    void releaseTouchedItem();
    int getLastFocusableItemIndex();
    int fieldRight();
};

class ScrollListMoveIn : public ScrollList {
public:
    enum eScrollListMoveIn {
        MOVEIN_FROM_TOP = 1,    // items start one item height above their place
        MOVEIN_FROM_BOTTOM = 2, // one item height below
    };

    // Item k (from 1) overshoots its place by overshoot pixels in firstLeg x k
    // seconds, settles in secondLeg x k seconds, and fades in over fadeIn seconds.
    void playAction(float firstLeg, float secondLeg, float overshoot, float fadeIn, eScrollListMoveIn from);
};

} // namespace tessel
