// The common utilities: replacement, nicknames cut by the recorder's widths
// (a single byte is fontSize / 2 + 1 wide, "…" fontSize + 1), big numbers, the
// calendar texts in a fixed time zone, count-downs, the league template's time,
// rounding, aptitudes and byte dumps.
#include "CommUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "GenMsg.h"
#include "fake_clock.h"

namespace tessel {
namespace {

TEST(CommUtil, Replacement) {
    // The inserted text is not searched again. Otherwise replacing "a" by "aa" would never end,
    // and neither would an empty search text, which is why that one changes nothing.
    EXPECT_EQ(replaceStr("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaceStr("a-b-c", "-", ""), "abc");
    EXPECT_EQ(replaceStr("abc", "", "x"), "abc");
    std::string text = "x.y.z";
    // This variant changes its argument in place, while replaceStr() returns the result.
    replaceString(text, ".", "..");
    EXPECT_EQ(text, "x..y..z");
    replaceString(text, "", "!");
    EXPECT_EQ(text, "x..y..z");

    text = "a-b-c";
    // One occurrence is replaced, the last, and the result says whether there was one. An empty
    // search text counts as not found.
    EXPECT_TRUE(replaceFromEnd(text, "-", "+"));
    EXPECT_EQ(text, "a-b+c");
    EXPECT_FALSE(replaceFromEnd(text, "#", "+"));
    EXPECT_FALSE(replaceFromEnd(text, "", "+"));
    EXPECT_EQ(text, "a-b+c");

    // Keys in descending order: b first, so the ${b} that a brings stays.
    text = "${a}";
    // Replacing b after a would give "x" here, so the order of the keys is part of the result.
    replaceStrWithMap(text, {{"a", "${b}"}, {"b", "x"}});
    EXPECT_EQ(text, "${b}");
    text = "${b}${a}";
    replaceStrWithMap(text, {{"a", "1"}, {"b", "2"}});
    EXPECT_EQ(text, "21");
    replaceStrWithMap(text, {});
    EXPECT_EQ(text, "21");
}

TEST(CommUtil, NicknamesFallBackWhenBlankAndAreCutToWidth) {
    // The control bytes followed by letters are written in octal on purpose. An octal escape ends
    // after three digits, while a hexadecimal one would swallow the b or c that follows.
    const struct {
        std::string name;
        unsigned width;
        std::string shown;
    } cases[] = {
        {" \t  \t", 200, "无名"},
        {"　 \r\n", 200, "无名"}, // full-width and line breaks count as blanks
        {"", 200, "无名"},
        {"张 三", 200, "张 三"},
        {"a\tb\nc", 200, "abc"},
        {"a\001b\033c\177d\037", 200, "abcd"},       // every control byte, DEL too
        {std::string("\x01\x7F \x1B"), 200, "无名"}, // controls and blanks alone
        {std::string("张\x08三"), 200, "张三"},
        {"abcdef", 66, "abcdef"}, // 6 x 11 fills the width exactly
        {"abcdef", 65, "abc…"},
        {"一二三四", 60, "一…"},                            // 21 each
        {std::string("ab\xB0"), 33, std::string("ab\xB0")}, // a lone lead byte at the end is one byte
        {std::string(20, 'a') + "\xB0", 40, "a…"},
    };
    // With font size 20 a byte is 11 wide and "…" is 21. "abcdef" at 65 becomes "abc…", which is
    // 33 + 21 = 54. A fourth letter would make exactly 65 and is not taken, so a shortened text
    // stays below the width while an uncut one may fill it. A lone lead byte must not make the
    // code read past the end of the text.
    for (const auto& c : cases)
        EXPECT_EQ(formatNickname(c.name, "无名", 20, c.width, true), c.shown) << c.name << " " << c.width;

    // The fallback is treated the same way.
    EXPECT_EQ(formatNickname(" ", "x\ty", 20, 200, false), "xy");
    std::string text = "abcdef";
    subTextBylimitWidth(text, 20, 65);
    EXPECT_EQ(text, "abc…");
    // An empty text stays empty even at width 0 and gets no ellipsis.
    text = "";
    subTextBylimitWidth(text, 20, 0);
    EXPECT_EQ(text, "");
}

TEST(CommUtil, NumbersRoundingAndAptitudes) {
    const struct {
        int n;
        const char* text;
    } numbers[] = {{-5, "-5"}, {0, "0"}, {99999, "99999"}, {100000, "10万"}, {123456, "12万"}, {INT_MAX, "214748万"},
                   {-99999, "-99999"}, {-100000, "-10万"}, {INT_MIN, "-214748万"}};
    // From 100000 on in either direction the number is divided by 10000 and truncated towards 0,
    // so 123456 shows 12. INT_MIN has no positive counterpart in int, so its sign can't simply be
    // flipped first.
    for (const auto& c : numbers)
        EXPECT_EQ(getNumberText(c.n), c.text) << c.n;

    EXPECT_EQ(num_round(2.5f), 3);
    // The results match adding 0.5 and cutting towards 0: -1.7 becomes -1.2 and then -1, not the
    // nearest whole number -2.
    EXPECT_EQ(num_round(-1.7f), -1);
    EXPECT_EQ(num_round(2.4f), 2);
    // Converting NaN or a float outside the range of int is undefined in C++, so these values have
    // to be caught before the cast.
    EXPECT_EQ(num_round(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(num_round(1e20f), INT_MAX);
    EXPECT_EQ(num_round(-1e20f), INT_MIN);

    // Grades from the server at the int32 ends: no frame below 1, none past INT32_MAX.
    const struct {
        int32_t grade, first;
        int frame;
    } grades[] = {{1, 0, 0},
                  {5, 0, 4},
                  {0, 0, -1},
                  {-3, 0, -1},
                  {INT32_MIN, 0, -1},
                  {INT32_MAX, 0, INT32_MAX - 1},
                  {INT32_MAX, 1, INT32_MAX},
                  {INT32_MAX, 2, -1},
                  {2, 5, 6},
                  {INT32_MIN, 5, -1},
                  {1, INT32_MIN, -1}};
    // The frame is first + grade - 1, so grade 2 from 5 gives 6. A grade below 1, a negative frame
    // or a sum past INT32_MAX gives -1, so callers must test for -1 before using it as a frame.
    for (const auto& g : grades)
        EXPECT_EQ(gradeFrame(g.grade, g.first), g.frame) << g.grade << " from " << g.first;
    const struct {
        int32_t base, offset;
        bool fits;
        int32_t sum;
    } ids[] = {{17, 300, true, 317},      {INT32_MAX - 300, 300, true, INT32_MAX}, {INT32_MAX - 299, 300, false, 7},
               {INT32_MIN, -1, false, 7}, {INT32_MIN, 1, true, INT32_MIN + 1},     {INT32_MAX, INT32_MIN, true, -1}};
    for (const auto& c : ids) {
        // The 7 must remain when the sum doesn't fit, as with INT32_MAX - 299 + 300, which is one
        // too many. The output is written on success only.
        int32_t out = 7;
        EXPECT_EQ(offsetId(c.base, c.offset, out), c.fits) << c.base << " + " << c.offset;
        EXPECT_EQ(out, c.sum) << c.base << " + " << c.offset;
    }

    // The four inputs are equal, so differences between the results come from the factor of each
    // attribute and not from the data.
    const STPetAttr in{100, 100, 100, 100};
    const struct {
        int level;
        bool full;
        STPetAttr out;
    } cases[] = {{0, true, {7, 5, 3, 3}}, {0, false, {4, 3, 1, 1}}, {10, true, {44, 33, 16, 16}}};
    for (const auto& c : cases) {
        STPetAttr out;
        ability2Attr(c.level, in, out, c.full);
        EXPECT_EQ(out.hp, c.out.hp) << c.level << c.full;
        EXPECT_EQ(out.attack, c.out.attack) << c.level << c.full;
        EXPECT_EQ(out.outerDefence, c.out.outerDefence) << c.level << c.full;
        EXPECT_EQ(out.innerDefence, c.out.innerDefence) << c.level << c.full;
    }
    // Server values that overflow even 64 bits saturate instead.
    STPetAttr huge{INT32_MAX, INT32_MAX, INT32_MIN, 1}, out;
    // The attributes fill in the order hp, attack, outer defence, inner defence. The negative
    // outer defence has to stop at the lower limit, so the clamp must work in both directions.
    ability2Attr(INT32_MAX, huge, out, true);
    EXPECT_EQ(out.hp, INT_MAX);
    EXPECT_EQ(out.outerDefence, INT_MIN);
}

TEST(CommUtil, ByteDumps) {
    const unsigned char bytes[] = {0x0A, 0xFF};
    // Each byte gives two lowercase hex digits and then the separator, the last byte included. The
    // final argument is the number of bytes per line, and 0 means no line breaks.
    EXPECT_EQ(bin2str(bytes, 2, " ", 1), "0a \nff \n");
    EXPECT_EQ(bin2str(bytes, 2, ":", 0), "0a:ff:");
    EXPECT_EQ(bin2str(bytes, 2, "", 2), "0aff\n");
    // A null pointer gives an empty text even with a length of 2, so it is checked before any byte
    // is read.
    EXPECT_EQ(bin2str(nullptr, 2, " ", 1), "");
    EXPECT_EQ(bin2str(bytes, 0, " ", 1), "");
    EXPECT_EQ(bin2str(std::string("\x01\xAB", 2), "-", 0), "01-ab-");
}

// Fixture for the calendar texts. They are built from local time fields, so without a fixed zone
// the results would depend on the machine.
class CommUtilTime : public ::testing::Test {
protected:
    static std::string ago(long t, int32_t now) {
        // If the function left its output unwritten, "unset" would show up in the comparison.
        std::string out = "unset";
        msgTimeToStr(t, now, out);
        return out;
    }

    lumora_test::FixedTimeZone zone{"UTC"};
};

// 2024-03-05 12:10:00 UTC.
const int32_t kNoon = 1709640600;

TEST_F(CommUtilTime, MessageAgesFollowTheClockFields) {
    const struct {
        long t;
        int32_t now;
        const char* text;
    } cases[] = {
        {kNoon - 5400, kNoon, "2小时前"},               // 10:40 to 12:10
        {kNoon + 2400 - 5400, kNoon + 2400, "1小时前"}, // 11:20 to 12:50
        {kNoon + 10, kNoon, "刚刚"},                    // ahead of now
        {kNoon + 30, kNoon + 50, "刚刚"},               // the same minute
        {kNoon - 300, kNoon, "5分钟前"},
        {kNoon - 3 * 86400, kNoon, "3天前"},
        {kNoon - 40 * 86400, kNoon, "一个月前"},
        {kNoon - 5 * 86400, kNoon, "5天前"},  // 29 February to 5 March
        {1704067199, 1704067200, "一个月前"}, // 2023-12-31 23:59:59 to the new year
    };
    // The first two rows are both 5400 seconds old. From 10:40 to 12:10 the hour field rises by 2,
    // but from 11:20 to 12:50 by 1, and the text follows the field. A message from the future
    // counts as just now.
    for (const auto& c : cases)
        EXPECT_EQ(ago(c.t, c.now), c.text) << c.t << " " << c.now;
}

TEST_F(CommUtilTime, DaysAtUtcPlus8AndLocalCalendarFields) {
    EXPECT_TRUE(sameDayAtZone8(1, 57599));
    // Midnight at UTC+8 is 16:00 UTC, which is second 57600, so the day changes there. Adding the
    // 8 hours near INT32_MAX needs more than 32 bits.
    EXPECT_FALSE(sameDayAtZone8(57599, 57600));
    EXPECT_TRUE(sameDayAtZone8(INT32_MAX, INT32_MAX - 1)); // no wrap near the limit
    // The first moment is 00:10:01 on the same day, the second 23:10 on the day before.
    EXPECT_TRUE(isTheSameDay(kNoon, kNoon - 12 * 3600 + 1));
    EXPECT_FALSE(isTheSameDay(kNoon, kNoon - 13 * 3600));

    // The fields come back ready to show, with the full year and months from 1. A standard tm
    // counts years from 1900 and months from 0, so this one must not go to tm2str(), and a fresh
    // one is made below for that.
    tm fields = timeToStr(kNoon);
    EXPECT_EQ(fields.tm_year, 2024);
    EXPECT_EQ(fields.tm_mon, 3);
    EXPECT_EQ(fields.tm_mday, 5);
    EXPECT_EQ(fields.tm_hour, 12);
    time_t raw = kNoon;
    tm local{};
    localtime_r(&raw, &local);
    EXPECT_EQ(tm2str(local, "%Y-%m-%d %H:%M"), "2024-03-05 12:10");
    EXPECT_EQ(tm2str(local, std::string(300, 'x')), ""); // longer than 254 characters

    // From 12:10 to the midnight that begins the day after t's day.
    EXPECT_EQ(getLeftTime(1, kNoon, kNoon), 86400 - (12 * 3600 + 600));
    EXPECT_EQ(getLeftTime(0, kNoon, kNoon - 100), 100 - (12 * 3600 + 600));
}

TEST_F(CommUtilTime, CountDownsKeepBoundariesOnTheLargerUnit) {
    const struct {
        int end, now;
        const char* text;
        bool finished;
    } cases[] = {
        {100, 40, "00:60", false},     {90061, 0, "1天 01:01:01", false},
        {3600, 0, "60:00", false},     {86400, 0, "24:00:00", false},
        {61, 0, "01:01", false},       {9, 0, "00:09", false},
        {36000, 0, "10:00:00", false}, {0, 10, "00:00", true},
        {10, 10, "00:00", true},       {INT32_MAX, INT32_MIN + 1, "49710天 06:28:14", false},
    };
    // A larger unit appears only once it is exceeded: 60 seconds show as 00:60 and 61 as 01:01.
    // The last row spans 4294967294 seconds, so the difference has to be taken in 64 bits.
    for (const auto& c : cases) {
        // The flag starts as the opposite of the expected value, so a call that doesn't write it
        // fails.
        bool finished = !c.finished;
        EXPECT_EQ(countDownText(c.end, c.now, finished), c.text) << c.end << " " << c.now;
        EXPECT_EQ(finished, c.finished) << c.end << " " << c.now;
    }
}

TEST_F(CommUtilTime, LeagueTemplatesShowTheirTimeRelativeToNow) {
    std::string out;
    const std::map<std::string, std::string> params = {{"t", std::to_string(kNoon - 5400)}, {"vnm", "张三"}};
    // The time is passed in as text, 5400 seconds before the given now, and becomes "2小时前" by the
    // same clock-field rule as above.
    EXPECT_EQ(GenLeagueMsg({}, params, "${vnm}于${t}捐献", out, kNoon), 0);
    EXPECT_EQ(out, "『张三』于2小时前捐献");
    // The plain templates leave the number as it is.
    EXPECT_EQ(GenMsg({}, params, "${t}", out), 0);
    EXPECT_EQ(out, std::to_string(kNoon - 5400));
    // A placeholder without a parameter gives -1, but the others are still filled in and the
    // unknown one stays readable in the output.
    EXPECT_EQ(GenLeagueMsg({}, params, "${t}${x}", out, kNoon), -1);
    EXPECT_EQ(out, "2小时前${x}");
}

} // namespace
} // namespace tessel
