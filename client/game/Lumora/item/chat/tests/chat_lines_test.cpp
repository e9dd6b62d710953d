// The chat lines on the real client after the login road on "play": the text
// of each kind of message, the name area a release opens the sender pop-up
// from, the wrapped height, and the uin kept as the unsigned 32-bit number the
// record carries; the league tab with a leader's line as a player sees it.
#include "chat_screen.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <functional>
#include <memory>
#include <string>

#include "CommData.h"
#include "ConfTasks.h"
#include "ProfileExt.h"
#include "StringItem.h"
#include "WorldChatPopPanel.h"
#include "gl_draw_tap.h"

namespace chattest {
namespace {

using ORVL::fixtures::chatMessage;
using ORVL::fixtures::leagueMember;
using ORVL::fixtures::privateMessage;

class ChatLines : public ChatScreenTest {};

// Builds each line straight from a message, without opening the chat room, and compares its
// markup, nickname, name area and height with a table.
TEST_F(ChatLines, EachKindOfMessageReadsAsItsLine) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    CProject* project = h->getProject();
    // The second argument is the member's post, from which the league rows get their titles: 6 the
    // leader, 5 the vice leader, 4 and 3 two further posts. Uid 7 is left out on purpose of its
    // row, which expects the plain member title.
    joinLeague({leagueMember("6000", 6), leagueMember("5000", 5), leagueMember("4000", 4), leagueMember("2500", 2),
                leagueMember("0100", 3)});
    // The same 32-bit colour as the leader's \"-26317\" below, written unsigned: 4294967296 -
    // 26317 = 4294940979, or 0xFFFF9933.
    const std::string O = M("4294940979");
    const std::string sent = M("9551577");
    struct Row {
        const char* name;
        // A function and not a ready line, so that the item is built inside its row's trace, after
        // the league has been joined.
        std::function<ChatMsgItem*()> make;
        std::string text;
        // The expected name area in pixels. A full-width character takes 18 and a digit 9: 【玩家】 is
        // 4 * 18 = 72, where the name starts, and 2048 adds 36 to reach 108. The area then runs 36
        // further, to 144. The sent private line has its own figures, 108 to 162.
        int nameLeft;
        int nameRight;
        std::string nick;
    } rows[] = {
        {"a world message without chatnick: the uin as the name",
         [&] { return new ChatMsgItem(project, chatMessage(2048, 1, "你好"), CHAT_TYPE_WORLD); },
         W() + "【玩家】" + G() + "2048:" + W() + "你好", 72, 108 + 18 * 2, "2048"},
        {"with a nickname and a two-byte badge",
         [&] { return new ChatMsgItem(project, chatMessage(2048, 1, "好", "张三", "侠"), CHAT_TYPE_WORLD); },
         W() + "【" + O + "侠" + W() + "】" + G() + "张三:" + W() + "好", 54, 90 + 18 * 2, "张三"},
        {"a four-byte badge",
         [&] { return new ChatMsgItem(project, chatMessage(2048, 1, "好", "张三", "大侠"), CHAT_TYPE_WORLD); },
         W() + "【" + O + "大侠" + W() + "】" + G() + "张三:" + W() + "好", 72, 108 + 18 * 2, "张三"},
        {"a league sender missing from the members",
         [&] { return new ChatMsgItem(project, chatMessage(7, 1, "好", "李四"), CHAT_TYPE_LEAGUE); },
         W() + "【" + M("-1") + "帮众" + W() + "】" + G() + "李四:" + W() + "好", 72, 72 + 36 + 36, "李四"},
        {"the leader", [&] { return new ChatMsgItem(project, chatMessage(6000, 1, "集合", "王五"), CHAT_TYPE_LEAGUE); },
         W() + "【" + M("-26317") + "帮主" + W() + "】" + G() + "王五:" + W() + "集合", 72, 144, "王五"},
        {"a vice leader",
         [&] { return new ChatMsgItem(project, chatMessage(5000, 1, "好", "赵六"), CHAT_TYPE_LEAGUE); },
         W() + "【" + M("-1") + "副帮主" + W() + "】" + G() + "赵六:" + W() + "好", 90, 162, "赵六"},
        {"post 4", [&] { return new ChatMsgItem(project, chatMessage(4000, 1, "好", "孙七"), CHAT_TYPE_LEAGUE); },
         W() + "【" + M("-1") + "护法" + W() + "】" + G() + "孙七:" + W() + "好", 72, 144, "孙七"},
        {"a member uid with a leading zero reads as its number",
         [&] { return new ChatMsgItem(project, chatMessage(100, 1, "好", "周八"), CHAT_TYPE_LEAGUE); },
         W() + "【" + M("-1") + "长老" + W() + "】" + G() + "周八:" + W() + "好", 72, 144, "周八"},
        {"a received private message",
         [&] { return new ChatMsgItem(project, privateMessage("501", "甲乙", 1, "在吗", true), CHAT_TYPE_PRIVATE); },
         W() + "【收到】" + G() + "甲乙:" + W() + "在吗", 72, 108 + 18 * 2, "甲乙"},
        {"a sent private message",
         [&] { return new ChatMsgItem(project, privateMessage("501", "甲乙", 1, "在", false), CHAT_TYPE_PRIVATE); },
         W() + "【" + sent + "发出" + W() + "】" + sent + "对" + G() + "甲乙" + sent + "说:在", 108, 144 + 18 * 1,
         "甲乙"},
        {"a system text", [&] { return new ChatMsgItem(project, std::string("开服啦"), CHAT_TYPE_WORLD); },
         W() + "【系统】开服啦", 0, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<ChatMsgItem> line(row.make());
        EXPECT_EQ(textOf(line.get()), row.text);
        EXPECT_EQ(line->getNickName(), row.nick);
        // The system text has no sender, and its zero here skips the check of the name area.
        if (row.nameRight > 0) {
            EXPECT_EQ(line->m_nNameLeft, row.nameLeft);
            EXPECT_EQ(line->m_nNameRight, row.nameRight);
        }
        EXPECT_EQ(line->getHeight(), line->m_nLineHeight) << "one line high";
    }
    {
        SCOPED_TRACE("a league event record: its template filled");
        ORVL::TTitleTemplateCF tmpl;
        tmpl.title = "帮派升到${lv}级";
        // The template has to be in the configuration under the record's id before the line is
        // built, since the line looks its text up there.
        data()->m_stConfData.titleTemplates[812] = tmpl;
        ORVL::TTitleRecordDb record;
        record.title.templateId = 812;
        // The key matches the ${lv} in the template, so the 3 replaces that placeholder and
        // nothing else.
        record.title.params["lv"] = "3";
        ChatMsgItem line(project, record);
        EXPECT_EQ(textOf(&line), "帮派升到3级");
        // An event has no sender, so there is no uin to open a pop-up for.
        EXPECT_EQ(line.getChatUin(), "");
    }
    {
        SCOPED_TRACE("a text of three wrapped lines makes the line three line heights high");
        std::string text;
        // A hundred characters of 18 pixels come to 1800, before the badge and the name are added.
        // The line is expected to wrap twice, giving 3 * 26 = 78 for the item and for its text
        // alike.
        for (int i = 0; i < 100; ++i)
            text += "武";
        ChatMsgItem line(project, chatMessage(2048, 1, text), CHAT_TYPE_WORLD);
        EXPECT_EQ(line.m_nLineHeight, 26) << "scene 278's line";
        EXPECT_EQ(line.getHeight(), 3 * 26);
        EXPECT_EQ(line.m_pText->getHeight(), 3 * 26);
    }
}

// Players' nicknames, badges and texts through the chat room's world and private
// lists: whatever markup, typed "\n", line breaks or control bytes they hold, the
// line keeps the game's runs (each one size, one colour, one line) and draws the
// characters as typed.
TEST_F(ChatLines, PlayersTextsShowAsTypedInTheGamesRuns) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    // A well-formed tag, typed by a player: read as markup, it would make the text after it huge
    // and red.
    const std::string red = "[meta fontSize=\"100\" fontColor=\"-65536\" /]";
    const std::string forged = "[meta fontColor=\"-1\" /]";
    struct Row {
        const char* name;
        std::string nick, badge, text;
        // What the line should show. Tags and a typed backslash-n stay as they are, while control
        // bytes go: in \"a\\007b\\r\\nc\\td\" the bell is dropped, the line break becomes one
        // blank and the tab another, which gives \"ab c d\".
        std::string nickShown, badgeShown, textShown;
        // It differs in the control-byte row: the final tab stays as a blank here, while the world
        // line's nickname loses it.
        std::string peerShown; // a private line's partner: not a formatted nickname
    } rows[] = {
        {"markup in the text", "张三", "", red + "大字", "张三", "", red + "大字", "张三"},
        {"a forged system line after a line feed", "张三", "", "好\n" + forged + "【系统】今晚维护", "张三", "",
         "好 " + forged + "【系统】今晚维护", "张三"},
        {"typed backslash-n everywhere", "李\\n四", "侠\\n", "上\\n下", "李\\n四", "侠\\n", "上\\n下", "李\\n四"},
        {"an open tag in the nickname the game's next tag would close", "[meta 名", "[meta fontSize=\"1\" /]", "字",
         "[meta 名", "[meta fontSize=\"1\" /]", "字", "[meta 名"},
        {"control bytes", "王\001五\t", "\002侠", "a\007b\r\nc\td", "王五", "侠", "ab c d", "王五 "},
    };
    const uint32_t white = 0xFFFFFFFFu, green = 0xFF00FF00u, orange = 0xFFFF9933u;
    using Run = ScreenHarness::TextRun;
    // Newest first in the model, oldest on top in the list: row i is line i.
    std::vector<SocialGame::MsgCont> world;
    std::vector<ORVL::TPrivateMsg> received;
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Inserting at the front puts the last row first, which is the newest-first order of the
        // world messages.
        world.insert(world.begin(), chatMessage(static_cast<uint32_t>(4000 + i), static_cast<int32_t>(i + 1),
                                                rows[i].text, rows[i].nick, rows[i].badge));
        // The private messages are appended, so they lie in the opposite order to the world's, and
        // row i is still expected on line i.
        received.push_back(
            privateMessage(std::to_string(501 + i), rows[i].nick, static_cast<int32_t>(i + 1), rows[i].text, true));
    }
    data()->m_vWorldChat = world;
    data()->m_vPrivateMsgs = received;
    ChatRoomPanel* chat = open(h);
    ASSERT_NE(chat, nullptr);
    // Checks one tab against the whole table. It must be the tab on show, because the drawn texts
    // are taken from the current frame.
    const auto check = [&](List* list, bool worldTab) {
        // The loop below indexes the list by row, so a wrong size has to stop the check here.
        ASSERT_EQ(list->getList().size(), std::size(rows));
        screen.tick();
        std::vector<std::string> drawn;
        for (const DrawnItem& d : screen.drawnFrame())
            if (d.kind == DrawnItem::Text)
                drawn.push_back(d.text);
        for (size_t i = 0; i < std::size(rows); ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE(std::string(worldTab ? "world: " : "private: ") + row.name);
            auto* line = dynamic_cast<ChatMsgItem*>(list->getList()[i]);
            ASSERT_NE(line, nullptr);
            // The runs a line may have: three for a private line or a world line without a badge,
            // five with one. A tag taken as markup would change a size or colour, or split a run,
            // and break the equality.
            std::vector<Run> want;
            if (!worldTab) {
                // The private line names the partner, so it takes peerShown and ignores the badge.
                want = {{"【收到】", 18, white, 1}, {row.peerShown + ":", 18, green, 1}, {row.textShown, 18, white, 1}};
            } else if (row.badge.empty()) {
                want = {{"【玩家】", 18, white, 1}, {row.nickShown + ":", 18, green, 1}, {row.textShown, 18, white, 1}};
            } else {
                want = {{"【", 18, white, 1},
                        {row.badgeShown, 18, orange, 1},
                        {"】", 18, white, 1},
                        {row.nickShown + ":", 18, green, 1},
                        {row.textShown, 18, white, 1}};
            }
            EXPECT_EQ(ScreenHarness::textRuns(line->m_pText->m_pLabel), want);
            EXPECT_EQ(line->getHeight(), line->m_nLineHeight) << "one line";
            // The label may hold the right runs and still not draw them, so each text is also
            // looked for in the frame, whole and in one piece.
            for (const Run& run : want)
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), run.text), drawn.end()) << run.text << " drawn";
        }
    };
    // A fatal assertion inside the lambda only leaves the lambda; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(check(chat->m_pWorldList, true));
    // Brings the private list on screen, so that the next check's frame shows it.
    tapTag(chat, ChatRoomPanel::kPrivateTabTag);
    ASSERT_EQ(chat->m_nChatType, CHAT_TYPE_PRIVATE);
    ASSERT_NO_FATAL_FAILURE(check(chat->m_pPrivateList, false));
}

