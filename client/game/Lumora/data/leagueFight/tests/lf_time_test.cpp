// The city-battle clock over calendar fields built by the test (no time zone is
// read here): the time line's initial values and its refresh from the
// configuration texts, and the phase at the boundaries of the battle day.
#include <gtest/gtest.h>

#include <climits>

#include "LFComm.h"

namespace tessel {
namespace {

// Starts from a zeroed tm, so the date fields stay 0 and only the weekday and the time of day
// carry meaning. tm_wday counts from 0 for Sunday to 6 for Saturday, so 5 is Friday. Nothing is
// normalised: an hour of 24 would stay 24.
tm at(int weekday, int hour, int minute, int second) {
    tm fields{};
    fields.tm_wday = weekday;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return fields;
}

// Splits a second of the day into clock fields, for seconds 0 to 86399. For example, 76799 gives
// 76799 / 3600 = 21, 1279 % 60 = 19 and 76799 % 60 = 59, that is 21:19:59.
tm atSecond(int weekday, int secondOfDay) {
    return at(weekday, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
}

// Friday 17:00, sign-in 3 h, layout 1 h, bouts of 5 min: B 61200, B + S 72000, L 75600.
LFCommConf fridayConf(const std::string& bout = "300") {
    // With 300 s bouts the four of them run from L 75600 to 76800, which is 21:20, the time the
    // texts below expect for the results.
    return {
        {"city_battle_begin_time_weekday", "5"},       {"city_battle_begin_time_hour", "17"},
        {"city_battle_begin_time_minute", "0"},        {"city_battle_sign_duration", "10800"},
        {"city_battle_final_layout_duration", "3600"}, {"city_battle_result_duration", bout},
    };
}

// The Friday settings with one key's value replaced (none for a null key).
LFCommConf fridayConfWith(const char* key, const char* value) {
    LFCommConf conf = fridayConf();
    // A null pointer can't become a map key, so rows that want the plain Friday settings pass null
    // for both arguments. A row with a key needs a value that isn't null.
    if (key != nullptr)
        conf[key] = value;
    return conf;
}

// Checks a record of its own rather than the one getLeagueFightTime returns, so refreshes made by
// other tests can't change the result.
TEST(LeagueFightTime, StartsAtFridaySeventeenUntilTheFirstRefresh) {
    const LeagueFightTime initial;
    EXPECT_EQ(initial.m_nWeekDay, 5);
    EXPECT_EQ(initial.m_nBeginSecond, 61200);
    EXPECT_EQ(initial.m_nSignDuration, 10800);
    EXPECT_EQ(initial.m_nLayoutDuration, 3600);
    EXPECT_EQ(initial.m_nBoutDuration, 300);
}

TEST(LeagueFightTime, RefreshReadsEveryKeyAndBadTextsGiveZero) {
    LFCommConf conf = fridayConf();
    // The leading blank must be skipped, which gives 30 minutes and a start at 63000, while a text
    // without digits gives 0. The keys left alone must keep their Friday values.
    conf["city_battle_begin_time_minute"] = " 30";
    conf["city_battle_sign_duration"] = "abc";
    const LeagueFightTime* t = getLeagueFightTime(conf);
    EXPECT_EQ(t->m_nWeekDay, 5);
    EXPECT_EQ(t->m_nBeginSecond, 17 * 3600 + 30 * 60);
    EXPECT_EQ(t->m_nSignDuration, 0);
    EXPECT_EQ(t->m_nLayoutDuration, 3600);
    EXPECT_EQ(t->m_nBoutDuration, 300);
    EXPECT_EQ(getLeagueFightTime(conf), t) << "one record for the whole program";
}

// Every interval holds its first second and not its last boundary: 71999 is still sign-in and
// 72000 is layout. The bouts start at 75600, 75900, 76200 and 76500, and the day is idle again
// from 76800.
TEST(LeagueFightTime, PhaseAtTheBoundariesOfTheBattleDay) {
    const int B = 61200, S = 10800, L = 75600, R = 300;
    const struct {
        int second;
        eLFTimeLine phase;
    } cases[] = {
        {0, LF_TIME_IDLE},         {B - 1, LF_TIME_IDLE},         {B, LF_TIME_SIGN},
        {B + S - 1, LF_TIME_SIGN}, {B + S, LF_TIME_LAYOUT},       {L - 1, LF_TIME_LAYOUT},
        {L, LF_TIME_ALLEY},        {L + R, LF_TIME_TOWER},        {L + 2 * R, LF_TIME_STREET},
        {L + 3 * R, LF_TIME_HALL}, {L + 4 * R - 1, LF_TIME_HALL}, {L + 4 * R, LF_TIME_IDLE},
        {86399, LF_TIME_IDLE},
    };
    for (const auto& c : cases) {
        LFCommConf conf = fridayConf();
        EXPECT_EQ(getCurrLFStatus(conf, atSecond(5, c.second)), c.phase) << c.second;
    }
}

// The Friday boundaries are all multiples of 30 s, so the step lands on each of them. ASSERT ends
// the test at the first wrong second instead of printing thousands of failures.
TEST(LeagueFightTime, AnotherWeekdayIsIdleAllDay) {
    for (int weekday : {0, 1, 4, 6}) {
        for (int second = 0; second < 86400; second += 30) {
            LFCommConf conf = fridayConf();
            ASSERT_EQ(getCurrLFStatus(conf, atSecond(weekday, second)), LF_TIME_IDLE) << weekday << " " << second;
        }
    }
}

// Missing keys read as 0, which makes Sunday the battle day with a start at second 0. Sunday at
// 0:00 is therefore the telling case: it must be idle because an interval of length 0 holds no
// second, not even its own start.
TEST(LeagueFightTime, WithoutAnyKeyEveryIntervalIsEmpty) {
    LFCommConf conf;
    for (int weekday = 0; weekday < 7; ++weekday) {
        for (int second = 0; second < 86400; second += 60)
            ASSERT_EQ(getCurrLFStatus(conf, atSecond(weekday, second)), LF_TIME_IDLE) << weekday << " " << second;
    }
    const LeagueFightTime* t = getLeagueFightTime(conf);
    EXPECT_EQ(t->m_nWeekDay, 0);
    EXPECT_EQ(t->m_nBeginSecond, 0);
    EXPECT_EQ(t->m_nBoutDuration, 0);
    // The reads add the keys empty, as the configuration store's reads do.
    EXPECT_EQ(conf.size(), 6u);
    // The size is checked before this line because operator[] would itself add the key if the
    // refresh had not.
    EXPECT_EQ(conf["city_battle_result_duration"], "");
}

// The four bouts collapse onto 21:00, so layout still holds 20:59:59 and the next second is idle,
// with no bout phase in between.
TEST(LeagueFightTime, ABoutLengthOfZeroGoesFromLayoutStraightToIdle) {
    LFCommConf conf = fridayConf("0");
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 20, 59, 59)), LF_TIME_LAYOUT);
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 21, 0, 0)), LF_TIME_IDLE);
}

