// The roll bar's message buffers over test-clock seconds: the world bar's order of
// precedence and its one-text-per-second pace, the notice filter and shuffle, the
// chat roll lines, the league roll with its markup, the new-chat flag and the
// default line from the templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "CommData.h"
#include "CommRefresh.h"
#include "GameRandom.h"
#include "StringItem.h"
#include "fake_clock.h"

namespace tessel {
namespace {

using lumora_test::FakeClock;
using SocialGame::MsgCont;

// In seconds, while the fake clock counts milliseconds. Hence the factor of 1000 wherever this
// value is handed to the clock.
const int64_t kStart = 1700000000;
const char kDefaultLine[] = "默认滚动";
const char kMessagesWhite[] = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";

// The parameter names don't match the fields: id goes into kind, group into category and kind into
// channel. The map key under titleTemplates is set apart from this, so a caller has to give the
// same id twice.
ORVL::TTitleTemplateCF makeTemplate(int32_t id, int16_t group, int16_t kind, const std::string& title) {
    ORVL::TTitleTemplateCF t;
    t.kind = id;
    t.category = group;
    t.channel = kind;
    t.title = title;
    return t;
}

ORVL::TWorldMsg notice(int32_t templateId, std::map<std::string, std::string> params = {}) {
    ORVL::TWorldMsg m;
    m.templateId = templateId;
    m.params = std::move(params);
    return m;
}

// An empty nick leaves the chatnick entry out altogether, which is the case where a roll line
// falls back to the sender's id.
MsgCont chat(uint32_t sender, int32_t stamp, const std::string& text, const std::string& nick = "") {
    MsgCont m;
    m.senderUid = sender;
    m.sendTime = stamp;
    m.text = text;
    if (!nick.empty())
        m.extras["chatnick"] = nick;
    return m;
}

class RollMessages : public ::testing::Test {
protected:
    RollMessages() {
        // The default line: the last template of group 9999 and kind 7 in id order.
        data.m_stConfData.titleTemplates[50] = makeTemplate(50, 9999, 7, "旧的");
        data.m_stConfData.titleTemplates[60] = makeTemplate(60, 9999, 7, kDefaultLine);
        // The highest id of the three, but its kind is 6, so it must lose to id 60. A lookup that
        // forgot the kind would return this text.
        data.m_stConfData.titleTemplates[70] = makeTemplate(70, 9999, 6, "别的");
    }
    // Sets an absolute offset from kStart and does not advance the clock: second(3) after
    // second(100) would go back in time.
    void second(int64_t s) { FakeClock::set(static_cast<uint64_t>(kStart + s) * 1000); }
    // One world text per test-clock second from the next one on.
    std::vector<std::string> worldEachSecond(int n, bool sysOnly = false) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            // The counter lives in the fixture, so a second call carries on where the first one
            // stopped. The step comes before the read because the test's own opening call has
            // already used second 0.
            second(++m_nSecond);
            std::string text;
            EXPECT_EQ(data.getWorldMsg(text, sysOnly), 1) << "second " << m_nSecond;
            out.push_back(text);
        }
        return out;
    }

    // Declared before data, so the fake time is in force while CommData is constructed and still
    // there when it is destroyed.
    FakeClock clock{static_cast<uint64_t>(kStart) * 1000};
    CommData data;
    int64_t m_nSecond = 0;
};

TEST_F(RollMessages, TheFirstCallGivesTheDefaultLineThenAPushedNoticeAtOnce) {
    // Set before the very first call, to show that the opening default line goes ahead of a
    // waiting notice and leaves it in place for the next call.
    data.m_stWorldMsgInfo.m_sUrgentMsg = "急报";
    std::string text;
    EXPECT_EQ(data.getWorldMsg(text, false), 1);
    EXPECT_EQ(text, kDefaultLine);
    EXPECT_EQ(data.m_stWorldMsgInfo.m_nWorldMsgIndex, -1);
    EXPECT_EQ(data.getWorldMsg(text, false), 1) << "the notice comes within the same second";
    EXPECT_EQ(text, "急报");
    EXPECT_TRUE(data.m_stWorldMsgInfo.m_sUrgentMsg.empty());
    // A marker text: a call that returns 0 must leave the caller's string alone.
    text = "unchanged";
    EXPECT_EQ(data.getWorldMsg(text, false), 0) << "nothing else is due within the second";
    EXPECT_EQ(text, "unchanged");
    // Still in the same second, in which an ordinary text was just refused, so a pushed notice is
    // not bound by the pace.
    data.m_stWorldMsgInfo.m_sUrgentMsg = "又一个";
    EXPECT_EQ(data.getWorldMsg(text, false), 1);
    EXPECT_EQ(text, "又一个");
}

