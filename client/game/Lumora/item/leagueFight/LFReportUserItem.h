// LFReportUserItem: one duel of a match the battle report panel expanded, on its
// own copy of studio scene 568: both players' names in their level colours,
// portraits and win or loss icons, the winner's streak badge, the mark of the
// player's own duel and the play button. The panel is its action listener.
// Main thread only.
#pragma once

#include <cstdint>

#include "CityBattleDb.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class StringItem;

class LFReportUserItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 568;
    // Layout 0.
    static constexpr int kLeftNameTag = 2;
    static constexpr int kLeftBadgeTag = 3;
    static constexpr int kLeftPortraitTag = 4;
    static constexpr int kRightPortraitTag = 6;
    static constexpr int kRightNameTag = 7;
    static constexpr int kRightBadgeTag = 8;
    static constexpr int kLeftResultTag = 9;
    static constexpr int kRightResultTag = 10;
    // Layout 1.
    static constexpr int kGroundTag = 0;
    static constexpr int kMineTag = 1;
    static constexpr int kPlayTag = 2;
    static constexpr int kBadgeObject = 1881;
    static constexpr int kBadgeAction = 2;
    static constexpr int kResultObject = 1230;

    LFReportUserItem(CProject* project, const ORVL::TLeaugeUserMatchPair& duel, int index, int type, int streak);
    ~LFReportUserItem() override;

    void refreshInfo();
    void clearResource();

    ORVL::TLeaugeUserMatchPair m_stDuel;
    int32_t m_nIndex;
    int32_t m_nType;
    int32_t m_nStreak;
    StringItem* m_pStreakText = nullptr;
    CAction* m_pStreakBadge = nullptr;
    CAction* m_pLeftPortrait = nullptr;
    CAction* m_pRightPortrait = nullptr;
    CAction* m_pLeftResult = nullptr;
    CAction* m_pRightResult = nullptr;
    StringItem* m_pLeftName = nullptr;
    StringItem* m_pRightName = nullptr;
    CSprite* m_pMineMark = nullptr;
};

} // namespace tessel