// The hour times 3600 doesn't fit in 32 bits, so the start must stop at 2147483647 instead of
// wrapping to a small or negative second. No second of the day reaches that start, hence idle even
// at 23:59:59.
TEST(LeagueFightTime, HugeConfiguredLengthsDoNotOverflow) {
    LFCommConf conf = fridayConf("2147483647");
    conf["city_battle_begin_time_hour"] = "2147483647";
    conf["city_battle_sign_duration"] = "2147483647";
    conf["city_battle_final_layout_duration"] = "2147483647";
    EXPECT_EQ(getLeagueFightTime(conf)->m_nBeginSecond, 2147483647);
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 23, 59, 59)), LF_TIME_IDLE);
    // With the start at 0 the sign-in alone covers the whole day. Its end plus the layout length
    // is past the 32-bit range, and a wrapped sum would lose the sign-in phase.
    conf["city_battle_begin_time_hour"] = "0";
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 23, 59, 59)), LF_TIME_SIGN);
}

// Values outside 0 to 6 must fall back to the Sunday text, and 7 is one of them. Battle names
// exist for 1 to 5 only; every other value gives the dash.
TEST(LFComm, WeekdayAndBattleNamesCoverEveryValue) {
    const struct {
        int value;
        const char* day;
        const char* battle;
    } rows[] = {
        {INT32_MIN, "周日", " - "}, {-1, "周日", " - "},   {0, "周日", " - "},         {1, "周一", "外围战"},
        {2, "周二", "巷内战"},      {3, "周三", "塔楼战"}, {4, "周四", "街道战"},      {5, "周五", "大厅战"},
        {6, "周六", " - "},         {7, "周日", " - "},    {INT32_MAX, "周日", " - "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(getChineseWeekName(row.value), row.day);
        EXPECT_EQ(getCityName(static_cast<eFightType>(row.value)), row.battle);
    }
}

// The forms over the calendar fields below read the record the last refresh left.
// B 61200, S 10800, L 75600, R 300 for fridayConf.
TEST(LeagueFightTime, ReportLeftTimeByLineFromTheLastRefresh) {
    const int B = 61200, S = 10800, L = 75600, R = 300;
    const struct {
        std::string bout; // the refreshed bout length
        int line;
        int second;
        int32_t left;
        const char* name;
    } rows[] = {
        {"300", 2, B + S, 300, "外围战"},
        {"300", 3, L, 300, "巷内战"},
        {"300", 4, L, 600, "塔楼战"},
        {"300", 5, L, 900, "街道战"},
        {"300", 6, L + 4 * R, 0, "大厅战"},
        {"300", 7, L, 0, ""},
        {"300", 1, L, 0, ""},
        {"300", 0, L, 0, ""},
        {"300", 2, B, S + R, "外围战"},
        {"300", 2, B + S + R + 1, -1, "外围战"},
        {"600", 2, B + S, 600, "外围战"},
        {"2147483647", 6, 0, INT32_MAX, "大厅战"},
        {"-2147483648", 6, 0, INT32_MIN, "大厅战"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.bout << " line " << row.line << " at " << row.second);
        LFCommConf conf = fridayConf(row.bout);
        // The record outlives each row, so every row must refresh it before asking. Without this
        // call a row would be measured with the bout length of the row before it.
        updateTimeFromConfig(conf);
        conf = fridayConf("1"); // not read: the left time does not refresh
        // Starts with a text so that lines without a battle prove they clear the name, rather than
        // leave it alone.
        std::string name = "old";
        // Any weekday: only the second of the day counts.
        EXPECT_EQ(getRequestPkReportLeftTime(static_cast<eLFTimeLine>(row.line), name, atSecond(2, row.second)),
                  row.left);
        EXPECT_EQ(name, row.name);
    }
}

// The hour has no leading zero and the minute always has two digits: 32700 is 9 h and 300 s, so
// "9:05". The star texts cover the values on both sides of 2 to 5, which are the only ones that
// earn stars.
TEST(LFComm, TimeOfDayTextAndStarsOfEachBattle) {
    EXPECT_EQ(lfTimeOfDayText(61200), "17:00");
    EXPECT_EQ(lfTimeOfDayText(72300), "20:05");
    EXPECT_EQ(lfTimeOfDayText(32700), "9:05");
    EXPECT_EQ(lfTimeOfDayText(36600), "10:10");
    EXPECT_EQ(lfTimeOfDayText(0), "0:00");
    const struct {
        int type;
        const char* stars;
    } rows[] = {{INT32_MIN, "+0"}, {0, "+0"}, {1, "+0"}, {2, "+2"},        {3, "+2"},
                {4, "+2"},         {5, "+5"}, {6, "+0"}, {INT32_MAX, "+0"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(getFPWinGetStar(static_cast<eFightType>(row.type)), row.stars);
    }
}

// On the battle day the text follows the phase and names the next change: 17:00, 20:00, 21:00,
// then 21:20 for the results, from 75600 + 4 * 300. Before that day it announces the coming
// battle, afterwards the rewards. Sunday counts as after a Friday battle although its tm_wday is
// 0. The extreme weekdays check that an out-of-range setting still gives a text.
TEST(LeagueFightTime, TopStatusOverTheWeek) {
    const char* const kEnd = "夺城战结束，镖局礼包领取奖励";
    const char* const kNext = "周五开启新一轮夺城战";
    const struct {
        const char* key; // a key changed from fridayConf, or null
        const char* value;
        tm now;
        const char* text;
    } rows[] = {
        {nullptr, nullptr, at(1, 12, 0, 0), kNext},
        {nullptr, nullptr, at(4, 23, 59, 59), kNext},
        {nullptr, nullptr, at(5, 0, 0, 0), "宣战阶段,17:00停止宣战"},
        {nullptr, nullptr, at(5, 16, 59, 59), "宣战阶段,17:00停止宣战"},
        {nullptr, nullptr, at(5, 17, 0, 0), "签到阶段,20:00开启外围战争夺"},
        {nullptr, nullptr, at(5, 20, 0, 0), "攻城布阵阶段,21:00开启夺城战"},
        {nullptr, nullptr, at(5, 21, 0, 0), "夺城战进行中,21:20查看结果"},
        {nullptr, nullptr, at(5, 21, 19, 59), "夺城战进行中,21:20查看结果"},
        {nullptr, nullptr, at(5, 21, 20, 0), kEnd},
        {nullptr, nullptr, at(6, 12, 0, 0), kEnd},
        {nullptr, nullptr, at(0, 12, 0, 0), kEnd},
        {"city_battle_begin_time_weekday", "0", at(1, 12, 0, 0), kEnd},
        {"city_battle_begin_time_weekday", "0", at(5, 18, 0, 0), kEnd},
        {"city_battle_begin_time_weekday", "0", at(6, 12, 0, 0), kEnd},
        {"city_battle_begin_time_weekday", "0", at(0, 12, 0, 0), "宣战阶段,17:00停止宣战"},
        {"city_battle_begin_time_weekday", "0", at(0, 18, 0, 0), "签到阶段,20:00开启外围战争夺"},
        {"city_battle_result_duration", "0", at(5, 20, 59, 59), "攻城布阵阶段,21:00开启夺城战"},
        {"city_battle_result_duration", "0", at(5, 21, 0, 0), kEnd},
        {"city_battle_begin_time_hour", "9", at(5, 8, 0, 0), "宣战阶段,9:00停止宣战"},
        {"city_battle_begin_time_minute", "5", at(5, 8, 0, 0), "宣战阶段,17:05停止宣战"},
        {"city_battle_begin_time_weekday", "-2147483648", at(3, 12, 0, 0), kEnd},
        {"city_battle_begin_time_weekday", "2147483647", at(3, 12, 0, 0), "周日开启新一轮夺城战"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (row.key ? row.key : "-") << " " << row.now.tm_wday << " " << lfSecondOfDay(row.now));
        LFCommConf conf = fridayConfWith(row.key, row.value);
        EXPECT_EQ(getLeagueFightMapTopStatus(conf, row.now), row.text);
    }
    // Two keys change together here, which a table row can't express. The start is 9:05, or 32700,
    // and three hours of sign-in end at 43500, so the second text must say 12:05.
    LFCommConf nineFive = fridayConf();
    nineFive["city_battle_begin_time_hour"] = "9";
    nineFive["city_battle_begin_time_minute"] = "5";
    EXPECT_EQ(getLeagueFightMapTopStatus(nineFive, at(5, 9, 4, 59)), "宣战阶段,9:05停止宣战");
    EXPECT_EQ(getLeagueFightMapTopStatus(nineFive, at(5, 9, 5, 0)), "签到阶段,12:05开启外围战争夺");
}

// The target is the end of sign-in, then the end of layout once that phase has begun. From Friday
// 21:20 the next end of sign-in is seven days less 1:20 away, hence 6 days 22:40. The huge sign-in
// puts its end 24857 days and 8:14:07 ahead; 24857 is 3551 whole weeks, so only 08:14:07 remains.
// The weekday -2147483648 is 5 modulo 7 and counts like Friday.
TEST(LeagueFightTime, CountDownToTheNextBattle) {
    const char* const kOuter = "距离 外围战 还有";
    const char* const kSiege = "距离 攻城战 还有";
    const struct {
        const char* key;
        const char* value;
        tm now;
        const char* title;
        const char* text;
    } rows[] = {
        {nullptr, nullptr, at(3, 12, 0, 0), kOuter, "2天08:00:00"},
        {nullptr, nullptr, at(5, 16, 0, 0), kOuter, "0天04:00:00"},
        {nullptr, nullptr, at(5, 19, 59, 59), kOuter, "0天00:00:01"},
        {nullptr, nullptr, at(5, 20, 0, 0), kSiege, "0天01:00:00"},
        {nullptr, nullptr, at(5, 20, 59, 59), kSiege, "0天00:00:01"},
        {nullptr, nullptr, at(5, 21, 0, 0), kSiege, "进行中"},
        {nullptr, nullptr, at(5, 21, 19, 59), kSiege, "进行中"},
        // Past this week's battle: next week's.
        {nullptr, nullptr, at(5, 21, 20, 0), kOuter, "6天22:40:00"},
        {nullptr, nullptr, at(6, 12, 0, 0), kOuter, "6天08:00:00"},
        {"city_battle_sign_duration", "2147483647", at(3, 12, 0, 0), kOuter, "0天08:14:07"},
        {"city_battle_begin_time_weekday", "-2147483648", at(3, 12, 0, 0), kOuter, "2天08:00:00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (row.key ? row.key : "-") << " " << row.now.tm_wday << " " << lfSecondOfDay(row.now));
        LFCommConf conf = fridayConfWith(row.key, row.value);
        // Both texts start filled, so a branch that forgets to set one of them shows up as "old".
        std::string title = "old", text = "old";
        getLeagueCurStatus(conf, row.now, title, text);
        EXPECT_EQ(title, row.title);
        EXPECT_EQ(text, row.text);
    }
}

// The count starts again with each bout: 1 s is left at L + 299 and 300 s at L + R. Outside the
// bouts the call must leave both outputs as they were, which the values 77 and "old" make visible.
TEST(LeagueFightTime, BoutCountDownOnlyDuringTheBouts) {
    const int L = 75600, R = 300;
    const struct {
        int second;
        int left; // 77: unchanged
        const char* text;
    } rows[] = {
        {L + 299, 1, "交战中，剩余1秒"},
        {L, 300, "交战中，剩余300秒"},
        {L + R, 300, "交战中，剩余300秒"},
        {L + 4 * R - 1, 1, "交战中，剩余1秒"},
        {L - 1, 77, "old"},
        {61200, 77, "old"},
        {0, 77, "old"},
        {L + 4 * R, 77, "old"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.second);
        LFCommConf conf = fridayConf();
        std::string text = "old";
        int left = 77;
        getLeagueCurStatus3(conf, atSecond(5, row.second), text, left);
        EXPECT_EQ(left, row.left);
        EXPECT_EQ(text, row.text);
    }
}

} // namespace
} // namespace tessel
