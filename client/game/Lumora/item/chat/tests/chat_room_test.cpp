// The chat room on the real client after the login road on "play": its lists,
// its polls, each acting on its own visible tab, and its three senders with their
// checks and pauses, against the stand-in, with the test clock and UTC+8.
#include "chat_screen.h"

#include <functional>
#include <string>
#include <vector>

#include "CommData.h"
#include "CommandTable.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "SocialMsg.h"
#include "WorldChatPopPanel.h"

namespace chattest {
namespace {

using ORVL::fixtures::chatMessage;
using ORVL::fixtures::privateMessage;

class ChatRoom : public ChatScreenTest {};

TEST_F(ChatRoom, ListsRunFromTheOldestOnTopToTheNewestAtTheBottom) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    // Newest first, as the replies leave them: the last one is the oldest.
    std::vector<SocialGame::MsgCont> world;
    // The second argument falls from 500 to 486 as the index rises, so entry 0 is the newest.
    for (int i = 0; i < 15; ++i)
        world.push_back(chatMessage(1000 + i, 500 - i, "第" + std::to_string(i) + "句"));
    data()->m_vWorldChat = world;
    // Raised by hand so that its clearing by the world list can be seen below.
    data()->m_bNewChatArrived = true;
    // Taps the entry itself and checks at once, while the opening animation is still running; the
    // 400 ms run further down outlasts its 0.3 s.
    tapComponent(h->m_pChatEntry);
    ChatRoomPanel* chat = h->m_pChatRoomPanel;
    ASSERT_NE(chat, nullptr);
    {
        SCOPED_TRACE("the opening: masked, centred, grown from nothing in 0.3 s");
        EXPECT_LT(chat->getScaleX(), 1.0f);
        EXPECT_TRUE(h->m_bPopMaskEnabled);
        EXPECT_EQ(h->m_nPopMaskColor, 0xA0000000u);
        EXPECT_EQ(chat->getX(), (h->getWidth() - chat->getWidth()) / 2);
        EXPECT_EQ(chat->getY(), (h->getHeight() - chat->getHeight()) / 2);
        run(400);
        EXPECT_FLOAT_EQ(chat->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(chat->getScaleY(), 1.0f);
    }
    {
        SCOPED_TRACE("world: the oldest on top, the newest at the bottom, the view at the bottom");
        const std::vector<std::string> lines = texts(chat->m_pWorldList);
        ASSERT_EQ(lines.size(), 15u);
        EXPECT_NE(lines.front().find("第14句"), std::string::npos) << lines.front();
        EXPECT_NE(lines[13].find("第1句"), std::string::npos) << lines[13];
        EXPECT_NE(lines.back().find("第0句"), std::string::npos) << lines.back();
        // Without more content than the view can show, being at the bottom would be the same as
        // offset 0 and prove nothing.
        EXPECT_GT(chat->m_pWorldList->m_nContentHeight, chat->m_pWorldList->getHeight());
        EXPECT_TRUE(atBottom(chat->m_pWorldList));
        EXPECT_GT(chat->m_pWorldList->m_nViewPortY, 0);
        EXPECT_FALSE(data()->m_bNewChatArrived) << "the world list clears the new-chat flag";
    }
    {
        SCOPED_TRACE("an empty league channel: no line, offset 0");
        // The league is given a member, because a league with an empty member list makes the tab
        // send a request, as the next block shows.
        joinLeague({ORVL::fixtures::leagueMember("9", 6)});
        data()->m_vLeagueChat.clear();
        tapTag(chat, ChatRoomPanel::kLeagueTabTag);
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
        EXPECT_TRUE(chat->m_pLeagueList->getList().empty());
        EXPECT_EQ(chat->m_pLeagueList->m_nViewPortY, 0);
        EXPECT_TRUE(chat->m_pLeagueList->isVisible());
        EXPECT_FALSE(chat->m_pWorldList->isVisible());
    }
    {
        SCOPED_TRACE("the league tab of a league without its member list asks 192, without the indicator");
        // The league id stays set and the members go: this is the state in which the tab asks for
        // the league.
        data()->m_stLeagueData.players.clear();
        answerOnce(standin::recordReply(CMD_QUERY_MY_LEAGUE, ORVL::TLeagueMineParamOut(), 0, true));
        const size_t before = sentOf(CMD_QUERY_MY_LEAGUE);
        // The league tab is already showing, so the way over the world tab makes the second tap a
        // real switch.
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        tapTag(chat, ChatRoomPanel::kLeagueTabTag);
        // Looked at before settle(), while the request is still pending. It may wait in m_vTasks
        // or already be in flight as m_stCurTask, so both places are searched.
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        bool asked = false, waiting = false;
        for (const TTransTaskParam* task : queue->m_vTasks)
            if (task->cmd == CMD_QUERY_MY_LEAGUE) {
                asked = true;
                waiting = waiting || task->showWaiting;
            }
        if (queue->m_stCurTask.cmd == CMD_QUERY_MY_LEAGUE) {
            asked = true;
            waiting = waiting || queue->m_stCurTask.showWaiting;
        }
        EXPECT_TRUE(asked);
        EXPECT_FALSE(waiting);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_QUERY_MY_LEAGUE), before + 1);
        EXPECT_EQ(h, home()) << "an answered 192 leaves the home as it is";
        // With a member listed again, the same two taps must leave the request count where it was.
        data()->m_stLeagueData.players = {ORVL::fixtures::leagueMember("9", 6)};
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        tapTag(chat, ChatRoomPanel::kLeagueTabTag);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_QUERY_MY_LEAGUE), before + 1) << "a listed league asks nothing";
    }
    {
        SCOPED_TRACE("the system tab: of 40 texts the first 30, index 29 on top; one text shows");
        std::vector<std::string> notices;
        // Entries 0 to 29 are taken and turned round, so 29 is on top and 0 at the bottom; 30 to
        // 39 do not appear.
        for (int i = 0; i < 40; ++i)
            notices.push_back("公告" + std::to_string(i));
        data()->m_stWorldMsgInfo.m_vWorldMsgs = notices;
        tapTag(chat, ChatRoomPanel::kSystemTabTag);
        std::vector<std::string> lines = texts(chat->m_pSysList);
        ASSERT_EQ(lines.size(), 30u);
        EXPECT_EQ(lines.front(), W() + "【系统】公告29");
        EXPECT_EQ(lines.back(), W() + "【系统】公告0");
        data()->m_stWorldMsgInfo.m_vWorldMsgs = {"唯一公告"};
        // The changed model shows up once the tab is entered again, hence the switch away and
        // back.
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        tapTag(chat, ChatRoomPanel::kSystemTabTag);
        EXPECT_EQ(texts(chat->m_pSysList), std::vector<std::string>{W() + "【系统】唯一公告"});
    }
    {
        SCOPED_TRACE("private: in stored order, the oldest first");
        // Unlike the world list, this one is not reversed: the model already holds the oldest
        // message first.
        data()->m_vPrivateMsgs = {privateMessage("501", "甲", 10, "早", true),
                                  privateMessage("502", "乙", 20, "午", false),
                                  privateMessage("501", "甲", 30, "晚", true)};
        tapTag(chat, ChatRoomPanel::kPrivateTabTag);
        const std::vector<std::string> lines = texts(chat->m_pPrivateList);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].find("早"), std::string::npos);
        EXPECT_NE(lines[1].find("午"), std::string::npos);
        EXPECT_NE(lines[2].find("晚"), std::string::npos);
    }
    {
        SCOPED_TRACE("closed, a reply does not reach it; the next show rebuilds from the model");
        tapTag(chat, ChatRoomPanel::kCloseTag);
        EXPECT_FALSE(chat->isOpen());
        EXPECT_EQ(h->getPopComponentIndexOf(chat), -1);
        // Three entries in the model against fifteen lines on screen: the list keeps its fifteen
        // after the notice, and shows three when the room is opened again.
        data()->m_vWorldChat = {chatMessage(7, 3, "丙"), chatMessage(7, 2, "乙"), chatMessage(7, 1, "甲")};
        TTransNotify n;
        n.cmd = CMD_RECV_CHAT_MSG;
        h->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(chat->m_pWorldList->getList().size(), 15u);
        // The same panel object is reused, and it comes back on the world tab although the private
        // tab was the last one shown.
        EXPECT_EQ(open(h), chat);
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_WORLD);
        const std::vector<std::string> lines = texts(chat->m_pWorldList);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines.front().find("甲"), std::string::npos);
        EXPECT_NE(lines.back().find("丙"), std::string::npos);
    }
}

