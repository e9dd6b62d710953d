// The strategy home of the city battle on the real client headless through the
// screen harness, against the stand-in server, with the test clock on Friday
// 13 March 2026 (the world's battle day) and the device at UTC+8. The screens it
// opens are placeholders here, so each tap shows where it leads.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CityBattleHomeWorld.h"
#include "CommData.h"
#include "CommandTable.h"
#include "LMGameSystem.h"
#include "ORVLDef.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "ChatRoomPanel.h"
#include "List.h"
#include "SocialMsg.h"
#include "StandinServer.h"
#include "StrategyHomeScene.h"
#include "StringItem.h"
#include "Toast.h"
#include "fake_clock.h"

namespace strategyhometest {

using namespace tessel;
using screentest::ScreenHarness;
using H = CityBattleHomeWorld;

constexpr uint32_t kUid = 10001;
// Friday 13 March 2026, 00:00 at UTC+8.
constexpr int64_t kFriday = 1773331200;
constexpr int64_t kHour = 3600;

// A moment of each phase of the world's time line (17:00, sign-in 3 h, layout
// 1 h, bouts of 5 min).
int64_t momentOf(int phase) {
    switch (phase) {
    case 0:
        return kFriday + 12 * kHour;
    case 1:
        return kFriday + 17 * kHour + 60;
    case 2:
        return kFriday + 20 * kHour + 60;
    default:
        return kFriday + 21 * kHour + (phase - 3) * 300 + 10;
    }
}

class StrategyHome : public screentest::ScreenFixture {
protected:
    void start(bool roster = true) {
        ScreenHarness::Options options;
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        // What the home opens is another screen's business: each lands on its placeholder.
        for (ESceneIndex index : {SCENE_JOIN_MEM, SCENE_CITY_INFO, SCENE_STRATEGY_SET, SCENE_ORDER_MEM})
            SceneRegistry::registerScene(index, {});
        if (roster)
            H::putRoster(*data);
        else
            H::putEmpty(*data);
        // Half a second into a second of the test clock: a redraw about a second
        // apart and the tick after it fall in one server second.
        screen.advance((1500 - screen.now() % 1000) % 1000);
        setServerNow(momentOf(0));
        home = show();
        ASSERT_NE(home, nullptr);
    }
    StrategyHomeScene* show() {
        shownAt = screen.now();
        screen.showScene(SCENE_STRATEGY_HOME);
        screen.tick();
        return screen.currentScene<StrategyHomeScene>(SCENE_STRATEGY_HOME);
    }
    void tapTag(int tag) {
        ASSERT_TRUE(screen.tapSprite(home, tag)) << "tag " << tag;
        screen.tick();
    }
    // The back key, then the home again.
    void backHome() {
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(screen.current(), home) << "pushed on the history";
    }
    int markerFrame() { return home->m_pLayoutMarker != nullptr ? home->m_pLayoutMarker->GetSubIndex() : -99; }
    void setConf(const char* key, const std::string& value) { data->m_stConfData.commConf[key] = value; }

