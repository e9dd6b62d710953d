// LeagueListItem: one league of the league list, on its own copy of studio scene
// 403: name, level, the time of hot key 103, members against the limit of the
// league's level, the entry conditions (when the player may enter directly) or
// the declaration, and one of the apply, withdraw and enter buttons. Its taps go
// to its action listener, the list scene. Main thread only.
#pragma once

#include <cstdint>

#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;

class LeagueListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 403;
    // Layout 0: name, level, time, members, the x of the conditions, the info text.
    static constexpr int kConditionBase = 4;
    static constexpr int kInfoBase = 5;
    // Layout 1: the three buttons and the two marks.
    static constexpr int kApplyTag = 0;
    static constexpr int kCancelTag = 1;
    static constexpr int kEnterTag = 2;
    static constexpr int kDeclarationMarkTag = 3;
    static constexpr int kConditionMarkTag = 4;

    explicit LeagueListItem(StudioWindow* owner);
    ~LeagueListItem() override;

    void bindData(const ORVL::THotDataInfo& info);
    // Whether the player may enter this league directly now.
    bool checkCondtion();
    void setApply(bool applied, bool canEnter);

    StudioWindow* m_pOwner;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pTimeText = nullptr;
    StringItem* m_pMemberText = nullptr;
    StringItem* m_pInfoText = nullptr;
    CSprite* m_pApplyBtn = nullptr;
    CSprite* m_pCancelBtn = nullptr;
    CSprite* m_pEnterBtn = nullptr;
    bool m_bApplied = false;
    int32_t m_nLevel = 0;
    int32_t m_nTime = 0;
    int32_t m_nLeagueId = 0;
    ORVL::THotDataInfo m_stHotData;
    bool m_bDirectEnter = false;
    int32_t m_nMinLevel = 1;
    int32_t m_nMinPower = 0;
    int32_t m_nMinVip = 0;
    CSprite* m_pDeclarationMark = nullptr;
    CSprite* m_pConditionMark = nullptr;
};

} // namespace tessel
