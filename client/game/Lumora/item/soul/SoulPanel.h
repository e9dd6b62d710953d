// SoulPanel: one token cell of the token grid, drawn from studio scene 120 of
// its owner's project: the species' token portrait while the cell is open (some
// tokens, or the species known), a selection frame, a cover shown when the
// token cannot serve the purpose at hand, and the count. The scene hears its
// taps. In normal display the cover marks a recruit shortfall; in making
// display the count is what is left to give to the making panel, which lowers
// and raises it through setSoulCount. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class StringItem;

class SoulPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 120;
    static constexpr int kPortraitObject = 489;
    static constexpr int kSelectFrameObject = 494;
    static constexpr int kSelectFrameX = -5;
    static constexpr int kSelectFrameY = -6;
    static constexpr int kCoverSprite = 0;
    static constexpr int kCoverRise = 8;
    static constexpr int kPortraitBase = 0;
    static constexpr int kCountBase = 2;
    static constexpr int kCountFont = 14;
    static constexpr uint32_t kCountColour = 0xFFFFED9Bu;

    explicit SoulPanel(CProject* project);
    ~SoulPanel() override;

    void loadData(unsigned speciesId, unsigned count, bool known);
    // false: normal display (recruit shortfall); true: making display.
    void setSelectAction(bool making);
    // The count left to give (0 when n is below 1); clickable only above 0.
    void setSoulCount(int count);
    void setSelect(bool selected);

    int32_t m_nSpeciesId = 0;
    int32_t m_nCount = 0;
    bool m_bKnown = false;
    CAction* m_pPortrait = nullptr;
    CAction* m_pSelectFrame = nullptr;
    CSprite* m_pShortCover = nullptr;
    StringItem* m_pCountText = nullptr;

private:
    void showCover(bool shown);
    void showCount();
};

} // namespace tessel
