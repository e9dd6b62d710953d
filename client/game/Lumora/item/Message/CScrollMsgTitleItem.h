// CScrollMsgTitleItem: one row of the notices board's title list (studio scene
// 264): the notice's title as rich text over a highlight sprite whose frame
// shows the selection (1 selected, 0 not). The row keeps a copy of its notice
// and its index in the list. Main thread only.
#pragma once

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CProject;
class CSprite;
class StringItem;

class CScrollMsgTitleItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 264;
    static constexpr int kTextPlace = 0;
    static constexpr int kHighlightSprite = 0;

    explicit CScrollMsgTitleItem(CProject* project);
    ~CScrollMsgTitleItem() override;

    void init();
    void bindData(ORVL::TScrollMsgCF& row);
    const ORVL::TScrollMsgCF& getMsgData() const { return m_stMsgData; }
    void setSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    void setItemIndex(int index) { m_nItemIndex = index; }
    int getItemIndex() const { return m_nItemIndex; }

    StringItem* m_pTitleText = nullptr;
    ORVL::TScrollMsgCF m_stMsgData;
    bool m_bSelected = false;
    CSprite* m_pHighlight = nullptr;
    int m_nItemIndex = -1;
};

} // namespace tessel
