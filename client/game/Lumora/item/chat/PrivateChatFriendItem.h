// The parts of the private-chat friend picker's list: a row
// (SelectPrivateFriendListItem, studio scene 119) of up to five cells; a friend
// cell (PrivateChatFriendItem, scene 501) with the friend's portrait and
// nickname, whose portrait reports its tap straight to the chat room with the
// friend's index in the friend list as its integer property 0; and the cell
// after the last friend (AddFriendComponent, scene 503), "添加好友", which
// leaves for the friend list scene. Main thread only.
#pragma once

#include <cstdint>

#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class StringItem;

class PrivateChatFriendItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 501;
    // Layout 0: the nickname and the portrait; scene sprite 1 frames the portrait.
    static constexpr int kNickBase = 0;
    static constexpr int kPortraitBase = 1;
    static constexpr int kFrameSprite = 1;
    static constexpr int kNickFontHeight = 16;

    explicit PrivateChatFriendItem(CProject* project);
    ~PrivateChatFriendItem() override;

    // The portrait's listener: the chat room.
    void setFatherPanel(StudioWindow* father) { m_pFather = father; }
    // Builds the cell for friend; the cell's integer property 0 must already hold
    // the friend's index.
    void setData(const ORVL::THotDataInfo& friendInfo);
    // The portrait reports to the chat room; the cell itself does nothing.
    bool itemAction(Component* source, Component* item) override;

    ORVL::THotDataInfo m_stHotData;
    StudioWindow* m_pFather = nullptr;
    CAction* m_pPortrait = nullptr;
    CSprite* m_pFrame = nullptr;
    StringItem* m_pNickText = nullptr;
};

class AddFriendComponent : public StudioWindow {
public:
    static constexpr int kStudioScene = 503;
    static constexpr int kTextBase = 0;
    static constexpr int kButtonTag = 0;
    static constexpr int kFontHeight = 16;

    // father: the picker, hidden when the player leaves for the friend list.
    AddFriendComponent(CProject* project, StudioWindow* father);
    ~AddFriendComponent() override;

    bool itemAction(Component* source, Component* item) override;
    void hideFatherPanel();

    StudioWindow* m_pFather;
    StringItem* m_pText = nullptr;
};

class SelectPrivateFriendListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 119;
    static constexpr int kCells = 5;

    // father: the chat room, passed on to the friend cells.
    SelectPrivateFriendListItem(CProject* project, StudioWindow* father);
    ~SelectPrivateFriendListItem() override;

    // A cell for friend index of the friend list in cell index mod 5; nothing
    // when the row is full or the index is outside the list.
    void loadRes(int index);
    bool fullItem() const { return m_nCount >= kCells; }
    // Puts cell into cell index mod 5, not counted as a friend.
    void addFriendBtn(Component* cell, int index);

    StudioWindow* m_pFather;
    int32_t m_nCount = 0;

private:
    void place(Component* cell, int index);
};

} // namespace tessel
