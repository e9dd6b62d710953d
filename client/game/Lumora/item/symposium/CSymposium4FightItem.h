// CSymposium4FightItem (studio scene 372, a private copy): one player slot of
// the zone bracket: the avatar, the name in the colour of the appearance and
// the sect of one of the match's two players. Main thread only.
#pragma once

#include "StudioWindow.h"
#include "TournamentMsg.h"

namespace tessel {

class CAction;
class CProject;
class StringItem;

class CSymposium4FightItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 372;
    static constexpr int kAvatarBase = 0;
    static constexpr int kNameBase = 1;
    static constexpr int kSectBase = 2;

    explicit CSymposium4FightItem(CProject* project);
    ~CSymposium4FightItem() override;

    // Shows player 1 of the match when isPlayer1, else player 2.
    void bindFighterData(const ORVL::TMatchPlayerDb& match, bool isPlayer1);

    CAction* m_pAvatar = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pSectText = nullptr;
    ORVL::TMatchPlayerDb m_stMatch;
    bool m_bIsPlayer1 = true;
};

} // namespace tessel
