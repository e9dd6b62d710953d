// JoinMemItem: one member's cell on the joined-members screen: the portrait
// of the member's head general in its quality, the name in the quality's
// colour, the fight power, the sign-in mark and the member's state in this
// week's city battle (assigned battle, waiting, or not signed in). The cell
// owns its portrait and mark. Main thread only.
#pragma once

#include <cstdint>

#include "LeagueDb.h"
#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class JoinMemItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 576;
    // Layout 0.
    static constexpr int kNameBase = 0;
    static constexpr int kCaptionBase = 1;
    static constexpr int kPowerBase = 2;
    static constexpr int kStateBase = 3;
    // Layout 1: the portrait's frame; the portrait sits inside it by kHeadInset.
    static constexpr int kHeadFrameBase = 0;
    static constexpr int kHeadInset = 8;
    // The project's sprite of the mark and its signed-in action, and where it stands.
    static constexpr int kSignObject = 1917;
    static constexpr int kSignAction = 1;
    static constexpr int kSignX = 6;
    static constexpr int kSignY = 5;
    static constexpr int kPortraitKind = 2;
    static constexpr uint32_t kAssignedColour = 0xFF00FF00u;
    static constexpr uint32_t kWaitingColour = 0xFFFF0000u;

    explicit JoinMemItem(CProject* project);
    ~JoinMemItem() override;

    void bindData(const ORVL::THotDataInfo& hot, const ORVL::TLeaguePlayersDb& member);
    void clearResource();

    ORVL::THotDataInfo m_stHotData;
    ORVL::TLeaguePlayersDb m_stMember;
    CAction* m_pHeadAction = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pPowerLabel = nullptr;
    StringItem* m_pStateLabel = nullptr;
    CAction* m_pSignMark = nullptr;
};

} // namespace tessel