TEST_F(ChatLines, TheUinIsTheUnsignedNumberTheRecordCarries) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    CProject* project = h->getProject();
    // The loop overwrites the login uid to play other players; the real one is put back after it.
    const uint32_t own = data()->m_stLoginParam.uid;
    // The values lie around the signed limit: 2147483647 is the last that fits a signed 32-bit
    // number, and the other three would read as negative.
    struct Row {
        uint32_t uin;
        const char* text;
    } rows[] = {{2147483647u, "2147483647"},
                {2147483648u, "2147483648"},
                {3000000000u, "3000000000"},
                {4294967295u, "4294967295"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        ChatMsgItem line(project, chatMessage(row.uin, 1, "嗨"), CHAT_TYPE_WORLD);
        EXPECT_EQ(textOf(&line), W() + "【玩家】" + G() + row.text + ":" + W() + "嗨");
        EXPECT_EQ(line.getChatUin(), row.text);
        EXPECT_EQ(line.getNickName(), row.text);
        // The line was built under another login, so isSelf has to compare with the uid of the
        // moment, not with one kept from construction.
        data()->m_stLoginParam.uid = row.uin;
        EXPECT_TRUE(line.isSelf()) << "the player of that uin owns the line";
        // One less is the nearest other player. The smallest uin here is 2147483647, so the
        // subtraction does not wrap.
        data()->m_stLoginParam.uid = row.uin - 1;
        EXPECT_FALSE(line.isSelf());
    }
    data()->m_stLoginParam.uid = own;
    {
        SCOPED_TRACE("the league title: the member of uid 3000000000, not 3000000001");
        // The two uids differ by one and the wrong member comes first, so the leader's title
        // appears only if the whole number is compared.
        joinLeague({leagueMember("3000000001", 5), leagueMember("3000000000", 6)});
        ChatMsgItem line(project, chatMessage(3000000000u, 1, "嗨"), CHAT_TYPE_LEAGUE);
        EXPECT_EQ(textOf(&line), W() + "【" + M("-26317") + "帮主" + W() + "】" + G() + "3000000000:" + W() + "嗨");
        // -1294967296 is 3000000000 - 4294967296, the same bits read as signed. As a member's uid
        // it must not match, so the sender gets the plain member title.
        joinLeague({leagueMember("3000000001", 6), leagueMember("-1294967296", 5)});
        ChatMsgItem other(project, chatMessage(3000000000u, 1, "嗨"), CHAT_TYPE_LEAGUE);
        EXPECT_NE(textOf(&other).find("帮众"), std::string::npos) << "no member is that player";
    }
}

