// RankItem: one row of the leaderboard's list, ranks 4 to 200 (studio scene 214,
// a private copy): the rank in digit pictures (project sprite 727), the name,
// the agency level and the tab's measure. Its sprite 0 views the row's player.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "NoticeMsg.h"
#include "RankTab.h"
#include "StudioWindow.h"

namespace tessel {

class ImageText;
class StringItem;

class RankItem : public StudioWindow {
public:
    static const int kStudioScene = 214;
    static const int kDigitSprite = 727;
    static const int kDigitsBase = 1;
    static const int kNameBase = 2;
    static const int kLevelKeyBase = 3;
    static const int kLevelBase = 4;
    static const int kCaptionBase = 5;
    static const int kValueBase = 6;
    static const int kViewSprite = 0;
    static const uint32_t kNameColour = 0xFF00FF00u;

    RankItem(StudioWindow* owner, eRanTab tab);
    ~RankItem() override;

    void initItem();
    void bindData(const ORVL::THotDataInfo& player, int rank);
    bool itemAction(Component* source, Component* item) override;

    // How far the digits of a rank stand right of their place: one, two or three
    // digits stand roughly centred.
    static int digitShift(int rank);

    StudioWindow* m_pOwner; // not owned
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelKeyText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pCaptionText = nullptr;
    StringItem* m_pValueText = nullptr;
    ImageText* m_pRankDigits = nullptr;
    ORVL::THotDataInfo m_stHotData;
    int32_t m_nRank = 0;
    eRanTab m_nTab;
    int32_t m_nDigitsX = 0; // the digits' place before the shift
};

} // namespace tessel
