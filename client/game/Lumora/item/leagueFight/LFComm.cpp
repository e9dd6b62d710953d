// The city-battle time line and its phases.
#include "LFComm.h"

#include <algorithm>

#include "TextUtil.h"
#include "data/ORVLDef.h"

namespace tessel {

namespace {

// The single record behind getLeagueFightTime and lastLeagueFightTime: a pointer kept by a caller
// shows the new values after each later refresh.
LeagueFightTime s_leagueFightTime;

int32_t confNumber(LFCommConf& commConf, const char* key) {
    return TextUtil::strToInt(commConf[key]);
}

} // namespace

void updateTimeFromConfig(LFCommConf& commConf) {
    LeagueFightTime& t = s_leagueFightTime;
    t.m_nWeekDay = confNumber(commConf, ORVLDef::CITY_BATTLE_BEGIN_TIME_WEEKDAY);
    // Configured texts are outside input: the sum is taken in 64 bits and clamped.
    const int64_t begin = static_cast<int64_t>(confNumber(commConf, ORVLDef::CITY_BATTLE_BEGIN_TIME_HOUR)) * 3600 +
                          static_cast<int64_t>(confNumber(commConf, ORVLDef::CITY_BATTLE_BEGIN_TIME_MINUTE)) * 60;
    // Hour 17 and minute 0 give 61200. An absurd hour is cut to INT32_MAX, a start that no second
    // of the day reaches, so the phase stays idle.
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
    // The whole time line lies within one calendar day: bouts configured past midnight are cut off
    // there, because the weekday no longer matches.
    if (now.tm_wday != t.m_nWeekDay)
        return LF_TIME_IDLE;
    // The boundaries in 64 bits: configured lengths cannot overflow them.
    const int64_t second = lfSecondOfDay(now);
    const int64_t begin = t.m_nBeginSecond;
    // With the record's initial values sign-in opens at 61200 (17:00), layout at 72000 (20:00) and
    // the first bout at 75600 (21:00); the last bout ends at 76800 (21:20).
    const int64_t layout = begin + t.m_nSignDuration;
    const int64_t fight = layout + t.m_nLayoutDuration;
    const int64_t bout = t.m_nBoutDuration;
    if (second < begin)
        return LF_TIME_IDLE;
    if (second < layout)
        return LF_TIME_SIGN;
    if (second < fight)
        return LF_TIME_LAYOUT;
    static const eLFTimeLine kBouts[] = {LF_TIME_ALLEY, LF_TIME_TOWER, LF_TIME_STREET, LF_TIME_HALL};
    // The first end still ahead names the bout: with fight 75600 and bout 300, second 75900 fails
    // k = 0 and passes k = 1, the tower. A bout length of 0 matches none and gives idle.
    for (int64_t k = 0; k < 4; ++k) {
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

} // namespace tessel