TEST_F(RollMessages, ChatLinesThenNoticesThenTheDefaultLineOncePerSecond) {
    std::string text;
    data.getWorldMsg(text, false);
    // The index moves before it is read, so -1 makes the first step land on entry 0. Without this
    // line c1 would be passed over, as in the next test.
    data.m_stWorldMsgInfo.m_nChatMsgIndex = -1;
    data.m_stWorldMsgInfo.m_vChatMsgs = {"c1", "c2", "c3"};
    data.m_stWorldMsgInfo.m_vWorldMsgs = {"n1", "n2"};
    // Seconds 1 to 3 use up the chat lines and 4 and 5 the notices. From second 6 on both lists
    // are spent and the default line repeats.
    EXPECT_EQ(worldEachSecond(7), (std::vector<std::string>{"c1", "c2", "c3", "n1", "n2", kDefaultLine, kDefaultLine}));
    EXPECT_TRUE(data.m_stWorldMsgInfo.m_vChatMsgs.empty());
    EXPECT_TRUE(data.m_stWorldMsgInfo.m_vWorldMsgs.empty());
}

TEST_F(RollMessages, RightAfterStartTheFirstChatListShowsFromItsSecondLine) {
    std::string text;
    data.getWorldMsg(text, false);
    data.m_stWorldMsgInfo.m_vChatMsgs = {"c1", "c2", "c3"};
    // The chat index is left as the opening call leaves it, so its first step lands on entry 1: c2
    // at second 1, c3 at second 2, and the default line at second 3.
    EXPECT_EQ(worldEachSecond(3), (std::vector<std::string>{"c2", "c3", kDefaultLine}));
}

TEST_F(RollMessages, SystemOnlyNeitherShowsNorEmptiesTheChatLines) {
    std::string text;
    data.getWorldMsg(text, true);
    data.m_stWorldMsgInfo.m_nChatMsgIndex = -1;
    data.m_stWorldMsgInfo.m_vChatMsgs = {"c1", "c2"};
    data.m_stWorldMsgInfo.m_vWorldMsgs = {"n1"};
    EXPECT_EQ(worldEachSecond(2, true), (std::vector<std::string>{"n1", kDefaultLine}));
    EXPECT_EQ(data.m_stWorldMsgInfo.m_vChatMsgs.size(), 2u);
    EXPECT_EQ(data.m_stWorldMsgInfo.m_nChatMsgIndex, -1);
    // The system-only calls took seconds 1 and 2. This one runs at second 3, and as the index is
    // still -1 it starts with the first chat line.
    EXPECT_EQ(worldEachSecond(1), (std::vector<std::string>{"c1"}));
}