TEST_F(ChatRoom, EachPollActsOnlyOnItsVisibleTabAndItsReplyOnlyThere) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    ChatRoomPanel* chat = open(h);
    ASSERT_NE(chat, nullptr);
    // Lets requests started by the login and the opening finish before the counting begins.
    ASSERT_NO_FATAL_FAILURE(settle());
    struct Counts {
        size_t world, system, priv, league;
    };
    // Returns the counts by value, so a snapshot stays fixed while later requests come in.
    const auto counts = [&] {
        return Counts{sentOf(CMD_RECV_CHAT_MSG), sentOf(CMD_LOAD_WORLD_MSG), sentOf(CMD_PRIVATE_CHAT_RECV),
                      sentOf(CMD_RECV_LEAGUE_MSG)};
    };
    {
        SCOPED_TRACE("world: only the 5 s poll, 102 every 5 s; 198 too in a league");
        const Counts before = counts();
        // The extra 100 ms put the check just past the 5 s mark. The next 5000 ms end at 10100,
        // past the second mark, so one poll falls into each run.
        run(5100);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_RECV_CHAT_MSG), before.world + 1);
        run(5000);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_RECV_CHAT_MSG), before.world + 2);
        EXPECT_EQ(sentOf(CMD_LOAD_WORLD_MSG), before.system);
        EXPECT_EQ(sentOf(CMD_PRIVATE_CHAT_RECV), before.priv);
        EXPECT_EQ(sentOf(CMD_RECV_LEAGUE_MSG), before.league) << "no league, no 198";
        // Joining while the timer runs is enough: the next world poll also asks for the league's
        // messages.
        joinLeague({ORVL::fixtures::leagueMember("9", 6)});
        run(5000);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_RECV_LEAGUE_MSG), before.league + 1);
        // Out of the league again, so that the following blocks start without it.
        data()->m_stProfile.leagueSelf.leagueId = 0;
    }
    {
        SCOPED_TRACE("system: 96 {uid, 0, 100} every 10 s and nothing else");
        tapTag(chat, ChatRoomPanel::kSystemTabTag);
        // Taken after the tab switch, so that the 10100 ms that follow hold exactly one 10 s poll.
        const Counts before = counts();
        run(10100);
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(sentOf(CMD_LOAD_WORLD_MSG), before.system + 1);
        const auto in = recordOf<ORVL::TLoadWorldMsgParamIn>(requestsOf(CMD_LOAD_WORLD_MSG).back());
        EXPECT_EQ(in.uid, uidText());
        EXPECT_EQ(in.aux1, 0);
        EXPECT_EQ(in.count, 100);
        EXPECT_EQ(sentOf(CMD_RECV_CHAT_MSG), before.world);
        EXPECT_EQ(sentOf(CMD_PRIVATE_CHAT_RECV), before.priv);
    }
    {
        SCOPED_TRACE("private: 246 {zone id, uid} every 10 s; its answer fills the tab");
        tapTag(chat, ChatRoomPanel::kPrivateTabTag);
        // Six partners, one received and one sent message each.
        answerOnce(standin::bareReply(
            CMD_PRIVATE_CHAT_RECV, ORVL::fixtures::privateChats(ORVL::fixtures::privateTalks(6, 501, 1000)), 0, true));
        const Counts before = counts();
        run(10100);
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(sentOf(CMD_PRIVATE_CHAT_RECV), before.priv + 1);
        const auto in = recordOf<ORVL::TPrivateChatRecvIn>(requestsOf(CMD_PRIVATE_CHAT_RECV).back());
        EXPECT_EQ(in.zoneId, data()->m_nZoneId);
        EXPECT_EQ(in.uid, uidText());
        EXPECT_EQ(sentOf(CMD_RECV_CHAT_MSG), before.world);
        EXPECT_EQ(sentOf(CMD_LOAD_WORLD_MSG), before.system);
        screen.tick();
        const std::vector<std::string> lines = texts(chat->m_pPrivateList);
        ASSERT_EQ(lines.size(), 12u);
        EXPECT_NE(lines.front().find("侠客1:"), std::string::npos) << lines.front();
        EXPECT_NE(lines.back().find("侠客6"), std::string::npos) << lines.back();
        EXPECT_EQ(data()->m_vPrivateChatPartners.size(), 5u) << "the five most recent partners";
    }
    {
        SCOPED_TRACE("the host hidden stops every poll and leaves the panel open; shown again, one timer each");
        const size_t before = sentOf(CMD_PRIVATE_CHAT_RECV);
        h->hideNotify();
        // Long enough for two 10 s polls, had the timer gone on.
        run(20100);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_PRIVATE_CHAT_RECV), before);
        EXPECT_TRUE(chat->isOpen());
        h->showNotify();
        ASSERT_NO_FATAL_FAILURE(settle());
        // Counted after the return has settled, so a request sent by showing the scene is not
        // mistaken for a poll. The next 20100 ms hold two polls; a second timer would make it
        // four.
        const size_t resumed = sentOf(CMD_PRIVATE_CHAT_RECV);
        run(20100);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_PRIVATE_CHAT_RECV), resumed + 2) << "no doubled timer";
    }
    {
        SCOPED_TRACE("replies: each reloads its own tab only while it shows; a failed one changes nothing");
        TTransNotify n;
        // Hands the home a reply notice without any request behind it. The notice carries no
        // messages, so whatever a reload shows comes from the model written just before.
        const auto forward = [&](int cmd, int code) {
            n.cmd = cmd;
            n.code = code;
            h->execute(EVENT_NET_REPLY, &n);
        };
        data()->m_vPrivateMsgs = {privateMessage("501", "甲", 10, "早", true)};
        // The model now holds one message, so a list of one line would mean that the failed reply
        // had rebuilt it.
        forward(CMD_PRIVATE_CHAT_RECV, 1);
        EXPECT_NE(chat->m_pPrivateList->getList().size(), 1u) << "a failed 246";
        forward(CMD_PRIVATE_CHAT_RECV, 0);
        EXPECT_EQ(chat->m_pPrivateList->getList().size(), 1u);
        data()->m_vWorldChat = {chatMessage(7, 1, "甲")};
        data()->m_bNewChatArrived = true;
        const size_t worldLines = chat->m_pWorldList->getList().size();
        forward(CMD_RECV_CHAT_MSG, 1);
        EXPECT_TRUE(data()->m_bNewChatArrived) << "a failed 102";
        forward(CMD_RECV_CHAT_MSG, 0);
        // A successful reply clears the new-chat flag even with the world tab hidden, but the
        // hidden list keeps its lines.
        EXPECT_FALSE(data()->m_bNewChatArrived);
        EXPECT_EQ(chat->m_pWorldList->getList().size(), worldLines) << "the world tab is not shown";
        data()->m_stWorldMsgInfo.m_vWorldMsgs = {"公告"};
        forward(CMD_LOAD_WORLD_MSG, 0);
        // Accepts a system list that was never filled as well as one with older lines; the empty()
        // test first keeps back() from being called on an empty vector.
        EXPECT_TRUE(chat->m_pSysList->getList().empty() || texts(chat->m_pSysList).back() != W() + "【系统】公告");
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        data()->m_vWorldChat = {chatMessage(7, 2, "乙"), chatMessage(7, 1, "甲")};
        forward(CMD_RECV_CHAT_MSG, 0);
        EXPECT_EQ(chat->m_pWorldList->getList().size(), 2u);
        // With an empty model a rebuild would leave no lines, so the two remaining lines show that
        // the failed reply was ignored.
        data()->m_vWorldChat.clear();
        forward(CMD_RECV_CHAT_MSG, 7);
        EXPECT_EQ(chat->m_pWorldList->getList().size(), 2u) << "a failed 102 keeps the list";
    }
    {
        SCOPED_TRACE("60 opens the viewed player's team in mode 3 whatever its code");
        data()->m_sViewedUin = "4242";
        TTransNotify n;
        n.cmd = CMD_QUERY_ALL_INFO_TEAM;
        n.code = 5;
        // An earlier toast is removed first, so the text read below belongs to this reply.
        Toast::hide();
        h->execute(EVENT_NET_REPLY, &n);
        screen.tick(2);
        EXPECT_EQ(toastText(), "获取战队信息失败，请稍后再试") << "no team data for 4242: its own toast";
    }
    {
        SCOPED_TRACE("a poll's rebuild keeps the view: at the bottom it shows the newest lines, else its offset");
        // Each answer holds n lines, newest first as the replies leave them.
        const auto chatLines = [](int n) {
            std::vector<SocialGame::MsgCont> lines;
            // Counts down from n to 1, so the newest line comes first, and i % 3 spreads the lines
            // over three senders.
            for (int i = n; i > 0; --i)
                lines.push_back(
                    chatMessage(2000 + static_cast<uint32_t>(i % 3), 1000 + i, "第" + std::to_string(i) + "句"));
            return lines;
        };
        // One row per tab: how to reach it, the command it polls with, its list, and a maker of an
        // answer with n lines.
        struct Tab {
            const char* name;
            int tag;
            uint32_t cmd;
            List* list;
            std::function<standin::ScenarioEntry(int)> answer;
        } tabs[] = {
            {"world", ChatRoomPanel::kWorldTabTag, CMD_RECV_CHAT_MSG, chat->m_pWorldList,
             [&](int n) {
                 ORVL::TRecvSpeakerParamOut out;
                 out.messages = chatLines(n);
                 return standin::recordReply(CMD_RECV_CHAT_MSG, out);
             }},
            {"league", ChatRoomPanel::kLeagueTabTag, CMD_RECV_LEAGUE_MSG, chat->m_pLeagueList,
             [&](int n) { return standin::bareReply(CMD_RECV_LEAGUE_MSG, chatLines(n)); }},
            {"private", ChatRoomPanel::kPrivateTabTag, CMD_PRIVATE_CHAT_RECV, chat->m_pPrivateList,
             [&](int n) {
                 // A talk gives two messages, so n / 2 talks make n lines. The sizes used below,
                 // 20, 26, 30 and 4, are even for this reason.
                 return standin::bareReply(CMD_PRIVATE_CHAT_RECV, ORVL::fixtures::privateChats(
                                                                      ORVL::fixtures::privateTalks(n / 2, 501, 1000)));
             }},
        };
        // Without a league the league tab refuses to open.
        joinLeague({ORVL::fixtures::leagueMember("9", 6)});
        for (const Tab& t : tabs) {
            SCOPED_TRACE(t.name);
            tapTag(chat, t.tag);
            ASSERT_TRUE(t.list->isVisible());
            // From the tab's next poll on, its answer holds n lines.
            const auto poll = [&](int n) {
                server().scenario().setReply(t.cmd, t.answer(n).reply);
                const size_t before = sentOf(t.cmd);
                ASSERT_TRUE(screen.tickWithin(11000, [&] { return sentOf(t.cmd) > before; }));
                ASSERT_NO_FATAL_FAILURE(settle());
                screen.tick();
                ASSERT_EQ(t.list->getList().size(), static_cast<size_t>(n));
            };
            ASSERT_NO_FATAL_FAILURE(poll(20));
            EXPECT_TRUE(atBottom(t.list)) << "at the bottom before: the newest lines in view";
            // Remembered because a list that follows its newest line must move its offset down
            // when six lines are added.
            const int first = t.list->m_nViewPortY;
            EXPECT_GT(first, 0);
            ASSERT_NO_FATAL_FAILURE(poll(26));
            EXPECT_TRUE(atBottom(t.list));
            EXPECT_GT(t.list->m_nViewPortY, first) << "six lines more below";
            // The player drags the lines down, slowly, towards the older ones.
            const int x = chat->getX() + t.list->getX() + t.list->getWidth() / 2;
            const int y = chat->getY() + t.list->getY() + t.list->getHeight() / 3;
            screen.touchDown(x, y);
            screen.tick();
            // Forty steps of 2 pixels make a slow drag of 80 pixels, and the finger lifts at the
            // point where the last step ended.
            for (int i = 1; i <= 40; ++i) {
                screen.touchMove(x, y + 2 * i);
                screen.tick();
            }
            screen.touchUp(x, y + 80);
            // Gives the list time to come to rest, so the offset read next is a settled one.
            screen.tick(120);
            const int read = t.list->m_nViewPortY;
            // The offset must lie strictly between top and bottom. At either end, a kept offset
            // could not be told from a jump to that end.
            ASSERT_GT(read, 0);
            ASSERT_FALSE(atBottom(t.list)) << "scrolled up";
            EXPECT_TRUE(chat->m_pSenderPopPanel == nullptr || !chat->m_pSenderPopPanel->isShow())
                << "a drag opens no pop-up";
            ASSERT_NO_FATAL_FAILURE(poll(30));
            EXPECT_EQ(t.list->m_nViewPortY, read) << "the lines the player reads stay where they were";
            // Four lines are too short for the old offset, so it cannot be kept and falls to 0.
            ASSERT_NO_FATAL_FAILURE(poll(4));
            EXPECT_EQ(t.list->m_nViewPortY, 0) << "clamped to the shorter list";
        }
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        data()->m_stProfile.leagueSelf.leagueId = 0;
    }
    {
        SCOPED_TRACE("the back key hides the panel, and hiding stops every poll");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(chat->isOpen());
        EXPECT_EQ(h->getPopComponentIndexOf(chat), -1);
        const Counts before = counts();
        // Covers four 5 s polls and two 10 s polls, so a timer left running would show up in the
        // counts.
        run(20100);
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(sentOf(CMD_RECV_CHAT_MSG), before.world);
        EXPECT_EQ(sentOf(CMD_PRIVATE_CHAT_RECV), before.priv);
        EXPECT_EQ(sentOf(CMD_LOAD_WORLD_MSG), before.system);
    }
}

