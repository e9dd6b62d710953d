// The tournament clock read the way the home and the scene read it: the
// number and start time through the scene's two statics over a player model
// and configuration behind a scene host, and the phase and the number's advance
// through one clock step from scratch and the next second's, on the test clock.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "CSymposiumScene.h"
#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "SceneManager.h"
#include "SymposiumClock.h"
#include "fake_clock.h"

using namespace tessel;

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kB = 1600000000; // "wulin_begin_time" of most rows
constexpr int64_t kWeek = 7 * kDay;

// Stands in for the running client: the scene's statics reach the player model and the
// configuration through it. No transfer is offered, as nothing in these tests sends a request.
struct ClockHost : SceneHost {
    void resetGame() override {}
    CommData* getCommData() override { return &data; }
    ConfigManager* getConfigManager() override { return &config; }
    ProtocolTransfer* getProtocolTransfer() override { return nullptr; }
    CommData data;
    // Declared after data, so the model is already constructed when the configuration manager is
    // handed its address.
    ConfigManager config{&data, nullptr};
};

class TournamentClockTest : public ::testing::Test {
protected:
    // The host must be set before a test calls the scene's statics, which take no argument and can
    // find the model only through it. TearDown clears it again, so that no pointer to this
    // fixture's member outlives the fixture.
    void SetUp() override { SceneManager::setHost(&host); }
    void TearDown() override { SceneManager::setHost(nullptr); }

    void configure(const SymposiumClockKeys& keys, const std::vector<std::string>& absent = {}) {
        // Built from nothing and assigned whole, so a row keeps no key from the row before it. The
        // absent keys are erased after symposiumClock() has written all of them; the other way
        // round they would be written back.
        ConfBuilder conf;
        conf.symposiumClock(keys);
        for (const std::string& key : absent)
            conf.edit([&](ORVL::TConfData& c) { c.commConf.erase(key); });
        host.data.m_stConfData = conf.build();
    }
    // Server now = offset + local seconds.
    void serverAt(int64_t second) {
        // FakeClock counts milliseconds. At its first value, 1000000, the local second is 1000 and
        // the offset becomes second - 1000. The local second is read afresh on each call because
        // earlier rows have moved the clock on; afterwards an advance of 1000 ms makes the server
        // time one second later.
        host.data.m_llServerTimeOffset = second - static_cast<int64_t>(lumora_test::FakeClock::now() / 1000);
    }

    lumora_test::FakeClock clock{1000000};
    ClockHost host;
};

// Starts lie 3 and 4 days apart in turn: number 1 at B + 300, number 2 at B + 3 days + 300, number
// 3 at B + 7 days + 300.
const SymposiumClockKeys kWeekly{kB, kWeek, 3 * kDay, 1000, 500, 800, 2000};

