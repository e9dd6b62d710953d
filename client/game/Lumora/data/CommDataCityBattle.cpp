// League city battle: the caches of cities, league pairings per round, player
// pairings and fight reports that the reply handlers fill and the city screens
// read, the staleness rule of a pairing list by the round boundaries of the
// weekly time line, and the four requests of the city battle. Keys are texts
// joining the decimal numbers and the ids given with "_". The phase and the
// boundaries read the city-battle clock over server now in the device time
// zone. Main thread.
#include "CommData.h"

#include <algorithm>

#include "CommUtil.h"
#include "LFComm.h"

namespace tessel {

namespace {

// League pairings of round 1 have their own command; every other round shares one.
const int32_t kCmdEnterCityBattle = 260;
const int32_t kCmdLeaguePairsRound1 = 263;
const int32_t kCmdLeaguePairs = 278;
// Player pairings and reports of rounds 1 to 5 (any other round: round 1's).
const int32_t kCmdUserPairs[] = {264, 267, 270, 273, 276};
const int32_t kCmdPkReports[] = {265, 268, 271, 274, 277};

// A pairing list is never refreshed within this age and always past the long one.
const int32_t kPairFreshSeconds = 19;
const int32_t kPairStaleSeconds = 600;

int32_t roundCommand(const int32_t (&commands)[5], int round) {
    return round >= 1 && round <= 5 ? commands[round - 1] : commands[0];
}

std::string pairKey(int round, int cityId) {
    return std::to_string(round) + "_" + std::to_string(cityId);
}

std::string userPairKey(int round, int cityId, const std::string& a, const std::string& b) {
    return pairKey(round, cityId) + "_" + a + "_" + b;
}

std::string reportKey(int cityId, const std::string& a, const std::string& b) {
    return std::to_string(cityId) + "_" + a + "_" + b;
}

template <class Map, class Out> int copyCached(const Map& cache, const std::string& key, Out& out) {
    auto it = cache.find(key);
    if (it == cache.end())
        return 0;
    out = it->second;
    return 1;
}

// Second of the battle day at which the round's pairings change: the end of its bout
// (round 1's list is made during layout, one bout after sign-in closes).
int64_t roundBoundary(const LeagueFightTime& t, int round) {
    const int64_t signEnd = static_cast<int64_t>(t.m_nBeginSecond) + t.m_nSignDuration;
    const int64_t bout = t.m_nBoutDuration;
    if (round == 1)
        return signEnd + bout;
    const int64_t fight = signEnd + t.m_nLayoutDuration;
    const int64_t bouts = round >= 2 && round <= 4 ? round - 1 : 4;
    return fight + bouts * bout;
}

} // namespace

int CommData::getCityInfo(int cityId, ORVL::TCityInfo& out) const {
    auto it = std::find_if(m_vCities.begin(), m_vCities.end(),
                           [cityId](const ORVL::TCityInfo& c) { return c.cityId == cityId; });
    if (it == m_vCities.end())
        return 0;
    out = *it;
    return 1;
}

int CommData::getCityBattleInfo(const std::string& key, ORVL::TCityBattleInfo& out) const {
    return copyCached(m_mapCityBattles, key, out);
}

void CommData::updateCityInfo(const ORVL::TCityInfo& city) {
    for (ORVL::TCityInfo& listed : m_vCities) {
        if (listed.cityId == city.cityId) {
            listed = city;
            return;
        }
    }
}

void CommData::updateCityDestroyInfo(int cityId, int count) {
    m_stProfile.cityDestroys[cityId] = count;
}

void CommData::updateCityRepairInfo(int cityId, int count) {
    m_stProfile.cityRepairs[cityId] = count;
}

int CommData::getLeagueMatchPair(int round, int cityId, std::vector<ORVL::TLeaugeMatchPair>& out) {
    const eLFTimeLine phase = getCurrLFStatus(m_stConfData.commConf, timeToStr(getServerNow()));
    // Round 1's pairings are known from layout on, the others' from the first bout.
    if (phase == LF_TIME_SIGN || (round != 1 && phase == LF_TIME_LAYOUT))
        return 1;
    return copyCached(m_mapLeagueMatchPairs, pairKey(round, cityId), out);
}

void CommData::updateLeagueMatchPair(int round, int cityId, const std::vector<ORVL::TLeaugeMatchPair>& pairs) {
    const std::string key = pairKey(round, cityId);
    m_mapLeagueMatchPairs[key] = pairs;
    m_mapLeagueMatchPairTimes[key] = getServerNow();
}

int CommData::checkNeedUpdateLeagueMatchPair(int round, int cityId) {
    const std::string key = pairKey(round, cityId);
    const int64_t now = getServerNow();
    auto stamp = m_mapLeagueMatchPairTimes.find(key);
    const int64_t last = stamp == m_mapLeagueMatchPairTimes.end() ? 0 : stamp->second;
    if (now - last <= kPairFreshSeconds)
        return 0;
    if (now - last > kPairStaleSeconds || m_mapLeagueMatchPairs.count(key) == 0)
        return 1;
    // Stored 20 to 600 s ago: stale once the round's boundary passed since, on the battle day.
    const LeagueFightTime& t = *getLeagueFightTime(m_stConfData.commConf);
    const tm nowFields = timeToStr(static_cast<long>(now));
    if (nowFields.tm_wday != t.m_nWeekDay)
        return 0;
    const int64_t boundary = roundBoundary(t, round);
    const int64_t lastSecond = lfSecondOfDay(timeToStr(static_cast<long>(last)));
    return lastSecond < boundary && lfSecondOfDay(nowFields) >= boundary ? 1 : 0;
}

int CommData::getLeagueUserMatchPair(int round, int cityId, const std::string& leagueA, const std::string& leagueB,
                                     std::vector<ORVL::TLeaugeUserMatchPair>& out) const {
    return copyCached(m_mapLeagueUserMatchPairs, userPairKey(round, cityId, leagueA, leagueB), out);
}

void CommData::updateLeagueUserMatchPair(int round, const std::vector<ORVL::TLeaugeUserMatchPair>& pairs) {
    m_mapLeagueUserMatchPairs[userPairKey(round, m_nCityBattleCityId, m_sLfQueryLeagueA, m_sLfQueryLeagueB)] = pairs;
}

int CommData::getLFPkReport(int cityId, const std::string& uidA, const std::string& uidB, ORVL::TPKReport& out) const {
    return copyCached(m_mapLeagueFightReports, reportKey(cityId, uidA, uidB), out);
}

void CommData::updateLFPkReport(const ORVL::TPKReport& report) {
    m_mapLeagueFightReports[reportKey(m_nCityBattleCityId, m_sLfReportLeagueA, m_sLfReportLeagueB)] = report;
}

void CommData::doEnterCityBattleRequest(int cityId) {
    ORVL::TEnterCityBattleIn in;
    in.uid = uidText();
    in.leagueId = std::to_string(m_stProfile.leagueSelf.leagueId);
    in.cityId = cityId;
    queueRequest({kCmdEnterCityBattle, true, in});
}

void CommData::doQueryCityPreliminariesLeagueRequest(int round, int cityId) {
    ORVL::TQueryCityPreliminariesLeagueParamIn in;
    in.uid = uidText();
    in.cityId = cityId;
    // The reply is filed under the round and city of the last request.
    m_nCityBattleRound = round;
    m_nCityBattleCityId = cityId;
    queueRequest({round == 1 ? kCmdLeaguePairsRound1 : kCmdLeaguePairs, true, in});
}

void CommData::doQueryCityPreliminariesUserRequest(int round, int cityId, const std::string& leagueA,
                                                   const std::string& leagueB) {
    ORVL::TQueryCityPreliminariesUserParamIn in;
    in.uid = uidText();
    in.cityId = cityId;
    in.leagueIdA = leagueA;
    in.leagueIdB = leagueB;
    m_sLfQueryLeagueA = leagueA;
    m_sLfQueryLeagueB = leagueB;
    queueRequest({roundCommand(kCmdUserPairs, round), true, in});
}

void CommData::doQueryCityPreliminariesPkReportRequest(int round, int cityId, const std::string& uidA,
                                                       const std::string& uidB) {
    ORVL::TQueryCityPreliminariesPkReportParamIn in;
    in.uid = uidText();
    in.cityId = cityId;
    in.uidA = uidA;
    in.uidB = uidB;
    m_sLfReportLeagueA = uidA;
    m_sLfReportLeagueB = uidB;
    queueRequest({roundCommand(kCmdPkReports, round), true, in});
}

} // namespace tessel