TEST_F(ChatLines, ANameReleaseMarksTheNameTouchedButNeverOnOnesOwnLine) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    const uint32_t own = data()->m_stLoginParam.uid;
    // The newest message comes first in the model, but the list shows the oldest on top: one's own
    // line is item 0, the other player's item 1.
    data()->m_vWorldChat = {chatMessage(3000000000u, 2, "来", "远客"), chatMessage(own, 1, "我")};
    ChatRoomPanel* chat = open(h);
    ASSERT_NE(chat, nullptr);
    List* list = chat->m_pWorldList;
    ASSERT_EQ(list->getList().size(), 2u);
    // A tap at (x, y) of a line of the world list.
    const auto tapLine = [&](Component* line, int x, int y) {
        // Adds up the frames from the line to the screen: the room, the list, the line. The list's
        // scroll offset is taken off y, as the line's own y does not include it.
        screen.tap(chat->getX() + list->getX() + line->getX() + x,
                   chat->getY() + list->getY() + line->getY() - list->m_nViewPortY + y);
    };
    auto* mine = dynamic_cast<ChatMsgItem*>(list->getList()[0]);
    auto* theirs = dynamic_cast<ChatMsgItem*>(list->getList()[1]);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    struct Row {
        const char* name;
        ChatMsgItem* line;
        // Measured from the line's left edge, like m_nNameLeft and m_nNameRight. The rows show
        // that the left edge itself counts as the name and two pixels before it do not.
        int x;
        bool touched;
    } rows[] = {{"one's own name", mine, mine->m_nNameLeft + 4, false},
                {"another's name", theirs, theirs->m_nNameLeft + 4, true},
                {"past another's name", theirs, theirs->m_nNameRight + 40, false},
                {"the left edge of the name", theirs, theirs->m_nNameLeft, true},
                {"before the name", theirs, theirs->m_nNameLeft - 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A shown pop-up takes the next release (and closes on one outside it): a tap
        // beside the lines closes it first.
        if (chat->m_pSenderPopPanel != nullptr && chat->m_pSenderPopPanel->isShow()) {
            // Four pixels in from the list's lower right corner, clear of both the lines and the
            // pop-up.
            screen.tap(chat->getX() + list->getX() + list->getWidth() - 4,
                       chat->getY() + list->getY() + list->getHeight() - 4);
            screen.tick();
            ASSERT_FALSE(chat->m_pSenderPopPanel->isShow());
        }
        tapLine(row.line, row.x, 8);
        EXPECT_EQ(row.line->getNameTouch(), row.touched);
        // The remembered x is in the room's frame, so the list and the line are added but not the
        // room's own position. It is set for a miss as well as for a hit.
        EXPECT_EQ(chat->m_nTouchX, list->getX() + row.line->getX() + row.x) << "the release is remembered";
        const bool shown = chat->m_pSenderPopPanel != nullptr && chat->m_pSenderPopPanel->isShow();
        EXPECT_EQ(shown, row.touched) << "the pop-up opens on a name";
        if (shown) {
            // The pop-up must be bound to the sender of the touched line, by the unsigned uin and
            // by the nickname.
            EXPECT_EQ(chat->m_pSenderPopPanel->m_stPlayer.uid, "3000000000");
            EXPECT_EQ(CommData::getHotDataValue(chat->m_pSenderPopPanel->m_stPlayer, ORVL::HOT_DATA_NICK, ""), "远客");
        }
    }
    {
        SCOPED_TRACE("the league channel: one's own name never counts either");
        // Makes the player himself the leader, so his own league line carries a title before the
        // name.
        joinLeague({leagueMember(std::to_string(own), 6)});
        data()->m_vLeagueChat = {chatMessage(3000000000u, 2, "来", "远客"), chatMessage(own, 1, "我")};
        tapTag(chat, ChatRoomPanel::kLeagueTabTag);
        // tapLine holds list by reference, so from here on its taps are worked out for the league
        // list.
        list = chat->m_pLeagueList;
        ASSERT_EQ(list->getList().size(), 2u);
        auto* ownLine = dynamic_cast<ChatMsgItem*>(list->getList()[0]);
        auto* other = dynamic_cast<ChatMsgItem*>(list->getList()[1]);
        ASSERT_NE(ownLine, nullptr);
        ASSERT_NE(other, nullptr);
        tapLine(ownLine, ownLine->m_nNameLeft + 4, 8);
        EXPECT_FALSE(ownLine->getNameTouch());
        // The tap on one's own name opened no pop-up, so this one reaches the line without closing
        // anything first.
        tapLine(other, other->m_nNameLeft + 4, 8);
        EXPECT_TRUE(other->getNameTouch());
    }
}

