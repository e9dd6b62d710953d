// FriendMainScene (20034): the player's friends, one portrait card each in a
// horizontal strip, the count against the VIP friend limit, and the badges of new
// friend requests and new friend messages. The list is asked (58) when stale and
// drawn from the model otherwise; every change is one request whose reply redraws
// it. From here the player opens the random players, the requests, the friend
// messages, a friend's beauties or team, and removes friends. Main thread only.
#pragma once

#include "NoticeMsg.h"
#include "SceneBase.h"

namespace tessel {

class CSprite;
class FriendItem;
class ScrollList;
class StringItem;

class FriendMainScene : public SceneBase {
public:
    static constexpr int kStudioScene = 193;
    // Layout 0.
    static constexpr int kListBase = 1;
    static constexpr int kTitleBase = 6;
    static constexpr int kCountBase = 7;
    static constexpr int kNewReqCountBase = 11;
    // Layout 1.
    static constexpr int kBackTag = 1;
    static constexpr int kRandomTag = 3;
    static constexpr int kRequestsTag = 4;
    static constexpr int kMessagesTag = 5;
    static constexpr int kHiddenTag = 6;
    static constexpr int kNewReqBadgeTag = 7;
    // The new-message icon and where it and its count go.
    static constexpr int kMsgIconObject = 957;
    static constexpr int kMsgIconX = 571;
    static constexpr int kMsgIconY = 1;
    static constexpr int kMsgCountX = 565;
    static constexpr int kMsgCountY = 4;
    static constexpr int kDlgDelFriend = 11015;
    static constexpr int kDlgDelFriendCancel = 11016;
    static constexpr int kTeamViewMode = 1;

    explicit FriendMainScene(CProject* project);
    ~FriendMainScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void refreshInfo();
    void buildList();
    void clearList();

    ScrollList* m_pFriendList = nullptr;
    StringItem* m_pCountText = nullptr;
    StringItem* m_pNewReqCountText = nullptr;
    CSprite* m_pMsgIcon = nullptr;
    StringItem* m_pMsgCountText = nullptr;
    ORVL::THotDataInfo m_stSelFriend;

private:
    void buildLabels();
    void buildMessageBadge();
    void refreshBadges();
    bool cardAction(CSprite* sprite, FriendItem* card);
    void askRemoval();
    bool replyAction(int cmd, int code);
};

} // namespace tessel
