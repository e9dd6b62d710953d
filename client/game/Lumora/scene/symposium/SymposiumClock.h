// The tournament clock: which tournament is current (its number), when a
// tournament starts and which phase the current one is in, all computed on the
// client from the server time and seven keys of the key-value configuration;
// the server is never asked for the phase. Also the stage, display status and
// phase enumerations that the tournament's screens share.
//
// The pure functions take now and the keys as values; the readers take them from
// the running game (the scene host's player model and configuration). Every sum
// and product is made in 64 bits and narrowed with clamping where an int32 comes
// out, so no configured value overflows. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// The stages of one tournament. Stages 0 to 4 are fought in the first phase,
// 5 to 7 (four zones) in the second, 8 to 10 in the third. The champion (10)
// has no match list of its own: it is shown from the final's.
enum SymposiumStage : int32_t {
    SYMPOSIUM_STAGE_PRE = 0,
    SYMPOSIUM_STAGE_512 = 1,
    SYMPOSIUM_STAGE_256 = 2,
    SYMPOSIUM_STAGE_128 = 3,
    SYMPOSIUM_STAGE_64 = 4,
    SYMPOSIUM_STAGE_32 = 5,
    SYMPOSIUM_STAGE_16 = 6,
    SYMPOSIUM_STAGE_8 = 7,
    SYMPOSIUM_STAGE_4 = 8,
    SYMPOSIUM_STAGE_2 = 9,
    SYMPOSIUM_STAGE_1 = 10,
};

// The stage's part of a cache file name: "pre", "512", "256", "128", "64",
// "32", "16", "8", "4", "2", "1"; empty for a value outside the stages.
const char* symposiumStageFilePart(int32_t stage);

// What the main window shows for a stage; the scene itself never sets it.
enum SymposiumStatus : int32_t {
    SYMPOSIUM_STATUS_PREPARING = 1, // not yet fought and not next: "准备中"
    SYMPOSIUM_STATUS_COUNTDOWN = 2, // next to be fought: a count-down to its start
    SYMPOSIUM_STATUS_FINISHED = 3,  // fought out: "已结束"
};

// The phase of the current tournament.
enum CURRSYMPOSIUMSTATE : int32_t {
    CURR_SYMPOSIUM_STATE_WAIT_START = 0,  // before its start
    CURR_SYMPOSIUM_STATE_PRELIMINARY = 1, // down to the last 32; the sect guess is open
    CURR_SYMPOSIUM_STATE_ZONES = 2,       // the zone fights ahead; the top-4 guess is open
    CURR_SYMPOSIUM_STATE_FINALS = 3,      // the finals ahead; the champion guess is open
    CURR_SYMPOSIUM_STATE_OVER = 4,        // all fought; the results are shown
    // The show time has just run out and the number has advanced to a tournament
    // whose start lies ahead; the next clock second reads 0.
    CURR_SYMPOSIUM_STATE_WAIT_NEXT = 5,
};

// The seven keys, in seconds, as the configuration gives them (absent reads 0).
struct SymposiumClockConf {
    int32_t beginTime = 0;   // "wulin_begin_time": server time at which tournament 1's slot begins
    int32_t period = 0;      // "wulin_period": the cycle that holds two tournaments
    int32_t oddPeriod = 0;   // "wulin_odd_period": the second tournament's offset into its cycle
    int32_t forServer = 0;   // "curr_wulin_for_server": length of phase 1
    int32_t delayTime1 = 0;  // "curr_wulin_delay_time1": end of phase 2, after phase 1's
    int32_t delayTime2 = 0;  // "curr_wulin_delay_time2": end of phase 3, after phase 1's
    int32_t showMaxTime = 0; // "curr_wulin_show_max_time": how long after its start a tournament stays current
};

// A tournament's fights start this long after its slot begins.
constexpr int32_t kSymposiumStartDelay = 300;

// The running game's keys, read as text and parsed with clamping; all 0 without
// a scene host.
SymposiumClockConf readSymposiumClockConf();
// Server now in whole seconds, as the player model counts it; the local clock
// without a scene host.
int64_t symposiumServerNow();

// The number of the tournament whose slot holds now: 1 before the begin time,
// else 2q + 1 + r / O with q and r the quotient and rest of (now - B) / P. A
// period or odd period that is not positive gives 1 (there is no cycle to count).
int32_t symposiumNumberAt(int64_t now, const SymposiumClockConf& conf);
// Server second at which tournament number's fights start:
// B + P * ((number - 1) / 2) + O * ((number - 1) mod 2) + 300.
int32_t symposiumBeginTimeOf(int32_t number, const SymposiumClockConf& conf);
// The phase at now of the tournament whose fights start at start: 0 before it,
// then 1 to 4 by the time since (strictly below F, F + D1, F + D2), and
// CURR_SYMPOSIUM_STATE_WAIT_NEXT once M seconds have passed: it is done with.
CURRSYMPOSIUMSTATE symposiumPhaseAt(int64_t now, int64_t start, const SymposiumClockConf& conf);

// A reading of the clock: the current number and its phase.
struct SymposiumClockReading {
    int32_t number = 1;
    CURRSYMPOSIUMSTATE phase = CURR_SYMPOSIUM_STATE_WAIT_START;
};
// One step of the clock from the current number: its phase at now; once its show
// time has run out, the next number, in phase 5 while that one's start lies ahead
// and in phase 1 once it has come. From scratch, current is symposiumNumberAt(now).
// The registration window belongs to phases 0 and 5, counting down to the start
// of the reading's number; the main window to the others.
SymposiumClockReading symposiumClockStep(int64_t now, int32_t current, const SymposiumClockConf& conf);

// value narrowed to int32, a wider one taken at the nearer end.
int32_t symposiumClampToInt32(int64_t value);

// Seconds as hours, ":", minutes and seconds of two digits, the hours a plain
// number that may pass 23 (3725 gives "1:02:05"); a negative count reads 0.
std::string symposiumHoursText(int64_t seconds);

} // namespace tessel