    lumora_test::FixedTimeZone zone{"CST-8"};
    StrategyHomeScene* home = nullptr;
    uint64_t shownAt = 0;
};

// The signed-in count and the layout marker follow the league record at each show.
TEST_F(StrategyHome, CountAndMarkerFollowTheLeagueRecord) {
    ASSERT_NO_FATAL_FAILURE(start());
    {
        SCOPED_TRACE("the labels at their places, the league's roll bar");
        const struct {
            StringItem* label;
            int base;
        } places[] = {{home->m_pSignCountLabel, StrategyHomeScene::kSignCountBase},
                      {home->m_pStatusTitleLabel, StrategyHomeScene::kStatusTitleBase},
                      {home->m_pStatusValueLabel, StrategyHomeScene::kStatusValueBase}};
        for (const auto& p : places) {
            SCOPED_TRACE("base " + std::to_string(p.base));
            CABase* area = home->getBaseInLayout(0, p.base);
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(p.label->getX(), area->getX());
            EXPECT_EQ(p.label->getY(), area->getY());
            EXPECT_EQ(p.label->getFontHeight(), 16);
        }
        EXPECT_TRUE(home->m_bHasRollMsgBar);
        EXPECT_EQ(home->m_nRollMsgBarPos, 0);
        EXPECT_EQ(home->m_nRollMsgBarType, 1);
    }
    ASSERT_NE(home->m_pLayoutMarker, nullptr);
    EXPECT_FALSE(home->m_pLayoutMarker->isFocusable());
    EXPECT_FALSE(home->m_pLayoutMarker->m_bPressEffect);
    {
        SCOPED_TRACE("12 of 30 entries signed in or assigned, two declared cities");
        EXPECT_EQ(text(home->m_pSignCountLabel), "12/30");
        EXPECT_TRUE(home->m_pLayoutMarker->isVisible());
        EXPECT_EQ(markerFrame(), 0);
    }
    {
        SCOPED_TRACE("shown again over a record without entries or declared cities");
        screen.showScene(SCENE_CITY_INFO);
        screen.tick();
        H::putEmpty(*data);
        ASSERT_EQ(show(), home) << "the cached scene";
        EXPECT_EQ(text(home->m_pSignCountLabel), "0/0");
        EXPECT_EQ(markerFrame(), 1);
    }
    screen.tick(3);
    for (uint32_t cmd = 256; cmd <= 279; ++cmd)
        EXPECT_TRUE(screen.requestsOf(cmd).empty()) << "the home sends nothing of its own: " << cmd;
}

// The two phase-gated buttons by phase; the others by tag; back along the history.
TEST_F(StrategyHome, ClicksByPhaseAndTag) {
    ASSERT_NO_FATAL_FAILURE(start());
    for (int phase = 0; phase <= 6; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        setServerNow(momentOf(phase));
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapTag(StrategyHomeScene::kJoinMemTag));
        if (phase == 0) {
            EXPECT_EQ(screen.current(), home);
            EXPECT_EQ(toast(), "签到时间周五17:00-20:00") << "(joined)";
        } else {
            ASSERT_NE(placeholder(), nullptr);
            EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_JOIN_MEM);
            ASSERT_NO_FATAL_FAILURE(backHome());
        }
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapTag(StrategyHomeScene::kStrategyTag));
        if (phase == 0) {
            EXPECT_EQ(screen.current(), home);
            EXPECT_EQ(toast(), "周五17:00-20:00可以进行战斗部署") << "(joined)";
        } else {
            ASSERT_NE(placeholder(), nullptr);
            EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_STRATEGY_SET);
            ASSERT_NO_FATAL_FAILURE(backHome());
        }
    }
    setServerNow(momentOf(0));
    for (const auto& row : {std::make_pair(StrategyHomeScene::kOrderMemTag, SCENE_ORDER_MEM),
                            std::make_pair(StrategyHomeScene::kCityInfoTag, SCENE_CITY_INFO)}) {
        SCOPED_TRACE("tag " + std::to_string(row.first) + " in phase 0");
        ASSERT_NO_FATAL_FAILURE(tapTag(row.first));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), row.second);
        ASSERT_NO_FATAL_FAILURE(backHome());
    }
    {
        SCOPED_TRACE("tag 1: nothing");
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapTag(StrategyHomeScene::kDecorTag));
        EXPECT_EQ(screen.current(), home);
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(home->getPopComponentsCount(), 0);
    }
    {
        SCOPED_TRACE("tag 0: back to what showed the home");
        screen.showScene(SCENE_CITY_INFO);
        screen.tick();
        ASSERT_EQ(show(), home);
        ASSERT_NO_FATAL_FAILURE(tapTag(StrategyHomeScene::kBackTag));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_CITY_INFO);
    }
}

