// The league main scene on the real client against the stand-in's league
// answers, with the test clock and the device at UTC+8: what it draws from the
// league, the building timer and its one query, the hot data on a stale show,
// the status tip, its buttons and the replies it takes, and gathering at the
// yards through the resource panel.
#include "league_screen.h"

#include <climits>
#include <functional>
#include <iterator>

#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CLeagueDynamicInfoPanel.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "EnergyBar.h"
#include "ImageText.h"
#include "LFTips.h"
#include "LeagueFixtures.h"
#include "LeagueMainInfoItem.h"
#include "LFFullMap.h"
#include "LFMapScene.h"
#include "LeagueMainScene.h"
#include "LeagueMsg.h"
#include "LeagueResourceItem.h"
#include "LeagueResourcePanel.h"
#include "List.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "PlaceholderScene.h"
#include "ResourceDonatePanel.h"
#include "ChatRoomPanel.h"
#include "SocialMsg.h"
#include "fake_clock.h"

namespace leaguetest {
namespace league_main_test {
namespace {

using ORVL::fixtures::LeagueBuilder;
using ORVL::fixtures::leagueMember;

// Midnight of kNow's day at UTC+8 (kNow is 12:53 there).
constexpr int32_t kToday = static_cast<int32_t>(1779943980 - (12 * 3600 + 53 * 60));

// Each test calls startMain first, then changes the model through data and calls refresh() or
// shows the scene again to see the effect. The scene object survives being hidden and shown, which
// is why the tests keep one pointer to it and compare main() with it. The two aliases below give
// the tests separate suite names on this one fixture.
class LeagueMainTest : public LeagueScreen {
protected:
    // The real main scene over league, the league data fresh unless asked, pixels
    // off; before runs once the client has its configuration.
    void startMain(const ORVL::TLeagueDataDb& league, bool fresh = true, const std::function<void()>& before = {}) {
        ASSERT_NO_FATAL_FAILURE(start());
        // The hook runs after start() has loaded the configuration, which would otherwise
        // overwrite its changes, and before the scene is first drawn from them.
        if (before)
            before();
        standin::addEntries(screen.server()->scenario(), standin::leagueMainReplies(uid()));
        // The real scene has to be registered before showScene below asks for it.
        SceneRegistry::registerScene(SCENE_LEAGUE_MAIN, [](CProject* project) { return new LeagueMainScene(project); });
        // The hall's, the study room's and the feast's buttons are checked by the scenes they push, as placeholders.
        SceneRegistry::registerScene(SCENE_HALL, {});
        SceneRegistry::registerScene(SCENE_CHEAT_STUDY_ROOM, {});
        SceneRegistry::registerScene(SCENE_EAT_CHICKEN, {});
        data->m_stLeagueData = league;
        // A stamp of 0 makes the league data older than 600 s, so the show asks for the members'
        // hot data. A stamp of kNow prevents that request.
        data->m_nStampLeague = fresh ? static_cast<int32_t>(kNow) : 0;
        screen.showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        screen.tick();
        ASSERT_NE(main(), nullptr);
    }
    LeagueMainScene* main() { return screen.currentScene<LeagueMainScene>(SCENE_LEAGUE_MAIN); }
    // Frames of the test clock, each ticked.
    void run(uint64_t ms) {
        // The condition never holds, so the clock runs for the full time given.
        screen.tickWithin(ms, [] { return false; });
    }
    // The wrapper ends only this helper. A test that calls tapMain bare goes on after a failed
    // tap, with the failure recorded.
    void tapMain(int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(main(), tag)); }
    // The tap alone, its one tick: a request it queues is not answered yet.
    void tapOnly(int tag) { ASSERT_TRUE(screen.tapSprite(main(), tag)) << "no sprite " << tag; }
    // Away to the home's placeholder and back: one hideNotify, one showNotify.
    void showAgain() {
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        screen.showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        screen.tick();
    }
    // Goes back through the scene history, so it also shows that the scene before had been pushed
    // and not replaced.
    void back() {
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
    }
    std::string okText() {
        // Gives an empty string when another scene is current or no dialog was made, so a
        // comparison fails with a readable text instead of a crash.
        LeagueMainScene* m = main();
        return m != nullptr && m->m_pOkDialog != nullptr ? screen.joinedTexts(m->m_pOkDialog) : "";
    }
    void closeOk() {
        ASSERT_NE(main()->m_pOkDialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapSprite(main()->m_pOkDialog, 1));
    }
    // Whether a request of cmd waits in the queue or is out, and with the waiting indicator.
    int queued(uint32_t cmd) {
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        // Returned unchanged when nothing matches. Otherwise 0 means without the waiting indicator
        // and 1 with it; if several requests match, the last one in the queue decides.
        int found = -1;
        if (queue->isBusy() && queue->m_stCurTask.cmd == static_cast<int32_t>(cmd))
            found = queue->m_stCurTask.showWaiting ? 1 : 0;
        for (const TTransTaskParam* task : queue->m_vTasks)
            if (task->cmd == static_cast<int32_t>(cmd))
                found = task->showWaiting ? 1 : 0;
        return found;
    }
    bool onScene(Component* c) { return main()->getComponentIndexOf(c) >= 0; }
    bool inPopups(Component* c) { return main()->getPopComponentIndexOf(c) >= 0; }
    // Only the command and the code are filled in. The tests pass such a notice straight to
    // execute(), which exercises the scene's handling without a trip to the server.
    TTransNotify reply(int cmd, int code) {
        TTransNotify n;
        n.cmd = cmd;
        n.code = code;
        return n;
    }

