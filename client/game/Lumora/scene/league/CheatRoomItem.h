// CheatRoomItem: the study room's row of one team art (studio scene 419): the
// league's level of the art, the member's studied level over the ceiling, the
// bonus now and at the next level, the contribution the next level costs, and
// the study button, which asks the room to send the study. Main thread only.
#pragma once

#include <cstdint>

#include "LeagueDb.h"
#include "StudioWindow.h"

namespace tessel {

class CheatStudyRoom;
class CSprite;
class ImageText;
class StringItem;
class XAPPNode;

class CheatRoomItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 419;
    // Layout 0.
    static constexpr int kDigitsBase = 0;
    static constexpr int kLevelBase = 1;
    static constexpr int kEffectBase = 2;
    static constexpr int kNextEffectBase = 3;
    static constexpr int kCostBase = 4;
    // Layout 1.
    static constexpr int kIconTag = 0;
    static constexpr int kStudyTag = 1;
    // The glyphs of the league's level.
    static constexpr int kDigitsObject = 1423;
    // Without the art in the league's table a member may study ten levels.
    static constexpr int kDefaultCeiling = 10;

    explicit CheatRoomItem(StudioWindow* room);
    ~CheatRoomItem() override;

    void bindData(int artId);
    void getOutStr(StringItem* text, int artId, int level);
    bool canUpgrade();
    bool doUpgrade(XAPPNode* sender, XAPPNode* target);

    CheatStudyRoom* m_pRoom = nullptr;
    ORVL::TLeaguePlayersDb m_stMember;
    ORVL::TLeaguePlayerPracticeDb m_stPractice;
    CSprite* m_pIconSprite = nullptr;
    CSprite* m_pStudyButton = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pEffectText = nullptr;
    StringItem* m_pNextEffectText = nullptr;
    StringItem* m_pCostText = nullptr;
    ImageText* m_pLevelDigits = nullptr;
    int32_t m_nArtId = 0;
    int32_t m_nLevel = 0;
    int32_t m_nMaxLevel = kDefaultCeiling;
    int32_t m_nBangGong = 0;

private:
    // Tag 3 of the art's study row for the next level; 0 without the art or the row.
    int32_t nextCost();
};

} // namespace tessel