// The sign-in window of the toast from the configured keys: the end hour runs
// past 24, a weekday outside 0 to 6 is left out, the extremes do not overflow.
TEST_F(StrategyHome, SignTimeFromTheConfiguration) {
    ASSERT_NO_FATAL_FAILURE(start());
    const struct {
        const char* name;
        std::string weekday, hour, minute, sign;
        std::string window;
    } rows[] = {
        {"the world's time line", "5", "17", "0", "10800", "周五17:00-20:00"},
        {"22:00 for three hours", "5", "22", "0", "10800", "周五22:00-25:00"},
        {"Sunday 09:05 for 40 minutes", "0", "9", "5", "2400", "周日09:05-09:45"},
        {"Saturday", "6", "17", "30", "1800", "周六17:30-18:00"},
        {"weekday 9", "9", "17", "0", "10800", "17:00-20:00"},
        {"weekday -1", "-1", "17", "0", "10800", "17:00-20:00"},
        {"hour INT32_MAX: the begin clamped, the end past it", "5", std::to_string(INT32_MAX), "0", "10800",
         "周五596523:14-596526:14"},
        {"sign-in INT32_MAX", "5", "17", "0", std::to_string(INT32_MAX), "周五17:00-596540:14"},
        {"sign-in INT32_MIN", "5", "17", "0", std::to_string(INT32_MIN), "周五17:00--596506:-14"},
        {"weekday INT32_MIN", std::to_string(INT32_MIN), "17", "0", "10800", "17:00-20:00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        setConf(ORVLDef::CITY_BATTLE_BEGIN_TIME_WEEKDAY, row.weekday);
        setConf(ORVLDef::CITY_BATTLE_BEGIN_TIME_HOUR, row.hour);
        setConf(ORVLDef::CITY_BATTLE_BEGIN_TIME_MINUTE, row.minute);
        setConf(ORVLDef::CITY_BATTLE_SIGN_DURATION, row.sign);
        // Friday noon: idle under every row, so the button toasts the window.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapTag(StrategyHomeScene::kJoinMemTag));
        ASSERT_EQ(screen.current(), home);
        EXPECT_EQ(toast(), "签到时间" + row.window) << "(joined)";
    }
}

// "-" until a little over one second after the show, then the count-down to the
// outer battle, rewritten about once a second.
TEST_F(StrategyHome, TheCountDownRunsOnTheTestClock) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(text(home->m_pStatusTitleLabel), "-");
    EXPECT_EQ(text(home->m_pStatusValueLabel), "-");
    EXPECT_FALSE(screen.tickWithin(900, [&] { return text(home->m_pStatusValueLabel) != "-"; }))
        << "not before a second";
    EXPECT_EQ(text(home->m_pStatusTitleLabel), "-");
    ASSERT_TRUE(screen.tickWithin(600, [&] { return text(home->m_pStatusValueLabel) != "-"; }));
    const uint64_t first = screen.now() - shownAt;
    EXPECT_GT(first, 1000u);
    EXPECT_LT(first, 1200u);
    EXPECT_EQ(text(home->m_pStatusTitleLabel), "距离 外围战 还有");
    // The outer battle at 20:00, counted from the server second of the redraw.
    const auto leftText = [&] {
        const int64_t left = kFriday + 20 * kHour - data->getServerNow();
        char out[32];
        std::snprintf(out, sizeof out, "0天%02d:%02d:%02d", static_cast<int>(left / 3600),
                      static_cast<int>(left % 3600 / 60), static_cast<int>(left % 60));
        return std::string(out);
    };
    EXPECT_EQ(text(home->m_pStatusValueLabel), leftText());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("redraw " + std::to_string(i + 1));
        const std::string before = text(home->m_pStatusValueLabel);
        const uint64_t at = screen.now();
        ASSERT_TRUE(screen.tickWithin(1500, [&] { return text(home->m_pStatusValueLabel) != before; }));
        const uint64_t next = screen.now() - at;
        EXPECT_GT(next, 900u);
        EXPECT_LT(next, 1200u);
        EXPECT_EQ(text(home->m_pStatusValueLabel), leftText());
    }
}

// The chat panel: made on first use, opened on the league tab; replies of code 0
// of the chat commands reach it while open only.
TEST_F(StrategyHome, ChatRepliesReachTheOpenChatPanelOnly) {
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(home->m_pChatPanel, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTag(StrategyHomeScene::kChatTag));
    ChatRoomPanel* chat = home->m_pChatPanel;
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isOpen());
    EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
    SocialGame::MsgCont line;
    line.senderUid = 2048;
    line.text = "攻城";
    // Whether the reply reached the panel, by what it changes there: a send's answer
    // empties the box, 198 rebuilds the league list, 102 clears the new-chat flag.
    const auto passed = [&](int cmd, int code) {
        CommData* data = home->m_pCommData;
        chat->m_pEditBox->setText("再会");
        data->m_bNewChatArrived = true;
        data->m_vLeagueChat.assign(chat->m_pLeagueList->getList().size() + 1, line);
        TTransNotify n;
        n.cmd = cmd;
        n.code = code;
        home->execute(EVENT_NET_REPLY, &n);
        int length = 0;
        const bool emptied = std::string(chat->m_pEditBox->getText(length)).empty();
        const bool rebuilt = chat->m_pLeagueList->getList().size() == data->m_vLeagueChat.size();
        return emptied || rebuilt || !data->m_bNewChatArrived;
    };
    for (int cmd : {CMD_CHAT_MSG, CMD_RECV_CHAT_MSG, CMD_SEND_LEAGUE_MSG, CMD_RECV_LEAGUE_MSG, CMD_PRIVATE_CHAT_SEND}) {
        SCOPED_TRACE("command " + std::to_string(cmd));
        EXPECT_TRUE(passed(cmd, 0));
        EXPECT_FALSE(passed(cmd, 1)) << "another code";
    }
    EXPECT_FALSE(passed(CMD_BATTLE_LEAGUE_INFO, 0)) << "not a chat command";
    chat->hide();
    EXPECT_FALSE(passed(CMD_RECV_LEAGUE_MSG, 0)) << "closed";
    {
        SCOPED_TRACE("the chat button again: the same panel, shown again");
        ASSERT_NO_FATAL_FAILURE(tapTag(StrategyHomeScene::kChatTag));
        EXPECT_EQ(home->m_pChatPanel, chat);
        EXPECT_TRUE(chat->isOpen());
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
    }
}

// The home in phase 0 with its count-down running, as a player sees it.
TEST_F(StrategyHome, TheHomeWithItsCountDownReadsWell) {
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(screen.tickWithin(1500, [&] { return text(home->m_pStatusValueLabel) != "-"; }));
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("strategy-home", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
}

} // namespace strategyhometest
