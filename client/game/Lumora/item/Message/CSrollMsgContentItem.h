// CSrollMsgContentItem: the notices board's content pane (studio scene 265): the
// selected notice's text and, when the notice names a screen (index 1 or more),
// a go-to button whose click runs the board's gotoBtnScene. Rebound on every
// selection; the board owns it. Main thread only.
#pragma once

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CProject;
class CSprite;
class ScrollMsgPanel;
class TextItem;

class CSrollMsgContentItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 265;
    static constexpr int kTextPlace = 0;
    static constexpr int kGotoPlace = 1;
    static constexpr int kGotoButtonObject = 0;

    CSrollMsgContentItem(CProject* project, ScrollMsgPanel* panel);
    ~CSrollMsgContentItem() override;

    void init();
    void bindData(const ORVL::TScrollMsgCF& row);
    int getGotoSceneIndex() const { return m_nGotoSceneIndex; }

    TextItem* m_pText = nullptr;
    CSprite* m_pGotoBtn = nullptr;
    ScrollMsgPanel* m_pPanel;
    int m_nGotoSceneIndex = -1;

private:
    void dropGotoButton();
};

} // namespace tessel