    // In this notation the sign counts hours west of Greenwich, so "CST-8" is UTC+8, the zone
    // kToday is worked out for. As a member it is in place before the test body runs.
    lumora_test::FixedTimeZone zone{"CST-8"};
};

using LeagueMainSceneTest = LeagueMainTest;

// Most of this test is tables: a row changes the model, refresh() redraws, and the visible result
// is compared. Rows that replace the whole league also drop what earlier rows left in it, such as
// a dissolution time or a feast.
TEST_F(LeagueMainSceneTest, TheAnnouncementCountDownMarksAndFeastEntryFollowTheLeague) {
    ASSERT_NO_FATAL_FAILURE(startMain(LeagueListWorld::memberLeague(uid(), 6, kToday)));
    LeagueMainScene* m = main();
    // A reference and not a copy, so each assignment below changes the very league the scene
    // draws.
    ORVL::TLeagueDataDb& league = data->m_stLeagueData;
    // The limit is 24 bytes, not characters. Twelve two-byte characters fit exactly. With an "a"
    // in front they take 25 bytes, and byte 24 would be the first half of the last character, so
    // the cut falls back to 23 bytes: the "a" and eleven characters.
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } notices[] = {
        {"empty", "", "本帮派暂无公告"},
        {"24 bytes whole", "一二三四五六七八九十甲乙", "一二三四五六七八九十甲乙"},
        {"25 bytes: the first 24 and ...", "一二三四五六七八九十甲乙b", "一二三四五六七八九十甲乙..."},
        {"byte 24 inside a character: 23 bytes and ...", "a一二三四五六七八九十甲乙", "a一二三四五六七八九十甲..."},
        {"ASCII only", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwx..."},
    };
    for (const auto& row : notices) {
        SCOPED_TRACE(row.what);
        league.announcement = row.text;
        m->refresh();
        EXPECT_EQ(text(m->m_pNoticeText), row.shown) << "(joined)";
    }
    {
        SCOPED_TRACE("what the leader typed: cut as any announcement, then shown as typed in the notice's one run");
        const std::vector<ScreenHarness::TypedText>& typed = ScreenHarness::typedTexts();
        // The first text is longer than the limit, so its expected cut is written out: 24 bytes
        // and the dots. The other three are expected as the shared list gives them.
        const std::string cut[] = {"[meta fontSize=\"40\" font...", typed[1].shown, typed[2].shown, typed[3].shown};
        // Ties the four cuts to the shared list of texts, so that a change in the list's length
        // stops the test here.
        ASSERT_EQ(std::size(cut), typed.size());
        // Height and colour are taken before any typed text is set. Markup that took effect would
        // show up as a difference from them.
        const int size = m->m_pNoticeText->getFontHeight();
        const uint32_t colour = m->m_pNoticeText->getFrontColor();
        for (size_t i = 0; i < typed.size(); ++i) {
            SCOPED_TRACE(typed[i].what);
            league.announcement = typed[i].typed;
            m->refresh();
            // Comparing runs is stricter than comparing text: markup that was interpreted could
            // split the notice into several runs or restyle it while the words still matched.
            EXPECT_EQ(
                ScreenHarness::textRuns(m->m_pNoticeText),
                ScreenHarness::typedRuns(m->m_pNoticeText, {typed[i].what, typed[i].typed, cut[i]}, size, colour));
        }
    }
    // From one day up the label shows whole days plus one: 86400 s gives 1 + 1 = 2, and INT32_MAX
    // is 4253 whole days ahead, shown as 4254. Below a day it shows hours, minutes and seconds
    // without leading zeros, so 3661 s is "1:1:1". Nothing is shown once no time is left.
    const struct {
        const char* what;
        int64_t at;
        bool pending;
        const char* shown;
    } dissolutions[] = {
        {"a day ahead", kNow + 86400, true, "2天后"},
        {"a second under a day", kNow + 86399, true, "23:59:59"},
        {"an hour, a minute, a second", kNow + 3661, true, "1:1:1"},
        {"a minute", kNow + 60, true, "0:1:0"},
        {"INT32_MAX", INT32_MAX, true, "4254天后"},
        {"now", kNow, false, nullptr},
        {"a second ago", kNow - 1, false, nullptr},
        {"INT32_MIN", INT32_MIN, false, nullptr},
    };
    for (const auto& row : dissolutions) {
        SCOPED_TRACE(row.what);
        league.dissolveTime = static_cast<int32_t>(row.at);
        m->refresh();
        EXPECT_EQ(shown(m, LeagueMainScene::kDissolveTag), row.pending);
        EXPECT_EQ(m->m_pDissolveText->isVisible(), row.pending);
        // The rows with nothing pending have no expected text; their label only has to be hidden.
        if (row.shown != nullptr)
            EXPECT_EQ(text(m->m_pDissolveText), row.shown) << "(joined)";
    }
    {
        SCOPED_TRACE("the count-down counts on the test clock; a redraw without a dissolution stops it");
        league.dissolveTime = static_cast<int32_t>(kNow + 60);
        m->refresh();
        // One step of the one-second timer with 100 ms to spare, so 60 becomes 59.
        run(1100);
        EXPECT_EQ(text(m->m_pDissolveText), "0:0:59");
        league.dissolveTime = 0;
        m->refresh();
        // The remaining count is noted after the redraw. Three more seconds would bring it down by
        // three if the timer were still running.
        const int32_t left = m->m_nDissolveLeft;
        run(3000);
        EXPECT_EQ(m->m_nDissolveLeft, left);
        EXPECT_EQ(text(m->m_pDissolveText), "0:0:59");
        EXPECT_EQ(main(), m) << "the player stays on the screen";
    }
    // Two rules meet here. A plain member who joined at or after today's midnight gets neither
    // mark, while the leader is exempt. After that a mark needs a count of exactly 0: 1, INT32_MIN
    // and INT32_MAX each hide it. One second separates the first two rows, kToday and kToday - 1.
    const struct {
        const char* what;
        int32_t position;
        int32_t joined;
        int32_t dug, cut;
        bool dig, chop;
    } marks[] = {
        {"a member who joined at today's midnight: neither mark", 1, kToday, 0, 0, false, false},
        {"a member who joined a second before it: both", 1, kToday - 1, 0, 0, true, true},
        {"the leader who founded today: by the day's counts", 6, kToday + 60, 0, 1, true, false},
        {"the leader, cut but not dug", 6, kToday, 1, 0, false, true},
        {"the player missing from the list: by the counts", 0, 0, 0, 0, true, true},
        {"counts at INT32_MIN and INT32_MAX", 6, kToday, INT32_MIN, INT32_MAX, false, false},
    };
    for (const auto& row : marks) {
        SCOPED_TRACE(row.what);
        league = LeagueListWorld::memberLeague(uid(), row.position, row.joined);
        data->m_stProfile.leagueSelf.digCount = row.dug;
        data->m_stProfile.leagueSelf.chopCount = row.cut;
        m->refresh();
        EXPECT_EQ(m->m_pDigMark->isVisible(), row.dig);
        EXPECT_EQ(m->m_pCutMark->isVisible(), row.chop);
    }
    {
        SCOPED_TRACE("the application mark follows the applications a leader has not seen");
        league = LeagueListWorld::memberLeague(uid(), 6, kToday);
        m->refresh();
        EXPECT_FALSE(m->m_pApplyMark->isVisible());
        ORVL::TLeagueApplyDb application;
        application.uid = "20001";
        league.applies.push_back(application);
        m->refresh();
        // The first check ties the mark to the model's own answer. The second makes sure that the
        // answer they agree on is true.
        EXPECT_EQ(m->m_pApplyMark->isVisible(), data->checkAppliment());
        EXPECT_TRUE(m->m_pApplyMark->isVisible());
        // Lowering the player's own position from 6 to 1 hides the mark although the application
        // is still in the list.
        league.players.back().position = 1;
        m->refresh();
        EXPECT_FALSE(m->m_pApplyMark->isVisible()) << "a plain member sees no applications";
    }
    // Builds one feast from the portions eaten, the portions in all and the uids of those who have
    // eaten.
    const auto feast = [](int32_t eaten, int32_t portions, std::vector<std::string> eaters) {
        ORVL::TLeagueAddVitDb f;
        f.eatenCount = eaten;
        f.portions = portions;
        f.eaterUids = std::move(eaters);
        return f;
    };
    // The entry needs two things: the player has eaten fewer times than "league_eat_times" allows,
    // and at least one feast has portions left and doesn't list the player. In the fifth row the
    // first feast is spoilt by the player's uid, but the second, with 0 of 5 eaten, is enough.
    // INT32_MIN counts as fewer than 0.
    const struct {
        const char* what;
        const char* times;
        int32_t eaten;
        std::vector<ORVL::TLeagueAddVitDb> feasts;
        bool entry;
    } feasts[] = {
        {"\"league_eat_times\" 0", "0", 0, {feast(1, 10, {})}, false},
        {"an open feast without the player", "2", 0, {feast(1, 10, {"30001"})}, true},
        {"the only feast lists the player", "2", 0, {feast(1, 10, {uid()})}, false},
        {"the only feast used up", "2", 0, {feast(10, 10, {})}, false},
        {"the first eaten by the player, the second open", "2", 1, {feast(1, 10, {uid()}), feast(0, 5, {})}, true},
        {"eaten as often as allowed", "2", 2, {feast(0, 5, {})}, false},
        {"no feast", "2", 0, {}, false},
        {"eaten INT32_MIN times", "0", INT32_MIN, {feast(0, 5, {})}, true},
        {"portions INT32_MAX, all eaten", "2147483647", 0, {feast(INT32_MAX, INT32_MAX, {})}, false},
    };
    for (const auto& row : feasts) {
        SCOPED_TRACE(row.what);
        data->m_stConfData.commConf["league_eat_times"] = row.times;
        data->m_stProfile.leagueSelf.feastCount = row.eaten;
        league.addVits = row.feasts;
        m->refresh();
        EXPECT_EQ(shown(m, LeagueMainScene::kFeastEntryTag), row.entry);
    }
    {
        SCOPED_TRACE("a count-down that reaches zero sends the player home with the toast");
        // Counted from the server's present time and not from kNow, because the blocks before have
        // moved the clock on.
        league.dissolveTime = static_cast<int32_t>(data->getServerNow() + 2);
        m->refresh();
        EXPECT_EQ(text(m->m_pDissolveText), "0:0:2");
        run(1100);
        EXPECT_EQ(text(m->m_pDissolveText), "0:0:1");
        EXPECT_EQ(main(), m);
        // Together with the 1100 ms above this passes the second step, which takes the count from
        // 1 to 0 and leaves the scene.
        run(1000);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HOME) << "pushed";
        EXPECT_EQ(toast(), "帮派已经解散");
    }
}

// The scene notices by itself that an upgrade is over and asks the server for the league. The test
// follows that query through an error, a success, a server that keeps reporting the finished
// upgrade, and an answer that arrives on another screen. m_bLeagueInfoRequested links these cases:
// while it is set, the timer sends no further query.
TEST_F(LeagueMainSceneTest, AnUpgradePastItsEndAsksForTheLeagueBoundedlyAndNewBuildingsGetWidgets) {
    // With an upgrade time of 600 s this start lies 3 s past the end. That is the last second at
    // which the scene still waits; at 604 s it asks.
    const int32_t start = static_cast<int32_t>(kNow - 603);
    ASSERT_NO_FATAL_FAILURE(startMain(LeagueBuilder()
                                          .id(LeagueListWorld::kLeague, "青龙镖盟")
                                          .level(3)
                                          .member(leagueMember(uid(), 6, 0, 0, kToday - 86400))
                                          .building(2, 1, start)
                                          .building(4, 1, start)
                                          .build(),
                                      true, [&] {
                                          // The table is keyed by building id and then by level,
                                          // so this is the time for building 2 at level 1, as the
                                          // builder above made it.
                                          data->m_stConfData.leagueBuildings[2][1].upgradeSeconds = 600;
                                          data->m_stConfData.leagueBuildings[4][1].upgradeSeconds = 600;
                                      }));
    LeagueMainScene* m = main();
    // The ticks of the first show moved the clock. Setting it back makes the elapsed time exactly
    // 603 s.
    setServerNow(kNow);
    m->refresh();
    ASSERT_EQ(m->m_vLevelTexts.size(), 3u) << "buildings 1, 2 and 4";
    {
        SCOPED_TRACE("603 s into an upgrade of 600: the bar shows 603 of 600, its animation plays, nothing is sent");
        // Index 0 is building 1, which shows the league's level, here 3. Buildings 2 and 4 follow
        // at indexes 1 and 2.
        EXPECT_STREQ(m->m_vLevelTexts[0]->getString(), "3");
        EXPECT_STREQ(m->m_vLevelTexts[1]->getString(), "1");
        EXPECT_FALSE(m->m_vUpgradeBars[0]->isVisible());
        EXPECT_FALSE(m->m_vUpgradeMarks[0]->isVisible());
        for (size_t i : {1u, 2u}) {
            EXPECT_TRUE(m->m_vUpgradeBars[i]->isVisible());
            EXPECT_EQ(m->m_vUpgradeBars[i]->m_llMaxVal, 600);
            // The value isn't capped at the maximum: the bar holds 603 of 600.
            EXPECT_EQ(m->m_vUpgradeBars[i]->m_llCurVal, 603);
            EXPECT_TRUE(m->m_vUpgradeMarks[i]->isVisible());
        }
        EXPECT_EQ(queued(CMD_QUERY_MY_LEAGUE), -1);
        EXPECT_FALSE(data->m_bLeagueInfoRequested);
    }
    {
        SCOPED_TRACE("at 604 s both starts become 0 and one 192 goes out, without the waiting indicator");
        // Queued before the timer can fire, so that the first query gets error 7.
        screen.server()->scenario().queueReply(
            CMD_QUERY_MY_LEAGUE, standin::recordReply(CMD_QUERY_MY_LEAGUE, ORVL::TLeagueMineParamOut(), 7).reply);
        // Stops at the very tick that sets the flag. The checks below need the moment after asking
        // and before the answer.
        ASSERT_TRUE(screen.tickUntil([&] { return data->m_bLeagueInfoRequested; }, 90));
        // Clearing the starts is what keeps it to one query: the two upgrades ended together, and
        // the next timer step finds neither still running.
        EXPECT_EQ(data->m_stLeagueData.buildings[2].upgradeStartTime, 0);
        EXPECT_EQ(data->m_stLeagueData.buildings[4].upgradeStartTime, 0);
        EXPECT_EQ(queued(CMD_QUERY_MY_LEAGUE), 0);
        EXPECT_TRUE(m->m_vUpgradeBars[1]->isVisible()) << "the bar goes at the next step";
        EXPECT_TRUE(m->m_vUpgradeMarks[1]->isVisible()) << "the animation stays until the reply";
        // Long enough for one more timer step, the one that hides the bars.
        run(1050);
        EXPECT_FALSE(m->m_vUpgradeBars[1]->isVisible());
        EXPECT_FALSE(m->m_vUpgradeBars[2]->isVisible());
    }
    {
        SCOPED_TRACE("a failed 192: the error text, and the flag stays set");
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), 1u);
        EXPECT_EQ(lastRecord<ORVL::TLeagueMineParamIn>(CMD_QUERY_MY_LEAGUE).uid, uid());
        EXPECT_EQ(okText(), "操作失败，错误码：7");
        EXPECT_TRUE(data->m_bLeagueInfoRequested);
        ASSERT_NO_FATAL_FAILURE(closeOk());
        run(2000);
        // The failed answer left the flag set, so two more timer steps send nothing.
        EXPECT_EQ(queued(CMD_QUERY_MY_LEAGUE), -1) << "no second query while one is unanswered";
    }
    {
        SCOPED_TRACE("a successful one clears the flag and redraws; the new buildings get widgets where places exist");
        ORVL::TLeagueMineParamOut mine;
        LeagueBuilder grown;
        grown.id(LeagueListWorld::kLeague, "青龙镖盟").level(4).member(leagueMember(uid(), 6, 0, 0, kToday - 86400));
        // Each building gets its own id as its level, so a text placed at the wrong index would
        // show the wrong number. Index 5 must read "6".
        for (int32_t id = 2; id <= 7; ++id)
            grown.building(id, id);
        mine.league = grown.build();
        screen.server()->scenario().queueReply(CMD_QUERY_MY_LEAGUE,
                                               standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        // Called directly because the flag still set from the failure keeps the timer from asking.
        m->onRequestLeagueInfo();
        ASSERT_TRUE(settle());
        EXPECT_FALSE(data->m_bLeagueInfoRequested);
        // Building 1 and buildings 2 to 7 make seven, but the scene has six places. Building 7
        // gets no widget, and the three lists stay equally long.
        ASSERT_EQ(m->m_vLevelTexts.size(), 6u) << "seven buildings, six places";
        EXPECT_EQ(m->m_vUpgradeBars.size(), 6u);
        EXPECT_EQ(m->m_vUpgradeMarks.size(), 6u);
        EXPECT_STREQ(m->m_vLevelTexts[0]->getString(), "4") << "building 1 follows the league level";
        EXPECT_STREQ(m->m_vLevelTexts[5]->getString(), "6");
        EXPECT_TRUE(onScene(m->m_vLevelTexts[5]));
        for (CAction* mark : m->m_vUpgradeMarks)
            EXPECT_FALSE(mark->isVisible());
    }
    // From here the server keeps reporting building 2's upgrade of 600 s, begun an hour ago.
    data->m_stConfData.leagueBuildings[2][2].upgradeSeconds = 600;
    ORVL::TLeagueMineParamOut still;
    still.league = data->m_stLeagueData;
    // An hour ago is far past the 600 s, so every answer carrying this league brings back an
    // upgrade that looks finished.
    still.league.buildings[2].upgradeStartTime = static_cast<int32_t>(data->getServerNow() - 3600);
    // A standing reply, unlike the queued ones: each later query is told that the upgrade is still
    // running. That could turn ask and answer into an endless loop, which the next block rules
    // out.
    screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE, standin::recordReply(CMD_QUERY_MY_LEAGUE, still).reply);
    // The server seconds at which the queries after `base` went out.
    std::vector<int64_t> asked;
    size_t base = 0;
    // A second of frames, then the answers to what went out; a run of queries stops the wait.
    const auto second = [&] {
        run(1000);
        // If each answer led to another query at once, the queue would never become idle. Three
        // queries beyond the present total end the wait, and the count check in the loop then
        // fails.
        const size_t cap = sent(CMD_QUERY_MY_LEAGUE) + 3;
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle() || sent(CMD_QUERY_MY_LEAGUE) > cap; }));
        screen.tick();
        // Adds one entry for each new query, with the time after the answers came in. The times
        // are therefore good to about a second, not exact.
        while (asked.size() < sent(CMD_QUERY_MY_LEAGUE) - base)
            asked.push_back(data->getServerNow());
    };
    {
        SCOPED_TRACE("the server still reporting it: a query at once, then one each 100 s, five in all, unseen");
        // The queries of the earlier blocks are subtracted, so asked starts with the one this
        // showing causes.
        base = sent(CMD_QUERY_MY_LEAGUE);
        data->m_stLeagueData = still.league;
        showAgain();
        // At one query each 100 s a sixth would be due near 500 s. Running to 550 s shows that it
        // doesn't come. The loop also tests for a fatal failure because an ASSERT inside second()
        // leaves only the lambda.
        for (int i = 0; i < 550 && !HasFatalFailure(); ++i) {
            second();
            ASSERT_LE(asked.size(), 5u) << "after " << i + 1 << " s";
            ASSERT_EQ(m->m_pWaitingDialog, nullptr) << "the query shows no waiting dialog";
        }
        ASSERT_EQ(asked.size(), 5u);
        for (size_t i = 1; i < asked.size(); ++i) {
            // 100 timer steps, each a frame late (99 after the showing's own ask).
            EXPECT_GE(asked[i] - asked[i - 1], 99) << i;
            // The upper bound leaves five seconds for steps that come a frame late and for the
            // time lost in taking the answers.
            EXPECT_LE(asked[i] - asked[i - 1], 105) << i;
        }
        EXPECT_TRUE(m->m_vUpgradeMarks[1]->isVisible()) << "building 2's answer keeps its animation";
        // After all those queries the scene must still take input; a waiting dialog or a lock left
        // behind would stop the key.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NE(placeholder(), nullptr) << "the back key leaves the scene";
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HOME);
    }
    {
        SCOPED_TRACE("a query answered on another screen clears the flag: the next showing asks again");
        base = sent(CMD_QUERY_MY_LEAGUE);
        asked.clear();
        // No tick follows yet, so the query is queued but not sent. That leaves room to change the
        // scene before it goes out.
        screen.showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        ASSERT_EQ(queued(CMD_QUERY_MY_LEAGUE), 0) << "the showing asks at once";
        ASSERT_TRUE(data->m_bLeagueInfoRequested);
        // Before a tick sends it the player is on the hall, where its answer lands.
        screen.showScene(SCENE_HALL, nullptr, true);
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_NE(placeholder(), nullptr);
        ASSERT_EQ(placeholder()->getSceneIndex(), SCENE_HALL) << "the answer landed on the hall";
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), base + 1);
        // The league scene isn't current and can't clear the flag itself. If it stayed set, the
        // timer would never ask again after the return.
        EXPECT_FALSE(data->m_bLeagueInfoRequested);
        back();
        ASSERT_EQ(main(), m);
        ASSERT_NO_FATAL_FAILURE(second());
        // One query was answered on the hall and one was sent after coming back.
        EXPECT_EQ(sent(CMD_QUERY_MY_LEAGUE), base + 2);
    }
}