TEST_F(TournamentClockTest, NumberStartAndPhaseFollowTheServerTimeAndTheSevenKeys) {
    const int64_t S = kB + 300; // number 1's start under kWeekly
    const SymposiumClockKeys twoDayOdd{kB, kWeek, 2 * kDay, 1000, 500, 800, 2000};
    // Both delays count from the end of the first phase, so here the finals would begin at 1000 +
    // 800 = 1800 and end at 1000 + 500 = 1500. The rows expect the zones to last until 1800 and
    // the finals to be passed over.
    const SymposiumClockKeys delaysSwapped{kB, kWeek, 3 * kDay, 1000, 800, 500, 2000};
    const SymposiumClockKeys noPeriods{kB, 0, 0, 1000, 500, 800, 2000};
    // Elapsed time at 1700000000 is 3847483648 s, one whole period and a rest shorter than the odd
    // period, hence number 3. Its start is INT32_MIN + INT32_MAX + 300 = 299.
    const SymposiumClockKeys extremes{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX};
    const std::vector<std::string> kAllKeys = {ORVLDef::WULIN_BEGIN_TIME,        ORVLDef::WULIN_PERIOD,
                                               ORVLDef::WULIN_ODD_PERIOD,        ORVLDef::CURR_WULIN_FOR_SERVER,
                                               ORVLDef::CURR_WULIN_DELAY_TIME1,  ORVLDef::CURR_WULIN_DELAY_TIME2,
                                               ORVLDef::CURR_WULIN_SHOW_MAX_TIME};
    const int64_t farFuture = int64_t(INT32_MAX) * 4; // reads as INT32_MAX
    const int P = CURR_SYMPOSIUM_STATE_PRELIMINARY, Z = CURR_SYMPOSIUM_STATE_ZONES, F = CURR_SYMPOSIUM_STATE_FINALS;
    const int O = CURR_SYMPOSIUM_STATE_OVER, W = CURR_SYMPOSIUM_STATE_WAIT_START, N = CURR_SYMPOSIUM_STATE_WAIT_NEXT;
    // One moment of server time under one set of keys. The number by the calendar and the number
    // after a step are kept apart because they differ at an advance: at S + 2000 the calendar
    // still gives 1, the step gives 2.
    struct Row {
        const char* what;
        SymposiumClockKeys keys;
        std::vector<std::string> absent;
        int64_t now;
        int32_t number;      // getWulinId
        int64_t start;       // getBeginTime(number)
        int phase;           // from scratch
        int32_t shownNumber; // the number the step from scratch reads (the advance)
        int nextPhase;       // one second later, stepped from that number
    } rows[] = {
        {"before B", kWeekly, {}, kB - 1, 1, S, W, 1, W},
        {"inside the first slot", kWeekly, {}, kB + 100, 1, S, W, 1, W},
        {"a second before the odd period", kWeekly, {}, kB + 3 * kDay - 1, 1, S, N, 2, W},
        {"at the odd period", kWeekly, {}, kB + 3 * kDay, 2, kB + 3 * kDay + 300, W, 2, W},
        {"into the second cycle", kWeekly, {}, kB + kWeek + 5, 3, kB + kWeek + 300, W, 3, W},
        {"the second cycle's odd period", kWeekly, {}, kB + 10 * kDay, 4, kB + 10 * kDay + 300, W, 4, W},
        {"an odd period below half jumps", twoDayOdd, {}, kB + 4 * kDay, 3, kB + kWeek + 300, W, 3, W},
        // Phases of number 1: F 1000, D1 500, D2 800, M 2000.
        {"S - 1", kWeekly, {}, S - 1, 1, S, W, 1, P},
        {"S", kWeekly, {}, S, 1, S, P, 1, P},
        {"S + 999", kWeekly, {}, S + 999, 1, S, P, 1, Z},
        {"S + 1000", kWeekly, {}, S + 1000, 1, S, Z, 1, Z},
        {"S + 1499", kWeekly, {}, S + 1499, 1, S, Z, 1, F},
        {"S + 1500", kWeekly, {}, S + 1500, 1, S, F, 1, F},
        {"S + 1799", kWeekly, {}, S + 1799, 1, S, F, 1, O},
        {"S + 1800", kWeekly, {}, S + 1800, 1, S, O, 1, O},
        {"S + 1999", kWeekly, {}, S + 1999, 1, S, O, 1, N},
        {"S + 2000: the number advances", kWeekly, {}, S + 2000, 1, S, N, 2, W},
        {"D2 below D1: S + 1799", delaysSwapped, {}, S + 1799, 1, S, Z, 1, O},
        {"D2 below D1: S + 1800", delaysSwapped, {}, S + 1800, 1, S, O, 1, O},
        // Sound form: no division by a period of 0.
        {"periods 0 at B", noPeriods, {}, kB, 1, S, W, 1, W},
        {"periods 0 ten years on: no later tournament", noPeriods, {}, kB + 3650 * kDay, 1, S, O, 1, O},
        {"odd period 0 alone", {kB, kWeek, 0, 1000, 500, 800, 2000}, {}, kB + 20 * kDay, 1, S, O, 1, O},
        {"period 0 alone", {kB, 0, 3 * kDay, 1000, 500, 800, 2000}, {}, kB + 20 * kDay, 1, S, O, 1, O},
        {"both periods absent",
         kWeekly,
         {ORVLDef::WULIN_PERIOD, ORVLDef::WULIN_ODD_PERIOD},
         kB + 20 * kDay,
         1,
         S,
         O,
         1,
         O},
        {"every key absent", {}, kAllKeys, 1700000000, 1, 300, O, 1, O},
        {"B 0, periods of 1 s: the number clamps",
         {0, 1, 1, 1000, 500, 800, 2000},
         {},
         1700000000,
         INT32_MAX,
         int64_t(INT32_MAX - 1) / 2 + 300,
         O,
         INT32_MAX,
         O},
        // The keys at the int32 ends, and past them as text.
        {"every key at INT32_MAX",
         {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
         {},
         1700000000,
         1,
         INT32_MAX,
         W,
         1,
         W},
        {"B at INT32_MIN, the rest at INT32_MAX", extremes, {}, 1700000000, 3, 299, P, 3, P},
        {"periods at INT32_MIN", {kB, INT32_MIN, INT32_MIN, 1000, 500, 800, 2000}, {}, kB + 20 * kDay, 1, S, O, 1, O},
        {"phases at INT32_MIN",
         {kB, kWeek, 3 * kDay, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
         {},
         S + 10,
         1,
         S,
         N,
         2,
         W},
        {"phases at INT32_MAX",
         {kB, kWeek, 3 * kDay, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
         {},
         S + 10,
         1,
         S,
         P,
         1,
         P},
        {"B past INT32_MAX", {farFuture, kWeek, 3 * kDay, 1000, 500, 800, 2000}, {}, 1700000000, 1, INT32_MAX, W, 1, W},
        {"B past INT32_MIN",
         {-farFuture, 1, 1, 1000, 500, 800, 2000},
         {},
         1700000000,
         INT32_MAX,
         int64_t(INT32_MIN) + int64_t(INT32_MAX - 1) / 2 + 300,
         O,
         INT32_MAX,
         O},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        configure(row.keys, row.absent);
        serverAt(row.now);
        EXPECT_EQ(CSymposiumScene::getWulinId(), row.number);
        EXPECT_EQ(CSymposiumScene::getBeginTime(row.number), row.start);

        // Read once per row, after configure(), and used for both steps, so that only the time and
        // the number differ between them.
        const SymposiumClockConf conf = readSymposiumClockConf();
        const SymposiumClockReading first =
            symposiumClockStep(symposiumServerNow(), CSymposiumScene::getWulinId(), conf);
        EXPECT_EQ(first.phase, row.phase);
        EXPECT_EQ(first.number, row.shownNumber);
        lumora_test::FakeClock::advance(1000);
        // The step goes on from first.number and not from getWulinId(). At S + 2001 the calendar
        // still says 1, and a step from 1 would advance once more and read WAIT_NEXT again; from 2
        // it reads WAIT_START.
        const SymposiumClockReading next = symposiumClockStep(symposiumServerNow(), first.number, conf);
        EXPECT_EQ(next.phase, row.nextPhase);
    }
}

TEST_F(TournamentClockTest, AnAdvanceCountsDownToTheNextStartAndReadsZeroASecondLater) {
    configure(kWeekly);
    const int64_t S = kB + 300;
    const int32_t S2 = CSymposiumScene::getBeginTime(2);
    // Fatal, because the expectations below place their moments by S2.
    ASSERT_EQ(S2, kB + 3 * kDay + 300);
    const SymposiumClockConf conf = readSymposiumClockConf();
    // The main window's last second, then the advance the scene's clock steps through.
    SymposiumClockReading r = symposiumClockStep(S + 1999, 1, conf);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.phase, CURR_SYMPOSIUM_STATE_OVER);
    // Each step takes the number the last one returned, as a running clock does. The main window
    // of 2000 seconds ends here, so the number moves from 1 to 2, and WAIT_NEXT is read for this
    // one step only.
    r = symposiumClockStep(S + 2000, r.number, conf);
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(r.phase, CURR_SYMPOSIUM_STATE_WAIT_NEXT);
    // The gap is 3 days less the 2000 seconds already gone: 259200 - 2000 = 257200 seconds.
    EXPECT_GT(S2, S + 2000) << "the registration window has a start ahead to count down to";
    r = symposiumClockStep(S + 2001, r.number, conf);
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(r.phase, CURR_SYMPOSIUM_STATE_WAIT_START);
    // Stepped past the next start at once: the main window, in phase 1.
    r = symposiumClockStep(S2 + 5000, 1, conf);
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(r.phase, CURR_SYMPOSIUM_STATE_PRELIMINARY);
}

TEST_F(TournamentClockTest, StartTimesOfAnyNumberStayInsideInt32) {
    // Numbers at both int32 ends, far outside what the calendar gives, put the unbounded start
    // about 2.3e18 seconds away on either side. The result has to stop at the int32 limit and not
    // wrap.
    configure({INT32_MAX, INT32_MAX, INT32_MAX, 0, 0, 0, 0});
    EXPECT_EQ(CSymposiumScene::getBeginTime(INT32_MAX), INT32_MAX);
    EXPECT_EQ(CSymposiumScene::getBeginTime(INT32_MIN), INT32_MIN);
    configure({INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, 0, 0});
    EXPECT_EQ(CSymposiumScene::getBeginTime(INT32_MAX), INT32_MAX);
    EXPECT_EQ(CSymposiumScene::getBeginTime(INT32_MIN), INT32_MIN);
    // An extreme begin time alone must not clamp: number 2 adds one odd period, and -2147483648 +
    // 2147483647 + 300 = 299 is well inside the range.
    EXPECT_EQ(CSymposiumScene::getBeginTime(2), int64_t(INT32_MIN) + INT32_MAX + 300);
}

TEST_F(TournamentClockTest, StageFilePartsEndWithTheChampion) {
    EXPECT_STREQ(symposiumStageFilePart(SYMPOSIUM_STAGE_PRE), "pre");
    EXPECT_STREQ(symposiumStageFilePart(SYMPOSIUM_STAGE_64), "64");
    EXPECT_STREQ(symposiumStageFilePart(SYMPOSIUM_STAGE_1), "1");
    // A stage just outside either end, or far outside, gives an empty string. EXPECT_STREQ tells
    // null from empty, so a null result would fail here.
    for (int32_t outside : {-1, 11, INT32_MIN, INT32_MAX})
        EXPECT_STREQ(symposiumStageFilePart(outside), "") << outside;
}

} // namespace
