// The city-battle clock over calendar fields built by the test (no time zone is
// read here): the time line's initial values and its refresh from the
// configuration texts, and the phase at the boundaries of the battle day.
#include <gtest/gtest.h>

#include <climits>

#include "LFComm.h"

namespace tessel {
namespace {

// The other calendar fields stay zero, so the phase is tested on the weekday and the time of day
// alone.
tm at(int weekday, int hour, int minute, int second) {
    tm fields{};
    fields.tm_wday = weekday;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return fields;
}

// Splits a second of the day into clock fields: 61199 becomes 16:59:59 and 75600 becomes 21:00:00.
// It is meant for 0 to 86399, as the hour isn't wrapped.
tm atSecond(int weekday, int secondOfDay) {
    return at(weekday, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
}

// Friday 17:00, sign-in 3 h, layout 1 h, bouts of 5 min: B 61200, B + S 72000, L 75600.
LFCommConf fridayConf(const std::string& bout = "300") {
    // The map is returned by value, so a test can change its copy without touching another test's
    // configuration.
    return {
        {"city_battle_begin_time_weekday", "5"},       {"city_battle_begin_time_hour", "17"},
        {"city_battle_begin_time_minute", "0"},        {"city_battle_sign_duration", "10800"},
        {"city_battle_final_layout_duration", "3600"}, {"city_battle_result_duration", bout},
    };
}

TEST(LeagueFightTime, StartsAtFridaySeventeenUntilTheFirstRefresh) {
    // A record of its own is built here, because the shared one may already have been refreshed by
    // another test.
    const LeagueFightTime initial;
    EXPECT_EQ(initial.m_nWeekDay, 5);
    EXPECT_EQ(initial.m_nBeginSecond, 61200);
    EXPECT_EQ(initial.m_nSignDuration, 10800);
    EXPECT_EQ(initial.m_nLayoutDuration, 3600);
    EXPECT_EQ(initial.m_nBoutDuration, 300);
}

TEST(LeagueFightTime, RefreshReadsEveryKeyAndBadTextsGiveZero) {
    LFCommConf conf = fridayConf();
    // Leading blanks are skipped, so this still reads as 30, while "abc" below has no digits and
    // gives 0.
    conf["city_battle_begin_time_minute"] = " 30";
    conf["city_battle_sign_duration"] = "abc";
    const LeagueFightTime* t = getLeagueFightTime(conf);
    EXPECT_EQ(t->m_nWeekDay, 5);
    EXPECT_EQ(t->m_nBeginSecond, 17 * 3600 + 30 * 60);
    EXPECT_EQ(t->m_nSignDuration, 0);
    EXPECT_EQ(t->m_nLayoutDuration, 3600);
    EXPECT_EQ(t->m_nBoutDuration, 300);
    // Equal pointers mean that a later refresh also changes what an earlier caller holds.
    EXPECT_EQ(getLeagueFightTime(conf), t) << "one record for the whole program";
}

// Each phase includes its first second and excludes its last boundary. The alley battle starts at
// 75600, the next at 75900, and 76800, after four bouts, is idle again.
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

// The sample holds both neighbours of Friday and both ends of the week. ASSERT stops at the first
// wrong second instead of reporting thousands.
TEST(LeagueFightTime, AnotherWeekdayIsIdleAllDay) {
    for (int weekday : {0, 1, 4, 6}) {
        for (int second = 0; second < 86400; second += 30) {
            LFCommConf conf = fridayConf();
            ASSERT_EQ(getCurrLFStatus(conf, atSecond(weekday, second)), LF_TIME_IDLE) << weekday << " " << second;
        }
    }
}

// Missing keys read as zero, so weekday 0 does match the configured day and the battle would begin
// at midnight. It is still idle there because each phase ends at the second where it starts.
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
    EXPECT_EQ(conf["city_battle_result_duration"], "");
}

// With bouts of 0 seconds the four battles start and end at 75600, so the second after the layout
// belongs to none of them.
TEST(LeagueFightTime, ABoutLengthOfZeroGoesFromLayoutStraightToIdle) {
    LFCommConf conf = fridayConf("0");
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 20, 59, 59)), LF_TIME_LAYOUT);
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 21, 0, 0)), LF_TIME_IDLE);
}

// The begin hour times 3600 doesn't fit in 32 bits, and the begin second is expected to stop at
// the largest value. With hour 0 the sign-in runs from midnight to far beyond the day, so 23:59:59
// falls inside it.
TEST(LeagueFightTime, HugeConfiguredLengthsDoNotOverflow) {
    LFCommConf conf = fridayConf("2147483647");
    conf["city_battle_begin_time_hour"] = "2147483647";
    conf["city_battle_sign_duration"] = "2147483647";
    conf["city_battle_final_layout_duration"] = "2147483647";
    EXPECT_EQ(getLeagueFightTime(conf)->m_nBeginSecond, 2147483647);
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 23, 59, 59)), LF_TIME_IDLE);
    conf["city_battle_begin_time_hour"] = "0";
    EXPECT_EQ(getCurrLFStatus(conf, at(5, 23, 59, 59)), LF_TIME_SIGN);
}

// The two tables end at different values: 6 is a weekday but no battle. A number outside 1 to 6
// reads as Sunday, and one outside 1 to 5 gives the dash, up to both 32-bit limits.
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

} // namespace
} // namespace tessel