// The battle on the given weekday from hour:00: sign-in, layout and bouts an hour each.
void mainBattleDay(CommData& data, int weekday, int hour) {
    // The configuration keeps numbers as text. With a beginning at 10:00 the sign-in ends at 11:00
    // and the layout at 12:00, so noon is the start of the first bout.
    auto& conf = data.m_stConfData.commConf;
    conf["city_battle_begin_time_weekday"] = std::to_string(weekday);
    conf["city_battle_begin_time_hour"] = std::to_string(hour);
    conf["city_battle_begin_time_minute"] = "0";
    conf["city_battle_sign_duration"] = "3600";
    conf["city_battle_final_layout_duration"] = "3600";
    conf["city_battle_result_duration"] = "3600";
}

// Starts with stale data, unlike the other tests. The first four blocks share one stamp: it is set
// by the first reply, still fresh at 599 s, stale two seconds later, and left alone by the failed
// and the impossible request.
TEST_F(LeagueMainSceneTest, AStaleShowAsksForTheMembersHotDataAndTheStatusTipFollowsThePhase) {
    ASSERT_NO_FATAL_FAILURE(startMain(LeagueListWorld::memberLeague(uid(), 6, kToday), false));
    {
        SCOPED_TRACE("stale: one 69 with every member's uid in list order; the reply stamps kind 18");
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_GET_HOT_DATA), 1u);
        std::vector<std::string> uids;
        for (const ORVL::TLeaguePlayersDb& p : data->m_stLeagueData.players)
            uids.push_back(p.uid);
        EXPECT_EQ(lastRecord<ORVL::TBatchGetHotDataParamIn>(CMD_GET_HOT_DATA).uids, uids);
        EXPECT_EQ(data->m_nStampLeague, data->getServerNow());
    }
    {
        SCOPED_TRACE("shown again within 600 s: no 69");
        // Kept a second short of the limit because the ticks of showing the scene again add some
        // time of their own.
        screen.advance(599 * 1000);
        showAgain();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 1u);
    }
    {
        SCOPED_TRACE("a failed 69: the error text, the stamp unchanged");
        const int32_t stamp = data->m_nStampLeague;
        // Brings the age past 600 s, so that the next show has to ask.
        screen.advance(2 * 1000);
        screen.server()->scenario().queueReply(
            CMD_GET_HOT_DATA, standin::recordReply(CMD_GET_HOT_DATA, ORVL::TBatchGetHotDataParamOut(), 12).reply);
        showAgain();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 2u);
        EXPECT_EQ(okText(), "操作失败，错误码：12");
        EXPECT_EQ(data->m_nStampLeague, stamp);
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
    {
        SCOPED_TRACE("an empty member list: the toast and no 69");
        // The failed request left the old stamp, so the data is still stale and the show wants to
        // ask. Without members there is no uid to ask for, and the toast takes the place of the
        // request.
        data->m_stLeagueData.players.clear();
        showAgain();
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 2u);
        EXPECT_EQ(toast(), "帮派还没有成员");
    }
    // Noon at UTC+8 on Tuesday 1 December 2026; the battle begins at the hour given.
    const struct {
        // Each hour since the beginning is one phase. Begun at 12 the battle is in phase 1; begun
        // at 7 it is five hours old and in phase 6. Begun at 6 it has ended and at 13 it hasn't
        // started, and both give 0.
        int beginHour;
        int phase;
    } phases[] = {{12, 1}, {11, 2}, {10, 3}, {9, 4}, {8, 5}, {7, 6}, {6, 0}, {13, 0}};
    // The clock is about to jump ahead by some six months. With the stamp at its maximum the
    // league data can't look stale while that happens.
    data->m_nStampLeague = INT32_MAX;
    for (const auto& row : phases) {
        SCOPED_TRACE(row.phase);
        setServerNow(1796097600);
        // A stamp equal to the present time gives an age of 0, so showing the scene sends no hot
        // data request in this row.
        data->m_nStampLeague = 1796097600;
        mainBattleDay(*data, 2, row.beginHour);
        showAgain();
        LeagueMainScene* m = main();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->m_pFightTips->m_nPhase, row.phase);
        // The tip object exists in phase 0 too; only its place on the scene depends on the phase.
        EXPECT_EQ(onScene(m->m_pFightTips), row.phase != 0);
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        EXPECT_LT(m->getComponentIndexOf(m->m_pFightTips), 0) << "off the scene after hideNotify";
        back();
    }
}

