// FriendLandscapeItem: one player's row in the random players' and the friend
// requests' lists, on its own copy of studio scene 196: the add button (layout 1
// area 1) on a random player's row (type 0), the accept button (area 2) on a
// requester's (type 1), the team button (3) on both, the VIP badge on area 4.
// The figure is the row's top child. Main thread only.
#pragma once

#include "FriendCell.h"

namespace tessel {

class FriendLandscapeItem : public FriendCell {
public:
    static constexpr int kStudioScene = 196;
    // Layout 1.
    static constexpr int kAddTag = 1;
    static constexpr int kAcceptTag = 2;
    static constexpr int kTeamTag = 3;
    static constexpr int kBadgeTag = 4;
    static constexpr int kTypeRandom = 0;
    static constexpr int kTypeRequester = 1;

    FriendLandscapeItem(CProject* project, int type);

    // The buttons of the row's type.
    void setTypeStatus();

    int m_nType;
};

} // namespace tessel
