// FriendItem: the portrait card of a friend strip on its own copy of studio
// scene 197: the friend list's card (mode 0: the remove button, layout 1 area 1)
// or the play-with-friends card (mode 1: layout 1 area 0), the two mode sprites
// (areas 2 and 7) on the mode's frame, and the "点击查看" text over area 5, both
// kept above the figure. A tap on area 5 reaches the owner as a click on the
// card's sprite of tag 5. The owner reads the player from m_stHotData and the
// card's index from its integer value 0. Main thread only.
#pragma once

#include "FriendCell.h"

namespace tessel {

class FriendItem : public FriendCell {
public:
    static constexpr int kStudioScene = 197;
    // Layout 1: the buttons the friend list acts on.
    static constexpr int kBeautiesTag = 0;
    static constexpr int kRemoveTag = 1;
    static constexpr int kTeamTag = 6;
    // Layout 1: the mode's sprites, the VIP badge and the area under "点击查看".
    static constexpr int kModeFrameTagA = 2;
    static constexpr int kModeFrameTagB = 7;
    static constexpr int kBadgeTag = 3;
    static constexpr int kViewTag = 5;
    static constexpr int kModeFriendList = 0;
    static constexpr int kModePlayWithFriends = 1;

    FriendItem(CProject* project, int mode);

    bool itemAction(Component* source, Component* owner) override;

    int m_nMode;
    StringItem* m_pViewText = nullptr;
    CSprite* m_pViewArea = nullptr; // owned through the recycle list

protected:
    void raiseOverFigure() override;
};

} // namespace tessel