// First the buttons that open a scene, show a toast or do nothing, then the four resource buttons,
// then the panels with the replies they take. Many replies are handed straight to execute(), so
// the model has to be filled in first: the notice carries no data.
TEST_F(LeagueMainSceneTest, EachButtonDoesItsOneThingAndTheRepliesReachTheirPanels) {
    ASSERT_NO_FATAL_FAILURE(startMain(LeagueListWorld::memberLeague(uid(), 6, kToday - 86400)));
    run(6000); // the strip slides out and back
    LeagueMainScene* m = main();
    struct Row {
        int tag;
        ESceneIndex pushed; // 0: none
        const char* toast;
    };
    // An empty toast text means that none may appear. Where no scene is pushed, the row also
    // requires that the main scene stays and no popup opens. Tag 14 stands for a sprite whose tap
    // has no effect at all.
    const Row rows[] = {
        {LeagueMainScene::kHomeTag, SCENE_HOME, ""},
        {LeagueMainScene::kOptimisingTag, ESceneIndex(0), "正在优化中，12月盛大开启"},
        {LeagueMainScene::kFeastEntryTag, ESceneIndex(0), ""},
        {LeagueMainScene::kStudyRoomTag, SCENE_CHEAT_STUDY_ROOM, ""},
        {LeagueMainScene::kHallTag, SCENE_HALL, ""},
        {LeagueMainScene::kClosedTagA, ESceneIndex(0), "尚未开启，敬请期待"},
        {LeagueMainScene::kClosedTagB, ESceneIndex(0), "尚未开启，敬请期待"},
        {LeagueMainScene::kFeastTag, SCENE_EAT_CHICKEN, ""},
        {LeagueMainScene::kDissolveTag, ESceneIndex(0), ""},
        {14, ESceneIndex(0), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // The feast entry and the dissolution's label shown, so that they take taps.
        ScreenHarness::spriteOf(m, LeagueMainScene::kFeastEntryTag)->setVisible(true);
        ScreenHarness::spriteOf(m, LeagueMainScene::kDissolveTag)->setVisible(true);
        // Clears the toast of the row before, so that an empty expectation isn't met by an old
        // text.
        hideToast();
        const size_t history = SceneManager::getInstance()->getHistory().size();
        tapMain(row.tag);
        EXPECT_EQ(toast(), row.toast);
        if (row.pushed != 0) {
            ASSERT_NE(placeholder(), nullptr);
            EXPECT_EQ(placeholder()->getSceneIndex(), row.pushed);
            // One more entry in the history means that the scene was pushed over this one, which
            // back() then relies on.
            EXPECT_EQ(SceneManager::getInstance()->getHistory().size(), history + 1);
            back();
            ASSERT_EQ(main(), m);
        } else {
            EXPECT_EQ(main(), m);
            EXPECT_EQ(m->getPopComponentsCount(), 0);
        }
        EXPECT_TRUE(idle()) << "nothing sent";
    }
    // The two yards have looks of their own, while both stores share one. The type number is
    // therefore what tells the stone store (3) from the wood store (5).
    const struct {
        int tag;
        int type;
        int look;
    } resources[] = {
        {LeagueMainScene::kStoneYardTag, 2, LeagueResourcePanel::kStoneLookTag},
        {LeagueMainScene::kWoodYardTag, 4, LeagueResourcePanel::kWoodLookTag},
        {LeagueMainScene::kStoneStoreTag, 3, LeagueResourcePanel::kStoreLookTag},
        {LeagueMainScene::kWoodStoreTag, 5, LeagueResourcePanel::kStoreLookTag},
    };
    for (const auto& row : resources) {
        SCOPED_TRACE(row.tag);
        tapMain(row.tag);
        LeagueResourcePanel* panel = m->m_pResourcePanel;
        EXPECT_EQ(panel->m_nType, row.type);
        EXPECT_EQ(panel->m_pAnchor, ScreenHarness::spriteOf(m, row.tag));
        EXPECT_TRUE(panel->m_bShown);
        // A higher index is drawn later. The panel must come after the info strip and also after
        // the last of the building texts.
        EXPECT_GT(m->getComponentIndexOf(panel), m->getComponentIndexOf(m->m_pInfoItem)) << "drawn on top";
        EXPECT_GT(m->getComponentIndexOf(panel), m->getComponentIndexOf(m->m_vLevelTexts.back()));
        // Exactly one of the three looks may be visible; the one from the row before must be
        // hidden again.
        for (int look : {0, 1, 2})
            EXPECT_EQ(shown(panel, look), look == row.look) << look;
        // The panel's row slides in for 0.2 s with input locked. Without this wait the next
        // button's tap would be swallowed.
        run(300);
    }
    m->m_pResourcePanel->hide();
    {
        SCOPED_TRACE("the dynamics panel, made once; the 199 reply reaches it while open");
        // tapMain would let the request be answered. This tap leaves it in the queue, where the
        // waiting indicator can be checked.
        tapOnly(LeagueMainScene::kDynamicsTag);
        CLeagueDynamicInfoPanel* panel = m->m_pDynamicPanel;
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(inPopups(panel));
        EXPECT_EQ(queued(CMD_RECV_LEAGUE_EVENT_MSG), 1);
        ASSERT_TRUE(settle());
        run(400);
        ASSERT_EQ(panel->m_pLeagueList->getList().size(), ORVL::fixtures::leagueWorldEvents(0).at(1).size())
            << "play's league events";
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CLeagueDynamicInfoPanel::kCloseTag));
        EXPECT_FALSE(inPopups(panel));
        // Empties the stored events, so that the second opening has nothing left from the first
        // one.
        data->m_mapLeagueEventMsgs.clear();
        tapMain(LeagueMainScene::kDynamicsTag);
        EXPECT_EQ(m->m_pDynamicPanel, panel);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_RECV_LEAGUE_EVENT_MSG), 2u);
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, CLeagueDynamicInfoPanel::kCloseTag));
    }
    {
        SCOPED_TRACE("the chat on the league tab, made once; the chat replies reach it only while it is open");
        SocialGame::MsgCont line;
        line.senderUid = 2048;
        line.text = "议事";
        data->m_vLeagueChat.clear();
        tapMain(LeagueMainScene::kChatTag);
        ChatRoomPanel* chat = m->m_pChatPanel;
        ASSERT_NE(chat, nullptr);
        EXPECT_TRUE(chat->isOpen());
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
        // These commands are delivered with an error code and without any server. The toast shows
        // that the scene passed each of them on to the open chat.
        for (int cmd : {101, 197, 245}) {
            SCOPED_TRACE(cmd);
            hideToast();
            TTransNotify n = reply(cmd, 9999);
            m->execute(EVENT_NET_REPLY, &n);
            EXPECT_EQ(toast(), "操作失败，错误码：9999") << "a refused send reaches the chat";
        }
        // The panel builds its rows from the model, so the message is stored before the notice is
        // delivered.
        data->m_vLeagueChat = {line};
        TTransNotify n = reply(CMD_RECV_LEAGUE_MSG, 0);
        m->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(chat->m_pLeagueList->getList().size(), 1u);
        // With the chat open, the back key closes the chat and not the scene.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(chat->isOpen());
        // The model now holds two messages, but the closed chat still shows one. The difference
        // proves that the notice didn't reach it.
        data->m_vLeagueChat = {line, line};
        m->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(chat->m_pLeagueList->getList().size(), 1u) << "closed, it hears nothing";
        // Leaves the chat on its private tab, so that the next opening has to choose the league
        // tab by itself.
        chat->trunToPrivateChat();
        tapMain(LeagueMainScene::kChatTag);
        EXPECT_EQ(m->m_pChatPanel, chat);
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
        EXPECT_EQ(chat->m_pLeagueList->getList().size(), 2u) << "the show rebuilds from the model";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
    }
    {
        SCOPED_TRACE("182 with code 0: the toast and the donation panel opened again; a failure, its text");
        m->showDonate(ResourceDonatePanel::kTypeStone);
        screen.tick();
        ASSERT_TRUE(inPopups(m->m_pDonatePanel));
        hideToast();
        TTransNotify n = reply(CMD_DONATE, 0);
        m->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(toast(), "捐赠成功");
        EXPECT_TRUE(inPopups(m->m_pDonatePanel));
        EXPECT_EQ(m->m_pDonatePanel->m_nType, ResourceDonatePanel::kTypeStone);
        // Hidden by hand first. Otherwise the panel opened by the success would still be there and
        // the failure case would prove nothing.
        m->m_pDonatePanel->hide();
        n = reply(CMD_DONATE, 1205);
        m->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(okText(), "操作失败，错误码：1205");
        EXPECT_FALSE(inPopups(m->m_pDonatePanel));
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
    {
        SCOPED_TRACE("the city battle: a failed 256 shows its text and stays");
        // Queued before the tap, so that the first city query fails with code 9 and the second can
        // succeed.
        screen.server()->scenario().queueReply(CMD_GET_CITY_INFO,
                                               standin::recordReply(CMD_GET_CITY_INFO, ORVL::TCitysInfoOut(), 9).reply);
        tapOnly(LeagueMainScene::kCityBattleTag);
        EXPECT_EQ(queued(CMD_GET_CITY_INFO), 1) << "with the waiting indicator";
        ASSERT_TRUE(settle());
        EXPECT_EQ(okText(), "操作失败，错误码：9");
        EXPECT_EQ(main(), m);
        ASSERT_NO_FATAL_FAILURE(closeOk());
    }
    {
        SCOPED_TRACE("256 with the user and league ids; code 0 opens the city map, pushed over this scene");
        ORVL::fixtures::CitysInfoBuilder cities;
        for (int32_t id = 1; id <= 13; ++id)
            cities.city(ORVL::fixtures::cityInfo(id, "", 100 * id));
        screen.server()->scenario().queueReply(CMD_GET_CITY_INFO,
                                               standin::recordReply(CMD_GET_CITY_INFO, cities.build()).reply);
        tapMain(LeagueMainScene::kCityBattleTag);
        ASSERT_TRUE(settle());
        // Both queries count, the failed one and this one.
        ASSERT_EQ(sent(CMD_GET_CITY_INFO), 2u);
        const auto in = lastRecord<ORVL::TCityBattleLeagueInfoIn>(CMD_GET_CITY_INFO);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.leagueId, std::to_string(LeagueListWorld::kLeague));
        // The map draws the reply's cities, centred, and sends nothing itself.
        auto* map = dynamic_cast<LFMapScene*>(screen.current());
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->m_pFullMap->m_vMapItems.size(), 13u);
        EXPECT_EQ(map->m_pFullMap->getX(), (map->getWidth() - map->m_pFullMap->getWidth()) / 2);
        EXPECT_EQ(map->m_pFullMap->getY(), (map->getHeight() - map->m_pFullMap->getHeight()) / 2);
        // A few ticks give the map time to send something of its own, which the loop below would
        // then find.
        screen.tick(3);
        // Walks the city commands as one unbroken range of numbers. Only the query itself may have
        // been sent, twice; each of the others must be at 0.
        for (uint32_t cmd = CMD_GET_CITY_INFO; cmd <= CMD_CITY_PRODUCT_BUY; ++cmd)
            EXPECT_EQ(sent(cmd), cmd == CMD_GET_CITY_INFO ? 2u : 0u) << cmd;
        // The map keeps none of the parameters: its back key takes the history.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(main(), m);
    }
}

