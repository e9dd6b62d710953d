// The sender pop-up on the real client, opened by a release on a sender's name
// in the world list of a chat room on a test host: built once with the bound
// nickname; three buttons for a stranger and two, lower, for a friend; a touch
// on the view button's left edge closes it; "私聊" makes the player the private
// partner; "加好友" sends 59 and toasts only on its code-0 reply; "查看" asks
// for a stale team (60) and opens a cached one at once, in mode 3.
#include "chat_popups_screen.h"

#include "CSprite.h"
#include "CScene.h"
#include "ChatMsgItem.h"
#include "HotDataKeys.h"
#include "List.h"
#include "PetMainScene.h"
#include "SocialMsg.h"
#include "StandinPlayScenario.h"
#include "WorldChatPopPanel.h"

using namespace tessel;

namespace chatpopups {
namespace {

using F = ChatFriendFixtures;

// The sender is given as a number, while later checks compare the uid read from the pop-up or the
// partner with string constants. So 5653 has to agree with F::kUids[kFriend] and 5660 with
// F::kStrangerUid. The nickname travels in the extras under "chatnick", the text the pop-up is
// expected to show.
SocialGame::MsgCont worldLine(uint32_t sender, const std::string& nick, const std::string& text) {
    SocialGame::MsgCont m;
    m.senderUid = sender;
    m.text = text;
    m.extras["chatnick"] = nick;
    return m;
}

// Sets the room up with one line from a friend and one from a stranger. The helpers work in two
// frames: the pop-up's position is relative to the room, the touches are in screen coordinates, so
// the room's position is added just before a tap.
class ChatSender : public ChatPopupsTest {
protected:
    // Index into the fixture's nickname and uid tables. It has to point at one of the friends
    // filled in SetUp, or the pop-up would treat him as a stranger and the two-button checks would
    // fail.
    static constexpr int kFriend = 2;

