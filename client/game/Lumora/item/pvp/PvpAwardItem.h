// PvpAwardItem: one row of the season award panel on studio scene 211 (its own
// copy): the band of season records it covers ("min ~ max") and up to three
// awards, each an icon and a name in the colour of its kind with its count. The
// band's awards name their thing by item id and are resolved as item awards.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace ORVL {
struct TRankBattleAwardCF;
}

namespace tessel {

class CAction;
class StringItem;

class PvpAwardItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 211;
    static constexpr int kRecordKeyBase = 4;
    static constexpr int kRangeBase = 5;
    static constexpr int kFirstIconBase = 6;
    static constexpr int kFirstNameBase = 9;
    // The row has room for three awards; a band's further awards are not shown.
    static constexpr size_t kAwardPlaces = 3;
    static constexpr int kNameFontSize = 18;

    // window gives the project; the band is copied.
    PvpAwardItem(StudioWindow* window, const ORVL::TRankBattleAwardCF& band);
    ~PvpAwardItem() override;

    // The name label's text of an award once resolved: its name in the kind's colour, " x" and the count.
    static std::string awardText(const ORVL::TAwardCF& real);
    // The colour of a resolved award's name, 32-bit ARGB.
    static int32_t awardColour(const ORVL::TAwardCF& real);

    StudioWindow* m_pWindow;
    int32_t m_nMaxRecord;
    int32_t m_nMinRecord;
    std::vector<ORVL::TAwardCF> m_vAwards;
    StringItem* m_pRangeLabel = nullptr;
    CAction* m_pAwardIcon[kAwardPlaces] = {};
    StringItem* m_pAwardLabel[kAwardPlaces] = {};

private:
    void initItem();
    std::vector<Component*> m_vParts; // owned
};

} // namespace tessel
