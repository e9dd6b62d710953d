// ChatRoomPanel: the chat window a host scene opens over itself, studio scene 277
// of the host's project. Four tabs (world, system, league, private), each with its
// own list of chat lines rebuilt from the player model on every reply and tab
// change; an input field with a send button; while open, polls of the visible
// tab's channel. A release on a sender's name opens the sender pop-up; on the
// private tab the partner comes from the recent partners or the friend picker.
// The host forwards the chat replies to execute while the panel is open. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CCEditBox.h"
#include "ChatType.h"
#include "CommonPopPanel.h"
#include "NoticeMsg.h"

namespace tessel {

class CommData;
class Component;
class CProject;
class CSprite;
class List;
class RollText;
class SceneBase;
class SelectPrivateChatFriendPanel;
class StringItem;
class WorldChatPopPanel;
class XAPPNode;

class ChatRoomPanel : public CommonPopPanel, public CCEditBoxDelegate {
public:
    static constexpr int kStudioScene = 277;
    // Layout 0 items.
    static constexpr int kInputTipBase = 0;
    static constexpr int kHiddenValueBase = 1;
    static constexpr int kWorldListBase = 3;
    static constexpr int kEditBoxBase = 4;
    static constexpr int kBroadcastTitleBase = 5;
    static constexpr int kBroadcastBarBase = 6;
    static constexpr int kTabListBase = 7;
    static constexpr int kInputPosPrivateBase = 8;
    static constexpr int kInputPosNormalBase = 9;
    static constexpr int kPartnerNameBase = 10;
    static constexpr int kRecentBtnBase = 11;
    static constexpr int kPickFriendBtnBase = 12;
    // Studio objects of the two partner buttons.
    static constexpr int kRecentBtnObject = 1735;
    static constexpr int kPickFriendBtnObject = 1732;
    // Click tags.
    static constexpr int kSendTag = 0;
    static constexpr int kSendTag2 = 3;
    static constexpr int kWorldTabTag = 4;
    static constexpr int kCloseTag = 6;
    static constexpr int kSystemTabTag = 8;
    static constexpr int kPrivateTabTag = 9;
    static constexpr int kLeagueTabTag = 10;
    static constexpr int kRecentTag = 11;
    static constexpr int kPickFriendTag = 12;
    // Scene sprites.
    static constexpr int kHiddenSprite = 0;
    static constexpr int kFieldSprite = 1;
    static constexpr int kTabHiddenSprite = 7;
    // The recent-partner rows.
    static constexpr int kRecentRowHeight = 20;
    // Seconds between two world (league) messages.
    static constexpr int kSendPause = 10;
    static constexpr int kMaxSystemTexts = 30;

    ChatRoomPanel(CProject* project, SceneBase* host);
    ~ChatRoomPanel() override;

    void show(ChatType type);
    void hide() override;
    bool isOpen() const { return m_bOpen; }
    void setFirstShow(bool first) { m_bFirstShow = first; }
    // As a click on the private tab.
    void trunToPrivateChat();
    // The player becomes the private partner; the private tab opens when it is not shown.
    void turnPrivateChatTab(const ORVL::THotDataInfo& player);
    // The sender pop-up for the player, at the last release.
    void showWorldChatPopPanel(const ORVL::THotDataInfo& player);

    using CommonPopPanel::update;
    // Reloads the visible tab's list.
    void update(bool scroll);
    void loadWorldList(bool scroll);
    void loadSysList();
    void loadLeagueChatList(bool scroll);
    void loadPrivateChatList(bool scroll);
    void clearWorldChatList();
    void clearSysChatList();
    void clearLeagueChatList();
    void clearPrivateChatList();

    void doWorldChat();
    void doLeagueChat();
    void doPrivateChat();

    // The replies a host passes to execute while the panel is open: the team view
    // and the loads and sends of the world, league and private channels.
    static bool isChatReply(int cmd);
    // Replies forwarded by the host; always 0.
    bool execute(int event, void* payload) override;
    bool itemAction(Component* source, Component* owner) override;
    bool touchEventUp(int x, int y) override;
    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;

    void msgGetLogicExecute(float dt);
    void msgGetWorldExecute(float dt);
    void msgGetPrivateExecute(float dt);
    // Item callback of every world, league and private line: the released line, then the panel.
    bool gotoFriendItemAction(XAPPNode* line, XAPPNode* panel);

    void updateChatTypeSprite();
    void onRequestQureyMyLeague();
    void showPrivateChatComponent(bool forPrivate);
    void showSelectPrivateChatFriendPanel();
    void updateNearPrivateChatFriend();
    void initNearPrivateChat();
    void deleteNearPrivateChatFriends();
    void checkClickNearPrivateChatFriendItem();

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    // Server now in whole seconds, in 64 bits.
    int64_t serverNow() const;

    SceneBase* m_pScene;
    CCEditBox* m_pEditBox = nullptr;
    List* m_pWorldList = nullptr;
    StringItem* m_pInputTip = nullptr;
    StringItem* m_pBroadcastTitle = nullptr;
    bool m_bOpen = false;
    RollText* m_pBroadcastBar = nullptr;
    List* m_pSysList = nullptr;
    ChatType m_nChatType = CHAT_TYPE_WORLD;
    List* m_pLeagueList = nullptr;
    List* m_pPrivateList = nullptr;
    bool m_bLeagueSendReady = true;
    bool m_bWorldSendReady = true;
    int64_t m_llLeagueSendTime = 0;
    int64_t m_llWorldSendTime = 0;
    WorldChatPopPanel* m_pSenderPopPanel = nullptr;
    int32_t m_nTouchX = 0;
    int32_t m_nTouchY = 0;
    SelectPrivateChatFriendPanel* m_pFriendPicker = nullptr;
    CABase* m_pInputPosNormal = nullptr;
    CABase* m_pInputPosPrivate = nullptr;
    CSprite* m_pRecentBtn = nullptr;
    bool m_bRecentOpen = false;
    std::vector<Component*> m_vRecentRows;
    std::vector<std::string> m_vRecentUids;
    CSprite* m_pPickFriendBtn = nullptr;
    StringItem* m_pPartnerName = nullptr;
    ORVL::THotDataInfo m_stPartner;
    bool m_bFirstShow = true;

private:
    // The constructor's steps: the input field, the system broadcast bar, and the private
    // chat's controls.
    void buildInput();
    void buildBroadcast();
    void buildPrivateControls(CProject* project);
    CommData* commData() const;
    void scheduleChatPolls();
    void cancelChatPolls();
    void clearList(List* list);
    void scrollToBottom(List* list, bool scroll);
    void reloadKeepingView(List* list, void (ChatRoomPanel::*load)(bool));
    std::string typedText();
    void leagueChatDelay();
    void worldChatDelay();
    void selectTab(ChatType type);
    // The sender pop-up's and the friend picker's side of the panel.
    bool senderPopTakesTouch(int x, int y);
    void forwardToSenderPop(int event, void* payload);
    void hideFriendPicker();
};

} // namespace tessel
