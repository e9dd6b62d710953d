// The chat's walk on "play" in one client, as a player goes: the home's chat
// entry opens the chat room on the world tab with play's messages; the system
// tab lists play's world notice and the private tab play's private messages;
// the friend picker lists play's four friends and a portrait makes the partner;
// a typed message goes out on the private tab (245) and on the world tab (101);
// a sender's name opens the sender pop-up, kept as a screenshot over the badge
// line, whose "查看" opens the player's team (60); the back key returns to the
// home and, with the room open again, closes it. Every command is answered by
// play. The picture goes to screenshots/chat/.
#include "../../../scene/comm/tests/home_screen.h"

#include <map>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CCEditBox.h"
#include "ChatMsgItem.h"
#include "ChatRoomPanel.h"
#include "List.h"
#include "PetMainScene.h"
#include "PrivateChatFriendItem.h"
#include "SelectPrivateChatFriendPanel.h"
#include "SocialMsg.h"
#include "StandinChatWalkScenario.h"
#include "StringItem.h"
#include "TextItem.h"
#include "WorldChatPopPanel.h"

namespace chatwalk {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// Helpers for a walk against the scenario's own replies. Sends and polls are tracked by comparing
// the number of requests of a command before and after a step, so the count must be taken before
// the action that sends.
class ChatWalkTest : public HomeScreenTest {
protected:
    void settle() {
        // The extra tick after the last reply gives the panels a frame to show what arrived. On a
        // failure the ASSERT returns before it.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    // Ticks until the poll of cmd has gone out once more and been answered.
    void awaitPoll(uint32_t cmd) {
        // With 3 polls sent so far, the wait ends at the fourth. The 11000 ms are an upper limit
        // on the test clock, not a fixed delay, and must stay longer than the gap between two
        // polls.
        const size_t before = requestsOf(cmd).size();
        ASSERT_TRUE(screen.tickWithin(11000, [&] { return requestsOf(cmd).size() > before; })) << "poll " << cmd;
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    void tapTab(ChatRoomPanel* room, int tag) {
        ASSERT_NO_FATAL_FAILURE(tapSprite(room, tag, room->getX(), room->getY()));
        screen.tick();
    }
    // Sends through whichever tab is in front; the caller names the command that tab is expected
    // to use. With none sent before, it waits for the first answer, then for the client to go
    // idle.
    void send(ChatRoomPanel* room, uint32_t cmd, const std::string& utf8) {
        const size_t before = requestsOf(cmd).size();
        ASSERT_TRUE(screen.typeInto(room->m_pEditBox, utf8)) << screen.error();
        ASSERT_NO_FATAL_FAILURE(tapSprite(room, ChatRoomPanel::kSendTag2, room->getX(), room->getY()));
        ASSERT_TRUE(pumpUntilAnswered(cmd, before + 1)) << "send " << cmd;
        ASSERT_NO_FATAL_FAILURE(settle());
        // Starts at -1 so that the 0 checked below can only come from getText.
        int length = -1;
        room->m_pEditBox->getText(length);
        EXPECT_EQ(length, 0) << "a sent message leaves the box empty";
    }
    // Gives an empty string for a row that is not a chat line or has no text. The markup is still
    // in the result, so callers search in it or split it with runsOf.
    static std::string lineText(Component* row) {
        auto* line = dynamic_cast<ChatMsgItem*>(row);
        return line != nullptr && line->m_pText != nullptr ? std::string(line->m_pText->getString()) : std::string();
    }
    // The runs of a line's text between its markup tags, as they are drawn.
    static std::vector<std::string> runsOf(Component* row) {
        // "[meta a /]Hi[meta b /]Bob" gives "Hi" and "Bob": the first tag moves at to 10, the next
        // is found at 12 and the two characters between are kept; after the second tag none is
        // left, so the rest is taken and the loop ends.
        std::vector<std::string> out;
        const std::string text = lineText(row);
        size_t at = 0;
        while (at < text.size()) {
            const size_t tag = text.find("[meta", at);
            if (tag != at)
                out.push_back(text.substr(at, tag == std::string::npos ? std::string::npos : tag - at));
            if (tag == std::string::npos)
                break;
            // A tag that never closes swallows the rest of the text. Two tags side by side add no
            // empty run, since the next one is found right at the current position.
            const size_t end = text.find("/]", tag);
            at = end == std::string::npos ? text.size() : end + 2;
        }
        return out;
    }
    // Pixels are off for the rest of the walk, so they go on here with two frames to draw before
    // the picture. The check is an EXPECT and not an ASSERT, so pixels are switched off again even
    // when the picture fails.
    void shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "chat");
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
    }
};

// One continuous walk: the partner picked in one block receives the private message in a later
// one, and the sent commands are judged together at the end.
TEST_F(ChatWalkTest, TheChatRoomItsTabsThePopUpAndThePickerOnPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);