using LeagueMainGatherTest = LeagueMainTest;

// The panel is followed through opening, moving, closing and being interrupted. The input lock is
// the common thread: it is taken when the row starts to slide in and must be back at 0 however the
// slide ends, or the scene would stop taking taps.
TEST_F(LeagueMainGatherTest, ThePanelOpensAboveItsButtonSwallowsInputWhileOpeningAndASecondTapClosesIt) {
    ASSERT_NO_FATAL_FAILURE(startMain(LeagueListWorld::memberLeague(uid(), 6, kToday - 86400)));
    // The output is set for building 2 at level 1, and the model's building gets the same id and
    // level below. Only together do they give the text "12个每10分钟".
    data->m_stConfData.leagueBuildings[2][1].outputPer10Min = 12;
    data->m_stLeagueData.buildings[2].buildingId = 2;
    data->m_stLeagueData.buildings[2].level = 1;
    // Lets the info strip finish its slide before the first tap.
    run(6000);
    LeagueMainScene* m = main();
    LeagueResourcePanel* panel = m->m_pResourcePanel;
    CSprite* stoneYard = ScreenHarness::spriteOf(m, LeagueMainScene::kStoneYardTag);
    CSprite* stoneStore = ScreenHarness::spriteOf(m, LeagueMainScene::kStoneStoreTag);
    ASSERT_NE(stoneYard, nullptr);
    ASSERT_NE(stoneStore, nullptr);
    {
        SCOPED_TRACE("opened above the button, overlapping it by 20; the row slides in over 0.2 s under the lock");
        tapMain(LeagueMainScene::kStoneYardTag);
        EXPECT_TRUE(panel->m_bShown);
        EXPECT_EQ(panel->getX(), stoneYard->getX());
        // With the button at y 300 and a panel 120 high the top comes to 300 + 20 - 120 = 200. The
        // lower edge is then at 320, 20 inside the button.
        EXPECT_EQ(panel->getY(), stoneYard->getY() + 20 - panel->getHeight());
        ASSERT_NE(panel->m_pItem, nullptr);
        EXPECT_EQ(text(panel->m_pItem->m_pKeyText), "玄武石产量");
        EXPECT_EQ(text(panel->m_pItem->m_pValueText), "12个每10分钟") << "(joined)";
        EXPECT_EQ(m->m_nInputLockCount, 1);
        EXPECT_GT(panel->m_pItem->getX(), 0) << "still moving";
        // This tap comes during the slide. The type staying at 2, the stone yard, shows that it
        // had no effect.
        tapMain(LeagueMainScene::kStoneStoreTag);
        EXPECT_EQ(panel->m_nType, 2) << "input is swallowed while the row slides in";
        // The tap's own ticks have already used part of the 0.2 s, so this is enough to finish the
        // slide.
        run(200);
        EXPECT_EQ(m->m_nInputLockCount, 0);
        EXPECT_EQ(panel->m_pItem->getX(), 0);
        EXPECT_EQ(panel->m_pItem->getY(), 0);
        EXPECT_EQ(panel->m_pLook->getX(), panel->m_nLookX);
        EXPECT_EQ(panel->m_pLook->getY(), panel->m_nLookY);
    }
    {
        SCOPED_TRACE("another button moves it there with the new row");
        // The same button that was ignored above now works, because the lock has been released.
        tapMain(LeagueMainScene::kStoneStoreTag);
        run(300);
        EXPECT_TRUE(panel->m_bShown);
        EXPECT_EQ(panel->m_nType, 3);
        EXPECT_EQ(panel->getX(), stoneStore->getX());
        ASSERT_NE(panel->m_pItem, nullptr);
        EXPECT_EQ(text(panel->m_pItem->m_pKeyText), "玄武石存量");
        EXPECT_EQ(text(panel->m_pItem->m_pValueText), "800/3000") << "(joined)";
    }
    {
        SCOPED_TRACE("the same button again closes it");
        // The panel compares the tapped button with the one it stands on: another button moves it,
        // the same one closes it. The row goes with the panel, hence the null item.
        tapMain(LeagueMainScene::kStoneStoreTag);
        EXPECT_FALSE(panel->m_bShown);
        EXPECT_FALSE(onScene(panel));
        EXPECT_EQ(panel->m_pItem, nullptr);
        EXPECT_EQ(m->m_nInputLockCount, 0);
    }
    {
        SCOPED_TRACE("leaving the scene while the row slides in lets go of the lock");
        tapMain(LeagueMainScene::kStoneYardTag);
        EXPECT_EQ(m->m_nInputLockCount, 1);
        // Left on purpose before the 0.2 s are over. The slide can't release the lock any more, so
        // hiding the scene has to.
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        EXPECT_EQ(m->m_nInputLockCount, 0);
        EXPECT_FALSE(panel->m_bShown);
        back();
    }
    {
        SCOPED_TRACE("a store's button opens the donation panel of its kind and closes the resource panel");
        tapMain(LeagueMainScene::kStoneStoreTag);
        run(300);
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, LeagueResourcePanel::kStoreLookTag));
        EXPECT_FALSE(panel->m_bShown);
        EXPECT_TRUE(inPopups(m->m_pDonatePanel));
        EXPECT_EQ(m->m_pDonatePanel->m_nType, ResourceDonatePanel::kTypeStone);
    }
}

