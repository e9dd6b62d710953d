// CAttributeItem: one card of the sect bonuses tab (studio scene 256): the rank's
// title and the four bonuses its prestige row grants the sect's disciples (HP,
// attack, external and internal defence), each shown as "+" and the whole
// percent (the rows hold hundredths of a percent). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"

namespace ORVL {
struct TPrestigeLvlCF;
}

namespace tessel {

class StringItem;

class CAttributeItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 256;
    // Layout-0 bases: the title, the four captions and the four values.
    static constexpr int kTitleBase = 0;
    static constexpr int kHpKeyBase = 1;
    static constexpr int kHpBase = 2;
    static constexpr int kAttackKeyBase = 3;
    static constexpr int kOutDefenceKeyBase = 4;
    static constexpr int kInDefenceKeyBase = 5;
    static constexpr int kAttackBase = 6;
    static constexpr int kOutDefenceBase = 7;
    static constexpr int kInDefenceBase = 8;
    // Sprite 0 shows the rank's picture, one frame per rank.
    static constexpr int kRankSprite = 0;

    explicit CAttributeItem(CProject* project);
    ~CAttributeItem() override;

    // current (the rank the player holds) does not change the card.
    void setAttribute(int index, const ORVL::TPrestigeLvlCF* row, bool current);
    // "+" and value / 100 and "%".
    static std::string bonusText(int32_t hundredths);

    StringItem* m_pTitleText = nullptr;
    StringItem* m_pHpText = nullptr;
    StringItem* m_pAttackText = nullptr;
    StringItem* m_pOutDefenceText = nullptr;
    StringItem* m_pInDefenceText = nullptr;
};

} // namespace tessel