    // Lines and replies are in place before the room opens, so the requests it makes from then on
    // already meet them.
    void SetUp() override {
        ChatPopupsTest::SetUp();
        F::fill(*data, 5);
        // Newest first: the friend's line is the list's bottom one, the stranger's on top.
        data->m_vWorldChat = {worldLine(5653, F::kNicks[kFriend], "今夜月明"),
                              worldLine(5660, F::kStrangerNick, "谁来比试")};
        // The world poll answers the same lines; 59 the friend list as it stands.
        ORVL::TRecvSpeakerParamOut world;
        world.messages = data->m_vWorldChat;
        // A standing reply, unlike the single one queued later for the refusal. As a poll brings
        // back the same two lines, row 0 stays the stranger and row 1 the friend for the whole
        // test.
        screen.server()->scenario().setReply(CMD_RECV_CHAT_MSG, standin::recordReply(CMD_RECV_CHAT_MSG, world).reply);
        ORVL::TFriendGetListParamOut friends;
        friends.friends = data->m_vFriends;
        // The stranger is not in this list, so he stays a stranger even after a successful
        // request. The refusal block depends on that: it taps his add-friend button a second time.
        screen.server()->scenario().setReply(CMD_FRIEND_PROC_REQUEST,
                                             standin::recordReply(CMD_FRIEND_PROC_REQUEST, friends).reply);
        screen.server()->scenario().setReply(
            CMD_QUERY_ALL_INFO_TEAM,
            standin::recordReply(CMD_QUERY_ALL_INFO_TEAM, standin::playViewedTeamReply()).reply);
        openRoom(CHAT_TYPE_WORLD);
    }
    // Releases on the sender's name of world line `row` (0 on top); the touch in the room's frame.
    void tapName(size_t row, int& x, int& y) {
        // Callers wrap this in ASSERT_NO_FATAL_FAILURE, since a failed ASSERT here leaves just the
        // helper and x and y keep their old values. The list's scroll offset is not part of the
        // sum, so the list must stand unscrolled, as it does with two short lines.
        const std::vector<Component*>& lines = room->m_pWorldList->getList();
        ASSERT_LT(row, lines.size());
        auto* line = dynamic_cast<ChatMsgItem*>(lines[row]);
        ASSERT_NE(line, nullptr);
        // Six units in from the name's left edge, to land on the name. With the list at 20, the
        // line at 0 and the name at 30, x is 56; in a room at 100 the tap goes to 156.
        x = room->m_pWorldList->getX() + line->getX() + line->m_nNameLeft + 6;
        y = room->m_pWorldList->getY() + line->getY() + line->getHeight() / 2;
        screen.tap(room->getX() + x, room->getY() + y);
        screen.tick();
    }
    WorldChatPopPanel* pop() const { return room->m_pSenderPopPanel; }
    // Taps a pop-up button in the middle.
    void tapButton(CSprite* button) {
        ASSERT_NE(pop(), nullptr);
        tapCentre(button, room->getX() + pop()->getX(), room->getY() + pop()->getY());
    }
    // Gives -1 when the pop-up has no scene or no sprite 0, which cannot be mistaken for the
    // expected frames 0 and 1.
    int backgroundFrame() {
        CABase* background = pop()->getScene() != nullptr ? pop()->getScene()->GetSprite(0) : nullptr;
        return background != nullptr ? background->GetSubIndex() : -1;
    }
    // Hidden and also off the room's pop-up stack; either alone would not do. It dereferences the
    // pop-up, so a name must have been tapped before.
    bool closed() const { return !pop()->isShow() && !onPopups(room, pop()); }
};

// The blocks run in order on one room and build on each other: request counts add up, and each
// name tap needs the world tab in front.
TEST_F(ChatSender, ThePopUpOfASenderAndItsThreeButtons) {
    int x = 0, y = 0;
    CSprite* firstView = nullptr;
    {
        SCOPED_TRACE("a stranger's name: the pop-up at the touch, his nickname, three buttons, on the room's pop-ups");
        ASSERT_NO_FATAL_FAILURE(tapName(0, x, y));
        ASSERT_NE(pop(), nullptr);
        EXPECT_TRUE(pop()->isShow());
        EXPECT_TRUE(onTopOf(room, pop()));
        EXPECT_FALSE(room->m_bPopMaskEnabled) << "the room's mask stays off";
        EXPECT_EQ(room->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(text(pop()->m_pNickText), F::kStrangerNick);
        EXPECT_EQ(pop()->m_stPlayer.uid, F::kStrangerUid);
        for (CSprite* b : {pop()->m_pViewBtn, pop()->m_pChatBtn, pop()->m_pAddFriendBtn})
            ASSERT_NE(b, nullptr);
        EXPECT_EQ(pop()->m_pViewBtn->m_nType, 0);
        EXPECT_EQ(pop()->m_pChatBtn->m_nType, 1);
        EXPECT_EQ(pop()->m_pAddFriendBtn->m_nType, 2);
        EXPECT_TRUE(pop()->m_pAddFriendBtn->isVisible());
        EXPECT_TRUE(pop()->m_pAddFriendText->isVisible());
        EXPECT_EQ(text(pop()->m_pAddFriendText), "加好友");
        EXPECT_EQ(backgroundFrame(), 0);
        EXPECT_EQ(pop()->getX(), x);
        // Centred on the touch vertically: a touch at 200 with a height of 80 puts the top at 160.
        // For a friend the same touch would give 200 + 25 - 40 = 185.
        EXPECT_EQ(pop()->getY(), y - pop()->getHeight() / 2);
        firstView = pop()->m_pViewBtn;
    }
    {
        SCOPED_TRACE("a release exactly on the view button's left edge is outside: the pop-up closes");
        // The height is taken at the button's middle, so the left edge alone decides whether the
        // touch counts as a hit.
        const int edgeX = room->getX() + pop()->getX() + pop()->m_pViewBtn->getX();
        const int midY = room->getY() + pop()->getY() + pop()->m_pViewBtn->getY() + pop()->m_pViewBtn->getHeight() / 2;
        screen.tap(edgeX, midY);
        screen.tick();
        EXPECT_TRUE(closed());
        EXPECT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), 0u);
    }
    {
        SCOPED_TRACE("a friend's name: the same pop-up, his nickname, no add-friend button, frame 1, 25 lower");
        ASSERT_NO_FATAL_FAILURE(tapName(1, x, y));
        EXPECT_EQ(pop()->m_pViewBtn, firstView) << "built once";
        EXPECT_TRUE(pop()->isShow());
        EXPECT_EQ(text(pop()->m_pNickText), F::kNicks[kFriend]);
        EXPECT_FALSE(pop()->m_pAddFriendBtn->isVisible());
        EXPECT_FALSE(pop()->m_pAddFriendText->isVisible());
        EXPECT_EQ(backgroundFrame(), 1);
        EXPECT_EQ(pop()->getX(), x);
        EXPECT_EQ(pop()->getY(), y + 25 - pop()->getHeight() / 2);
    }
    {
        SCOPED_TRACE("私聊: the friend becomes the partner on the private tab");
        ASSERT_NO_FATAL_FAILURE(tapButton(pop()->m_pChatBtn));
        EXPECT_TRUE(closed());
        EXPECT_EQ(room->m_nChatType, CHAT_TYPE_PRIVATE);
        EXPECT_EQ(room->m_stPartner.uid, F::kUids[kFriend]);
        EXPECT_EQ(text(room->m_pPartnerName), F::kNicks[kFriend]);
        // Back to the world tab, because the next blocks tap names in the world list.
        ASSERT_TRUE(screen.tapSprite(room, ChatRoomPanel::kWorldTabTag, room->getX(), room->getY()));
        screen.tick();
        ASSERT_EQ(room->m_nChatType, CHAT_TYPE_WORLD);
    }
    {
        SCOPED_TRACE("加好友: 59 {uid, true, {uin: true}} with the waiting indicator; its code-0 reply toasts");
        ASSERT_NO_FATAL_FAILURE(tapName(0, x, y));
        ASSERT_NO_FATAL_FAILURE(tapButton(pop()->m_pAddFriendBtn));
        // Looked up before settle lets the reply in. The pop-up too must be closed by now, on the
        // tap itself and not on the answer.
        const TTransTaskParam* t = task(CMD_FRIEND_PROC_REQUEST);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->showWaiting);
        EXPECT_TRUE(closed());
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(sent(CMD_FRIEND_PROC_REQUEST), 1u);
        const auto in = lastRecord<ORVL::TFriendProcRequestParamIn>(CMD_FRIEND_PROC_REQUEST);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_TRUE(in.mode);
        EXPECT_EQ(in.targets, (std::map<std::string, bool>{{F::kStrangerUid, true}}));
        EXPECT_EQ(toast(), "好友申请已经成功发送");
        EXPECT_FALSE(pop()->m_bRequestSent);
    }
    {
        SCOPED_TRACE("a refused friend request: no success toast, the request stays marked");
        // Lets the success toast of the block before run out; its text would otherwise fail the
        // EXPECT_NE below.
        screen.advance(3000);
        screen.server()->scenario().queueReply(
            CMD_FRIEND_PROC_REQUEST,
            standin::recordReply(CMD_FRIEND_PROC_REQUEST, ORVL::TFriendGetListParamOut(), 1501).reply);
        ASSERT_NO_FATAL_FAILURE(tapName(0, x, y));
        ASSERT_NO_FATAL_FAILURE(tapButton(pop()->m_pAddFriendBtn));
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(sent(CMD_FRIEND_PROC_REQUEST), 2u);
        EXPECT_NE(toast(), "好友申请已经成功发送");
        EXPECT_TRUE(pop()->m_bRequestSent);
        // The error dialog the refusal opened on the host goes.
        while (host->getPopComponentsCount() > 1 || !onPopups(host, room)) {
            // Back is pressed until the room is the one pop-up left. A count of zero means the
            // room went as well; the loop's condition would then stay true for good, so it breaks
            // and the assert after it fails.
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick();
            if (host->getPopComponentsCount() == 0)
                break;
        }
        ASSERT_TRUE(onTopOf(host, room));
    }
    {
        SCOPED_TRACE("查看 on a stale team: the hot data kept, 60 for him; its reply opens his team in mode 3");
        ASSERT_NO_FATAL_FAILURE(tapName(0, x, y));
        ASSERT_NO_FATAL_FAILURE(tapButton(pop()->m_pViewBtn));
        EXPECT_TRUE(closed());
        // These checks come before settle: the viewed uid and the nickname must be stored by the
        // tap, without the team's reply.
        EXPECT_EQ(data->m_sViewedUin, F::kStrangerUid);
        ASSERT_EQ(data->m_mapHotDataByUin.count(F::kStrangerUid), 1u);
        EXPECT_EQ(CommData::getHotDataValue(data->m_mapHotDataByUin[F::kStrangerUid], ORVL::HOT_DATA_NICK, ""),
                  F::kStrangerNick);
        const TTransTaskParam* t = task(CMD_QUERY_ALL_INFO_TEAM);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->showWaiting);
        ASSERT_NO_FATAL_FAILURE(settle());
        screen.tick();
        ASSERT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), 1u);
        EXPECT_EQ(lastRecord<ORVL::TQueryAllInfoTeamParamIn>(CMD_QUERY_ALL_INFO_TEAM).targetUid, F::kStrangerUid);
        auto* team = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(screen.current(), team);
        EXPECT_EQ(team->m_nViewMode, 3);
    }
    {
        SCOPED_TRACE("查看 on a team fetched just now: his team at once, no second 60");
        // The team scene is in front after the last block, so the host is shown and the room
        // opened again. The clock is not advanced by a long step here, as the team must still
        // count as fresh.
        screen.show(host);
        screen.tick();
        openRoom(CHAT_TYPE_WORLD);
        ASSERT_NO_FATAL_FAILURE(tapName(0, x, y));
        ASSERT_NO_FATAL_FAILURE(tapButton(pop()->m_pViewBtn));
        screen.tick();
        // The count is still the 1 of the block before. There is no settle either: one tick has to
        // be enough to bring up the team.
        EXPECT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), 1u);
        auto* team = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(screen.current(), team);
        EXPECT_EQ(team->m_nViewMode, 3);
    }
}

} // namespace
} // namespace chatpopups
