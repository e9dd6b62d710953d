// CBuisinessTabItem: one tab of the events hub, 110 x 110: the event's picture
// (the frame of its sub-scene index), the highlight of the chosen tab and the
// notice dot. Integer value 0 is the index, 1 the chain key (indices 14 to 16)
// or the count of cost-item events (17). Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;

class CBuisinessTabItem : public StudioWindow {
public:
    static const int kSize = 110;
    static const int kHighlightObject = 729;
    static const int kHighlightX = 6, kHighlightY = 8;
    static const int kDotObject = 1757;
    static const int kDotX = 81, kDotY = 10;
    static const int kPictureObject = 1643;
    static const int kPictureX = 16, kPictureY = 16;

    explicit CBuisinessTabItem(CProject* project);
    ~CBuisinessTabItem() override;

    // Stores the index and shows its frame.
    void setItem(int32_t subScene);
    void setState(bool current);
    // The dot by the check the page table holds for the index; none keeps it.
    void refreshFlag();

    int32_t m_nSubScene = -1;
    CSprite* m_pHighlight = nullptr;
    CAction* m_pTipDot = nullptr;
    CSprite* m_pTabPicture = nullptr;
};

} // namespace tessel