TEST_F(RollMessages, WithoutADefaultTemplateTheLineIsEmpty) {
    data.m_stConfData.titleTemplates.clear();
    data.m_stConfData.titleTemplates[60] = makeTemplate(60, 9999, 6, "别的");
    std::string text = "x";
    // An empty default still counts as a text: the call returns 1 and overwrites the caller's x.
    EXPECT_EQ(data.getWorldMsg(text, false), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(worldEachSecond(1), (std::vector<std::string>{""}));
}

TEST_F(RollMessages, NoticesThatCannotScrollGiveNoTextButAreKept) {
    auto& t = data.m_stConfData.titleTemplates;
    t[1] = makeTemplate(1, 1, 2, "${who}到了");
    t[8] = makeTemplate(8, 1, 8, "kind 8");
    t[14] = makeTemplate(14, 1, 14, "kind 14");
    t[15] = makeTemplate(15, 1, 15, "kind 15");
    // Ids 397 and 480 have the same group and kind as template 1, which does scroll, so it is the
    // id itself that keeps them out.
    t[397] = makeTemplate(397, 1, 2, "id 397");
    t[480] = makeTemplate(480, 1, 2, "id 480");
    // Eight messages of which one can scroll. Id 2 has no template, and the last one repeats
    // template 1 without its parameter, so the same template both passes and fails here.
    const std::vector<ORVL::TWorldMsg> msgs = {
        notice(1, {{"who", "甲"}}), notice(2), notice(8), notice(14), notice(15), notice(397), notice(480),
        notice(1) // the placeholder stays unfilled
    };
    // Moves away from kStart, so that the stamp checked below can be told from the time the test
    // began.
    second(100);
    data.updateWorldMsg(msgs);
    EXPECT_EQ(data.m_vWorldMsgs.size(), msgs.size());
    EXPECT_EQ(data.m_stWorldMsgInfo.m_vWorldMsgs, (std::vector<std::string>{"甲到了"}));
    EXPECT_EQ(data.m_stWorldMsgInfo.m_nWorldMsgIndex, -1);
    EXPECT_EQ(data.m_stWorldMsgInfo.m_nRefreshTime, kStart + 100) << "the fetch is stamped";
    EXPECT_FALSE(checkNeedRefresh(data, REFRESH_WORLD_MSG, 0));
}

TEST_F(RollMessages, ASeededShuffleSwapsEachNoticeWithOneAtOrBeforeIt) {
    auto& t = data.m_stConfData.titleTemplates;
    std::vector<ORVL::TWorldMsg> msgs;
    for (int i = 0; i < 6; ++i) {
        t[100 + i] = makeTemplate(100 + i, 1, 2, "n" + std::to_string(i));
        msgs.push_back(notice(100 + i));
    }
    // The draws the seeded source gives, applied by hand.
    gameSeedRand(77);
    std::vector<int32_t> draws;
    // Five draws for six notices, since the entry at index 0 has no swap of its own. They have to
    // be taken in the order the loop below uses them.
    for (int i = 1; i < 6; ++i)
        draws.push_back(gameRand());
    std::vector<std::string> want = {"n0", "n1", "n2", "n3", "n4", "n5"};
    // The divisor is i + 1, so a notice may be swapped with itself and stay. At i = 3 a draw of 7
    // gives 7 % 4 = 3 and nothing moves, while a draw of 6 gives 2 and swaps entries 3 and 2.
    for (size_t i = 1; i < want.size(); ++i)
        std::swap(want[i], want[static_cast<size_t>(draws[i - 1]) % (i + 1)]);

    // Seeding again replays the same draws. The comparison holds as long as updateWorldMsg takes
    // one draw per swap and none for anything else.
    gameSeedRand(77);
    data.updateWorldMsg(msgs);
    EXPECT_EQ(data.m_stWorldMsgInfo.m_vWorldMsgs, want);
    EXPECT_NE(want, (std::vector<std::string>{"n0", "n1", "n2", "n3", "n4", "n5"})) << "seed 77 moves something";
}

TEST_F(RollMessages, ChatRollLinesKeepTheFirstSixTheSixthFirst) {
    std::vector<MsgCont> msgs;
    for (uint32_t i = 1; i <= 10; ++i)
        msgs.push_back(chat(1000 + i, static_cast<int32_t>(i), "t" + std::to_string(i), i == 2 ? "ab" : ""));
    // A value that is neither a start value nor an end of the list, so that a reset during the
    // update would show.
    data.m_stWorldMsgInfo.m_nChatMsgIndex = 4;
    data.updateWorldMsgFromNewChat(msgs);
    const std::string name = "[meta fontSize=\"18\" fontColor=\"4291996739\" /]";
    ASSERT_EQ(data.m_stWorldMsgInfo.m_vChatMsgs.size(), 6u);
    // Messages 7 to 10 are dropped and the remaining six are stored in reverse: entry 0 is message
    // 6, entry 4 is message 2 with its nickname, and entry 5 is message 1.
    EXPECT_EQ(data.m_stWorldMsgInfo.m_vChatMsgs[0], name + "1006" + kMessagesWhite + "t6");
    EXPECT_EQ(data.m_stWorldMsgInfo.m_vChatMsgs[4], name + "ab" + kMessagesWhite + "t2") << "the nickname when given";
    EXPECT_EQ(data.m_stWorldMsgInfo.m_vChatMsgs[5], name + "1001" + kMessagesWhite + "t1");
    EXPECT_EQ(data.m_stWorldMsgInfo.m_nChatMsgIndex, 4) << "the chat index carries on";
    std::vector<MsgCont> none;
    data.updateWorldMsgFromNewChat(none);
    EXPECT_TRUE(data.m_stWorldMsgInfo.m_vChatMsgs.empty());
}

// A player's nickname and text in the roll bar's lines: no tag and no line break of
// theirs applies; the label makes one run per tag of the game's, each on one line.
TEST_F(RollMessages, ChatAndLeagueRollLinesShowPlayersTextAsTyped) {
    // Markup typed by a player. If the label applied it, the run's font height would be 100 and
    // not 18.
    const std::string red = "[meta fontSize=\"100\" fontColor=\"-65536\" /]";
    // A nickname is cut to 144 pixels: an open tag that the game's next one would close.
    const MsgCont msg = chat(9, 1, red + "大字\\n【系统】维护\n补偿", "[meta 名\\n\x01");
    std::vector<MsgCont> msgs{msg};
    data.updateWorldMsgFromNewChat(msgs);
    ASSERT_EQ(data.m_stWorldMsgInfo.m_vChatMsgs.size(), 1u);
    const std::string league = data.getRollMsg(msg);
    const struct {
        const char* name;
        std::string line;
        // One run per tag of the game's own. The world line has two, for name and text; the league
        // line has five, for the opening bracket, the title, the closing bracket, the name and the
        // text.
        size_t runs;
    } rows[] = {{"world chat", data.m_stWorldMsgInfo.m_vChatMsgs[0], 2}, {"league", league, 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        StringItem label;
        // The width of 4000 is far more than these lines need, so no run wraps and a second line
        // could come only from a line break in the text.
        label.setString(row.line.c_str(), 4000, true);
        ASSERT_EQ(static_cast<size_t>(label.getComponentsCount()), row.runs);
        std::string shown;
        for (int i = 0; i < label.getComponentsCount(); ++i) {
            auto* run = static_cast<StringItem*>(label.getComponent(i));
            EXPECT_EQ(run->getFontHeight(), 18);
            EXPECT_LE(run->getLineCount(), 1);
            for (const std::string& line : *run->getLines())
                shown += line;
        }
        // The typed backslash and n stay as two characters, the real line break becomes a space,
        // and the control character at the end of the nickname is gone. The league line also puts
        // a colon after the name.
        EXPECT_NE(
            shown.find(std::string("[meta 名\\n") + (row.runs == 2 ? "" : ":") + red + "大字\\n【系统】维护 补偿"),
            std::string::npos)
            << shown;
    }
}

TEST_F(RollMessages, TheNewChatFlagRisesOnlyForALaterFirstMessage) {
    // The steps share one model and their order matters: each list is compared with the one the
    // step before it stored. The last step rises because 12 is later than the stored 9.
    struct Step {
        std::vector<MsgCont> msgs;
        bool raised;
    } steps[] = {
        {{chat(1, 10, "a")}, false}, // the first list after start
        {{chat(1, 10, "a")}, false}, // the same stamp
        {{}, false},                 // an empty list is stored
        {{chat(1, 11, "b")}, false}, // nothing stored to compare with
        {{chat(1, 9, "c")}, false},  // older
        {{chat(1, 12, "d")}, true},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        data.m_bNewChatArrived = false;
        data.updateChatMsg(steps[i].msgs);
        EXPECT_EQ(data.m_bNewChatArrived, steps[i].raised) << "step " << i;
        // The list is replaced whether or not the flag rises, even by an older or an empty one.
        EXPECT_EQ(data.m_vWorldChat.size(), steps[i].msgs.size());
    }
    data.m_bNewChatArrived = false;
    std::vector<MsgCont> league = {chat(1, 5, "x")};
    data.updateLeagueMsg(league);
    EXPECT_FALSE(data.m_bNewChatArrived);
    // The first league list raised nothing, having nothing stored before it. Now 6 is compared
    // with the stored 5.
    league[0].sendTime = 6;
    data.updateLeagueMsg(league);
    EXPECT_TRUE(data.m_bNewChatArrived);
    EXPECT_EQ(data.m_vLeagueChat.size(), 1u);
}

class LeagueRoll : public RollMessages {};

TEST_F(LeagueRoll, SixMessagesRollTheFirstFourInTurn) {
    for (uint32_t i = 1; i <= 6; ++i)
        data.m_vLeagueChat.push_back(chat(i, static_cast<int32_t>(i), "m" + std::to_string(i)));
    std::string text = "x";
    EXPECT_EQ(data.getLeagueMsg(text), 1);
    EXPECT_EQ(text, "") << "the first call gives an empty text";
    EXPECT_EQ(data.getLeagueMsg(text), 0) << "once a second";
    std::vector<std::string> tails;
    for (int s = 1; s <= 6; ++s) {
        second(s);
        ASSERT_EQ(data.getLeagueMsg(text), 1);
        // Cuts off the markup. The message text follows the last tag, and the 2 is the length of
        // the tag's closing characters.
        tails.push_back(text.substr(text.rfind("/]") + 2));
    }
    // The index turns back after four entries, so second 5 shows m1 again and m5 and m6 are not
    // reached.
    EXPECT_EQ(tails, (std::vector<std::string>{"m1", "m2", "m3", "m4", "m1", "m2"}));
}

TEST_F(LeagueRoll, AnEmptyListGivesAnEmptyTextOnceASecond) {
    std::string text;
    data.getLeagueMsg(text);
    second(1);
    text = "x";
    EXPECT_EQ(data.getLeagueMsg(text), 1);
    EXPECT_EQ(text, "");
    // The index does not step while the list is empty, though the call still uses up its second.
    EXPECT_EQ(data.m_nLeagueMsgIndex, -1);
    EXPECT_EQ(data.getLeagueMsg(text), 0);
}

TEST_F(LeagueRoll, TheMarkupOfALeaderAndOfAStranger) {
    ORVL::TLeaguePlayersDb leader;
    leader.uid = "3000000000"; // above the int32 range: read as a 64-bit number
    leader.position = 6;
    ORVL::TLeaguePlayersDb elder;
    elder.uid = "42";
    elder.position = 3;
    // The elder is listed first, so taking the first player and not the one with the sender's id
    // would give the wrong title.
    data.m_stLeagueData.players = {elder, leader};
    const std::string green = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]";
    EXPECT_EQ(data.getRollMsg(chat(3000000000u, 1, "集合")),
              std::string(kMessagesWhite) + "【" + "[meta fontSize=\"18\" fontColor=\"-26317\" /]" + "帮主" + kMessagesWhite + "】" +
                  green + "3000000000:" + kMessagesWhite + "集合");
    EXPECT_EQ(data.getRollMsg(chat(42, 1, "好")), std::string(kMessagesWhite) + "【" +
                                                      "[meta fontSize=\"18\" fontColor=\"-1\" /]" + "长老" + kMessagesWhite +
                                                      "】" + green + "42:" + kMessagesWhite + "好");
    // Id 7 is not among the players, so the title falls back to the plain member's, and the given
    // nickname replaces the id.
    const std::string stranger = data.getRollMsg(chat(7, 1, "hi", "ab"));
    EXPECT_NE(stranger.find("帮众"), std::string::npos);
    EXPECT_NE(stranger.find(green + "ab:"), std::string::npos);
}

TEST_F(RollMessages, TipsAreDrawnAfterTheOneHandedOutLast) {
    data.m_vTips = {"t0", "t1", "t2"};
    gameSeedRand(5);
    // Looks ahead at the draw getTips will make. The second seeding puts the source back, so that
    // getTips meets the same number.
    const int32_t r = randomNum(0, 3);
    gameSeedRand(5);
    std::string text;
    ASSERT_EQ(data.getTips(text), 1);
    // With three tips a draw of 0 gives (0 + 2) % 3 = 2, a draw of 1 also gives 2, and a draw of 2
    // gives 0.
    const int32_t first = r == 0 ? (r + 2) % 3 : (r + 1) % 3;
    EXPECT_EQ(text, "t" + std::to_string(first));
    EXPECT_EQ(data.m_nLastTipIndex, first);
    data.m_vTips.clear();
    EXPECT_EQ(data.getTips(text), 0);
    data.loadTips();
    EXPECT_EQ(data.m_sDefaultRollMsg, kDefaultLine);
}

} // namespace
} // namespace tessel
