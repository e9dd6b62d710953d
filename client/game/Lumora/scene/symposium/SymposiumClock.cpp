/*
 * Turns a server second and a set of configured durations into a tournament number, a start second
 * and a phase, all as plain arithmetic on the values passed in. Two readers fetch those values
 * from the running game, and the scene methods at the end join the readers to the arithmetic. The
 * step function builds on the phase and start functions and keeps nothing between calls, so its
 * caller has to carry the number forward. The state held here is the pair of last reported
 * negative periods, which limits the log.
 */
#include "SymposiumClock.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "CSymposiumScene.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "SceneManager.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace symposium_clock {

// Indexed by the stage value, so the order has to follow SymposiumStage; the bound in
// symposiumStageFilePart comes from the table's own size.
const char* const kStageParts[] = {"pre", "512", "256", "128", "64", "32", "16", "8", "4", "2", "1"};

// Server seconds are int32 counts: anything wider is taken at the nearest end,
// so the differences below stay far inside 64 bits.
int64_t serverSecond(int64_t t) {
    return symposiumClampToInt32(t);
}

// A period that is not positive cannot be counted in; 0 (or absent) is the
// plain default, a negative one a fault of the configuration, told once per value.
void tellNegativeOnce(const char* key, int32_t value, int32_t& lastTold) {
    // lastTold starts at 0, so the first negative value is told. For -5, 10, -5 the 10 returns
    // early and leaves lastTold at -5, so the second -5 stays quiet.
    if (value >= 0 || value == lastTold)
        return;
    lastTold = value;
    appLog("SymposiumClock: \"%s\" is %d; the tournament number stays 1\n", key, value);
}

int32_t keyValue(ConfigManager& config, const char* key) {
    return TextUtil::strToInt(config.getCommConf(key));
}

} // namespace symposium_clock

const char* symposiumStageFilePart(int32_t stage) {
    using symposium_clock::kStageParts;
    const int32_t count = static_cast<int32_t>(sizeof(kStageParts) / sizeof(kStageParts[0]));
    return stage >= 0 && stage < count ? kStageParts[stage] : "";
}

SymposiumClockConf readSymposiumClockConf() {
    SymposiumClockConf conf;
    SceneHost* host = SceneManager::getHost();
    ConfigManager* config = host != nullptr ? host->getConfigManager() : nullptr;
    if (config == nullptr)
        return conf;
    using symposium_clock::keyValue;
    conf.beginTime = keyValue(*config, ORVLDef::WULIN_BEGIN_TIME);
    conf.period = keyValue(*config, ORVLDef::WULIN_PERIOD);
    conf.oddPeriod = keyValue(*config, ORVLDef::WULIN_ODD_PERIOD);
    conf.forServer = keyValue(*config, ORVLDef::CURR_WULIN_FOR_SERVER);
    conf.delayTime1 = keyValue(*config, ORVLDef::CURR_WULIN_DELAY_TIME1);
    conf.delayTime2 = keyValue(*config, ORVLDef::CURR_WULIN_DELAY_TIME2);
    conf.showMaxTime = keyValue(*config, ORVLDef::CURR_WULIN_SHOW_MAX_TIME);
    // The configuration is read anew on each call, so the told values have to outlive it. One per
    // key, or two different negative values would overwrite each other and be logged on each read.
    static int32_t toldPeriod = 0;
    static int32_t toldOddPeriod = 0;
    symposium_clock::tellNegativeOnce(ORVLDef::WULIN_PERIOD, conf.period, toldPeriod);
    symposium_clock::tellNegativeOnce(ORVLDef::WULIN_ODD_PERIOD, conf.oddPeriod, toldOddPeriod);
    return conf;
}

int64_t symposiumServerNow() {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data != nullptr)
        return data->getServerNow();
    return symposiumClampToInt32(static_cast<int64_t>(appGetCurTime() / 1000));
}

int32_t symposiumNumberAt(int64_t now, const SymposiumClockConf& conf) {
    now = symposium_clock::serverSecond(now);
    // Also keeps a zero divisor from the divisions below, and makes since non-negative, so
    // quotient and rest are too.
    if (now < conf.beginTime || conf.period <= 0 || conf.oddPeriod <= 0)
        return 1;
    const int64_t since = now - conf.beginTime;
    const int64_t cycles = since / conf.period;
    const int64_t intoCycle = since % conf.period;
    // With begin 100, period 1000 and odd period 400, now 2600 gives since 2500, cycles 2 and rest
    // 500, hence 4 + 1 + 1 = 6.
    return symposiumClampToInt32(2 * cycles + 1 + intoCycle / conf.oddPeriod);
}

