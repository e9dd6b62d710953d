// The city-battle time line and its phases.
#include "LFComm.h"

#include <algorithm>
#include <cstdio>

#include "TextUtil.h"
#include "data/ORVLDef.h"

namespace tessel {

namespace {

// getLeagueFightTime and lastLeagueFightTime both hand out this object, so a refresh also changes
// what earlier pointers show.
LeagueFightTime s_leagueFightTime;

// operator[] adds an absent key with an empty text, which is why the configuration is taken by
// non-const reference.
int32_t confNumber(LFCommConf& commConf, const char* key) {
    return TextUtil::strToInt(commConf[key]);
}

int32_t lfClamp32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The week's boundaries of the record in 64 bits: B, B + S, L and the bout length.
struct LFBounds {
    int64_t begin, layout, fight, bout;
};

// With the record's initial values begin is 61200 (17:00), layout 72000 (20:00), fight 75600
// (21:00) and bout 300, so the last bout ends at 76800 (21:20).
LFBounds lfBounds(const LeagueFightTime& t) {
    const int64_t begin = t.m_nBeginSecond;
    const int64_t layout = begin + t.m_nSignDuration;
    return {begin, layout, layout + t.m_nLayoutDuration, t.m_nBoutDuration};
}

// A non-negative remainder, so a configured weekday or length out of range still
// gives a count-down within the week.
int64_t lfModulo(int64_t value, int64_t by) {
    // The % operator keeps the dividend's sign: -43200 by 604800 stays -43200 and is lifted to
    // 561600. The divisor must be positive.
    const int64_t r = value % by;
    return r < 0 ? r + by : r;
}

// Hours are not wrapped at 24; getLeagueCurStatus passes a remainder of less than a day, so 43200
// reads 12:00:00.
std::string lfClockText(int64_t seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace

void updateTimeFromConfig(LFCommConf& commConf) {
    LeagueFightTime& t = s_leagueFightTime;
    t.m_nWeekDay = confNumber(commConf, ORVLDef::CITY_BATTLE_BEGIN_TIME_WEEKDAY);
    // Configured texts are outside input: the sum is taken in 64 bits and clamped.
    const int64_t begin = static_cast<int64_t>(confNumber(commConf, ORVLDef::CITY_BATTLE_BEGIN_TIME_HOUR)) * 3600 +
                          static_cast<int64_t>(confNumber(commConf, ORVLDef::CITY_BATTLE_BEGIN_TIME_MINUTE)) * 60;
    t.m_nBeginSecond = static_cast<int32_t>(std::clamp<int64_t>(begin, INT32_MIN, INT32_MAX));
    t.m_nSignDuration = confNumber(commConf, ORVLDef::CITY_BATTLE_SIGN_DURATION);
    t.m_nLayoutDuration = confNumber(commConf, ORVLDef::CITY_BATTLE_FINAL_LAYOUT_DURATION);
    t.m_nBoutDuration = confNumber(commConf, ORVLDef::CITY_BATTLE_RESULT_DURATION);
}

LeagueFightTime* getLeagueFightTime(LFCommConf& commConf) {
    updateTimeFromConfig(commConf);
    return &s_leagueFightTime;
}

int32_t lfSecondOfDay(const tm& fields) {
    return fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
}

eLFTimeLine getCurrLFStatus(LFCommConf& commConf, const tm& now) {
    const LeagueFightTime& t = *getLeagueFightTime(commConf);
    if (now.tm_wday != t.m_nWeekDay)
        return LF_TIME_IDLE;
    // The boundaries in 64 bits: configured lengths cannot overflow them.
    const int64_t second = lfSecondOfDay(now);
    const LFBounds b = lfBounds(t);
    const int64_t begin = b.begin, layout = b.layout, fight = b.fight, bout = b.bout;
    if (second < begin)
        return LF_TIME_IDLE;
    if (second < layout)
        return LF_TIME_SIGN;
    if (second < fight)
        return LF_TIME_LAYOUT;
    static const eLFTimeLine kBouts[] = {LF_TIME_ALLEY, LF_TIME_TOWER, LF_TIME_STREET, LF_TIME_HALL};
    for (int64_t k = 0; k < 4; ++k) {
        // The bouts are tested in rising order, so the upper end is enough: at 75900, with fight
        // 75600 and bout 300, k = 0 fails and k = 1 gives LF_TIME_TOWER. A bout length of 0 or
        // less matches none.
        if (second < fight + (k + 1) * bout)
            return kBouts[k];
    }
    return LF_TIME_IDLE;
}

LeagueFightTime* lastLeagueFightTime() {
    return &s_leagueFightTime;
}

std::string getChineseWeekName(int day) {
    static const char* const kDays[] = {"周一", "周二", "周三", "周四", "周五", "周六"};
    return day >= 1 && day <= 6 ? kDays[day - 1] : "周日";
}

std::string getCityName(eFightType type) {
    static const char* const kNames[] = {"外围战", "巷内战", "塔楼战", "街道战", "大厅战"};
    const int n = static_cast<int>(type);
    return n >= 1 && n <= 5 ? kNames[n - 1] : " - ";
}

int32_t getRequestPkReportLeftTime(eLFTimeLine line, std::string& fightName, const tm& now) {
    fightName.clear();
    const LFBounds b = lfBounds(*lastLeagueFightTime());
    const int64_t second = lfSecondOfDay(now);
    const int n = static_cast<int>(line);
    if (n == LF_TIME_LAYOUT) {
        fightName = getCityName(FIGHT_TYPE_OUTER);
        // The outer battle lasts one bout length from the end of sign-in: with layout 72000 and
        // bout 300, 300 seconds are left at 20:00:00.
        return lfClamp32(b.layout + b.bout - second);
    }
    if (n >= LF_TIME_ALLEY && n <= LF_TIME_HALL) {
        fightName = getCityName(static_cast<eFightType>(n - 1));
        // Phase n is bout n - 2, counted from 1, and battle n - 1. For LF_TIME_STREET (5) the bout
        // ends at 75600 + 3 x 300 = 76500, so at 76000 the result is 500.
        return lfClamp32(b.fight + (n - 2) * b.bout - second);
    }
    return 0;
}

std::string lfTimeOfDayText(int64_t secondOfDay) {
    const int64_t rest = secondOfDay % 3600;
    // A rest under 600 seconds is a minute below ten and needs the leading zero: 61500 gives
    // 17:05.
    return std::to_string(secondOfDay / 3600) + ":" + (rest < 600 ? "0" : "") + std::to_string(rest / 60);
}

std::string getFPWinGetStar(eFightType type) {
    switch (static_cast<int>(type)) {
    case FIGHT_TYPE_ALLEY:
    case FIGHT_TYPE_TOWER:
    case FIGHT_TYPE_STREET:
        return "+2";
    case FIGHT_TYPE_HALL:
        return "+5";
    default:
        return "+0";
    }
}

std::string getLeagueFightMapTopStatus(LFCommConf& commConf, const tm& now) {
    const LeagueFightTime& t = *getLeagueFightTime(commConf);
    const int day = now.tm_wday;
    std::string text;
    // Sunday is 0, so it shares the last branch with the days after the battle, unless the battle
    // itself is set to day 0, which the second test catches.
    if (day >= 1 && day < t.m_nWeekDay) {
        text = getChineseWeekName(t.m_nWeekDay) + "开启新一轮夺城战";
    } else if (day == t.m_nWeekDay) {
        const LFBounds b = lfBounds(t);
        const eLFTimeLine phase = getCurrLFStatus(commConf, now);
        // LF_TIME_IDLE covers both ends of the battle day; the begin second tells the wait before
        // sign-in from the finished battle.
        if (phase == LF_TIME_IDLE && lfSecondOfDay(now) < b.begin)
            text = "宣战阶段," + lfTimeOfDayText(b.begin) + "停止宣战";
        else if (phase == LF_TIME_IDLE)
            text = "夺城战结束，镖局礼包领取奖励";
        else if (phase == LF_TIME_SIGN)
            text = "签到阶段," + lfTimeOfDayText(b.layout) + "开启外围战争夺";
        else if (phase == LF_TIME_LAYOUT)
            text = "攻城布阵阶段," + lfTimeOfDayText(b.fight) + "开启夺城战";
        else
            text = "夺城战进行中," + lfTimeOfDayText(b.fight + 4 * b.bout) + "查看结果";
    } else {
        text = "夺城战结束，镖局礼包领取奖励";
    }
    return text;
}

void getLeagueCurStatus(LFCommConf& commConf, const tm& now, std::string& title, std::string& value) {
    // This call must come first: it refreshes the record that lastLeagueFightTime then returns as
    // it stands.
    const eLFTimeLine phase = getCurrLFStatus(commConf, now);
    const LeagueFightTime& t = *lastLeagueFightTime();
    const LFBounds b = lfBounds(t);
    const int64_t kWeek = 604800, kDay = 86400;
    const int64_t nowInWeek = static_cast<int64_t>(now.tm_wday) * kDay + lfSecondOfDay(now);
    const int64_t battleInWeek = static_cast<int64_t>(t.m_nWeekDay) * kDay + b.begin;
    if (phase == LF_TIME_IDLE || phase == LF_TIME_SIGN) {
        title = "距离 外围战 还有";
        // Counts to the end of sign-in. For day 5, begin 61200 and sign-in 10800 the target is
        // 504000 in the week; Saturday 08:00 is 547200, and the difference of -43200 wraps to
        // 561600, shown as 6天12:00:00.
        const int64_t left = lfModulo(battleInWeek + t.m_nSignDuration - nowInWeek, kWeek);
        value = std::to_string(left / kDay) + "天" + lfClockText(left % kDay);
    } else if (phase == LF_TIME_LAYOUT) {
        title = "距离 攻城战 还有";
        // Whole days are dropped to agree with the fixed 0天 below. At 73000 with fight at 75600,
        // the 2600 seconds left show as 00:43:20.
        const int64_t left = lfModulo(battleInWeek + (b.fight - b.begin) - nowInWeek, kWeek) % kDay;
        value = "0天" + lfClockText(left);
    } else {
        title = "距离 攻城战 还有";
        value = "进行中";
    }
}

void getLeagueCurStatus3(LFCommConf& commConf, const tm& now, std::string& text, int& left) {
    const eLFTimeLine phase = getCurrLFStatus(commConf, now);
    if (phase < LF_TIME_ALLEY || phase > LF_TIME_HALL)
        return;
    const LFBounds b = lfBounds(*lastLeagueFightTime());
    // The product reaches the end of the running bout: in LF_TIME_TOWER (4) at 76000, 75600 + 2 x
    // 300 - 76000 leaves 200.
    left = lfClamp32(b.fight + (phase - 2) * b.bout - lfSecondOfDay(now));
    text = "交战中，剩余" + std::to_string(left) + "秒";
}

TFightPoints::TFightPoints()
    : m_vFightTypes{FIGHT_TYPE_OUTER, FIGHT_TYPE_ALLEY, FIGHT_TYPE_TOWER, FIGHT_TYPE_STREET, FIGHT_TYPE_HALL} {}

const TFightPoints& getFightPoints() {
    static const TFightPoints points;
    return points;
}

} // namespace tessel
