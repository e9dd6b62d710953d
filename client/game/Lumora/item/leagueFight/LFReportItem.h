// LFReportItem: one match between two leagues in the city battle's report panel,
// on its own copy of studio scene 567: both names, the win and loss markers, the
// winner's gain in the digit pictures of object 1423, the title (the match's
// number in the outer battle, else the battle's name), a highlight when the
// player's own league took part, and the expanded look the panel toggles. The
// panel is its action listener. Main thread only.
#pragma once

#include <cstdint>

#include "CityBattleDb.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class ImageText;
class StringItem;

class LFReportItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 567;
    // Layout 0: the name, title and gain places.
    static constexpr int kFirstNameTag = 1;
    static constexpr int kSecondNameTag = 2;
    static constexpr int kTitleTag = 3;
    static constexpr int kFirstGainTag = 4;
    static constexpr int kSecondGainTag = 5;
    // Layout 1: the row's ground (frames 0 plain, 2 expanded) and the two markers
    // (frame 0 won, 1 lost).
    static constexpr int kGroundTag = 2;
    static constexpr int kFirstResultTag = 3;
    static constexpr int kSecondResultTag = 4;
    // The digit pictures over "0123456789+x" and the highlight's animation.
    static constexpr int kDigitsObject = 1423;
    static constexpr int kOwnMarkObject = 1232;

    LFReportItem(CProject* project, const ORVL::TLeaugeMatchPair& pair, int index, int fightType);

    void refreshInfo();
    void setExtendStatus(bool extended);

    ORVL::TLeaugeMatchPair m_stPair;
    int32_t m_nIndex;
    int32_t m_nFightType;
    bool m_bExtended = false;
    ImageText* m_pFirstGain = nullptr;
    ImageText* m_pSecondGain = nullptr;
    StringItem* m_pTitleLabel = nullptr;
    StringItem* m_pFirstNameLabel = nullptr;
    StringItem* m_pSecondNameLabel = nullptr;
    CSprite* m_pFirstResult = nullptr;
    CSprite* m_pSecondResult = nullptr;
    CAction* m_pOwnMark = nullptr;
};

} // namespace tessel