// The first half drives the checks on the client, with the server refusing whatever gets through
// so that no count changes. The second half lets two gathers succeed and follows the animation,
// the input lock and the result text. The yards, the counts and the league are set again for each
// row.
TEST_F(LeagueMainGatherTest, TheGatherChecksThenTheDiggingOrCuttingAndItsResult) {
    ASSERT_NO_FATAL_FAILURE(startMain(LeagueListWorld::memberLeague(uid(), 6, kToday - 86400)));
    run(6000);
    LeagueMainScene* m = main();
    LeagueResourcePanel* panel = m->m_pResourcePanel;
    auto& conf = data->m_stConfData.leagueBuildings;
    // Puts building 2 at level 1 and building 4 at level 2, and writes each limit at that same
    // level. A limit stored under another level wouldn't be found.
    const auto yards = [&](int32_t stoneLimit, int32_t woodLimit) {
        data->m_stLeagueData.buildings[2] = LeagueBuilder().building(2, 1).build().buildings.at(2);
        data->m_stLeagueData.buildings[4] = LeagueBuilder().building(4, 2).build().buildings.at(4);
        conf[2][1].dailyGatherLimit = stoneLimit;
        conf[4][2].dailyGatherLimit = woodLimit;
    };
    const auto gatherAt = [&](int buttonTag) {
        tapMain(buttonTag);
        // The row must have slid in before the look button can take a tap.
        run(300);
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, buttonTag == LeagueMainScene::kStoneYardTag
                                                     ? LeagueResourcePanel::kStoneLookTag
                                                     : LeagueResourcePanel::kWoodLookTag));
    };
    const int32_t now = data->getServerNow();
    // A member who joined today is refused first; the leader and a player missing from the list
    // pass. Then the yard's own count is compared with its limit: 3 of 3 is refused, 2 of 3 goes
    // out. The count only matters if dailyResetTime lies in today, so with kToday - 1 a full count
    // of 3 still passes.
    const struct {
        const char* what;
        int32_t position; // 0: missing from the list
        int32_t joined;
        int button;
        int32_t dug, cut, limit;
        int32_t dayOf88;
        bool sent;
        const char* refusal; // toast, or the dialog when joined today
    } checks[] = {
        {"a member who joined today", 2, kToday + 10, LeagueMainScene::kStoneYardTag, 0, 0, 3, now, false,
         "次日0点可执行操作"},
        {"missing from the list: passes", 0, 0, LeagueMainScene::kStoneYardTag, 0, 0, 3, now, true, nullptr},
        {"the stone yard at its limit today", 6, kToday, LeagueMainScene::kStoneYardTag, 3, 0, 3, now, false,
         "今日已经不可挖掘"},
        {"the wood yard at its limit today: the cut count", 6, kToday, LeagueMainScene::kWoodYardTag, 0, 3, 3, now,
         false, "今日已经不可砍伐"},
        {"the wood yard below it while the dig count is at it", 6, kToday, LeagueMainScene::kWoodYardTag, 3, 2, 3, now,
         true, nullptr},
        {"at the limit, tag 88 on yesterday: the first of the day goes out", 6, kToday, LeagueMainScene::kStoneYardTag,
         3, 0, 3, kToday - 1, true, nullptr},
        {"done INT32_MIN", 6, kToday, LeagueMainScene::kStoneYardTag, INT32_MIN, 0, 0, now, true, nullptr},
        {"limit INT32_MAX reached", 6, kToday, LeagueMainScene::kWoodYardTag, 0, INT32_MAX, INT32_MAX, now, false,
         "今日已经不可砍伐"},
    };
    size_t sentSoFar = 0;
    for (const auto& row : checks) {
        SCOPED_TRACE(row.what);
        data->m_stLeagueData = LeagueListWorld::memberLeague(uid(), row.position, row.joined);
        const bool stone = row.button == LeagueMainScene::kStoneYardTag;
        // The other yard gets a limit of 0. If the wood yard's check read the wrong limit, 2
        // gathers against 0 would be refused and the row expected to go out would fail.
        yards(stone ? row.limit : 0, stone ? 0 : row.limit);
        data->m_stProfile.leagueSelf.digCount = row.dug;
        data->m_stProfile.leagueSelf.chopCount = row.cut;
        data->m_stProfile.dailyResetTime = row.dayOf88;
        hideToast();
        // A sent gather is refused by the server, so nothing plays and nothing changes.
        if (row.sent)
            screen.server()->scenario().queueReply(
                CMD_EXCAVATE, standin::recordReply(CMD_EXCAVATE, ORVL::TLeagueExcavateParamOut(), 9).reply);
        ASSERT_NO_FATAL_FAILURE(gatherAt(row.button));
        ASSERT_TRUE(settle());
        // The panel has to close both when the gather goes out and when a check stops it.
        EXPECT_FALSE(panel->m_bShown) << "the panel closes in every case";
        if (row.sent) {
            ++sentSoFar;
            ASSERT_EQ(sent(CMD_EXCAVATE), sentSoFar);
            const auto in = lastRecord<ORVL::TLeagueExcavateParamIn>(CMD_EXCAVATE);
            EXPECT_EQ(in.uid, uid());
            EXPECT_EQ(in.leagueId, std::to_string(LeagueListWorld::kLeague));
            // The request names the building, 2 for stone and 4 for wood, not the type number of
            // the panel.
            EXPECT_EQ(in.buildingId, stone ? 2 : 4);
            EXPECT_EQ(okText(), "操作失败，错误码：9");
            EXPECT_EQ(data->m_stProfile.leagueSelf.digCount, row.dug) << "a refusal changes no count";
            EXPECT_EQ(m->m_nInputLockCount, 0);
            ASSERT_NO_FATAL_FAILURE(closeOk());
        } else {
            EXPECT_EQ(sent(CMD_EXCAVATE), sentSoFar);
            // Only the row of the member who joined today has position 2. Its refusal comes in the
            // OK dialog, which must be closed before the next row taps; the other refusals are
            // toasts.
            if (row.position == 2) {
                EXPECT_EQ(okText(), row.refusal);
                EXPECT_EQ(m->m_nOkDialogValue, DLG_NOTICE);
                ASSERT_NO_FATAL_FAILURE(closeOk());
            } else {
                EXPECT_EQ(toast(), row.refusal);
            }
        }
    }
    const auto answer = [&](int32_t kind, int32_t amount, int32_t contribution, std::vector<ORVL::TAwardCF> awards) {
        ORVL::TLeagueExcavateParamOut out;
        out.resource.result.resourceKind = kind;
        out.resource.result.amount = amount;
        out.resource.result.contributionGained = contribution;
        // The stock after the gather is made to depend on the amount, so the last check of the
        // test can recognise it.
        out.resource.result.leagueTotal = 1000 + amount;
        out.resource.awards = std::move(awards);
        out.member = leagueMember(uid(), 6, 0, 0, kToday);
        screen.server()->scenario().queueReply(CMD_EXCAVATE, standin::recordReply(CMD_EXCAVATE, out).reply);
    };
    CProject* project = screen.mainProject();
    // The copy belongs to the caller and is deleted here. A missing animation gives -1, which the
    // checks below reject.
    const auto seconds = [&](int index) {
        CAction* a = copyProjectAction(project, LeagueMainScene::kMarksObject, index);
        const float s = a != nullptr ? a->GetActionTotalTimeOfSecond() : -1.0f;
        delete a;
        return s;
    };
    const float digSeconds = seconds(LeagueMainScene::kDigAction);
    const float cutSeconds = seconds(LeagueMainScene::kCutAction);
    ASSERT_GT(digSeconds, 0.5f);
    ASSERT_GT(cutSeconds, digSeconds) << "the two animations are told apart by their lengths";
    // The funds in the text are half the amount gathered, rounded down: 7 gives 3 and 20 gives 10.
    // The contribution comes from the reply as it is.
    const struct {
        const char* what;
        int32_t kind, amount, contribution;
        std::vector<ORVL::TAwardCF> awards;
        int button;
        float animation;
        const char* toast;
    } results[] = {
        {"kind 2, 7 gathered: the digging, then 3 funds",
         2,
         7,
         5,
         {},
         LeagueMainScene::kStoneYardTag,
         digSeconds,
         "给帮派挖出了7玄武石，获得5点帮贡，帮派获得3帮派资金"},
        {"kind 3 with an award: the cutting, the wood text and the award panel",
         3,
         20,
         2,
         {ORVL::TAwardCF()},
         LeagueMainScene::kWoodYardTag,
         cutSeconds,
         "给帮派挖出了20沉香木，获得2点帮贡，帮派获得10帮派资金"},
    };
    for (const auto& row : results) {
        SCOPED_TRACE(row.what);
        data->m_stLeagueData = LeagueListWorld::memberLeague(uid(), 6, kToday);
        yards(5, 5);
        data->m_stProfile.leagueSelf.digCount = 0;
        data->m_stProfile.leagueSelf.chopCount = 0;
        // The answer has to be queued before the gather is sent, or the server's usual one would
        // be used.
        answer(row.kind, row.amount, row.contribution, row.awards);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(gatherAt(row.button));
        ASSERT_TRUE(settle());
        ASSERT_NE(m->m_pGatherAction, nullptr);
        // The object doesn't say which animation it is, so its length is compared with the two
        // measured above.
        EXPECT_FLOAT_EQ(m->m_pGatherAction->GetActionTotalTimeOfSecond(), row.animation);
        EXPECT_TRUE(onScene(m->m_pGatherAction));
        EXPECT_EQ(m->m_pGatherAction->getX(), 0);
        EXPECT_EQ(m->m_pGatherAction->getY(), 0);
        EXPECT_EQ(m->m_nInputLockCount, 1);
        // The count of the gather just made is no longer 0, so that mark disappears, while the
        // other yard's mark stays because its count is still 0.
        EXPECT_EQ(m->m_pDigMark->isVisible(), row.kind != 2) << "redrawn with the day's new count";
        EXPECT_EQ(m->m_pCutMark->isVisible(), row.kind == 2);
        // This button normally shows a toast, so an empty toast proves that the tap was swallowed.
        tapMain(LeagueMainScene::kOptimisingTag);
        EXPECT_EQ(toast(), "") << "input is swallowed while it plays";
        // Stops 200 ms before the end, and the next run goes 200 ms past it. The margin also
        // covers the ticks spent since the animation began.
        run(static_cast<uint64_t>(row.animation * 1000) - 200);
        EXPECT_NE(m->m_pGatherAction, nullptr) << "still playing";
        run(400);
        EXPECT_EQ(m->m_pGatherAction, nullptr);
        EXPECT_EQ(m->m_nInputLockCount, 0);
        EXPECT_EQ(toast(), row.toast) << "(joined)";
        // The award panel opens only for the row whose reply brought an award.
        EXPECT_EQ(inPopups(m->m_pAwardPanel), !row.awards.empty());
        if (!row.awards.empty())
            m->m_pAwardPanel->hide();
    }
    // The last reply brought 20, so its stock is 1000 + 20. The value is taken from the reply and
    // not added up on the client.
    EXPECT_EQ(data->m_stLeagueData.agarwood, 1020) << "the stock the reply carries";
}

} // namespace
} // namespace league_main_test
} // namespace leaguetest
