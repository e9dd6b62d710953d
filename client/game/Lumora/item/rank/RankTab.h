// RankTab: one tab button of the leaderboard (studio scene 213, a private copy)
// showing its tab's picture (project sprites 1019 to 1022, frame 1 selected).
// eRanTab: the leaderboard's tabs, passed to CommData::onRequestRankList as its int.
// Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CProject;
class CSprite;
class ImageText;

enum eRanTab : int32_t {
    RANK_TAB_ACHIEVEMENT = 0,
    RANK_TAB_RECORD = 1,
    RANK_TAB_BEAUTY = 2,
    RANK_TAB_FIGHT_POWER = 3,
    // The three best battle records, for the daily vitality screen; no tab of its own.
    RANK_TAB_RECORD_TOP3 = 4,
};

// Tabs 0 to 3: the caption and caption colour of the tab's measure, and its hot-data
// key; any other tab: an empty caption in white and key 9.
struct TRankTabLook {
    const char* caption;
    uint32_t colour;
    int32_t measureKey;
};
TRankTabLook rankTabLook(int tab);
// An image-digit label over the project's sprite: "0123456789" as its frames 0 to 9, not
// focusable; without the sprite it draws nothing.
ImageText* newRankDigits(CProject* project, int spriteId);

inline bool isShownRankTab(int tab) {
    return tab >= RANK_TAB_ACHIEVEMENT && tab <= RANK_TAB_FIGHT_POWER;
}

class RankTab : public StudioWindow {
public:
    static const int kStudioScene = 213;
    static const int kFirstPictureSprite = 1019;

    RankTab(StudioWindow* owner, eRanTab tab);
    ~RankTab() override;

    void setSelect(bool selected);

    StudioWindow* m_pOwner; // not owned
    eRanTab m_nTab;
    CSprite* m_pSprite = nullptr; // null for a tab without a picture
    bool m_bSelected = false;
};

} // namespace tessel