TEST_F(ChatRoom, SendsCheckTheirTextPartnerAndPauseAndTakeTheirReplies) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    ChatRoomPanel* chat = open(h);
    ASSERT_NE(chat, nullptr);
    ASSERT_NO_FATAL_FAILURE(settle());
    // What a send leaves: the toast, and how many of its command went out.
    const auto send = [&](const std::string& text) {
        Toast::hide();
        chat->m_pEditBox->setText("");
        if (!text.empty())
            EXPECT_TRUE(screen.typeInto(chat->m_pEditBox, text)) << screen.error();
        tapTag(chat, ChatRoomPanel::kSendTag2);
        ASSERT_NO_FATAL_FAILURE(settle());
        screen.tick();
    };
    // An answer with a single message, so that the list after a successful send differs from the
    // fifteen lines before it.
    ORVL::TAddSpeakerParamOut said;
    said.messages = {chatMessage(data()->m_stLoginParam.uid, 1, "hello")};
    {
        SCOPED_TRACE("an empty box");
        const size_t before = sentOf(CMD_CHAT_MSG);
        send("");
        EXPECT_EQ(toastText(), "少侠咱还没输入呢！");
        EXPECT_EQ(sentOf(CMD_CHAT_MSG), before);
    }
    {
        SCOPED_TRACE("from the system tab: the world tab, unscrolled, and 101 {uid, text}; success empties the box");
        tapTag(chat, ChatRoomPanel::kSystemTabTag);
        // Fifteen lines overflow the view, so offset 0 after the switch really means the top and
        // not a list that fits.
        std::vector<SocialGame::MsgCont> many(15, chatMessage(5, 1, "旧话"));
        data()->m_vWorldChat = many;
        answerOnce(standin::recordReply(CMD_CHAT_MSG, said, 0, true));
        const size_t before = sentOf(CMD_CHAT_MSG);
        // Does by hand what send() does, because send() settles the queue, and the tab, the offset
        // and the pending request have to be checked before that.
        Toast::hide();
        ASSERT_TRUE(screen.typeInto(chat->m_pEditBox, "hello")) << screen.error();
        tapTag(chat, ChatRoomPanel::kSendTag2);
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_WORLD);
        EXPECT_EQ(chat->m_pWorldList->m_nViewPortY, 0) << "the switch does not scroll";
        ProtocolTransfer* queue = root()->m_pProtocolTransfer;
        // The request may be in flight or still queued, and the indicator flag is accepted from
        // either place.
        bool waiting = queue->m_stCurTask.cmd == CMD_CHAT_MSG && queue->m_stCurTask.showWaiting;
        for (const TTransTaskParam* task : queue->m_vTasks)
            waiting = waiting || (task->cmd == CMD_CHAT_MSG && task->showWaiting);
        EXPECT_TRUE(waiting) << "with the waiting indicator";
        ASSERT_NO_FATAL_FAILURE(settle());
        screen.tick();
        ASSERT_EQ(sentOf(CMD_CHAT_MSG), before + 1);
        const auto in = recordOf<ORVL::TAddSpeakerParamIn>(requestsOf(CMD_CHAT_MSG).back());
        EXPECT_EQ(in.uid, uidText());
        EXPECT_EQ(in.message, "hello");
        EXPECT_EQ(typed(chat), "");
        EXPECT_EQ(texts(chat->m_pWorldList).size(), 1u) << "the reply's list";
        EXPECT_TRUE(atBottom(chat->m_pWorldList));
    }
    // The last world send went out just now; the test clock moves on from there.
    struct Pause {
        const char* name;
        uint64_t wait;       // ms of the test clock before the send
        int64_t serverShift; // seconds the server clock moves besides
        bool goes;
    } pauses[] = {{"9 s after: the pause", 9000, 0, false},
                  {"10 s after: sent", 1000, 0, true},
                  {"a server clock moved back frees the pause", 0, -100, true}};
    for (const Pause& p : pauses) {
        SCOPED_TRACE(p.name);
        screen.advance(p.wait);
        data()->m_llServerTimeOffset += p.serverShift;
        // Gives the panel an update with the new time before the tap.
        screen.tick();
        // Prepared just for the rows that send, so a one-time answer is not left over for a later
        // request.
        if (p.goes)
            answerOnce(standin::recordReply(CMD_CHAT_MSG, said, 0, true));
        const size_t before = sentOf(CMD_CHAT_MSG);
        send("again");
        EXPECT_EQ(sentOf(CMD_CHAT_MSG), before + (p.goes ? 1 : 0));
        EXPECT_EQ(toastText(), p.goes ? "" : "少侠歇会再聊！");
        if (!p.goes)
            EXPECT_EQ(typed(chat), "again") << "the text stays for the next try";
    }
    {
        SCOPED_TRACE("a refused send: the server's text and the text kept");
        screen.advance(10000);
        screen.tick();
        // The answer carries code 9999, which the toast repeats, and the text stays in the box as
        // it does for a send held back by the pause.
        answerOnce(standin::recordReply(CMD_CHAT_MSG, ORVL::TAddSpeakerParamOut(), 9999, true));
        send("refused");
        EXPECT_EQ(toastText(), "操作失败，错误码：9999");
        EXPECT_EQ(typed(chat), "refused");
        // Clears the home's pop-ups and opens the room again; chat takes the result, which send()
        // then uses.
        h->removeAllPopComponent();
        chat = open(h);
    }
    {
        SCOPED_TRACE("below open_speaker_lvl: nothing sent, the opening tip");
        // The pause is over by now, so the refusal below can come from the level alone.
        screen.advance(10000);
        screen.tick();
        data()->m_stConfData.commConf["open_speaker_lvl"] = "99";
        const size_t before = sentOf(CMD_CHAT_MSG);
        send("early");
        EXPECT_EQ(sentOf(CMD_CHAT_MSG), before);
        EXPECT_EQ(toastText(), "镖局等级达到99级开启！");
        // Puts the level back so that the sends of the later blocks are not held up by it.
        data()->m_stConfData.commConf["open_speaker_lvl"] = "40";
    }
    {
        SCOPED_TRACE("the league tab without a league: the toast and no switch");
        data()->m_stProfile.leagueSelf.leagueId = 0;
        Toast::hide();
        tapTag(chat, ChatRoomPanel::kLeagueTabTag);
        EXPECT_EQ(toastText(), "加入帮派后方可聊天");
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_WORLD);
    }
    {
        SCOPED_TRACE("the league's own pause: 197 {uid, text}; the next league send waits, the world one does not");
        joinLeague({ORVL::fixtures::leagueMember("9", 6)});
        tapTag(chat, ChatRoomPanel::kLeagueTabTag);
        ASSERT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
        server().scenario().setReply(CMD_SEND_LEAGUE_MSG,
                                     standin::bareReply(CMD_SEND_LEAGUE_MSG, std::vector<SocialGame::MsgCont>()).reply);
        const size_t before = sentOf(CMD_SEND_LEAGUE_MSG);
        send("gather");
        ASSERT_EQ(sentOf(CMD_SEND_LEAGUE_MSG), before + 1);
        const auto in = recordOf<ORVL::TSendLeagueChatMsgParamIn>(requestsOf(CMD_SEND_LEAGUE_MSG).back());
        EXPECT_EQ(in.uid, uidText());
        EXPECT_EQ(in.text, "gather");
        // Follows the first league send at once, so the count stays at before + 1.
        send("again");
        EXPECT_EQ(sentOf(CMD_SEND_LEAGUE_MSG), before + 1);
        EXPECT_EQ(toastText(), "少侠歇会再聊！");
        // The last world request is over 10 s old, and neither the send refused for its level nor
        // the league send has started the world pause again.
        EXPECT_TRUE(chat->m_bWorldSendReady) << "the world's pause is its own";
    }
    {
        SCOPED_TRACE("a league send without a league and without a pause: nothing at all");
        // Lets the league pause run out, so that the missing league is the one thing left to stop
        // this send.
        screen.advance(10000);
        screen.tick();
        // Cleared while the league tab is already showing, since the tab cannot be entered without
        // a league.
        data()->m_stProfile.leagueSelf.leagueId = 0;
        const size_t before = sentOf(CMD_SEND_LEAGUE_MSG);
        send("nobody");
        EXPECT_EQ(sentOf(CMD_SEND_LEAGUE_MSG), before);
        EXPECT_EQ(toastText(), "");
        EXPECT_EQ(typed(chat), "nobody");
    }
    {
        SCOPED_TRACE("private: without a partner refused even with text; 245 {zone, uid, text, partner}; no pause");
        tapTag(chat, ChatRoomPanel::kPrivateTabTag);
        ASSERT_EQ(chat->m_nChatType, CHAT_TYPE_PRIVATE);
        // Emptying the name label is enough to count as having no partner; the partner record
        // itself is not touched.
        chat->m_pPartnerName->setString("");
        const size_t before = sentOf(CMD_PRIVATE_CHAT_SEND);
        send("psst");
        EXPECT_EQ(toastText(), "少侠咱还没选择私聊好友呢！");
        EXPECT_EQ(sentOf(CMD_PRIVATE_CHAT_SEND), before);
        ORVL::THotDataInfo pal;
        // A uid above 2147483647 must come out of the request unchanged, as the check of toUid
        // shows.
        pal.uid = "3000000000";
        pal.values[ORVL::HOT_DATA_NICK] = "远客";
        chat->turnPrivateChatTab(pal);
        EXPECT_EQ(ScreenHarness::labelText(chat->m_pPartnerName), "远客");
        // A standing answer, because two sends follow and both need a reply.
        server().scenario().setReply(
            CMD_PRIVATE_CHAT_SEND,
            standin::bareReply(CMD_PRIVATE_CHAT_SEND,
                               ORVL::fixtures::privateChats({privateMessage("3000000000", "远客", 5, "psst", false)}))
                .reply);
        send("psst");
        // Sent right after the first; both must go out, which shows that private messages have no
        // pause.
        send("psst");
        ASSERT_EQ(sentOf(CMD_PRIVATE_CHAT_SEND), before + 2);
        const auto in = recordOf<ORVL::TPrivateChatSendIn>(requestsOf(CMD_PRIVATE_CHAT_SEND).back());
        EXPECT_EQ(in.zoneId, data()->m_nZoneId);
        EXPECT_EQ(in.uid, uidText());
        EXPECT_EQ(in.text, "psst");
        EXPECT_EQ(in.toUid, "3000000000");
        EXPECT_EQ(typed(chat), "");
        EXPECT_EQ(chat->m_pPrivateList->getList().size(), data()->m_vPrivateMsgs.size());
    }
    {
        SCOPED_TRACE("the first switch to the private tab after setFirstShow(true) scrolls to the newest line");
        std::vector<ORVL::TPrivateMsg> talk;
        // Stored oldest first, as the private list expects, and long enough to overflow the view.
        for (int i = 0; i < 15; ++i)
            talk.push_back(privateMessage("501", "甲", i, "第" + std::to_string(i) + "句", true));
        data()->m_vPrivateMsgs = talk;
        // Arms a single scroll. The switch to the world tab does not use it up; the switch to the
        // private tab does, which is why the second visit stays at offset 0.
        chat->setFirstShow(true);
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        tapTag(chat, ChatRoomPanel::kPrivateTabTag);
        EXPECT_GT(chat->m_pPrivateList->m_nViewPortY, 0);
        EXPECT_TRUE(atBottom(chat->m_pPrivateList));
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        tapTag(chat, ChatRoomPanel::kPrivateTabTag);
        EXPECT_EQ(chat->m_pPrivateList->m_nViewPortY, 0) << "the next switch does not scroll";
        // Armed a second time on the same panel, it works again, so the scroll is not limited to
        // the panel's first use.
        chat->setFirstShow(true);
        tapTag(chat, ChatRoomPanel::kWorldTabTag);
        tapTag(chat, ChatRoomPanel::kPrivateTabTag);
        EXPECT_TRUE(atBottom(chat->m_pPrivateList));
    }
}

} // namespace
} // namespace chattest