    ASSERT_NO_FATAL_FAILURE(tapComponent(h->m_pChatEntry));
    ChatRoomPanel* room = h->m_pChatRoomPanel;
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->isOpen());
    ASSERT_NO_FATAL_FAILURE(settle());
    screen.tick(15);
    {
        SCOPED_TRACE("the world tab: play's messages, oldest on top");
        EXPECT_EQ(room->m_nChatType, CHAT_TYPE_WORLD);
        // Without this, an empty list against empty data would pass the size check below.
        ASSERT_FALSE(data()->m_vWorldChat.empty());
        EXPECT_EQ(room->m_pWorldList->getList().size(), data()->m_vWorldChat.size());
    }
    {
        SCOPED_TRACE("the system tab: play's notice that scrolls, not the bag's box message");
        ASSERT_NO_FATAL_FAILURE(tapTab(room, ChatRoomPanel::kSystemTabTag));
        ASSERT_NO_FATAL_FAILURE(awaitPoll(CMD_LOAD_WORLD_MSG));
        EXPECT_EQ(room->m_nChatType, CHAT_TYPE_SYSTEM);
        ASSERT_EQ(room->m_pSysList->getList().size(), 1u);
        const std::string line = lineText(room->m_pSysList->getList().front());
        // Searched for as a part of the line, because the raw text also carries markup.
        EXPECT_NE(line.find(std::string("【系统】") + standin::kPlayChatNotice), std::string::npos) << line;
    }
    {
        SCOPED_TRACE("the private tab: play's private messages");
        ASSERT_NO_FATAL_FAILURE(tapTab(room, ChatRoomPanel::kPrivateTabTag));
        ASSERT_NO_FATAL_FAILURE(awaitPoll(CMD_PRIVATE_CHAT_RECV));
        ASSERT_FALSE(data()->m_vPrivateMsgs.empty());
        EXPECT_EQ(room->m_pPrivateList->getList().size(), data()->m_vPrivateMsgs.size());
    }
    {
        SCOPED_TRACE("the recent partners: play's two stacked over the button on its backdrop, kept as a picture");
        ASSERT_NO_FATAL_FAILURE(tapComponent(room->m_pRecentBtn, room->getX(), room->getY()));
        ASSERT_TRUE(room->m_bRecentOpen);
        ASSERT_EQ(room->m_vRecentRows.size(), data()->m_vPrivateChatPartners.size());
        // The button's frame follows the number of partners: two partners, frame 2.
        EXPECT_EQ(room->m_pRecentBtn->GetSubIndex(), static_cast<int>(data()->m_vPrivateChatPartners.size()));
        shoot("private-recent-partners");
        ASSERT_NO_FATAL_FAILURE(tapComponent(room->m_pRecentBtn, room->getX(), room->getY()));
        EXPECT_FALSE(room->m_bRecentOpen) << "the button's second tap closes the list";
        EXPECT_TRUE(room->m_vRecentRows.empty());
    }
    {
        SCOPED_TRACE("the picker: play's four friends and 添加好友; a portrait makes the partner");
        ASSERT_NO_FATAL_FAILURE(tapComponent(room->m_pPickFriendBtn, room->getX(), room->getY()));
        SelectPrivateChatFriendPanel* picker = room->m_pFriendPicker;
        ASSERT_NE(picker, nullptr);
        std::vector<PrivateChatFriendItem*> cells;
        int adds = 0;
        ASSERT_EQ(picker->m_pList->getList().size(), 1u);
        auto* row = dynamic_cast<SelectPrivateFriendListItem*>(picker->m_pList->getList().front());
        ASSERT_NE(row, nullptr);
        // Friend cells and the add-friend component share one row, so the children are told apart
        // by type.
        for (int i = 0; i < row->getComponentsCount(); ++i) {
            if (auto* cell = dynamic_cast<PrivateChatFriendItem*>(row->getComponent(i)))
                cells.push_back(cell);
            adds += dynamic_cast<AddFriendComponent*>(row->getComponent(i)) != nullptr ? 1 : 0;
        }
        EXPECT_EQ(cells.size(), 4u);
        // Also guards the front() and the lookup below, which need at least one cell.
        ASSERT_EQ(cells.size(), data()->m_vFriends.size());
        EXPECT_EQ(adds, 1);
        PrivateChatFriendItem* first = cells.front();
        // The offsets of the nested parents are summed down to the cell. The room's position is
        // not among them, as the picker is a pop-up of the home and not of the room.
        ASSERT_NO_FATAL_FAILURE(tapComponent(first->m_pPortrait,
                                             picker->getX() + picker->m_pList->getX() + row->getX() + first->getX(),
                                             picker->getY() + picker->m_pList->getY() + row->getY() + first->getY()));
        // The cell carries its friend's index as value 0, so the check does not depend on the
        // order of the cells.
        const ORVL::THotDataInfo& pal = data()->m_vFriends.at(static_cast<size_t>(first->getIntValue(0)));
        EXPECT_EQ(room->m_stPartner.uid, pal.uid);
        // The label falls back to this default name when the friend's hot data has no nickname.
        EXPECT_EQ(ScreenHarness::labelText(room->m_pPartnerName),
                  CommData::getHotDataValue(pal, ORVL::HOT_DATA_NICK, "无名大侠"));
        EXPECT_FALSE(h->hasPopComponent(picker));
    }
    {
        SCOPED_TRACE("a typed message on the private tab: 245 to the partner");
        ASSERT_NO_FATAL_FAILURE(send(room, CMD_PRIVATE_CHAT_SEND, u8"后会有期"));
        const auto in = recordOf<ORVL::TPrivateChatSendIn>(requestsOf(CMD_PRIVATE_CHAT_SEND).back());
        EXPECT_EQ(in.toUid, room->m_stPartner.uid);
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.text, "后会有期");
        EXPECT_EQ(in.zoneId, data()->m_nZoneId);
    }
    {
        SCOPED_TRACE("a typed message on the world tab: 101");
        // Box and send button are the same as before; the tab in front decides that this message
        // goes out as 101 and not 245.
        ASSERT_NO_FATAL_FAILURE(tapTab(room, ChatRoomPanel::kWorldTabTag));
        ASSERT_NO_FATAL_FAILURE(send(room, CMD_CHAT_MSG, u8"在下初来乍到"));
        const auto in = recordOf<ORVL::TAddSpeakerParamIn>(requestsOf(CMD_CHAT_MSG).back());
        EXPECT_EQ(in.message, "在下初来乍到");
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
    }
    {
        SCOPED_TRACE("a badge line's sender: the pop-up, kept as a picture; 查看 opens his team");
        ChatMsgItem* line = nullptr;
        const std::vector<Component*>& lines = room->m_pWorldList->getList();
        for (size_t i = 0; i < lines.size() && line == nullptr; ++i) {
            // The data is newest first and the list oldest first, so the index runs backwards:
            // with 5 lines, row 0 is message 4 and row 4 is message 0. This holds only while list
            // and data have the same length.
            const SocialGame::MsgCont& m = data()->m_vWorldChat[lines.size() - 1 - i];
            auto* item = dynamic_cast<ChatMsgItem*>(lines[i]);
            // The "chatcet" extra marks the badge line. The player's own lines are passed over, as
            // the pop-up is wanted for someone else; the topmost match is taken.
            if (item != nullptr && m.extras.count("chatcet") != 0 && !item->isSelf())
                line = item;
        }
        ASSERT_NE(line, nullptr) << "play has a badge line of another player";
        // The scroll offset is subtracted because this list may be scrolled: a row at 300 in a
        // list scrolled by 120 is drawn 180 below the list's top.
        screen.tap(room->getX() + room->m_pWorldList->getX() + line->getX() + line->m_nNameLeft + 6,
                   room->getY() + room->m_pWorldList->getY() + line->getY() - room->m_pWorldList->m_nViewPortY +
                       line->getHeight() / 2);
        screen.tick();
        WorldChatPopPanel* pop = room->m_pSenderPopPanel;
        ASSERT_NE(pop, nullptr);
        ASSERT_TRUE(pop->isShow());
        EXPECT_EQ(pop->m_stPlayer.uid, line->getChatUin());
        // The pop-up opens at the touched name, over the lines on purpose: the texts
        // of the lines under it are covered by it and cross its words.
        const int popTop = room->getY() + pop->getY();
        std::vector<std::string> words = {ScreenHarness::labelText(pop->m_pNickText), "查看", "私聊", "加好友"};
        for (Component* row : lines) {
            const int top = room->getY() + room->m_pWorldList->getY() + row->getY() - room->m_pWorldList->m_nViewPortY;
            // Rows wholly above or below the pop-up are skipped, and touching edges do not count
            // as overlap. For a pop-up from 200 to 280, a row from 170 to 200 is skipped, one from
            // 190 to 220 is kept and one starting at 280 is skipped.
            if (top + row->getHeight() <= popTop || top >= popTop + pop->getHeight())
                continue;
            for (const std::string& run : runsOf(row)) {
                // Allowed run by run, and just for rows under the pop-up, so text covered
                // elsewhere is not excused. This has to come before the picture is taken.
                screen.allowCovered(run);
                for (const std::string& word : words)
                    screen.allowOverlap(run, word);
            }
        }
        shoot("world-sender-popup");
        // Counted before the tap, so the wait below is for this request's answer and not an
        // earlier one.
        const size_t asked = requestsOf(CMD_QUERY_ALL_INFO_TEAM).size();
        ASSERT_NO_FATAL_FAILURE(tapComponent(pop->m_pViewBtn, room->getX() + pop->getX(), room->getY() + pop->getY()));
        ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_ALL_INFO_TEAM, asked + 1));
        ASSERT_NO_FATAL_FAILURE(settle());
        screen.tick();
        auto* team = screen.currentScene<PetMainScene>(SCENE_PET_MAIN);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(screen.current(), team);
        EXPECT_EQ(team->m_nViewMode, 3);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settle());
        // Compared by pointer: it must be the same home scene, as h and the room taken from it are
        // used again below.
        ASSERT_EQ(home(), h) << "the back key returns to the home";
    }
    {
        SCOPED_TRACE("the back key closes the room");
        ASSERT_NO_FATAL_FAILURE(tapComponent(h->m_pChatEntry));
        ASSERT_TRUE(room->isOpen());
        ASSERT_NO_FATAL_FAILURE(settle());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(room->isOpen());
        EXPECT_FALSE(h->hasPopComponent(room));
    }
    // Stands last so that it covers the requests of the whole walk, the polls in between included.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace chatwalk
