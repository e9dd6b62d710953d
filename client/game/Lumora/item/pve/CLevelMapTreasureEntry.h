// CLevelMapTreasureEntry: the marker of one reached map on the map treasure
// scene (studio scene 460): the map's picture, its chest progress "c/n" (or
// "未通关" on a map not cleared, with the frame sprite in frame 1) and, while
// cards are left and a shovel is owned, the highlight. The scene places it on
// the map's place of the chapter art and takes its taps. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class StringItem;

class CLevelMapTreasureEntry : public StudioWindow {
public:
    static constexpr int kStudioScene = 460;
    static constexpr int kHighlightSprite = 1757;
    static constexpr int kProgressBase = 1;
    static constexpr int kFrameSprite = 0;
    static constexpr int kShovel = 16;

    enum EStatus : int32_t {
        STATUS_ALL_TAKEN = 0,  // no card left to claim (an empty chest too)
        STATUS_CARDS_LEFT = 1, // cards left to claim
        STATUS_NOT_CLEARED = 2,
    };

    explicit CLevelMapTreasureEntry(CProject* project);
    ~CLevelMapTreasureEntry() override;

    void bindData(int mapId, bool passed);

    int32_t m_nMapId = 0;
    int32_t m_nStatus = STATUS_NOT_CLEARED;
    CSprite* m_pMapIcon = nullptr;
    CAction* m_pHighlight = nullptr;
    StringItem* m_pProgressText = nullptr;
    CABase* m_pFrameSprite = nullptr;

private:
    void clearParts();
};

} // namespace tessel
