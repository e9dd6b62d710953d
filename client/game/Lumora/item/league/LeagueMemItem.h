// LeagueMemItem: one member of the league's roster, on its own copy of studio
// scene 410: portrait, badge with its number, name, fight power, history
// donation, position and last online time, with the kick and appoint buttons
// only where the player's own position allows. Its taps go to its action
// listener, the members scene. Main thread only.
#pragma once

#include "LeagueDb.h"
#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class ImageText;
class StringItem;

class LeagueMemItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 410;
    // Layout 1.
    static constexpr int kKickTag = 0;
    static constexpr int kAppointTag = 1;
    static constexpr int kPortraitTag = 2;
    static constexpr int kBadgeTag = 3;
    static constexpr int kDigitsTag = 4;
    static constexpr int kBackgroundTag = 5;
    static constexpr int kNoRightTag = 7;
    // The project's digit picture.
    static constexpr int kDigitsObject = 935;

    explicit LeagueMemItem(StudioWindow* parent);
    ~LeagueMemItem() override;

    void bindData(const ORVL::THotDataInfo& hotData, const ORVL::TLeaguePlayersDb& entry);

    StudioWindow* m_pParentWindow;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pPowerText = nullptr;
    StringItem* m_pDonateText = nullptr;
    StringItem* m_pPositionText = nullptr;
    StringItem* m_pOnlineText = nullptr;
    CAction* m_pPortrait = nullptr;
    ImageText* m_pLevelDigits = nullptr;
    ORVL::THotDataInfo m_stHotData;
    ORVL::TLeaguePlayersDb m_stPlayer;

private:
    bool m_bBadgePlaced = false;
    void dropPortrait();
    void dropDigits();
};

} // namespace tessel