TEST_F(ChatLines, TheLeagueTabWithALeadersLineReadsWell) {
    CNewHomeScene* h = enter();
    ASSERT_NE(h, nullptr);
    joinLeague({leagueMember("6000", 6), leagueMember("5000", 5), leagueMember("4000", 4)});
    // Newest first, so the leader's message, the oldest of the three, stands last here and is
    // expected on top of the list.
    data()->m_vLeagueChat = {chatMessage(4000, 3, "明日卯时，城下集合", "孙七"),
                             chatMessage(5000, 2, "收到，各堂口准备", "赵六"),
                             chatMessage(6000, 1, "今晚攻打洛阳城，诸位兄弟务必到场", "王五")};
    ChatRoomPanel* chat = open(h);
    ASSERT_NE(chat, nullptr);
    tapTag(chat, ChatRoomPanel::kLeagueTabTag);
    ASSERT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
    // Read from the list after the tab is opened; the size check guards the front() below.
    const std::vector<std::string> lines = texts(chat->m_pLeagueList);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines.front().find("帮主"), std::string::npos) << "the oldest, the leader's, on top";
    // Pixels are switched on only for the picture and off again after it. The two ticks draw the
    // league tab before the shot is taken.
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("league-tab", "chat");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
}

} // namespace
} // namespace chattest
