/*
 * Builds battle results on three levels: league matches per field, the duels inside a match, and
 * the fight report of a single duel. player and duel are the small builders behind streakDuels,
 * and putMatches files what matches returns under a city. The levels are separate samples and are
 * not derived from one another.
 */
#include "CityBattleReportWorld.h"

#include <string>
#include <vector>

#include "CommData.h"
#include "LeagueFixtures.h"
#include "MessageFixtures.h"

namespace tessel {

namespace citybattlereportworld {

ORVL::TLeagueUserDb player(const std::string& uid, const std::string& name, int32_t general, int32_t level) {
    ORVL::TLeagueUserDb user;
    user.uid = uid;
    user.roleName = name;
    user.aux4 = general;
    user.level = level;
    return user;
}

// Result 1 is a win of userA. In streakDuels both 0 and 2 stand for a win of userB.
ORVL::TLeaugeUserMatchPair duel(const ORVL::TLeagueUserDb& a, const ORVL::TLeagueUserDb& b, int32_t result) {
    ORVL::TLeaugeUserMatchPair pair;
    pair.userA = a;
    pair.userB = b;
    pair.result = result;
    return pair;
}

} // namespace citybattlereportworld

using namespace citybattlereportworld;

std::vector<ORVL::TLeaugeMatchPair> CityBattleReportWorld::matches(int field) {
    using ORVL::fixtures::cityBattleLeague;
    using ORVL::fixtures::leaguePair;
    const ORVL::TCityBattleInfo own = cityBattleLeague("77", "青龙镖盟");
    const ORVL::TCityBattleInfo other = cityBattleLeague("88", "白虎帮");
    const ORVL::TCityBattleInfo third = cityBattleLeague("99", "朱雀门");
    if (field == 1)
        return {leaguePair(own, 3, other, 1, 1), leaguePair(other, 0, third, 2, 0), leaguePair(own, 2, third, 2, 1)};
    // An inner field's number is also its star count: field 4 gives 4 to 5. The first side wins
    // with fewer stars, so the winner comes from the result and not from comparing stars.
    return {leaguePair(own, field, other, field + 1, 1)};
}

std::vector<ORVL::TLeaugeUserMatchPair> CityBattleReportWorld::streakDuels() {
    const ORVL::TLeagueUserDb streak = player(kStreakUid, "铁手", kStreakGeneral, 40);
    const ORVL::TLeagueUserDb breaker = player(kBreakerUid, "无情", kBreakerGeneral, 60);
    return {
        duel(streak, player("40001", "冷血", 4, 20), 1),
        duel(player(kOwnUidText, "追命", 6, 30), streak, 0),
        duel(streak, player("40002", "柳生", 7, 10), 1),
        duel(streak, breaker, 2),
    };
}

ORVL::TPKReport CityBattleReportWorld::duelReport() {
    return ORVL::fixtures::PkReportBuilder()
        .result(1)
        .selfCard(kStreakGeneral, 900, 40)
        .oppCard(kBreakerGeneral, 800, 60)
        .round(1, 1)
        .hit(true, -800, false)
        .build();
}

void CityBattleReportWorld::putMatches(CommData& data, int32_t cityId) {
    for (int field = 1; field <= 5; ++field)
        data.updateLeagueMatchPair(field, cityId, matches(field));
}

} // namespace tessel
