// WorldChatPopPanel: the small pop-up at a touched sender's name in the chat
// room, on studio scene 500 of the room's project: the sender's nickname and
// the buttons "查看" (his team), "私聊" (private chat) and "加好友" (a friend
// request, only for a player who is no friend). It lives on the chat room's own
// pop-up layer: the room binds the player, shows it at the touch, routes the
// touches inside it here and hides it on a touch outside. The friend request's
// reply comes back through the room's execute. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "NoticeMsg.h"

namespace tessel {

class CSprite;
class StringItem;
class StudioWindow;

class WorldChatPopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 500;
    // Layout 0: the three buttons' places, the nickname and the buttons' words.
    static constexpr int kViewBase = 0;
    static constexpr int kChatBase = 1;
    static constexpr int kAddFriendBase = 2;
    static constexpr int kNickBase = 3;
    static constexpr int kViewTextBase = 4;
    static constexpr int kChatTextBase = 5;
    static constexpr int kAddFriendTextBase = 6;
    // Scene sprite 0: the background, frame 1 for a friend (two buttons), 0 otherwise.
    static constexpr int kBackgroundSprite = 0;
    // The project's button look, and the buttons' tags.
    static constexpr int kButtonObject = 1731;
    static constexpr int kViewTag = 0;
    static constexpr int kChatTag = 1;
    static constexpr int kAddFriendTag = 2;
    // A friend's pop-up sits this much lower than another player's.
    static constexpr int kFriendDrop = 25;

    // owner: the chat room; the pop-up takes its project and lives on its pop-ups.
    explicit WorldChatPopPanel(StudioWindow* owner);
    ~WorldChatPopPanel() override;

    void bindData(const ORVL::THotDataInfo& player);
    // Builds or refreshes the pop-up for the bound player and stacks it on the
    // owner at (x, y) in the owner's frame; nothing without an owner.
    void show(int x, int y);
    void hide() override;
    void setShow(bool shown) { m_bShown = shown; }
    bool isShow() const { return m_bShown; }
    // (x, y) in the owner's frame lies strictly inside the column of visible buttons.
    bool isTouch(int x, int y);
    bool isMyFriend() const;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    void loadPanelInfo();
    void updateAddFriendBtn();
    void updatePosition(int x, int y);
    void updateNickName();
    // The bound player's team: from the cache, or asked for (60) when it is stale.
    void find();

    StudioWindow* m_pOwner;
    bool m_bBuilt = false;
    StringItem* m_pNickText = nullptr;
    ORVL::THotDataInfo m_stPlayer;
    bool m_bShown = false;
    bool m_bRequestSent = false;
    CSprite* m_pAddFriendBtn = nullptr;
    CSprite* m_pChatBtn = nullptr;
    CSprite* m_pViewBtn = nullptr;
    StringItem* m_pAddFriendText = nullptr;
    int32_t m_nIsFriend = 0;

private:
    CSprite* addButton(int base, int tag);
    StringItem* addLabel(int base, const char* text);
    void hideAndForget();
};

} // namespace tessel