int32_t symposiumBeginTimeOf(int32_t number, const SymposiumClockConf& conf) {
    const int64_t before = static_cast<int64_t>(number) - 1;
    // The inverse for the same keys: number 6 has 5 before it, so 100 + 1000 * 2 + 400 * 1 + 300 =
    // 2800.
    const int64_t start = static_cast<int64_t>(conf.beginTime) + static_cast<int64_t>(conf.period) * (before / 2) +
                          static_cast<int64_t>(conf.oddPeriod) * (before % 2) + kSymposiumStartDelay;
    return symposiumClampToInt32(start);
}

CURRSYMPOSIUMSTATE symposiumPhaseAt(int64_t now, int64_t start, const SymposiumClockConf& conf) {
    now = symposium_clock::serverSecond(now);
    start = symposium_clock::serverSecond(start);
    if (now < start)
        return CURR_SYMPOSIUM_STATE_WAIT_START;
    const int64_t elapsed = now - start;
    // Tested before the phase bounds, so an expired show time wins over them; a show time of 0
    // gives WAIT_NEXT from the first second.
    if (elapsed >= conf.showMaxTime)
        return CURR_SYMPOSIUM_STATE_WAIT_NEXT;
    // Widened so that the sums below are made in 64 bits. With 1000, 500 and 800 the phases end at
    // 1000, 1500 and 1800, so 1600 seconds is in the finals.
    const int64_t forServer = conf.forServer;
    if (elapsed < forServer)
        return CURR_SYMPOSIUM_STATE_PRELIMINARY;
    if (elapsed < forServer + conf.delayTime1)
        return CURR_SYMPOSIUM_STATE_ZONES;
    if (elapsed < forServer + conf.delayTime2)
        return CURR_SYMPOSIUM_STATE_FINALS;
    return CURR_SYMPOSIUM_STATE_OVER;
}

SymposiumClockReading symposiumClockStep(int64_t now, int32_t current, const SymposiumClockConf& conf) {
    SymposiumClockReading reading;
    reading.number = current;
    reading.phase = symposiumPhaseAt(now, symposiumBeginTimeOf(current, conf), conf);
    if (reading.phase != CURR_SYMPOSIUM_STATE_WAIT_NEXT)
        return reading;
    // At INT32_MAX the clamp gives current back, which the check below reads as no next number.
    const int32_t next = symposiumClampToInt32(static_cast<int64_t>(current) + 1);
    // No later tournament (a period that is not positive, or the last number):
    // this one stays shown as over instead of the number climbing every second.
    if (conf.period <= 0 || conf.oddPeriod <= 0 || next == current ||
        symposiumBeginTimeOf(next, conf) <= symposiumBeginTimeOf(current, conf)) {
        reading.phase = CURR_SYMPOSIUM_STATE_OVER;
        return reading;
    }
    reading.number = next;
    // Until that start the phase stays WAIT_NEXT from above. One call advances by one number at
    // most, so a caller several tournaments behind needs several steps.
    if (symposium_clock::serverSecond(now) >= symposiumBeginTimeOf(reading.number, conf))
        reading.phase = CURR_SYMPOSIUM_STATE_PRELIMINARY;
    return reading;
}

int32_t symposiumClampToInt32(int64_t value) {
    // The explicit template argument keeps both comparisons in 64 bits; narrowing comes last, when
    // the value already fits.
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(value, INT32_MIN), INT32_MAX));
}

std::string symposiumHoursText(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[48];
    // The largest int64 count has 16 digits of hours, so 48 characters hold any result.
    snprintf(text, sizeof(text), "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
             static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

int32_t CSymposiumScene::getWulinId() {
    return symposiumNumberAt(symposiumServerNow(), readSymposiumClockConf());
}

int32_t CSymposiumScene::getBeginTime(int32_t id) {
    return symposiumBeginTimeOf(id, readSymposiumClockConf());
}

} // namespace tessel
