// The weekly city-battle clock: the time line read from the key-value game
// configuration and the phase of the week's battle at a moment. The time line
// is one static record for the whole program, refreshed by every read; the
// phase is computed from the calendar fields the caller takes of server now
// (timeToStr, device time zone), so this file needs neither the player model
// nor the screens and builds below both. Main thread only; nothing is locked.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace tessel {

// The week's battle: weekday (0 = Sunday), the second of the day sign-in opens,
// and the sign-in, layout and bout lengths in seconds. The initial values serve
// until the first refresh.
struct LeagueFightTime {
    int32_t m_nWeekDay = 5;
    int32_t m_nBeginSecond = 61200;
    int32_t m_nSignDuration = 10800;
    int32_t m_nLayoutDuration = 3600;
    int32_t m_nBoutDuration = 300;
};

// Phases of the battle day; a boundary second belongs to the later phase.
enum eLFTimeLine {
    LF_TIME_IDLE = 0,   // any other weekday, before sign-in or after the last bout
    LF_TIME_SIGN = 1,   // [B, B + S)
    LF_TIME_LAYOUT = 2, // [B + S, L), L = B + S + layout; the outer battle is its first bout length
    LF_TIME_ALLEY = 3,  // [L, L + R)
    LF_TIME_TOWER = 4,  // [L + R, L + 2R)
    LF_TIME_STREET = 5, // [L + 2R, L + 3R)
    LF_TIME_HALL = 6,   // [L + 3R, L + 4R)
};

// The five battles of a city; battle k + 1 is fought in phase k + 1 (the outer one in phase 2).
// Any int32 is a value of the type: the server and the configuration name battles by number.
enum eFightType : int32_t {
    FIGHT_TYPE_OUTER = 1,
    FIGHT_TYPE_ALLEY = 2,
    FIGHT_TYPE_TOWER = 3,
    FIGHT_TYPE_STREET = 4,
    FIGHT_TYPE_HALL = 5,
};

// The key-value game configuration (TConfData.commConf). A key read and absent is
// added with an empty value, as the configuration store's reads do.
using LFCommConf = std::map<std::string, std::string>;

// Refreshes the five fields from the configuration; a key missing, empty or not
// starting with a decimal number gives 0 for its field.
void updateTimeFromConfig(LFCommConf& commConf);
// Refreshes, then the static record (never null; not to be freed).
LeagueFightTime* getLeagueFightTime(LFCommConf& commConf);
// Hour x 3600 + minute x 60 + second of calendar fields.
int32_t lfSecondOfDay(const tm& fields);
// Refreshes, then the phase at the calendar fields of now.
eLFTimeLine getCurrLFStatus(LFCommConf& commConf, const tm& now);
// The static record as the last refresh left it, not refreshed (never null).
LeagueFightTime* lastLeagueFightTime();

// The weekday's name for 0 = Sunday: 1 to 6 "周一" to "周六", any other "周日".
std::string getChineseWeekName(int day);
// The battle's name: 1 "外围战" to 5 "大厅战"; any other " - ".
std::string getCityName(eFightType type);

// The running game's forms (LFCommGame.cpp, built with the city-battle screens):
// the configuration of the running game's player model and its server now in
// the device's time zone. Without a running game the record stays as it was and
// the phase is LF_TIME_IDLE.
LeagueFightTime* getLeagueFightTime();
eLFTimeLine getCurrLFStatus();

} // namespace tessel
