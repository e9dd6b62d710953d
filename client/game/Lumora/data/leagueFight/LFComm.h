// The weekly city-battle clock: the time line read from the key-value game
// configuration, the phase of the week's battle at a moment, and the texts the
// city-battle screens show for them. The time line is one static record for the
// whole program, refreshed by every read; LFComm.cpp computes from the
// configuration and the calendar fields the caller takes of server now
// (timeToStr, device time zone), so it needs neither the player model nor the
// screens and builds below both. LFCommGame.h, built with the city-battle
// screens, gives the forms that read the running game and the look-ups of its
// records. Main thread only; nothing is locked.
#pragma once

#include <cstdint>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "ConfDefs.h"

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

// The five battles of a city, valued as the shared battle constants; battle k is fought
// in phase k + 1 (the outer one during the first bout length of phase 2).
// Any int32 is a value of the type: the server and the configuration name battles by number.
enum eFightType : int32_t {
    FIGHT_TYPE_OUTER = ORVL::CITY_BATTLE_SCENE_WWZ,
    FIGHT_TYPE_ALLEY = ORVL::CITY_BATTLE_SCENE_XNZ,
    FIGHT_TYPE_TOWER = ORVL::CITY_BATTLE_SCENE_TLZ,
    FIGHT_TYPE_STREET = ORVL::CITY_BATTLE_SCENE_JDZ,
    FIGHT_TYPE_HALL = ORVL::CITY_BATTLE_SCENE_DTZ,
};

// The five battles of a city in the order the strategy screen shows their
// markers. One list for the whole program: nothing changes it once built.
struct TFightPoints {
    TFightPoints();
    std::vector<eFightType> m_vFightTypes;
};
// The shared list (built on first use).
const TFightPoints& getFightPoints();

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

// The forms over the calendar fields of now (timeToStr of server now, device time
// zone). Sums of the time line are taken in 64 bits; results are clamped to int32.

// Seconds from now until the report of the battle fought in that phase can be
// fetched (negative once it can; lines 2 to 6), its name in fightName; any other
// line 0 and an empty name. Reads the record as the last refresh left it.
int32_t getRequestPkReportLeftTime(eLFTimeLine line, std::string& fightName, const tm& now);
// A second of the day as "17:00": the hours plain, the minutes in two digits.
std::string lfTimeOfDayText(int64_t secondOfDay);
// The stars winning the battle earns: "+0", "+2" for 2 to 4, "+5" for 5; any other "+0".
std::string getFPWinGetStar(eFightType type);
// Refreshes, then the one-line status of the week.
std::string getLeagueFightMapTopStatus(LFCommConf& commConf, const tm& now);
// Refreshes, then the count-down to the next battle: its title and "D天HH:MM:SS",
// or "进行中" during the bouts.
void getLeagueCurStatus(LFCommConf& commConf, const tm& now, std::string& title, std::string& value);
// Refreshes; during a bout the seconds left in it go to left and the text reads
// "交战中，剩余N秒"; in phases 0 to 2 neither changes.
void getLeagueCurStatus3(LFCommConf& commConf, const tm& now, std::string& text, int& left);

} // namespace tessel
