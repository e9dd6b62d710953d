// List: a vertical list of item components on a scroll panel. The items are
// stacked in the client area and scroll with the panel; the list positions,
// handles, paints and dispatches touches to them itself, keeps one focused item
// and, for choice lists, a selected flag per item. Items are neither owned nor
// children. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ScrollPanel.h"

namespace tessel {

class List : public ScrollPanel {
public:
    enum ECHOICE_TYPE {
        CHOICE_KEEP = -1, // passed to setList: keep the current type
        CHOICE_NONE = 0,
        CHOICE_SINGLE = 1,
        CHOICE_MULTIPLE = 2,
    };

    // Indent of the items of a choice list, room for the choice mark.
    static const int kChoiceMarkWidth = 26;

    List();
    ~List() override;

    virtual void drawItem(Component* item, bool focused, int index);

    void handle(float dt) override;
    void paint() override;
    using ScrollPanel::setFocusItem;
    void setFocusItem(Component* item) override;
    Component* getFocusItem() override;
    void cancelSelectedComponentTouch(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool touchEventUpScrolPanel(int x, int y) override;
    bool touchEventDownScrolPanel(int x, int y) override;
    bool touchEventMoveScrolPanel(int x, int y) override;
    // Refreshes the client area, then lays the items out.
    void updateView() override;
    bool scrollAction(int key) override;

    void setList(ECHOICE_TYPE type, std::vector<Component*>& items);
    // Below 0 means 0, beyond the end the end; the focus index and the view stay.
    void insertListItem(Component* item, int index);
    void removeAllListItem();
    std::vector<Component*>& getList() { return m_vItems; }
    int getListItemIndex(Component* item);
    void setSelectedFocus(int index);
    void setSelectedFlag(int index, bool on);
    int getFirstFocusableItemIndex();
    int getPreFocusableItemIndex();
    int getNextFocusableItemIndex();
    void resetList();

    ECHOICE_TYPE m_eChoiceType;
    int32_t m_nChoiceMarkWidth;
    std::vector<bool> m_vSelectedFlags;
    std::vector<Component*> m_vItems; // not owned
    int32_t m_nSelectedFocus;
    Component* m_pTouchedItem;

private:
    bool validIndex(int index) const { return index >= 0 && index < static_cast<int>(m_vItems.size()); }
    // The item's row (its rectangle) is marked dirty.
    void markRowDirty(Component* item);
    void releaseTouchedItem();
    // true when the row of item contains the list y (strictly below its top).
    bool rowContains(Component* item, int y);
};

} // namespace tessel
